#include "HostText.h"

#include <ApBase.h>

#include <QtGlobal>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QTextCodec>
#endif

namespace Velmora::Tarn::Kv {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// The IANA number of UTF-8, as QTextCodec::mibEnum() gives it.
constexpr int Utf8Mib = 106;

QByteArray toLocalEncoding(const QString& text)
{
    // Through a UTF-8 locale codec toLocal8Bit() gives the bytes of toUtf8(), which
    // takes a shorter way, except after a last unpaired surrogate: the codec drops
    // it where toUtf8() writes '?'. A text that ends with any surrogate goes the long way.
    const QTextCodec* const locale = QTextCodec::codecForLocale();
    if (locale && locale->mibEnum() == Utf8Mib && !(text.size() && text.back().isSurrogate()))
        return text.toUtf8();
    return text.toLocal8Bit();
}
#else
// Qt 6 takes the local 8-bit encoding of Unix to be UTF-8, and its encoder writes
// U+FFFD for an unpaired surrogate. Qt 5's UTF-8 locale codec writes '?' for one,
// as toUtf8() does on both, and drops a last one: for the same bytes as on Qt 5,
// toUtf8() of the text without an unpaired last surrogate.
QByteArray toLocalEncoding(const QString& text)
{
#ifdef Q_OS_WIN
    return text.toLocal8Bit();
#else
    const qsizetype size = text.size();
    const bool unpairedLast = size
                              && (text.back().isHighSurrogate()
                                  || (text.back().isLowSurrogate()
                                      && !(size > 1 && text.at(size - 2).isHighSurrogate())));
    if (unpairedLast)
        return QStringView(text).chopped(1).toUtf8();
    return text.toUtf8();
#endif
}
#endif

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

namespace {

using ToHostTextFunction = QByteArray (*)(const QString&);

// What the local 8-bit encoding is for the process now: Qt 5's locale codec
// may be replaced, Qt 6's is fixed.
const void* localEncoding()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QTextCodec::codecForLocale();
#else
    static const char fixed = 0;
    return &fixed;
#endif
}

} // namespace

QByteArray toHostText(const QString& text)
{
    if (const auto convert = hostFunction<ToHostTextFunction>(Ap::Function::ToHostText))
        return convert(text);
    return toLocalEncoding(text);
}

const QByteArray& RememberedHostText::of(const QString& text)
{
    const auto convert = hostFunction<ToHostTextFunction>(Ap::Function::ToHostText);
    const void* const conversion = convert ? reinterpret_cast<const void*>(convert) : localEncoding();
    // Text that shares the remembered one's characters is that text.
    const bool sameText = text.constData() == m_text.constData() || text == m_text;
    if (m_known && conversion == m_conversion && sameText)
        return m_hostText;
    m_hostText = convert ? convert(text) : toLocalEncoding(text);
    m_text = text;
    m_conversion = conversion;
    m_known = true;
    return m_hostText;
}

} // namespace Velmora::Tarn::Kv
