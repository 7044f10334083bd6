#ifndef TARN_BASE_EXPORT_H
#define TARN_BASE_EXPORT_H

#include <QtGlobal>

// Exported by the stand-in, which defines TARN_BASE_BUILD, imported by its users.
#ifdef TARN_BASE_BUILD
#define TARN_BASE_EXPORT Q_DECL_EXPORT
#else
#define TARN_BASE_EXPORT Q_DECL_IMPORT
#endif

#endif
