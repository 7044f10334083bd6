#include "HostText.h"

#include <ApBase.h>

namespace Velmora::Tarn::Kv {

namespace {

// The host may install or withdraw its functions at any time, so the table is
// asked again at every use.
template<typename Signature>
Signature hostFunction(Ap::Function::Type id)
{
    return reinterpret_cast<Signature>(Ap::Base::instance()->function(id));
}

} // namespace

QString fromHostText(const char* text)
{
    if (const auto convert = hostFunction<QString (*)(const char*)>(Ap::Function::FromHostText))
        return convert(text);
    return QString::fromLocal8Bit(text, -1);
}

QByteArray toHostText(const QString& text)
{
    if (const auto convert = hostFunction<QByteArray (*)(const QString&)>(Ap::Function::ToHostText))
        return convert(text);
    return text.toLocal8Bit();
}

} // namespace Velmora::Tarn::Kv
