#include <tarnkv/TemplateTools.h>

#include "PlacedXmlReader.h"
#include "template/PlacedLoading.h"
#include "template/ReaderError.h"
#include "template/TemplateFormat.h"
#include "template/XmlFileReading.h"

#include <tarnkv/Template.h>

#include <QXmlStreamReader>

#include <memory>

namespace Velmora::Tarn::Kv {

using namespace TemplateFormat;

namespace {

// Reads the children of the templates element up to its end tag. A template
// whose reading failed is dropped; the ones before it stay in templates.
void readTemplateList(QXmlStreamReader& reader, QList<Template*>& templates, QList<XmlPlace>* places)
{
    PlacedXmlReader placed(reader);
    while (!reader.atEnd()) {
        switch (placed.readNext()) {
        case QXmlStreamReader::StartElement:
            if (isNamed(reader.name(), TemplateElement)) {
                auto tpl = std::make_unique<Template>();
                tpl->load(reader);
                if (reader.hasError())
                    break;
                templates.append(tpl.release());
                if (places)
                    places->append(placed.place());
            } else {
                raiseUnexpectedElementNoColon(reader);
            }
            break;
        case QXmlStreamReader::EndElement:
            return;
        default:
            break;
        }
    }
}

// Reads to the end of the document, so that the reader itself rejects
// anything after the root element.
void readDocument(QXmlStreamReader& reader, QList<Template*>& templates, QList<XmlPlace>* places)
{
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (isNamed(reader.name(), TemplatesElement))
            readTemplateList(reader, templates, places);
        else
            raiseUnexpectedElementNoColon(reader);
    }
}

} // namespace

bool TemplateTools::loadTemplate(const QString& file, QList<Template*>& templates)
{
    return readXmlFile(file, [&templates](QXmlStreamReader& reader) { readDocument(reader, templates, nullptr); });
}

bool loadTemplateFile(const QString& file, QList<Template*>& templates, QList<XmlPlace>& places)
{
    return readXmlFile(file, [&](QXmlStreamReader& reader) { readDocument(reader, templates, &places); });
}

} // namespace Velmora::Tarn::Kv
