/*
 * Turns the paths of a command line into the files to read and the findings for what cannot be
 * read. A directory is listed twice: through QDir, which yields the files, and as raw bytes
 * through NativeDirectory, which turns up the entries whose names QDir passes over. inputFiles()
 * runs both listings over each directory that directoriesOf() returns, while unreadableDirectory()
 * checks one directory and reports at once. The findings made here carry line and column 0, since
 * they concern a path and no place in a text.
 */
#include "input/InputFiles.h"

#include "input/FileNames.h"
#include "input/NativeDirectory.h"
#include "input/SourceText.h"
#include "reporting/Output.h"
#include "reporting/TextEmitter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

namespace {

Finding unreadable(const QString& file, const QString& reason)
{
    return {file, 0, 0, RuleId::InputUnreadable, QStringLiteral("cannot be read: ") + reason, std::nullopt};
}

} // namespace

QString joinPath(const QString& dir, const QString& name)
{
    if (dir.endsWith(QLatin1Char('/')))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

QString shownPath(const QString& dir, const QString& absolutePath)
{
    // The comparison is textual, on cleaned parent directories, and resolves no symbolic links.
    // With dir "templates" in /w, "/w/templates/line.tcmd" becomes "templates/line.tcmd", but
    // "/w/templates/sub/line.tcmd" stays absolute because its parent is another directory.
    const QFileInfo file(absolutePath);
    if (QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(QDir(dir).absolutePath()))
        return joinPath(dir, file.fileName());
    return absolutePath;
}

QStringList filesOf(const QString& dir, const QStringList& patterns)
{
    QStringList files;
    const QStringList names = QDir(dir).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        files.append(joinPath(dir, name));
    return files;
}

QStringList directoriesOf(const QString& dir, bool recurse, int* budget)
{
    QStringList directories{dir};
    // dir itself is counted before its budget is looked at, so the outermost call returns dir even
    // when the budget is 0.
    if (budget)
        --*budget;
    if (!recurse)
        return directories;
    const QStringList names = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        // The recursion shares one counter. With a budget of 3, a directory a holding b and d, and
        // c inside b, the result is a, b and c; d is left out.
        if (budget && *budget <= 0)
            break;
        // A link back up would never end.
        const QFileInfo info(joinPath(dir, name));
        if (!info.isSymLink())
            directories += directoriesOf(joinPath(dir, name), recurse, budget);
    }
    return directories;
}

std::optional<Finding> unreadableName(const QString& path)
{
    const QByteArray given = unreadableArgument(path);
    if (given.isEmpty())
        return std::nullopt;
    return unreadable(shownName(given), unreadableNameReason());
}

Findings unlistedEntries(const QString& dir, const QStringList& patterns, bool recurse)
{
    const QByteArray native = QFile::encodeName(dir);
    QList<QByteArray> names;
    int error = 0;
    if (!NativeDirectory::list(native, names, error))
        return {unreadable(dir, qt_error_string(error))};
    std::sort(names.begin(), names.end());
    Findings unlisted;
    for (const QByteArray& name : qAsConst(names)) {
        if (name.startsWith('.') || isReadableName(name))
            continue;
        const NativeDirectory::EntryKind kind = NativeDirectory::kindOf(native + '/' + name);
        // The name is decoded only to match it: bytes that do not decode are lost, but a pattern
        // such as "*.tcmd" still finds its suffix.
        const bool read = kind == NativeDirectory::EntryKind::Directory
                              ? recurse
                              : kind == NativeDirectory::EntryKind::File
                                    && QDir::match(patterns, QFile::decodeName(name));
        if (read)
            unlisted.append(unreadable(joinPath(dir, shownName(name)), unreadableNameReason()));
    }
    return unlisted;
}

std::optional<ExitStatus> unreadableDirectory(const QString& dir, const QStringList& patterns)
{
    // The name is checked before isDir(), which would fail for such a name and have it reported as
    // no such directory.
    if (const std::optional<Finding> finding = unreadableName(dir)) {
        printErrors({*finding});
        return Failure;
    }
    if (!QFileInfo(dir).isDir()) {
        printErrorLine(QStringLiteral("kvtool: %1: no such directory").arg(visible(dir)));
        return Failure;
    }
    const Findings unlisted = unlistedEntries(dir, patterns, false);
    if (unlisted.isEmpty())
        return std::nullopt;
    printErrors(unlisted);
    return Failure;
}

InputFiles inputFiles(const QStringList& paths, const QStringList& patterns, bool recurse)
{
    InputFiles input;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (const std::optional<Finding> finding = unreadableName(path)) {
            input.unreadable.append(*finding);
        } else if (info.isDir() && !SourceText::isHeld(path)) {
            for (const QString& dir : directoriesOf(path, recurse)) {
                input.files += filesOf(dir, patterns);
                // A sub-directory with an unreadable name is reported here, in its parent's turn,
                // because directoriesOf() cannot return it.
                input.unreadable += unlistedEntries(dir, patterns, recurse);
            }
        } else if (info.exists() || SourceText::isHeld(path)) {
            // A held path need not exist on the disk: standard input without a file name is held
            // as "<stdin>".
            input.files.append(path);
        } else {
            input.missing.append(
                {path, 0, 0, RuleId::InputNotFound, QStringLiteral("no such file or directory"), std::nullopt});
        }
    }
    return input;
}

} // namespace Velmora::Tarn::KvTool
