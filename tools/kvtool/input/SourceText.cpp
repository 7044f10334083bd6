/*
 * Keeps one table of texts that stand in for files on the disk, behind one mutex. Whatever asks
 * for a path goes through heldContent() first and turns to the disk only when that yields nothing;
 * an empty text still counts as held.
 */
#include "input/SourceText.h"

#include "file/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace Velmora::Tarn::KvTool::SourceText {

namespace {

std::mutex& heldMutex()
{
    static std::mutex mutex;
    return mutex;
}

Kv::HeldFiles& held()
{
    static Kv::HeldFiles files;
    return files;
}

QString keyOf(const QString& path)
{
    // Made absolute and cleaned without asking the disk, so a path that does not exist has a key
    // too. Links are not resolved.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

std::optional<QByteArray> heldContent(const QString& path)
{
    const std::lock_guard<std::mutex> lock(heldMutex());
    // Spares working out the key when nothing is held.
    if (held().isEmpty())
        return std::nullopt;
    const auto found = held().constFind(keyOf(path));
    if (found == held().cend())
        return std::nullopt;
    return *found;
}

} // namespace

void hold(const QString& path, const QByteArray& content)
{
    const std::lock_guard<std::mutex> lock(heldMutex());
    held().insert(keyOf(path), content);
}

void release(const QString& path)
{
    const std::lock_guard<std::mutex> lock(heldMutex());
    held().remove(keyOf(path));
}

bool isHeld(const QString& path)
{
    return heldContent(path).has_value();
}

Kv::SourceFile source(const QString& path)
{
    if (const std::optional<QByteArray> content = heldContent(path))
        return Kv::SourceFile(path, *content);
    return Kv::SourceFile(path);
}

Kv::HeldFiles heldFiles()
{
    const std::lock_guard<std::mutex> lock(heldMutex());
    return held();
}

std::optional<QByteArray> bytesOf(const QString& path)
{
    if (std::optional<QByteArray> content = heldContent(path))
        return content;
    QFile file(path);
    // A text returned here is the reason for a failure; empty means the file is open.
    if (!Kv::openRegularFile(file).isEmpty())
        return std::nullopt;
    return file.readAll();
}

} // namespace Velmora::Tarn::KvTool::SourceText
