#ifndef KVTOOL_COMPLETIONS_H
#define KVTOOL_COMPLETIONS_H

#include "cli/ManPage.h"

#include <QString>
#include <QStringList>

namespace Velmora::Tarn::KvTool {

// The shells that kvtool writes completions for.
QStringList completionShells();

// The completion script of shell (one of completionShells()) for the
// program as it is called: its commands, each command's options and the
// values they take (formats, rules, directories, files), made of the help,
// so that they cannot go stale. Empty for another shell.
QString completionScript(const QString& shell, const ToolHelp& help);

} // namespace Velmora::Tarn::KvTool

#endif
