#ifndef TARNKV_ICONLOOKUP_H
#define TARNKV_ICONLOOKUP_H

#include <QString>
#include <QStringList>

namespace Velmora::Tarn::Kv {

// file joined to the first of dirs where that path is a regular file; when
// none holds it, the candidate of the last directory; file
// itself when dirs is empty.
QString searchIconDirectories(const QString& file, const QStringList& dirs);

// Where the icon called name is: name itself when it is a regular file, else
// name with ".png" appended when it has no '.' at all (directories count), and
// when that is no regular file either, that name searched through dirs. The
// result need not exist.
QString iconPath(const QString& name, const QStringList& dirs);

} // namespace Velmora::Tarn::Kv

#endif
