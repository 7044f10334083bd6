#include "TemplateValidator.h"

#include "template/TemplateFormat.h"
#include "template/TemplateToolsImpl.h"
#include "xml/ElementWalk.h"
#include "xml/ReaderError.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace Velmora::Tarn::Kv {

using namespace TemplateFormat;

TemplateValidator::TemplateValidator(
    QXmlStreamReader& reader, TemplateToolsImpl& tools, Mode mode, QList<PlacedParameter>* parameters)
    : m_reader(reader)
    , m_placed(reader)
    , m_tools(tools)
    , m_mode(mode)
    , m_parameters(parameters)
{
    // Each holds one pointer, which std::function keeps without allocating.
    m_valueHooks.unexpectedChild = [this](const XmlPlace& childPlace) {
        m_childRejected = true;
        rejectElement(childPlace, QStringLiteral("Unexpected element: ") + m_reader.name().toString(),
            m_property ? QString(m_property->name) : *m_otherPropertyName);
    };
    // A value that is fine as it comes is not kept: only one to report on is.
    m_valueHooks.copiesText = [this](
                                  QStringView text) { return !m_property || fitsByItself(*m_property, text) != true; };
}

QList<TemplateTools::Violation> TemplateValidator::check()
{
    forEachChild([this] {
        if (isNamed(m_reader.name(), TemplatesElement))
            checkTemplates();
        else
            rejectElement(
                m_placed.place(), QStringLiteral("Unexpected element ") + m_reader.name().toString(), QString());
    });
    // An error that was not raised here is the reader's own; it ends the
    // document for every mode. The reader stands where it found it.
    if (m_reader.hasError() && !m_raised) {
        TemplateTools::Violation violation;
        violation.line = m_reader.lineNumber();
        violation.column = m_reader.columnNumber();
        violation.text = m_reader.errorString();
        violation.tokenLine = violation.line;
        violation.tokenColumn = violation.column + 1;
        violation.kind = Kind::Malformed;
        violation.templateName = m_templateName;
        violation.parameter = m_parameter;
        violation.parameterDescription = m_parameterDescription;
        m_violations.append(violation);
    }
    return m_violations;
}

// Everything between child elements (text, comments, processing
// instructions) is skipped. A raised violation ends every walk at once.
template<typename CheckChild>
void TemplateValidator::forEachChild(CheckChild checkChild)
{
    // Walking through m_placed rather than m_reader is what lets the callbacks ask it for the
    // place of the child they are given.
    walkChildren(m_placed, checkChild);
}

void TemplateValidator::checkTemplates()
{
    forEachChild([this] {
        if (isNamed(m_reader.name(), TemplateElement))
            checkTemplate(m_placed.place());
        else
            rejectElement(
                m_placed.place(), QStringLiteral("Unexpected element ") + m_reader.name().toString(), TemplatesElement);
    });
}

void TemplateValidator::checkTemplate(const XmlPlace& place)
{
    {
        // One copy of the attributes for the element, gone before the next
        // token: each copy costs, and one still alive then would make the
        // reader copy every attribute.
        const QXmlStreamAttributes attributes = m_reader.attributes();
        m_templateName = attributes.value(NameAttribute).toString();
        // A template with wrong attributes still has properties and parameters worth judging.
        hasOnlyNameAttribute(place, attributes);
    }
    ++m_templateCount;
    m_parameterCount = 0;
    forEachChild([this] {
        if (isNamed(m_reader.name(), PropertyElement))
            checkProperty(m_placed.place(), &templateProperty, QLatin1String("Unknown template property: "));
        else if (isNamed(m_reader.name(), ParametersElement))
            checkParameters();
        else
            rejectElement(
                m_placed.place(), QStringLiteral("Unexpected element: ") + m_reader.name().toString(), TemplateElement);
    });
    m_templateName.clear();
    m_parameterCount = 0;
}

void TemplateValidator::checkParameters()
{
    forEachChild([this] {
        if (isNamed(m_reader.name(), ParameterElement))
            checkParameter(m_placed.place());
        else
            rejectElement(m_placed.place(), QStringLiteral("Unexpected element: ") + m_reader.name().toString(),
                ParametersElement);
    });
}

void TemplateValidator::checkParameter(const XmlPlace& place)
{
    m_parameter = ++m_parameterCount;
    {
        const QXmlStreamAttributes attributes = m_reader.attributes();
        m_parameterDescription = attributes.value(DescriptionAttribute).toString();
        if (m_parameters) {
            const int luid = attributes.hasAttribute(LuidAttribute) ? luidOf(attributes.value(LuidAttribute))
                                                                    : DefaultLuid;
            m_parameters->append({m_templateName, m_templateCount, m_parameter, luid, place});
        }
        m_tools.currentType = Parameter::NullType;
        checkParameterAttributes(place, attributes);
    }
    forEachChild([this] {
        if (isNamed(m_reader.name(), PropertyElement))
            checkProperty(m_placed.place(), &parameterProperty, QLatin1String("Unknown parameter property: "));
        else
            rejectElement(m_placed.place(), QStringLiteral("Unexpected element: ") + m_reader.name().toString(),
                ParameterElement);
    });
    m_parameter = 0;
    m_parameterDescription.clear();
}

// In document order; with StopAtFirst the first wrong value or unknown name ends the check.
void TemplateValidator::checkParameterAttributes(const XmlPlace& place, const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        const auto name = attribute.name();
        const auto value = attribute.value();
        bool valid = true;
        if (isNamed(name, LuidAttribute)) {
            valid = isInteger(utf8(value));
        } else if (isNamed(name, TypeAttribute)) {
            const std::optional<Parameter::Type> type = parameterType(QStringView(value));
            valid = type.has_value();
            if (valid)
                m_tools.currentType = *type;
        } else if (isNamed(name, TriggerAttribute) || isNamed(name, CheckerAttribute)) {
            valid = isBoolean(value);
        } else if (!isNamed(name, DescriptionAttribute)) {
            report(Kind::UnexpectedAttribute, QStringLiteral("Unexpected attribute: ") + name.toString(), place,
                InElement{ParameterElement}, Subject{name.toString()});
            continue;
        }
        if (!valid) {
            // The element is named, not the attribute.
            report(Kind::WrongAttributeValue, QStringLiteral("property value error: ") + m_reader.name().toString(),
                place, InElement{ParameterElement}, Subject{name.toString()}, Value{value.toString()});
        }
    }
}

// The value is tested before the name, so an unknown name without a value is
// reported for the missing value.
void TemplateValidator::checkProperty(
    const XmlPlace& place, PropertyVocabulary vocabulary, QLatin1String unknownNamePrefix)
{
    QStringView nameText;
    if (!hasOnlyNameAttribute(place, m_reader.attributes(), &nameText)) {
        // Without its name a value cannot be judged.
        m_reader.skipCurrentElement();
        return;
    }
    const PropertyFormat* const format = vocabulary(nameText);
    // Kept for the messages before the reader reads on; a name in the vocabulary is not copied.
    const QString otherName = format ? QString() : nameText.toString();
    const auto nameOf = [&] { return format ? QString(format->name) : otherName; };
    bool emptyItem = false;
    m_property = format;
    m_otherPropertyName = &otherName;
    m_childRejected = false;
    m_valueHooks.valuePlace = XmlPlace{0, 0};
    m_valueHooks.textLeftOut = false;
    const QString value = readPropertyValue(m_reader, format, &emptyItem, &m_valueHooks);
    if (m_reader.hasError() || m_childRejected)
        return;
    const XmlPlace valuePlace = m_valueHooks.valuePlace.line > 0 ? m_valueHooks.valuePlace : place;
    if (emptyItem) {
        report(Kind::EmptyValue, QStringLiteral("empty value for property: ") + nameOf(), place,
            InElement{PropertyElement}, Subject{nameOf()});
        // The reading stopped right after the item.
        m_reader.skipCurrentElement();
    } else if (!format && otherName.isEmpty()) {
        report(Kind::EmptyPropertyName, QStringLiteral("empty property"), place, InElement{PropertyElement});
    } else if (m_valueHooks.textLeftOut) {
        // Judged fine as it came.
    } else if (value.isEmpty()) {
        report(Kind::EmptyValue, QStringLiteral("empty value for property: ") + nameOf(), place,
            InElement{PropertyElement}, Subject{nameOf()});
    } else if (!format) {
        report(Kind::UnknownProperty, unknownNamePrefix + otherName, place, InElement{PropertyElement},
            Subject{otherName}, Value{value});
    } else {
        checkValue(*format, value, valuePlace);
    }
}

void TemplateValidator::checkValue(const PropertyFormat& format, const QString& value, const XmlPlace& place)
{
    if (format.kind == ValueKind::Parsed) {
        if (!isParsed(value)) {
            report(Kind::OptionsRejected, QStringLiteral("options parsing error"), place, InElement{PropertyElement},
                Subject{format.name}, Value{value});
        }
        return;
    }
    if (fitsByItself(format, value) == false)
        report(Kind::WrongValue, QStringLiteral("property value error: ") + value, place, InElement{PropertyElement},
            Subject{format.name}, Value{value});
}

std::optional<bool> TemplateValidator::fitsByItself(const PropertyFormat& format, QStringView value)
{
    switch (format.kind) {
    case ValueKind::Integer:
        return isInteger(utf8(value));
    case ValueKind::Boolean:
        return isBoolean(value);
    case ValueKind::Switch:
        return isSwitch(value);
    case ValueKind::Text:
        return true;
    case ValueKind::Parsed:
    case ValueKind::TextOrItems:
        break;
    }
    return std::nullopt;
}

// "optgroup" has no entry of its own in the parse table: its values pass.
bool TemplateValidator::isParsed(const QString& value)
{
    if (m_tools.currentType >= TemplateToolsImpl::ParseTableSize)
        return true;
    return m_tools.parseTable[m_tools.currentType](utf8(value).constData());
}

// Most values are ASCII, whose bytes are their characters: the buffer is
// filled in place, without a conversion of its own for each.
const QByteArray& TemplateValidator::utf8(QStringView text)
{
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        m_utf8 = text.toUtf8();
        return m_utf8;
    }
    m_utf8.resize(int(text.size()));
    char* const bytes = m_utf8.data();
    for (int i = 0; i < int(text.size()); ++i)
        bytes[i] = char(text[i].unicode());
    return m_utf8;
}

bool TemplateValidator::hasOnlyNameAttribute(
    const XmlPlace& place, const QXmlStreamAttributes& attributes, QStringView* name)
{
    if (attributes.size() != 1) {
        const QString element = m_reader.name().toString();
        report(Kind::AttributeCount, QStringLiteral("Attributes size error"), place, InElement{element},
            Subject{element}, Value{QString::number(attributes.size())});
        return false;
    }
    if (!isNamed(attributes.first().name(), NameAttribute)) {
        const QString attribute = attributes.first().name().toString();
        report(Kind::UnexpectedAttribute, QStringLiteral("Unexpected attribute: ") + attribute, place,
            InElement{m_reader.name().toString()}, Subject{attribute});
        return false;
    }
    // The reader's own text, which outlives this copy of the attributes.
    if (name)
        *name = attributes.first().value();
    return true;
}

void TemplateValidator::rejectElement(const XmlPlace& place, const QString& text, const QString& parent)
{
    const QString name = m_reader.name().toString();
    report(Kind::UnexpectedElement, text, place, InElement{parent}, Subject{name});
    m_reader.skipCurrentElement();
}

void TemplateValidator::report(Kind kind, const QString& text, const XmlPlace& place, const InElement& element,
    const Subject& subject, const Value& value)
{
    // After a raised violation the reading has stopped; nothing after it counts.
    if (m_reader.hasError())
        return;
    TemplateTools::Violation violation;
    violation.line = m_reader.lineNumber();
    violation.column = m_reader.columnNumber();
    violation.text = text;
    violation.tokenLine = place.line;
    violation.tokenColumn = place.column;
    violation.kind = kind;
    violation.element = element.name;
    violation.subject = subject.name;
    violation.value = value.text;
    violation.templateName = m_templateName;
    violation.parameter = m_parameter;
    violation.parameterDescription = m_parameterDescription;
    violation.parameterType = m_tools.currentType;
    m_violations.append(violation);
    if (m_mode == Mode::StopAtFirst) {
        raiseReaderError(m_reader, text);
        m_raised = true;
    }
}

} // namespace Velmora::Tarn::Kv
