#ifndef KVTOOL_VERSION_H
#define KVTOOL_VERSION_H

#include <QString>

namespace Velmora::Tarn::KvTool {

// The project's version, as the build gives it.
inline QString version()
{
    return QStringLiteral(KVTOOL_VERSION);
}

} // namespace Velmora::Tarn::KvTool

#endif
