#ifndef TARNKV_READORLOGERROR_H
#define TARNKV_READORLOGERROR_H

#include "file/SourceFile.h"

#include <QString>

#include <functional>

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

// How the reading of an XML file ended, and what to tell of it.
struct XmlReadOutcome
{
    bool succeeded() const { return openError.isEmpty() && !readFailed; }

    QString file;
    // Why the file could not be opened; empty when it was.
    QString openError;
    // The reader's error, and where it stood.
    bool readFailed = false;
    QString errorText;
    qint64 line = 0;
    qint64 column = 0;
};

// Reads the whole of file through BoundedXmlInput, read taking the reader
// over it, and tells nothing: it may run on any thread.
XmlReadOutcome readSilently(const SourceFile& file, const std::function<void(QXmlStreamReader&)>& read);

// True for a reading that succeeded; otherwise one debug message, naming the
// file without its directory: "Can not read file ..." with the device's error
// text, or "An error has occurred while loading ..." with the reader's
// position and error.
bool logFailedReading(const XmlReadOutcome& outcome);

// readSilently(), then logFailedReading(): true when the file opened and the
// reader holds no error afterwards.
bool readOrLogError(const SourceFile& file, const std::function<void(QXmlStreamReader&)>& read);

} // namespace Velmora::Tarn::Kv

#endif
