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

// toHostText() of one text at a time, remembered: the text is converted again
// only when it or the host's conversion (its function 241, or the local
// encoding without one) has changed since. The host is asked for its function
// at every use all the same.
class TARNKV_AUTOTEST_EXPORT RememberedHostText
{
public:
    const QByteArray& of(const QString& text);

private:
    bool m_known = false;
    QString m_text;
    // What converted it: the host's function, or the local encoding.
    const void* m_conversion = nullptr;
    QByteArray m_hostText;
};

} // namespace Velmora::Tarn::Kv

#endif
