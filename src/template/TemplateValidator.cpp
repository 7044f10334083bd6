#include "TemplateValidator.h"

#include "ElementWalk.h"
#include "ReaderError.h"
#include "template/TemplateFormat.h"
#include "template/TemplateToolsImpl.h"

#include <QXmlStreamReader>

#include <optional>

namespace Velmora::Tarn::Kv {

using namespace TemplateFormat;

// Every raise below follows a token read without error, so it is the first
// error of the reading and stops it.

TemplateValidator::TemplateValidator(QXmlStreamReader& reader, TemplateToolsImpl& tools)
    : m_reader(reader)
    , m_tools(tools)
{
}

void TemplateValidator::check()
{
    forEachChild([this] {
        if (isNamed(m_reader.name(), TemplatesElement))
            checkTemplates();
        else
            raiseUnexpectedElementNoColon(m_reader);
    });
}

// Everything between child elements (text, comments, processing
// instructions) is skipped.
template<typename CheckChild>
void TemplateValidator::forEachChild(CheckChild checkChild)
{
    walkChildren(m_reader, checkChild);
}

void TemplateValidator::checkTemplates()
{
    forEachChild([this] {
        if (isNamed(m_reader.name(), TemplateElement))
            checkTemplate();
        else
            raiseUnexpectedElementNoColon(m_reader);
    });
}

void TemplateValidator::checkTemplate()
{
    if (!hasOnlyNameAttribute())
        return;
    forEachChild([this] {
        if (isNamed(m_reader.name(), PropertyElement))
            checkProperty(&templateProperty, QLatin1String("Unknown template property: "));
        else if (isNamed(m_reader.name(), ParametersElement))
            checkParameters();
        else
            raiseUnexpectedElement(m_reader);
    });
}

void TemplateValidator::checkParameters()
{
    forEachChild([this] {
        if (isNamed(m_reader.name(), ParameterElement))
            checkParameter();
        else
            raiseUnexpectedElement(m_reader);
    });
}

void TemplateValidator::checkParameter()
{
    m_tools.currentType = Parameter::NullType;
    checkParameterAttributes();
    forEachChild([this] {
        if (isNamed(m_reader.name(), PropertyElement))
            checkProperty(&parameterProperty, QLatin1String("Unknown parameter property: "));
        else
            raiseUnexpectedElement(m_reader);
    });
}

// In document order; the first wrong value or unknown name ends the check.
void TemplateValidator::checkParameterAttributes()
{
    // Not through the returned vector itself, which would copy every attribute.
    const QXmlStreamAttributes attributes = m_reader.attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.name();
        const QStringView value = attribute.value();
        bool valid = true;
        if (isNamed(name, LuidAttribute)) {
            valid = isInteger(value.toUtf8());
        } else if (isNamed(name, TypeAttribute)) {
            const std::optional<Parameter::Type> type = parameterType(value);
            valid = type.has_value();
            if (valid)
                m_tools.currentType = *type;
        } else if (isNamed(name, TriggerAttribute) || isNamed(name, CheckerAttribute)) {
            valid = isBoolean(value.toUtf8());
        } else if (!isNamed(name, DescriptionAttribute)) {
            raiseUnexpectedAttribute(m_reader, name);
            return;
        }
        if (!valid) {
            // The element is named, not the attribute.
            raiseReaderError(m_reader, QStringLiteral("property value error: ") + m_reader.name().toString());
            return;
        }
    }
}

// The value is tested before the name, so an unknown name without a value is
// reported for the missing value.
void TemplateValidator::checkProperty(PropertyVocabulary vocabulary, QLatin1String unknownNamePrefix)
{
    QStringView nameText;
    if (!hasOnlyNameAttribute(&nameText))
        return;
    const PropertyFormat* const format = vocabulary(nameText);
    // Kept for the messages before the reader reads on; a name in the vocabulary is not copied.
    const QString name = format ? QString() : nameText.toString();
    const auto nameOf = [&] { return format ? QString(format->name) : name; };
    bool emptyItem = false;
    const QString value = readPropertyValue(m_reader, format, &emptyItem);
    if (m_reader.hasError())
        return;
    if (emptyItem)
        raiseReaderError(m_reader, QStringLiteral("empty value for property: ") + nameOf());
    else if (!format && name.isEmpty())
        raiseReaderError(m_reader, QStringLiteral("empty property"));
    else if (value.isEmpty())
        raiseReaderError(m_reader, QStringLiteral("empty value for property: ") + nameOf());
    else if (!format)
        raiseReaderError(m_reader, unknownNamePrefix + name);
    else
        checkValue(*format, value);
}

void TemplateValidator::checkValue(const PropertyFormat& format, const QString& value)
{
    bool valid = true;
    switch (format.kind) {
    case ValueKind::Integer:
        valid = isInteger(value.toUtf8());
        break;
    case ValueKind::Boolean:
        valid = isBoolean(value.toUtf8());
        break;
    case ValueKind::Switch:
        valid = isSwitch(value.toUtf8());
        break;
    case ValueKind::Parsed:
        if (!isParsed(value))
            raiseReaderError(m_reader, QStringLiteral("options parsing error"));
        return;
    case ValueKind::Text:
    case ValueKind::TextOrItems:
        break;
    }
    if (!valid)
        raiseReaderError(m_reader, QStringLiteral("property value error: ") + value);
}

// "optgroup" has no entry of its own in the parse table: its values pass.
bool TemplateValidator::isParsed(const QString& value) const
{
    if (m_tools.currentType >= TemplateToolsImpl::ParseTableSize)
        return true;
    return m_tools.parseTable[m_tools.currentType](value.toUtf8().constData());
}

bool TemplateValidator::hasOnlyNameAttribute(QStringView* name)
{
    const QXmlStreamAttributes attributes = m_reader.attributes();
    if (attributes.size() != 1) {
        raiseReaderError(m_reader, QStringLiteral("Attributes size error"));
        return false;
    }
    if (!isNamed(attributes.first().name(), NameAttribute)) {
        raiseUnexpectedAttribute(m_reader, attributes.first().name());
        return false;
    }
    // The reader's own text, which outlives this copy of the attributes.
    if (name)
        *name = attributes.first().value();
    return true;
}

} // namespace Velmora::Tarn::Kv
