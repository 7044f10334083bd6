#ifndef TARNKV_XMLFILEREADING_H
#define TARNKV_XMLFILEREADING_H

#include "SourceFile.h"

#include <functional>

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

// Opens file as XmlInput does and has read take a reader over it. True when
// the file opened and the reader holds no error afterwards; otherwise one
// debug message, naming the file without its directory: "Can not read file
// ..." with the device's error text, or "An error has occurred while loading
// ..." with the reader's position and error.
bool readXmlFile(const SourceFile& file, const std::function<void(QXmlStreamReader&)>& read);

} // namespace Velmora::Tarn::Kv

#endif
