/*
 * Turns a parsed template record into a live QObject and keeps beside it, in TemplateImpl, the
 * UTF-8 name, the ordered parameter list and the text forms of properties. load() reads the whole
 * record first and applies it afterwards, so the object does not change while the reader runs.
 * Parameters are QObject children of their template; the list holds plain pointers to them.
 */
#include <tarnkv/Template.h>

#include "template/PropertyText.h"
#include "template/TemplateFormat.h"
#include "template/TemplateRecord.h"

#include <tarnkv/Impl.h>
#include <tarnkv/Parameter.h>

#include <algorithm>

namespace Velmora::Tarn::Kv {

using namespace TemplateFormat;

class TemplateImpl : public Impl<Template>
{
public:
    using Impl::Impl;

    void setName(const QString& text);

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

// Adds to what tpl holds: a record without a name leaves the old one, and its parameters go behind
// those already listed, so records with 2 and 3 parameters applied in turn leave 5.
void applyTemplateRecord(Template& tpl, const TemplateRecord& record)
{
    TemplateImpl& d = *tpl.d;
    if (record.name)
        d.setName(*record.name);
    for (const PropertyRecord& property : record.properties)
        tpl.setProperty(property.name(), property.value);
    for (const ParameterRecord& parameterRecord : record.parameters) {
        auto* parameter = new Parameter;
        // Before its properties: the parent is the context of its translations.
        parameter->setParent(&tpl);
        applyParameterRecord(*parameter, parameterRecord);
        d.parameters.push_back(parameter);
    }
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

// Stored bytes "12" give 12 and a stored true gives 1; a missing property or a text that is no
// number gives 0.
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
    // Tested before setParent(), so a refused parameter keeps the parent it has.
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
    // Only the entry goes: the parent stays, so the template still destroys the parameter unless
    // it is given another parent.
    d->parameters.erase(listed);
    return true;
}

void Template::load(QXmlStreamReader& reader)
{
    applyTemplateRecord(*this, readTemplateRecord(reader));
}

} // namespace Velmora::Tarn::Kv
