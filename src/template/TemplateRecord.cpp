#include "TemplateRecord.h"

#include "template/PropertyReader.h"
#include "template/TemplateFormat.h"
#include "xml/ElementWalk.h"
#include "xml/ReaderAttributes.h"
#include "xml/ReaderError.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>

#include <QXmlStreamReader>

#include <memory>

namespace Velmora::Tarn::Kv {

using namespace TemplateFormat;

namespace {

constexpr std::size_t TypicalTemplateProperties = 8;
constexpr std::size_t TypicalParameters = 4;
constexpr std::size_t TypicalParameterProperties = 4;

// The keywords are ASCII: the UTF-8 of a text is one exactly when the text is.
bool isKeyword(const QByteArray& value, QLatin1String keyword)
{
    return QLatin1String(value.constData(), value.size()) == keyword;
}

PropertyRecord namedAs(const LoadedProperty& property)
{
    PropertyRecord record;
    if (property.format)
        record.literalName = property.format->name;
    else
        record.otherName = property.otherName;
    return record;
}

// By the general rule a value that is exactly a boolean keyword ("on" and
// "off" count as well) is a bool, any other value its UTF-8 bytes.
PropertyRecord templatePropertyRecord(const LoadedProperty& property)
{
    PropertyRecord record = namedAs(property);
    const QByteArray& value = property.value;
    const Storage storage = property.format ? property.format->storage : Storage::Value;
    if (storage == Storage::Integer) {
        // Read as a QString reads it, whatever white space stands around it.
        record.value = QString::fromUtf8(value).toInt();
    } else if (storage == Storage::LastTpl) {
        record.literalName = LastTplProperty;
        record.value = !isKeyword(value, FalseValue);
    } else if (isKeyword(value, TrueValue) || isKeyword(value, OnValue)) {
        record.value = true;
    } else if (isKeyword(value, FalseValue) || isKeyword(value, OffValue)) {
        record.value = false;
    } else {
        record.value = value;
    }
    return record;
}

// The same for a parameter's, where only "true" and "false" are keywords. A
// switch value without its "," stores nothing. line: where the reader stands.
std::optional<PropertyRecord> parameterPropertyRecord(const LoadedProperty& property, qint64 line)
{
    PropertyRecord record = namedAs(property);
    const QByteArray& value = property.value;
    const Storage storage = property.format ? property.format->storage : Storage::Value;
    if (storage == Storage::Integer) {
        record.value = value.toInt();
        return record;
    }
    if (isKeyword(value, TrueValue) || isKeyword(value, FalseValue)) {
        record.value = isKeyword(value, TrueValue);
        return record;
    }
    switch (storage) {
    case Storage::Translated:
        record.kind = PropertyRecord::Kind::Translated;
        record.source = value;
        record.line = line;
        break;
    case Storage::SwitchParts: {
        // The separator is ASCII, so the bytes split as the text would.
        const QList<QByteArray> parts = value.split(SwitchSeparator);
        if (parts.size() < 2)
            return std::nullopt;
        record.kind = PropertyRecord::Kind::Switch;
        record.switchid = parts.at(0).toInt();
        record.value = parts.at(1);
        break;
    }
    default:
        record.value = value;
        break;
    }
    return record;
}

// A parameter is kept also when its reading failed: what was read before an
// error stays in the template.
void readParameters(QXmlStreamReader& reader, std::vector<ParameterRecord>& parameters)
{
    walkChildren(reader, [&] {
        if (!isNamed(reader.name(), ParameterElement)) {
            raiseUnexpectedElement(reader);
            return;
        }
        parameters.push_back(readParameterRecord(reader));
    });
}

void readTemplateList(QXmlStreamReader& reader, TemplateDocumentRecord& document, QList<XmlPlace>* places)
{
    PlacedXmlReader placed(reader);
    walkChildren(placed, [&] {
        if (!isNamed(reader.name(), TemplateElement)) {
            raiseUnexpectedElementWithoutColon(reader);
            return;
        }
        document.templates.push_back(readTemplateRecord(reader));
        if (reader.hasError()) {
            document.lastIncomplete = true;
            return;
        }
        if (places)
            places->append(placed.place());
    });
}

} // namespace

TemplateRecord readTemplateRecord(QXmlStreamReader& reader)
{
    TemplateRecord record;
    // Room for as many as templates typically have, made at once.
    record.properties.reserve(TypicalTemplateProperties);
    record.parameters.reserve(TypicalParameters);
    forEachAttribute(reader, [&](const QXmlStreamAttribute& attribute) {
        if (isNamed(attribute.name(), NameAttribute))
            record.name = attribute.value().toString();
        else
            raiseUnexpectedAttribute(reader, attribute.name());
    });
    walkChildren(reader, [&] {
        if (isNamed(reader.name(), PropertyElement)) {
            if (const std::optional<LoadedProperty> property = readProperty(reader, &templateProperty))
                record.properties.push_back(templatePropertyRecord(*property));
        } else if (isNamed(reader.name(), ParametersElement)) {
            readParameters(reader, record.parameters);
        } else {
            raiseUnexpectedElement(reader);
        }
    });
    return record;
}

ParameterRecord readParameterRecord(QXmlStreamReader& reader)
{
    ParameterRecord record;
    record.properties.reserve(TypicalParameterProperties);
    forEachAttribute(reader, [&](const QXmlStreamAttribute& attribute) {
        const QStringView name = attribute.name();
        const QStringView value = attribute.value();
        if (isNamed(name, LuidAttribute))
            record.luid = luidOf(value);
        else if (isNamed(name, TypeAttribute))
            record.type = parameterType(value).value_or(Parameter::NullType);
        else if (isNamed(name, DescriptionAttribute))
            record.description = TranslatedRecord{value.toUtf8(), reader.lineNumber()};
        else if (isNamed(name, TriggerAttribute))
            record.trigger = isNamed(value, TrueValue);
        else if (isNamed(name, CheckerAttribute))
            record.checker = isNamed(value, TrueValue);
        else
            raiseUnexpectedAttribute(reader, name);
    });
    walkChildren(reader, [&] {
        if (!isNamed(reader.name(), PropertyElement)) {
            raiseUnexpectedElement(reader);
        } else if (const std::optional<LoadedProperty> property = readProperty(reader, &parameterProperty)) {
            if (std::optional<PropertyRecord> stored = parameterPropertyRecord(*property, reader.lineNumber()))
                record.properties.push_back(std::move(*stored));
        }
    });
    return record;
}

// Reads to the end of the document, so that the reader itself rejects
// anything after the root element.
void readTemplateDocumentRecord(QXmlStreamReader& reader, TemplateDocumentRecord& document, QList<XmlPlace>* places)
{
    walkChildren(reader, [&] {
        if (isNamed(reader.name(), TemplatesElement))
            readTemplateList(reader, document, places);
        else
            raiseUnexpectedElementWithoutColon(reader);
    });
}

void makeTemplates(const TemplateDocumentRecord& document, QList<Template*>& templates)
{
    const std::size_t complete = document.templates.size() - (document.lastIncomplete ? 1 : 0);
    for (std::size_t i = 0; i < document.templates.size(); ++i) {
        auto tpl = std::make_unique<Template>();
        applyTemplateRecord(*tpl, document.templates[i]);
        if (i < complete)
            templates.append(tpl.release());
    }
}

} // namespace Velmora::Tarn::Kv
