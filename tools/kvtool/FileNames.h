#ifndef KVTOOL_FILENAMES_H
#define KVTOOL_FILENAMES_H

#include <QByteArray>
#include <QString>

namespace Velmora::Tarn::KvTool {

// The system names files with bytes, which Qt reads as text in the locale's
// encoding. A name that is not valid in it reads as text that names another
// file (U+FFFD for its bad bytes), so Qt can neither open nor list it.

// Keeps those of the program's arguments that are no readable names, as the
// system gave them, for unreadableArgument().
void keepArguments(int argc, const char* const* argv);

// Whether Qt reads name back as the same bytes, so that it can open the file.
bool isReadableName(const QByteArray& name);

// name as far as the locale's encoding reads it, each byte that it cannot
// read written as \xNN.
QString shownName(const QByteArray& name);

// The bytes of the argument that Qt read as argument when they are no
// readable name; empty for every other argument.
QByteArray unreadableArgument(const QString& argument);

// Why a name that is not readable names nothing that can be read.
QString unreadableNameReason();

} // namespace Velmora::Tarn::KvTool

#endif
