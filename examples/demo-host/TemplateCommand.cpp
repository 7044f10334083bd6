#include "TemplateCommand.h"

#include "RoadLog.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>

namespace Velmora::Tarn::DemoHost {

namespace {

// The demo runs on the stand-in base library, which offers no text
// conversion: host text is in the local 8-bit encoding.
QString fromHostText(const char* text)
{
    return QString::fromLocal8Bit(text);
}

// "    1 point     Start point: Pick the start point of the line"
QString describe(const Kv::Parameter& parameter)
{
    QString prompt = fromHostText(parameter.textProperty("prompt"));
    if (prompt.isEmpty())
        prompt = QStringLiteral("(no prompt: the host supplies the value)");
    return QStringLiteral("    %1 %2 %3: %4")
        .arg(parameter.luid())
        .arg(QLatin1String(Kv::Parameter::typ2Str(parameter.type())), -9)
        .arg(fromHostText(parameter.description()), prompt);
}

} // namespace

TemplateCommand::TemplateCommand(const Kv::Template& tpl, RoadLog& log)
    : RoadCommand(QString::fromUtf8(tpl.name()), log)
    , m_template(tpl)
{
}

bool TemplateCommand::deletable() const
{
    return true;
}

void TemplateCommand::execute()
{
    writeRoad();
    for (const Kv::Parameter* parameter : m_template.parameters())
        m_log.write(describe(*parameter));
}

QString TemplateCommand::origin() const
{
    return QStringLiteral("template ") + objectName();
}

} // namespace Velmora::Tarn::DemoHost
