#include "commands/SubCommands.h"

#include "cli/CommandLine.h"
#include "reporting/Finding.h"
#include "reporting/JsonEmitter.h"
#include "reporting/Output.h"
#include "reporting/Rules.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Velmora::Tarn::KvTool {

namespace {

const QString Description = QStringLiteral(
    "Lists every rule of validate, check, actions --check and ts: its name, the\n"
    "severity of its findings, and what it finds. Rules marked \"off\" run only with\n"
    "--enable RULE; validate, check and actions switch any rule off with --disable\n"
    "RULE.");

} // namespace

ExitStatus runRules(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("rules"), QStringLiteral("[options]"), Description);
    commandLine.addFormatOption();
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 0))
        return *status;

    if (commandLine.isJson()) {
        QJsonArray rules;
        for (const Rule& each : Rules) {
            rules.append(QJsonObject{{QStringLiteral("name"), QString(each.name)},
                {QStringLiteral("severity"), severityName(each.severity)},
                {QStringLiteral("enabled"), each.onByDefault}, {QStringLiteral("summary"), QString(each.summary)}});
        }
        printJsonDocument(QStringLiteral("rules"), {{QStringLiteral("rules"), rules}});
        return Clean;
    }
    int width = 0;
    for (const Rule& each : Rules)
        width = qMax(width, int(each.name.size()));
    for (const Rule& each : Rules) {
        printLine(QString(each.name).leftJustified(width + 2) + severityName(each.severity).leftJustified(9)
                  + (each.onByDefault ? QStringLiteral("    ") : QStringLiteral("off ")) + QString(each.summary));
    }
    return Clean;
}

} // namespace Velmora::Tarn::KvTool
