#ifndef KVTOOL_FINGERPRINT_H
#define KVTOOL_FINGERPRINT_H

#include "filters/SourceOutline.h"
#include "reporting/Finding.h"

#include <QString>

namespace Velmora::Tarn::KvTool {

// What stays of a finding while lines are added and removed around it: a
// hash of its rule, the path of the element it stands in and the text of the
// token it points at; of a finding without a place, its rule and its words.
// Neither the line nor the file is in it (a baseline keeps the file beside
// it), never 0. outline: its file's, null when it cannot be read.
quint64 fingerprintOf(const Finding& finding, const SourceOutline* outline);

// A fingerprint as logs and baselines write it: 16 hexadecimal digits.
QString fingerprintText(quint64 fingerprint);

} // namespace Velmora::Tarn::KvTool

#endif
