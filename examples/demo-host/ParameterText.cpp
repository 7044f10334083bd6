#include "ParameterText.h"

#include <tarnkv/Parameter.h>

namespace Velmora::Tarn::DemoHost::ParameterText {

namespace {

// Text that the library keeps in the host's encoding, as a QString. The demo
// runs on the stand-in base library, which offers no text conversion: host
// text is in the local 8-bit encoding.
QString fromHostText(const char* text)
{
    return QString::fromLocal8Bit(text);
}

} // namespace

QString description(const Kv::Parameter& parameter)
{
    return fromHostText(parameter.description());
}

QString prompt(const Kv::Parameter& parameter)
{
    return fromHostText(parameter.textProperty("prompt"));
}

QStringList options(const Kv::Parameter& parameter)
{
    return QString::fromUtf8(parameter.textProperty("options")).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

std::optional<QString> defaultAnswer(const Kv::Parameter& parameter)
{
    const QString text = QString::fromUtf8(parameter.textProperty("switch"));
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

int next(const Kv::Parameter& parameter)
{
    return parameter.inteProperty("next");
}

bool appends(const Kv::Parameter& parameter)
{
    return parameter.inteProperty("append") == 1;
}

} // namespace Velmora::Tarn::DemoHost::ParameterText
