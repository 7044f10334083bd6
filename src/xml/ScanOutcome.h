#ifndef TARNKV_SCANOUTCOME_H
#define TARNKV_SCANOUTCOME_H

#include "PlacedXmlReader.h"
#include "file/SourceFile.h"

#include <QString>

#include <functional>

namespace Velmora::Tarn::Kv {

// What a scan for kvtool tells of reading its file: whether it opened, and
// where the reading stopped at an error, as the library's own reading stops.
struct ScanOutcome
{
    QString file;
    bool readable = true;
    // Why the file cannot be read, or the reader's error where the reading stopped.
    QString errorString;
    bool hasError = false;
    XmlPlace errorPlace;
};

// Reads source as every reader of the library does, has read take the
// reader, and fills in scan: its file, source's name, and what the reading told.
void readRecordingOutcome(
    ScanOutcome& scan, const SourceFile& source, const std::function<void(QXmlStreamReader&)>& read);

} // namespace Velmora::Tarn::Kv

#endif
