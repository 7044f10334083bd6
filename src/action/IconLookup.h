#ifndef TARNKV_ICONLOOKUP_H
#define TARNKV_ICONLOOKUP_H

#include <QString>
#include <QStringList>

namespace Velmora::Tarn::Kv {

// Whether the icon search takes path: it exists as a file or a directory.
// A FIFO, a device or a socket is passed over, since reading one as an icon
// could block for ever.
bool isIconCandidate(const QString& path);

// file joined to the first of dirs where that path is an icon candidate; when
// none holds it, the candidate of the last directory; file itself when dirs
// is empty.
QString searchIconDirectories(const QString& file, const QStringList& dirs);

// Where the icon called name is: name itself when it is a regular file, else
// name with ".png" appended when it has no '.' at all (directories count), and
// when that is no regular file either, that name searched through dirs. The
// result need not exist, nor be an icon candidate.
QString iconPath(const QString& name, const QStringList& dirs);

} // namespace Velmora::Tarn::Kv

#endif
