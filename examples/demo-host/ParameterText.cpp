/*
 * Reads a parameter's properties by key and turns them into Qt types. Descriptions and prompts are
 * decoded from the local 8-bit encoding, options and default answers from UTF-8.
 */
#include "ParameterText.h"

#include <tarnkv/Parameter.h>

namespace Velmora::Tarn::DemoHost::ParameterText {

QString fromHostText(const char* text)
{
    return QString::fromLocal8Bit(text);
}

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
    // Empty parts are dropped, so "A||B|" gives just A and B.
    return QString::fromUtf8(parameter.textProperty("options")).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

std::optional<QString> defaultAnswer(const Kv::Parameter& parameter)
{
    const QString text = QString::fromUtf8(parameter.textProperty("switch"));
    // An empty text counts as no default, so a default answer is never empty.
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
