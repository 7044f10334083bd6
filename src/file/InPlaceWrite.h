#ifndef TARNKV_INPLACEWRITE_H
#define TARNKV_INPLACEWRITE_H

#include <QByteArray>
#include <QString>

class QFileDevice;
class QFile;

namespace Velmora::Tarn::Kv {

// Writes all of data at the device's position, taking short writes up again.
// False when a write fails; written tells how many bytes went in.
bool writeWhole(QFileDevice& device, const QByteArray& data, qint64& written);

// Makes content the whole content of file, open for reading and writing at
// its start, and syncs it to disk. The old content is read first (when the
// file is open for reading too); when a write, the truncation or the sync
// fails, it is put back and synced, and error says why the save failed (and
// why the old content could not be put back, should that fail too or the file
// be open for writing only). Not atomic: a reader sees the change as it
// happens, and a kill or a power loss half way leaves a mix of both.
bool writeInPlace(QFile& file, const QByteArray& content, QString& error);

} // namespace Velmora::Tarn::Kv

#endif
