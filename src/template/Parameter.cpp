/*
 * Fills a Parameter from four strings or from XML and hands its values back. load() first reads
 * the element into a record, then applyParameterRecord() copies over just the fields that the
 * record holds, so the others keep their earlier values. Fixed attributes live in ParameterImpl,
 * while the record's properties become QObject properties, which inteProperty() reads. Texts are
 * translated with the parent's object name as context, so the parent must be set and named before
 * load().
 */
#include <tarnkv/Parameter.h>

#include "host/HostText.h"
#include "template/PropertyText.h"
#include "template/TemplateFormat.h"
#include "template/TemplateRecord.h"
#include "template/TemplateTextScan.h"
#include "xml/ElementWalk.h"
#include "xml/ReaderAttributes.h"
#include "xml/ReaderError.h"

#include <tarnkv/Impl.h>

#include <QCoreApplication>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace Velmora::Tarn::Kv {

using namespace TemplateFormat;

namespace {

// The number that atoi reads, kept within int where atoi's result is undefined.
int leadingInt(const char* text)
{
    // strtol stops at the first character that is no digit, so "12ab" gives 12 and a text without
    // a leading number gives 0; "3000000000" ends as 2147483647.
    const long number = std::strtol(text, nullptr, 10);
    return static_cast<int>(qBound(long(INT_MIN), number, long(INT_MAX)));
}

// The translations of one load. The template, as the parent, names the
// context, so that the application's translations of that command apply;
// without one the context is empty. It is converted at the first translation.
// kvtool's scan hears each text here, so that it lists exactly what is asked.
class Translation
{
public:
    explicit Translation(const QObject& parameter)
        : m_parameter(parameter)
    {
    }

    // field: the attribute or property that holds the text; line: where the reader stood after it.
    QString operator()(const QByteArray& source, QLatin1String field, qint64 line)
    {
        // The optional tells "not converted yet" from an empty context, which is a valid result
        // for a parameter without a parent.
        if (!m_context) {
            const QObject* const parent = m_parameter.parent();
            m_context = parent ? parent->objectName().toLocal8Bit() : QByteArray();
        }
        noteTranslatedText(*m_context, source, field, line);
        return QCoreApplication::translate(m_context->constData(), source.constData());
    }

private:
    const QObject& m_parameter;
    std::optional<QByteArray> m_context;
};

} // namespace

class ParameterImpl : public Impl<Parameter>
{
public:
    using Impl::Impl;

    int luid = DefaultLuid;
    int switchid = 0;
    int type = Parameter::NullType;
    bool checker = false;
    bool trigger = false;
    std::string description;
    PropertyText propertyText;
};

void applyParameterRecord(Parameter& parameter, const ParameterRecord& record)
{
    ParameterImpl& d = *parameter.d;
    Translation translate(parameter);
    if (record.luid)
        d.luid = *record.luid;
    if (record.type)
        d.type = *record.type;
    if (record.description) {
        const TranslatedRecord& description = *record.description;
        // The description takes the local 8-bit encoding, whereas translated properties go through
        // toHostText() and so through the host's function where it offers one.
        d.description =
            translate(description.source, DescriptionAttribute, description.line).toLocal8Bit().toStdString();
    }
    if (record.trigger)
        d.trigger = *record.trigger;
    if (record.checker)
        d.checker = *record.checker;
    for (const PropertyRecord& property : record.properties) {
        switch (property.kind) {
        case PropertyRecord::Kind::Value:
            parameter.setProperty(property.name(), property.value);
            break;
        case PropertyRecord::Kind::Translated:
            parameter.setProperty(
                property.name(), toHostText(translate(property.source, property.literalName, property.line)));
            break;
        // A switch is kept twice: its number for switchid() and its value as a property. With
        // several switches in one record, the last number stays.
        case PropertyRecord::Kind::Switch:
            d.switchid = property.switchid;
            parameter.setProperty(property.name(), property.value);
            break;
        }
    }
    noteParameterRead(parameter);
}

Parameter::Parameter()
    : d(new ParameterImpl(this))
{
}

Parameter::Parameter(const char* luid, const char* type, const char* description, const char* trigger)
    : d(new ParameterImpl(this))
{
    // All four pointers must be non-null, since they are read as C strings without a check.
    d->luid = leadingInt(luid);
    d->type = str2Typ(type);
    d->description = description;
    d->trigger = std::strcmp(trigger, TrueValue.latin1()) == 0;
}

Parameter::~Parameter()
{
    delete d;
}

int Parameter::luid() const
{
    return d->luid;
}

int Parameter::switchid() const
{
    return d->switchid;
}

Parameter::Type Parameter::type() const
{
    return static_cast<Type>(d->type);
}

bool Parameter::isChecker() const
{
    return d->checker;
}

bool Parameter::isTrigger() const
{
    return d->trigger;
}

const char* Parameter::description() const
{
    // The pointer lasts until a load() replaces the description or the parameter is destroyed;
    // callers that need the text longer must copy it.
    return d->description.c_str();
}

const char* Parameter::textProperty(const char* name) const
{
    return d->propertyText.text(*this, name);
}

int Parameter::inteProperty(const char* name) const
{
    // Gives 0 for a property that is not set as well as for one whose value does not convert to
    // int.
    return property(name).toInt();
}

void Parameter::load(QXmlStreamReader& reader)
{
    applyParameterRecord(*this, readParameterRecord(reader));
}

const char* Parameter::typ2Str(Type type)
{
    return typeName(type).latin1();
}

Parameter::Type Parameter::str2Typ(const std::string& text)
{
    // An unknown type name yields NullType, so callers can't tell it from a parameter whose type
    // was never set.
    return parameterType(std::string_view(text)).value_or(NullType);
}

} // namespace Velmora::Tarn::Kv
