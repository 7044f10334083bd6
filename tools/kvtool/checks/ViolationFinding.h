#ifndef KVTOOL_VIOLATIONFINDING_H
#define KVTOOL_VIOLATIONFINDING_H

#include "reporting/Finding.h"

#include <tarnkv/TemplateTools.h>

namespace Velmora::Tarn::KvTool {

// A violation of the strict validation in words that say how to fix it: what
// is wrong, where (the element, attribute or property by name, in which
// template or parameter) and what was expected, with a "did you mean" where
// a known name is close. Placed at the start of the token, from 1, with
// what it is about there (its Token) for placeTokens(); the library's own
// text and place go along. file is named as the user names it.
Finding violationFinding(const Kv::TemplateTools::Violation& violation, const QString& file);

} // namespace Velmora::Tarn::KvTool

#endif
