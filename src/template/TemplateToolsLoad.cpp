#include <tarnkv/TemplateTools.h>

#include "template/LoadingWithPlaces.h"
#include "template/TemplateRecord.h"
#include "xml/PlacedXmlReader.h"
#include "xml/ReadOrLogError.h"

#include <tarnkv/Template.h>

#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

// The objects are made as soon as the document is read, within the reading,
// so that running out of memory while making them ends as a reader error.
void readTemplateDocument(QXmlStreamReader& reader, QList<Template*>& templates, QList<XmlPlace>* places)
{
    TemplateDocumentRecord document;
    readTemplateDocumentRecord(reader, document, places);
    makeTemplates(document, templates);
}

bool TemplateTools::loadTemplate(const QString& file, QList<Template*>& templates)
{
    return readOrLogError(
        file, [&templates](QXmlStreamReader& reader) { readTemplateDocument(reader, templates, nullptr); });
}

bool loadTemplateFile(const SourceFile& file, QList<Template*>& templates, QList<XmlPlace>& places)
{
    return readOrLogError(file, [&](QXmlStreamReader& reader) { readTemplateDocument(reader, templates, &places); });
}

TemplateFileRecord readTemplateFileRecord(const QString& file)
{
    TemplateFileRecord record;
    record.outcome = readSilently(
        file, [&record](QXmlStreamReader& reader) { readTemplateDocumentRecord(reader, record.document, nullptr); });
    return record;
}

bool makeTemplateFile(const TemplateFileRecord& record, QList<Template*>& templates)
{
    makeTemplates(record.document, templates);
    return logFailedReading(record.outcome);
}

} // namespace Velmora::Tarn::Kv
