/*
 * Runs read over a file's XML and records in the caller's scan how that ended.
 */
#include "ScanOutcome.h"

#include "BoundedXmlInput.h"

namespace Velmora::Tarn::Kv {

void readRecordingOutcome(
    ScanOutcome& scan, const SourceFile& source, const std::function<void(QXmlStreamReader&)>& read)
{
    scan.file = source.name;
    BoundedXmlInput input(source);
    if (!input.openError().isEmpty()) {
        scan.readable = false;
        scan.errorString = input.openError();
        return;
    }
    // Success sets nothing but scan.file, so scan must come in fresh: an error from an earlier
    // file would stay in it.
    if (input.read(read))
        return;
    const QXmlStreamReader& reader = input.reader();
    scan.hasError = true;
    // Columns from 1, as in every place.
    scan.errorPlace = {reader.lineNumber(), reader.columnNumber() + 1};
    scan.errorString = reader.errorString();
}

} // namespace Velmora::Tarn::Kv
