#ifndef KVTOOL_PROGRAMNAME_H
#define KVTOOL_PROGRAMNAME_H

#include <QString>

namespace Velmora::Tarn::KvTool {

// The name the program was called by ("kvtool-qt6" for the Qt 6 build), as
// hints name it: "Try "kvtool-qt6 --help"."; "kvtool" before the application exists.
QString programName();

// "kvtool 0.1.0 (Qt 5.15.8)": what --version prints, the Qt the program runs on named.
QString versionLine();

} // namespace Velmora::Tarn::KvTool

#endif
