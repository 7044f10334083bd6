#ifndef TARN_BASE_EXPORT_H
#define TARN_BASE_EXPORT_H

#define TARN_BASE_EXPORT __attribute__((visibility("default")))

#endif
