#ifndef KVTOOL_UNIFIEDDIFF_H
#define KVTOOL_UNIFIEDDIFF_H

#include <QByteArray>
#include <QString>

namespace Velmora::Tarn::KvTool {

// The unified diff that turns before into after, the file's text as fixed:
// "--- FILE" and "+++ FILE", then hunks of the changed lines with three lines
// of context around them, each line with its own line end, and "\ No newline
// at end of file" after a last line without one. Empty when nothing changed.
// The lines are compared as bytes and end at an LF, as diff and patch read
// them, so the diff shows the file as it is and patch applies it.
QByteArray unifiedDiff(const QString& file, const QByteArray& before, const QByteArray& after);

} // namespace Velmora::Tarn::KvTool

#endif
