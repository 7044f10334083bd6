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

#endif
