#ifndef KVTOOL_VERSION_H
#define KVTOOL_VERSION_H

#include <tarnkv/tarnkv_version.h>

#include <QString>

namespace Velmora::Tarn::KvTool {

// The library's version: the tool comes with it.
inline QString version()
{
    return QStringLiteral(TARNKV_VERSION_STRING);
}

} // namespace Velmora::Tarn::KvTool

#endif
