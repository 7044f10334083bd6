#include "IconLookup.h"

#include <QDir>
#include <QFileInfo>

namespace Velmora::Tarn::Kv {

bool isIconCandidate(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() || info.isDir();
}

QString searchIconDirectories(const QString& file, const QStringList& dirs)
{
    QString path = file;
    for (const QString& dir : dirs) {
        path = QDir(dir).filePath(file);
        // A directory named like the icon ends the search as a file does.
        if (isIconCandidate(path))
            break;
    }
    return path;
}

QString iconPath(const QString& name, const QStringList& dirs)
{
    if (QFileInfo(name).isFile())
        return name;
    QString path = name;
    if (!path.contains(QLatin1Char('.')))
        path += QLatin1String(".png");
    if (QFileInfo(path).isFile())
        return path;
    return searchIconDirectories(path, dirs);
}

} // namespace Velmora::Tarn::Kv
