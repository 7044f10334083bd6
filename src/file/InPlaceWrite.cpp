#include "InPlaceWrite.h"

#include "DiskSync.h"

#include <QFile>

namespace Velmora::Tarn::Kv {

namespace {

// Makes the first bytes of the file, and its size, those of previous again.
// changed is how many of its first bytes may differ from previous now.
bool putBack(QFile& file, const QByteArray& previous, QByteArray::size_type changed, QString& error)
{
    qint64 written = 0;
    if (file.seek(0) && writeWhole(file, previous.left(changed), written) && file.resize(previous.size()))
        return syncSavedFileToDisk(file.handle(), error);
    error = file.errorString();
    return false;
}

} // namespace

bool writeWhole(QFileDevice& device, const QByteArray& data, qint64& written)
{
    written = 0;
    while (written < data.size()) {
        const qint64 chunk = device.write(data.constData() + written, data.size() - written);
        if (chunk <= 0)
            return false;
        written += chunk;
    }
    return true;
}

bool writeInPlace(QFile& file, const QByteArray& content, QString& error)
{
    // A file open for writing only keeps nothing to put back.
    const bool keepsPrevious = file.isReadable();
    const qint64 previousSize = file.size();
    const QByteArray previous = keepsPrevious ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    // The new content is written over the old before the file is cut to its
    // length, so that a failed write leaves the bytes after it untouched.
    qint64 written = 0;
    bool cut = false;
    bool saved = file.seek(0) && writeWhole(file, content, written);
    if (saved && content.size() < previousSize)
        saved = cut = file.resize(content.size());
    if (!saved)
        error = file.errorString();
    else
        saved = syncSavedFileToDisk(file.handle(), error);
    if (saved)
        return true;
    if (!keepsPrevious) {
        error += QStringLiteral("; the file may not be read, so its previous content could not be put back");
        return false;
    }
    QString putBackError;
    // No more than the previous content changed, so the count fits its size.
    const auto changed = cut ? previous.size() : QByteArray::size_type(qMin<qint64>(written, previous.size()));
    if (!putBack(file, previous, changed, putBackError))
        error += QStringLiteral("; the previous content could not be put back either: ") + putBackError;
    return false;
}

} // namespace Velmora::Tarn::Kv
