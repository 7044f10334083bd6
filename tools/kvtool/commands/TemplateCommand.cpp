#include "commands/TemplateCommand.h"

#include "checks/OptionsPatterns.h"

#include "template/TemplateFormat.h"

namespace Velmora::Tarn::KvTool {

std::optional<ExitStatus> parseTemplateCommandLine(
    CommandLine& commandLine, ReportOptions& options, const QStringList& arguments, const QString& optionsHelp)
{
    ReportOptions::addTo(commandLine);
    commandLine.addInputOptions();
    OptionsPatterns::addOption(commandLine, optionsHelp);
    if (const std::optional<ExitStatus> status = options.parse(commandLine, arguments, 1))
        return status;
    return OptionsPatterns::defineFrom(commandLine);
}

QString templateFiles()
{
    return QStringLiteral("template file (%1)").arg(Kv::TemplateFormat::FilePattern);
}

} // namespace Velmora::Tarn::KvTool
