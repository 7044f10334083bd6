// Template::load and Parameter::load on a stream reader standing on their element.
#include "FuzzSupport.h"
#include "TemplateWalk.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>

#include <QByteArray>
#include <QXmlStreamReader>

using namespace Velmora::Tarn::Kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QXmlStreamReader reader(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    // Each template or parameter element met on the way is read by its own load.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("template")) {
            Template tpl;
            tpl.load(reader);
            Fuzz::walk(tpl);
        } else if (reader.name() == QLatin1String("parameter")) {
            // A parameter is read as its template's child: the template names the translations.
            Template tpl("Fuzz");
            auto* parameter = new Parameter;
            tpl.appendParameter(parameter);
            parameter->load(reader);
            Fuzz::walk(tpl);
        }
    }
    return 0;
}
