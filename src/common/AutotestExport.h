#ifndef TARNKV_AUTOTESTEXPORT_H
#define TARNKV_AUTOTESTEXPORT_H

#include <tarnkv/tarnkv_export.h>

// Internal classes and functions that the tests reach are exported from
// test builds only; an installed library keeps them hidden.
#ifdef TARNKV_BUILD_TESTING
#define TARNKV_AUTOTEST_EXPORT TARNKV_EXPORT
#else
#define TARNKV_AUTOTEST_EXPORT
#endif

// Internal functions that kvtool calls as well are exported from every
// build. Their headers stay in src/ and are not installed: hosts do not see
// them, and the tool, the tests and the fuzzers reach them through the
// target tarnkv_internal.
#define TARNKV_INTERNAL_EXPORT TARNKV_EXPORT

#endif
