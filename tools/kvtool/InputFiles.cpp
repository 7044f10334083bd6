#include "InputFiles.h"

#include <QDir>
#include <QFileInfo>

namespace Velmora::Tarn::KvTool {

QString joinPath(const QString& dir, const QString& name)
{
    if (dir.endsWith(QLatin1Char('/')))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

QString shownPath(const QString& dir, const QString& absolutePath)
{
    const QFileInfo file(absolutePath);
    if (QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(QDir(dir).absolutePath()))
        return joinPath(dir, file.fileName());
    return absolutePath;
}

QStringList filesOf(const QString& dir, const QString& pattern)
{
    QStringList files;
    const QStringList names = QDir(dir).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        files.append(joinPath(dir, name));
    return files;
}

InputFiles inputFiles(const QStringList& paths, const QString& pattern)
{
    InputFiles input;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir())
            input.files += filesOf(path, pattern);
        else if (info.exists())
            input.files.append(path);
        else
            input.missing.append({path, 0, 0, Severity::Error, QStringLiteral("no such file or directory")});
    }
    return input;
}

} // namespace Velmora::Tarn::KvTool
