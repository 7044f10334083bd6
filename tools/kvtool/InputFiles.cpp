/*
 * Expands the paths a user gives into a list of files, keeping the user's own spelling of each
 * directory. inputFiles() lists directories through directoriesOf() and filesOf(), and records a
 * missing path without giving up the others.
 */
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
    // Compares cleaned absolute paths as text. From /work, "tpl" and "/work/tpl/a" give "tpl/a",
    // while "/work/tpl/sub/a" stays absolute.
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

QStringList directoriesOf(const QString& dir, bool recurse)
{
    QStringList directories{dir};
    if (!recurse)
        return directories;
    const QStringList names = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        // A link back up would never end.
        const QFileInfo info(joinPath(dir, name));
        // Only links found below dir are skipped; a link that the user names is still read.
        if (!info.isSymLink())
            directories += directoriesOf(joinPath(dir, name), recurse);
    }
    return directories;
}

InputFiles inputFiles(const QStringList& paths, const QString& pattern, bool recurse)
{
    InputFiles input;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            for (const QString& dir : directoriesOf(path, recurse))
                input.files += filesOf(dir, pattern);
        } else if (info.exists()) {
            // A file named outright is taken even if it does not match the pattern. A path given
            // twice is listed twice.
            input.files.append(path);
        } else {
            input.missing.append(
                {path, 0, 0, RuleId::InputNotFound, QStringLiteral("no such file or directory"), std::nullopt});
        }
    }
    return input;
}

} // namespace Velmora::Tarn::KvTool
