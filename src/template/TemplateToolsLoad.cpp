#include <tarnkv/TemplateTools.h>

#include "template/LoadingWithPlaces.h"
#include "template/TemplateFormat.h"
#include "xml/ElementWalk.h"
#include "xml/PlacedXmlReader.h"
#include "xml/ReadOrLogError.h"
#include "xml/ReaderError.h"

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
    walkChildren(placed, [&] {
        if (!isNamed(reader.name(), TemplateElement)) {
            raiseUnexpectedElementWithoutColon(reader);
            return;
        }
        auto tpl = std::make_unique<Template>();
        tpl->load(reader);
        if (reader.hasError())
            return;
        templates.append(tpl.release());
        if (places)
            places->append(placed.place());
    });
}

} // namespace

// Reads to the end of the document, so that the reader itself rejects
// anything after the root element.
void readTemplateDocument(QXmlStreamReader& reader, QList<Template*>& templates, QList<XmlPlace>* places)
{
    walkChildren(reader, [&] {
        if (isNamed(reader.name(), TemplatesElement))
            readTemplateList(reader, templates, places);
        else
            raiseUnexpectedElementWithoutColon(reader);
    });
}

bool TemplateTools::loadTemplate(const QString& file, QList<Template*>& templates)
{
    return readOrLogError(
        file, [&templates](QXmlStreamReader& reader) { readTemplateDocument(reader, templates, nullptr); });
}

bool loadTemplateFile(const QString& file, QList<Template*>& templates, QList<XmlPlace>& places)
{
    return readOrLogError(file, [&](QXmlStreamReader& reader) { readTemplateDocument(reader, templates, &places); });
}

} // namespace Velmora::Tarn::Kv
