#ifndef TARN_BASE_APBASE_H
#define TARN_BASE_APBASE_H

#include "TarnBaseExport.h"

namespace Velmora::Tarn::Ap {

namespace Function {

// Ids of the host functions that the library asks for.
enum Type {
    FromHostText = 240, // QString f(const char*)
    ToHostText = 241    // QByteArray f(const QString&)
};

using Pointer = void (*)();

} // namespace Function

// The host's base object: a table of optional functions, looked up by id.
class TARN_BASE_EXPORT Base
{
public:
    static Base* instance();

    // Null where the host offers no function for id.
    Function::Pointer function(Function::Type id) const;

private:
    Base() = default;
};

} // namespace Velmora::Tarn::Ap

#endif
