#ifndef KVTOOL_STANDARDINPUT_H
#define KVTOOL_STANDARDINPUT_H

#include "reporting/ExitStatus.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Velmora::Tarn::KvTool {

class CommandLine;

// "-" among the paths of a command: standard input, read whole and held (see
// SourceText.h) as the text of the file that --stdin-filename names, so that
// an editor can pipe a buffer it has not saved. The name tells the kind of
// file and names it in the findings; without it standard input is "<stdin>".
namespace StandardInput {

// The path that stands for standard input.
inline const QString Path = QStringLiteral("-");

// Adds --stdin-filename NAME with its help.
void addTo(CommandLine& commandLine, const QString& help);

// Whether paths take standard input, as "-".
bool isGiven(const QStringList& paths);

// The paths with "-" replaced by the name of standard input, which is read
// and held under it. The status to exit with when that cannot be done ("-"
// given twice, --stdin-filename without "-", standard input unreadable),
// each reported; none when it is done.
std::optional<ExitStatus> take(const CommandLine& commandLine, QStringList& paths);

} // namespace StandardInput

} // namespace Velmora::Tarn::KvTool

#endif
