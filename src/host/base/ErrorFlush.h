#ifndef TARN_BASE_ERRORFLUSH_H
#define TARN_BASE_ERRORFLUSH_H

#include "TarnBaseExport.h"

#include <boost/function.hpp>

namespace Velmora::Tarn::TqEs {

enum Mode {
    General = 0
};

TARN_BASE_EXPORT int EsGeneralAttachName(const char* name);
TARN_BASE_EXPORT int EsGeneralAttachLabel(int label);
TARN_BASE_EXPORT int EsGeneralDetachLabel(int label);
TARN_BASE_EXPORT int EsGeneralDetachName(const char* name);

// The host's error scope around one unit of work. exec() calls the body once;
// 0 means success, any other value failure.
class TARN_BASE_EXPORT ErrorFlush
{
public:
    ErrorFlush(Mode mode, const char* name);
    ~ErrorFlush();

    ErrorFlush(const ErrorFlush&) = delete;
    ErrorFlush& operator=(const ErrorFlush&) = delete;

    int exec(const boost::function<int(bool)>& body);
};

} // namespace Velmora::Tarn::TqEs

#endif
