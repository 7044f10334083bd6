#include "HostText.h"

#include <ApBase.h>

#include <QTextCodec>

namespace Velmora::Tarn::Kv {

namespace {

// The IANA number of UTF-8, as QTextCodec::mibEnum() gives it.
constexpr int Utf8Mib = 106;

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
    // Through a UTF-8 locale codec toLocal8Bit() gives the bytes of toUtf8(), which
    // takes a shorter way, except after a last unpaired surrogate: the codec drops
    // it where toUtf8() writes '?'. A text that ends with any surrogate goes the long way.
    const QTextCodec* const locale = QTextCodec::codecForLocale();
    if (locale && locale->mibEnum() == Utf8Mib && !(text.size() && text.back().isSurrogate()))
        return text.toUtf8();
    return text.toLocal8Bit();
}

} // namespace Velmora::Tarn::Kv
