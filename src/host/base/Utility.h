#ifndef TARN_BASE_UTILITY_H
#define TARN_BASE_UTILITY_H

#include "TarnBaseExport.h"

#include <string>
#include <vector>

namespace Velmora::Tarn::TqCu {

class TARN_BASE_EXPORT Utility
{
public:
    // Appends to out the path of every file in dir whose name matches pattern.
    static bool Ls(const char* dir, std::vector<std::string>& out, int depth, bool filesOnly, const char* pattern);
};

} // namespace Velmora::Tarn::TqCu

#endif
