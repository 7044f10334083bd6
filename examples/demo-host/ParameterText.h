#ifndef DEMOHOST_PARAMETERTEXT_H
#define DEMOHOST_PARAMETERTEXT_H

#include <QString>
#include <QStringList>

#include <optional>

namespace Velmora::Tarn::Kv {
class Parameter;
}

// What the host reads from a template's parameter to ask for it. The
// library stores the texts; their meaning is the host's.
namespace Velmora::Tarn::DemoHost::ParameterText {

// Text that the library keeps in the host's encoding, as a QString. The demo
// runs on the stand-in base library, which offers no text conversion: host
// text is in the local 8-bit encoding.
QString fromHostText(const char* text);

QString description(const Kv::Parameter& parameter);
// The "prompt" property, translated while the template loaded.
QString prompt(const Kv::Parameter& parameter);
// The "options" property: the choices of an option or an option group,
// separated by "|".
QStringList options(const Kv::Parameter& parameter);
// The answer that Enter on an empty line gives: the text of the "switch"
// property, "NUMBER,TEXT" in the file. An option's is the name of one of
// its options.
std::optional<QString> defaultAnswer(const Kv::Parameter& parameter);
// The luid of the parameter that the "next" property sends the walk to; 0
// for none, when the walk takes the next parameter in order.
int next(const Kv::Parameter& parameter);
// An entity parameter whose "append" property is "true" collects shapes
// until Enter on an empty line.
bool appends(const Kv::Parameter& parameter);

} // namespace Velmora::Tarn::DemoHost::ParameterText

#endif
