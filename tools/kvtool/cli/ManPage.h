#ifndef KVTOOL_MANPAGE_H
#define KVTOOL_MANPAGE_H

#include "cli/CommandLine.h"

#include <QList>
#include <QString>

namespace Velmora::Tarn::KvTool {

// What the manual page and the completions are made of: the overview and
// the help of every command, as --help gives them.
struct ToolHelp
{
    // One line for each command: its name and what it does.
    QList<QPair<QString, QString>> commands;
    QString overview;
    QList<CommandLine::Help> commandHelp;
};

// The manual page kvtool.1 in roff: the overview, each command with its
// options, the configuration keys, the suppressions, every rule and the
// exit status.
QString manPage(const ToolHelp& help);

} // namespace Velmora::Tarn::KvTool

#endif
