#ifndef TARNKV_LOADMESSAGES_H
#define TARNKV_LOADMESSAGES_H

class QFileDevice;
class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

// The debug messages of the file-level readers, naming the file without its
// directory.

// "Can not read file ..." with the device's error text.
void logUnreadableFile(const QFileDevice& file);
// "An error has occurred while loading ..." with the reader's position and error text.
void logLoadError(const QFileDevice& file, const QXmlStreamReader& reader);

} // namespace Velmora::Tarn::Kv

#endif
