#ifndef KVTOOL_SOURCETEXT_H
#define KVTOOL_SOURCETEXT_H

#include "file/SourceFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The files whose text kvtool holds in memory, which every reading of a file
// asks for before the disk: the validator, the loader, the map builder's
// scan, the action pool and its scan, the caret lines and the fixes. They
// are standard input, read for "-" under the name that --stdin-filename
// gives, and the buffers that an editor has open and not saved. A file held
// is judged as that file would be on disk, with the same checks and words.
// Files are held by their clean absolute paths, so that every path that
// names one finds it. The readings may ask on any thread; files are held and
// released between them.
namespace Velmora::Tarn::KvTool::SourceText {

// content is the text of path from now on, in place of the disk's.
void hold(const QString& path, const QByteArray& content);
// The disk's text counts for path again.
void release(const QString& path);
bool isHeld(const QString& path);

// path as the library's readers take it: with its text when it is held.
Kv::SourceFile source(const QString& path);
// Every file held, for the readers of a whole directory.
Kv::HeldFiles heldFiles();
// The bytes of path, held or read from the disk; none when it cannot be read.
std::optional<QByteArray> bytesOf(const QString& path);

} // namespace Velmora::Tarn::KvTool::SourceText

#endif
