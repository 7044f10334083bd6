#ifndef TARNKV_HOSTTEXT_H
#define TARNKV_HOSTTEXT_H

#include "common/AutotestExport.h"

#include <QByteArray>
#include <QString>

namespace Velmora::Tarn::Kv {

// Host text to QString through the host's function 240, else the local 8-bit encoding.
TARNKV_AUTOTEST_EXPORT QString fromHostText(const char* text);

// QString to host text through the host's function 241, else the local 8-bit encoding.
TARNKV_AUTOTEST_EXPORT QByteArray toHostText(const QString& text);

} // namespace Velmora::Tarn::Kv

#endif
