/*
 * Lets standard input pass for a named file: take() reads it whole, holds it in SourceText and
 * puts its name in place of "-", so that later steps treat it as any other path.
 */
#include "input/StandardInput.h"

#include "cli/CommandLine.h"
#include "input/SourceText.h"

#include <QFile>

#include <cstdio>

namespace Velmora::Tarn::KvTool::StandardInput {

namespace {

const QString NameOption = QStringLiteral("stdin-filename");
const QString UnnamedInput = QStringLiteral("<stdin>");

} // namespace

void addTo(CommandLine& commandLine, const QString& help)
{
    commandLine.addOption({NameOption}, help, QStringLiteral("NAME"));
}

bool isGiven(const QStringList& paths)
{
    return paths.contains(Path);
}

std::optional<ExitStatus> take(const CommandLine& commandLine, QStringList& paths)
{
    const QStringList names = commandLine.values(NameOption);
    if (paths.count(Path) > 1)
        return commandLine.usageError(QStringLiteral("\"-\" given twice: standard input is read once"));
    if (!isGiven(paths)) {
        if (names.isEmpty())
            return std::nullopt;
        return commandLine.usageError(
            QStringLiteral("--%1 names standard input, which is read for the PATH \"-\"").arg(NameOption));
    }
    // When the option is repeated, the last name counts.
    const QString name = names.isEmpty() ? UnnamedInput : names.last();
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return commandLine.usageError(QStringLiteral("standard input cannot be read: ") + input.errorString());
    // The text is held before its name enters paths, so the name already finds it there; the
    // replacement keeps the position among the other paths.
    SourceText::hold(name, input.readAll());
    paths.replace(paths.indexOf(Path), name);
    return std::nullopt;
}

} // namespace Velmora::Tarn::KvTool::StandardInput
