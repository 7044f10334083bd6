#include <tarnkv/Template.h>

#include "template/PropertyReader.h"
#include "template/PropertyText.h"
#include "template/TemplateFormat.h"
#include "xml/ElementWalk.h"
#include "xml/ReaderAttributes.h"
#include "xml/ReaderError.h"

#include <tarnkv/Impl.h>
#include <tarnkv/Parameter.h>

#include <QXmlStreamReader>

#include <algorithm>

namespace Velmora::Tarn::Kv {

using namespace TemplateFormat;

class TemplateImpl : public Impl<Template>
{
public:
    using Impl::Impl;

    void setName(const QString& text);
    void store(const LoadedProperty& property);
    void readParameters(QXmlStreamReader& reader);

    std::string name;
    std::vector<Parameter*> parameters;
    PropertyText propertyText;
};

// The pool finds a template by either name, so both change together.
void TemplateImpl::setName(const QString& text)
{
    name = text.toUtf8().toStdString();
    q->setObjectName(text);
}

void TemplateImpl::store(const LoadedProperty& property)
{
    const char* const key = property.name();
    const QString& value = property.value;
    const Storage storage = property.format ? property.format->storage : Storage::Value;

    if (storage == Storage::Integer)
        q->setProperty(key, value.toInt());
    else if (storage == Storage::LastTpl)
        q->setProperty(LastTplProperty.latin1(), !isNamed(value, FalseValue));
    else if (isNamed(value, TrueValue) || isNamed(value, OnValue))
        q->setProperty(key, true);
    else if (isNamed(value, FalseValue) || isNamed(value, OffValue))
        q->setProperty(key, false);
    else
        q->setProperty(key, value.toUtf8());
}

// A parameter is appended also when its reading failed: what was read before
// an error stays in the template.
void TemplateImpl::readParameters(QXmlStreamReader& reader)
{
    walkChildren(reader, [&] {
        if (!isNamed(reader.name(), ParameterElement)) {
            raiseUnexpectedElement(reader);
            return;
        }
        auto* parameter = new Parameter;
        // Before the reading: the parent is the context of its translations.
        parameter->setParent(q);
        parameter->load(reader);
        parameters.push_back(parameter);
    });
}

Template::Template()
    : d(new TemplateImpl(this))
{
    setProperty(LastTplProperty.latin1(), true);
}

Template::Template(const char* name)
    : d(new TemplateImpl(this))
{
    d->name = name;
    setObjectName(QString::fromUtf8(name));
    setProperty(LastTplProperty.latin1(), true);
}

Template::~Template()
{
    delete d;
}

const char* Template::name() const
{
    return d->name.c_str();
}

const char* Template::textProperty(const char* name) const
{
    return d->propertyText.text(*this, name);
}

int Template::inteProperty(const char* name) const
{
    return property(name).toInt();
}

const std::vector<Parameter*>& Template::parameters() const
{
    return d->parameters;
}

bool Template::appendParameter(Parameter* parameter)
{
    if (!parameter || std::find(d->parameters.begin(), d->parameters.end(), parameter) != d->parameters.end())
        return false;
    parameter->setParent(this);
    d->parameters.push_back(parameter);
    return true;
}

bool Template::removeParameter(Parameter* parameter)
{
    const auto listed = std::find(d->parameters.begin(), d->parameters.end(), parameter);
    if (!parameter || listed == d->parameters.end())
        return false;
    d->parameters.erase(listed);
    return true;
}

void Template::load(QXmlStreamReader& reader)
{
    forEachAttribute(reader, [&](const QXmlStreamAttribute& attribute) {
        if (isNamed(attribute.name(), NameAttribute))
            d->setName(attribute.value().toString());
        else
            raiseUnexpectedAttribute(reader, attribute.name());
    });
    walkChildren(reader, [&] {
        if (isNamed(reader.name(), PropertyElement)) {
            if (const std::optional<LoadedProperty> property = readProperty(reader, &templateProperty))
                d->store(*property);
        } else if (isNamed(reader.name(), ParametersElement)) {
            d->readParameters(reader);
        } else {
            raiseUnexpectedElement(reader);
        }
    });
}

} // namespace Velmora::Tarn::Kv
