#ifndef TARNKV_TEMPLATELINESCAN_H
#define TARNKV_TEMPLATELINESCAN_H

#include "common/AutotestExport.h"
#include "file/SourceFile.h"

#include <QByteArray>
#include <QStringList>

class QIODevice;

namespace Velmora::Tarn::Kv {

// The templates named on the template lines of a file, in file order. The
// map builder finds templates by the file's lines, not by reading its XML:
// the start tag of a template stands on one line, which trimmed of white
// space begins with "<template ", and the template's name is the line's first
// double-quoted text, as bytes in UTF-8 with no reference decoded. A line
// that breaks that ends the scan, and why is kept for the map builder to
// print.
struct LineScan
{
    QStringList names;
    const char* stopReason = nullptr;
    // The line of the stop, from 1, for which a file that is no stream is
    // read again up to the stop; 0 when the scan went to the end, or when
    // the file cannot be read again.
    qint64 stopLine = 0;
};

// The longest name the scan keeps, in bytes: far beyond any template's, and
// within what a QString holds. A template line with a longer name adds no
// name, and the scan goes on.
constexpr int LongestScannedName = 1 << 29;

// Scans file from where it stands to its end, in time and memory that grow
// with the file's size and the names' lengths alone, however long its lines
// are. buffer is the scan's room to read in, which may serve file after file.
TARNKV_AUTOTEST_EXPORT LineScan scanTemplateLines(
    QIODevice& file, QByteArray& buffer, int longestName = LongestScannedName);

// The scan of file whole; no names when it cannot be opened.
TARNKV_INTERNAL_EXPORT LineScan scanTemplateFile(const SourceFile& file);

} // namespace Velmora::Tarn::Kv

#endif
