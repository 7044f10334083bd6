/*
 * Decodes a file once and records where each line begins, in the text and in the bytes, so that
 * places, indexes and byte offsets can be turned into one another. The constructor fills both
 * tables in step, one entry a line, and the other methods only read them. Byte offsets count a
 * skipped byte order mark, while text indexes do not.
 */
#include "input/SourceLines.h"

#include <QRegularExpression>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

namespace {

const QByteArray ByteOrderMark = "\xef\xbb\xbf";

// The bytes that c takes in UTF-8; a surrogate counts half of its pair's four.
int utf8Size(QChar c)
{
    if (c.unicode() < 0x80)
        return 1;
    if (c.unicode() < 0x800)
        return 2;
    return c.isSurrogate() ? 2 : 3;
}

// An XML declaration that names an encoding other than UTF-8.
bool declaresOtherEncoding(const QString& text)
{
    static const QRegularExpression declaration(QStringLiteral("^<\\?xml[^>]*\\sencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch match = declaration.match(text);
    return match.hasMatch() && match.captured(1).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0;
}

} // namespace

SourceLines::SourceLines(const QByteArray& bytes)
    : m_bytes(bytes)
{
    const int skipped = bytes.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    const QByteArray body = bytes.mid(skipped);
    m_text = QString::fromUtf8(body);
    // A byte that is no UTF-8 reads as U+FFFD, which is written back otherwise.
    m_utf8 = m_text.toUtf8() == body && !body.contains('\0') && !declaresOtherEncoding(m_text);
    qint64 byteAt = skipped;
    m_lineStarts.append(0);
    m_lineByteStarts.append(byteAt);
    for (int i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        byteAt += utf8Size(c);
        // The CR of a CR LF is counted in byteAt but ends no line; its LF does. "a\r\nb" thus has
        // line starts 0 and 3, not a blank line between.
        const bool crLf = c == QLatin1Char('\r') && i + 1 < m_text.size() && m_text.at(i + 1) == QLatin1Char('\n');
        if (crLf)
            continue;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            m_lineStarts.append(i + 1);
            m_lineByteStarts.append(byteAt);
        }
    }
}

QStringView SourceLines::line(qint64 number) const
{
    if (number < 1 || number > lineCount())
        return QStringView();
    const int start = m_lineStarts.at(int(number - 1));
    int end = number < lineCount() ? m_lineStarts.at(int(number)) : m_text.size();
    while (end > start && (m_text.at(end - 1) == QLatin1Char('\n') || m_text.at(end - 1) == QLatin1Char('\r')))
        --end;
    return QStringView(m_text).mid(start, end - start);
}

int SourceLines::indexOf(const TextPlace& place) const
{
    const QStringView text = line(place.line);
    // The column just past the last character is allowed, so that a range can end there: in the
    // line "ab", column 3 is two characters in.
    if (text.isNull() || place.column < 1 || place.column > text.size() + 1)
        return -1;
    return m_lineStarts.at(int(place.line - 1)) + int(place.column - 1);
}

TextPlace SourceLines::placeOf(int index) const
{
    const auto after = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), index);
    const int line = int(after - m_lineStarts.cbegin());
    return {line, index - m_lineStarts.at(line - 1) + 1};
}

qint64 SourceLines::byteOffsetOf(int index) const
{
    const int line = int(placeOf(index).line);
    // Only the part of the line before index is encoded again, not the whole text.
    const int start = m_lineStarts.at(line - 1);
    return m_lineByteStarts.at(line - 1) + QStringView(m_text).mid(start, index - start).toUtf8().size();
}

} // namespace Velmora::Tarn::KvTool
