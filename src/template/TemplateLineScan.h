#ifndef TARNKV_TEMPLATELINESCAN_H
#define TARNKV_TEMPLATELINESCAN_H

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
};

// Scans file from where it stands to its end. buffer is the scan's room to
// read in, which may serve file after file.
LineScan scanTemplateLines(QIODevice& file, QByteArray& buffer);

} // namespace Velmora::Tarn::Kv

#endif
