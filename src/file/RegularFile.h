#ifndef TARNKV_REGULARFILE_H
#define TARNKV_REGULARFILE_H

#include "common/AutotestExport.h"

#include <QFile>
#include <QString>

namespace Velmora::Tarn::Kv {

// Opens file read-only for every reader of the library: regular files only,
// so that a FIFO, a device or a socket standing where a template, map or
// action file is expected fails at once instead of blocking the reader; and
// never in text mode, whose dropping of carriage returns would corrupt UTF-16
// and CR-only files (XML normalises line ends itself). Returns an empty text
// on success, else the reason, worded as QFile words its own. kvtool opens
// the files of other formats it reads this way too.
TARNKV_INTERNAL_EXPORT QString openRegularFile(QFile& file);

} // namespace Velmora::Tarn::Kv

#endif
