#include <tarnkv/Parameter.h>

#include "host/HostText.h"
#include "template/PropertyReader.h"
#include "template/PropertyText.h"
#include "template/TemplateFormat.h"
#include "template/TemplateTextScan.h"
#include "xml/ElementWalk.h"
#include "xml/ReaderAttributes.h"
#include "xml/ReaderError.h"

#include <tarnkv/Impl.h>

#include <QCoreApplication>
#include <QStringList>
#include <QXmlStreamReader>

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
    Translation(const QObject& parameter, const QXmlStreamReader& reader)
        : m_parameter(parameter)
        , m_reader(reader)
    {
    }

    // field: the attribute or property that holds text.
    QString operator()(const QString& text, QLatin1String field)
    {
        if (!m_context) {
            const QObject* const parent = m_parameter.parent();
            m_context = parent ? parent->objectName().toLocal8Bit() : QByteArray();
        }
        const QByteArray source = text.toUtf8();
        noteTranslatedText(*m_context, source, field, m_reader);
        return QCoreApplication::translate(m_context->constData(), source.constData());
    }

private:
    const QObject& m_parameter;
    const QXmlStreamReader& m_reader;
    std::optional<QByteArray> m_context;
};

} // namespace

class ParameterImpl : public Impl<Parameter>
{
public:
    using Impl::Impl;

    void readAttributes(QXmlStreamReader& reader, Translation& translate);
    void store(const LoadedProperty& property, Translation& translate);
    void storeSwitch(const char* name, const QString& value);

    int luid = 1;
    int switchid = 0;
    int type = Parameter::NullType;
    bool checker = false;
    bool trigger = false;
    std::string description;
    PropertyText propertyText;
};

void ParameterImpl::readAttributes(QXmlStreamReader& reader, Translation& translate)
{
    forEachAttribute(reader, [&](const QXmlStreamAttribute& attribute) {
        const QStringView name = attribute.name();
        const QStringView value = attribute.value();
        if (isNamed(name, LuidAttribute))
            luid = value.toInt();
        else if (isNamed(name, TypeAttribute))
            type = parameterType(value).value_or(Parameter::NullType);
        else if (isNamed(name, DescriptionAttribute))
            description = translate(value.toString(), DescriptionAttribute).toLocal8Bit().toStdString();
        else if (isNamed(name, TriggerAttribute))
            trigger = isNamed(value, TrueValue);
        else if (isNamed(name, CheckerAttribute))
            checker = isNamed(value, TrueValue);
        else
            raiseUnexpectedAttribute(reader, name);
    });
}

void ParameterImpl::store(const LoadedProperty& property, Translation& translate)
{
    const char* const name = property.name();
    const QString& value = property.value;
    const Storage storage = property.format ? property.format->storage : Storage::Value;

    if (storage == Storage::Integer) {
        q->setProperty(name, value.toUtf8().toInt());
        return;
    }
    if (isNamed(value, TrueValue) || isNamed(value, FalseValue)) {
        q->setProperty(name, isNamed(value, TrueValue));
        return;
    }
    switch (storage) {
    case Storage::Translated:
        q->setProperty(name, toHostText(translate(value, property.format->name)));
        break;
    case Storage::SwitchParts:
        storeSwitch(name, value);
        break;
    default:
        q->setProperty(name, value.toUtf8());
        break;
    }
}

void ParameterImpl::storeSwitch(const char* name, const QString& value)
{
    const QStringList parts = value.split(QLatin1Char(SwitchSeparator));
    if (parts.size() < 2)
        return;
    switchid = parts.at(0).toUtf8().toInt();
    q->setProperty(name, parts.at(1).toUtf8());
}

Parameter::Parameter()
    : d(new ParameterImpl(this))
{
}

Parameter::Parameter(const char* luid, const char* type, const char* description, const char* trigger)
    : d(new ParameterImpl(this))
{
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
    return d->description.c_str();
}

const char* Parameter::textProperty(const char* name) const
{
    return d->propertyText.text(*this, name);
}

int Parameter::inteProperty(const char* name) const
{
    return property(name).toInt();
}

void Parameter::load(QXmlStreamReader& reader)
{
    Translation translate(*this, reader);
    d->readAttributes(reader, translate);
    walkChildren(reader, [&] {
        if (!isNamed(reader.name(), PropertyElement))
            raiseUnexpectedElement(reader);
        else if (const std::optional<LoadedProperty> property = readProperty(reader, &parameterProperty))
            d->store(*property, translate);
    });
    noteParameterRead(*this);
}

const char* Parameter::typ2Str(Type type)
{
    return typeName(type).latin1();
}

Parameter::Type Parameter::str2Typ(const std::string& text)
{
    return parameterType(std::string_view(text)).value_or(NullType);
}

} // namespace Velmora::Tarn::Kv
