#ifndef KVTOOL_SARIF_H
#define KVTOOL_SARIF_H

#include "reporting/Finding.h"

#include <QJsonObject>

namespace Velmora::Tarn::KvTool {

// A SARIF 2.1.0 log of one run of the tool: the metadata of every rule
// (id, one-line description, default level, whether it is on by default)
// and one result per finding, placed by line and column (UTF-16 code units,
// from 1, as the findings count) where it has a place. File names become
// relative URIs, absolute paths file URIs.
QJsonObject sarifLog(const Findings& findings);

} // namespace Velmora::Tarn::KvTool

#endif
