/*
 * Reads back the properties and fixed fields of a loaded template or parameter and stores sums of
 * them in a volatile variable. A template's walk reads its own data first, then passes each listed
 * parameter to the other overload; a failed check aborts through require().
 */
#include "TemplateWalk.h"

#include "FuzzSupport.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>

#include <QByteArray>
#include <QList>

#include <cstring>

namespace Fuzz {

namespace {

// The sum keeps the reads from being optimised away.
volatile size_t sink;

template<typename Object>
void readProperties(const Object& object)
{
    size_t sum = 0;
    const QList<QByteArray> names = object.dynamicPropertyNames();
    for (const QByteArray& name : names) {
        const char* text = object.textProperty(name.constData());
        require(text != nullptr, "textProperty() never gives null");
        // strlen() reads up to the terminator, so a text without one makes the sanitizers report.
        // A negative number wraps in size_t, which is well defined.
        sum += std::strlen(text) + static_cast<size_t>(object.inteProperty(name.constData()));
    }
    // A name the file did not give: any other may be one of its properties.
    QByteArray missing("missing");
    // With "missing" and "missing_" both taken, this settles on "missing__"; the list is finite,
    // so the loop ends.
    while (names.contains(missing))
        missing += '_';
    require(*object.textProperty(missing.constData()) == '\0', "a missing property reads as empty text");
    sink = sum;
}

} // namespace

void walk(const Velmora::Tarn::Kv::Parameter& parameter)
{
    readProperties(parameter);
    const char* typeName = Velmora::Tarn::Kv::Parameter::typ2Str(parameter.type());
    // Must precede the strlen() below, which cannot take null.
    require(typeName != nullptr, "every loaded type has a name");
    sink = std::strlen(parameter.description()) + std::strlen(typeName) + static_cast<size_t>(parameter.luid())
           + static_cast<size_t>(parameter.switchid()) + parameter.isChecker() + parameter.isTrigger();
}

void walk(const Velmora::Tarn::Kv::Template& tpl)
{
    sink = std::strlen(tpl.name());
    readProperties(tpl);
    for (const Velmora::Tarn::Kv::Parameter* parameter : tpl.parameters()) {
        require(parameter->parent() == &tpl, "a listed parameter is the template's child");
        walk(*parameter);
    }
}

} // namespace Fuzz
