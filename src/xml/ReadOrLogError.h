#ifndef TARNKV_READORLOGERROR_H
#define TARNKV_READORLOGERROR_H

#include <QString>

#include <functional>

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

// Reads the whole of file through BoundedXmlInput, read taking the reader
// over it. True when the file opened and the reader holds no error
// afterwards; otherwise one debug message, naming the file without its
// directory: "Can not read file ..." with the device's error text, or "An
// error has occurred while loading ..." with the reader's position and error.
bool readOrLogError(const QString& file, const std::function<void(QXmlStreamReader&)>& read);

} // namespace Velmora::Tarn::Kv

#endif
