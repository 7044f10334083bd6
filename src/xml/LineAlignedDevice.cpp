#include "LineAlignedDevice.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace Velmora::Tarn::Kv {

namespace {

// The stream reader looks for a byte-order mark in its first read and waits
// for more when that is shorter than this.
const qint64 minimumFirstRead = 4;

// The byte at i of the first size bytes of data; 0x100 past them.
unsigned byteAt(const char* data, qint64 size, qint64 i)
{
    return i < size ? static_cast<unsigned char>(data[i]) : 0x100u;
}

// The width and byte order of a document's characters as the stream reader
// takes them from its first bytes: a byte-order mark or a first "<" of
// UTF-32 or UTF-16; single bytes otherwise.
struct CharacterLayout
{
    int width = 1;
    bool bigEndian = false;
};

CharacterLayout layoutOf(const char* data, qint64 size)
{
    const auto byte = [data, size](qint64 i) { return byteAt(data, size, i); };
    if ((byte(0) == 0xff && byte(1) == 0xfe && byte(2) == 0 && byte(3) == 0)
        || (byte(0) == '<' && byte(1) == 0 && byte(2) == 0 && byte(3) == 0))
        return {4, false};
    if ((byte(0) == 0 && byte(1) == 0 && byte(2) == 0xfe && byte(3) == 0xff)
        || (byte(0) == 0 && byte(1) == 0 && byte(2) == 0 && byte(3) == '<'))
        return {4, true};
    if ((byte(0) == 0xff && byte(1) == 0xfe) || (byte(0) == '<' && byte(1) == 0))
        return {2, false};
    if ((byte(0) == 0xfe && byte(1) == 0xff) || (byte(0) == 0 && byte(1) == '<'))
        return {2, true};
    return {};
}

// Whether the character at at is a ">" in layout.
bool isCloseAt(const char* data, qint64 size, qint64 at, CharacterLayout layout)
{
    for (int i = 0; i < layout.width; ++i) {
        const bool low = layout.bigEndian ? i == layout.width - 1 : i == 0;
        if (byteAt(data, size, at + i) != (low ? unsigned('>') : 0u))
            return false;
    }
    return true;
}

// Where the first read ends: just after the first ">", in the layout that
// the stream reader takes from the first bytes, but not before the reader's
// first look; size when there is no ">".
qint64 firstReadEnd(const char* data, qint64 size)
{
    const CharacterLayout layout = layoutOf(data, size);
    for (qint64 at = 0; at + layout.width <= size; at += layout.width) {
        if (isCloseAt(data, size, at, layout))
            return qMin(size, qMax(at + layout.width, minimumFirstRead));
    }
    return size;
}

// What a well-formed UTF-8 sequence that starts with lead holds: its length
// (0 for a byte that starts none) and the range of its second byte, which
// rules out overlong forms, surrogates and anything beyond U+10FFFF.
struct Utf8Lead
{
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

Utf8Lead utf8Lead(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, 0x80, 0xBF};
    if (lead == 0xE0)
        return {3, 0xA0, 0xBF};
    if (lead == 0xED)
        return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3, 0x80, 0xBF};
    if (lead == 0xF0)
        return {4, 0x90, 0xBF};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4, 0x80, 0xBF};
    return {};
}

// The length of the well-formed sequence of more than one byte at byte,
// before end; 0 when there is none.
int wellFormedSequenceLength(const unsigned char* byte, const unsigned char* end)
{
    const Utf8Lead lead = utf8Lead(*byte);
    if (lead.length == 0 || end - byte < lead.length || byte[1] < lead.low || byte[1] > lead.high)
        return 0;
    for (int i = 2; i < lead.length; ++i) {
        if (byte[i] < 0x80 || byte[i] > 0xBF)
            return 0;
    }
    return lead.length;
}

// The offset of the first byte that is not part of well-formed UTF-8, or
// size when there is none. Strict: a stray or missing continuation byte, an
// overlong form, a surrogate and anything beyond U+10FFFF count. A fault that
// this misses and the reader's decoder finds still fails the document, only
// with a less exact position; the reverse costs a read of its own.
qint64 firstMalformedUtf8(const char* text, qint64 size)
{
    const auto* const start = reinterpret_cast<const unsigned char*>(text);
    const auto* const end = start + size;
    const auto* byte = start;
    while (byte < end) {
        // Template and action files are mostly ASCII: eight bytes at a time.
        std::uint64_t word = 0;
        if (end - byte >= 8 && (std::memcpy(&word, byte, 8), (word & 0x8080808080808080u) == 0)) {
            byte += 8;
            continue;
        }
        if (*byte < 0x80) {
            ++byte;
            continue;
        }
        const int length = wellFormedSequenceLength(byte, end);
        if (length == 0)
            return byte - start;
        byte += length;
    }
    return size;
}

// The offset just past the last line end before limit, or 0.
qint64 lineStartBefore(const char* data, qint64 limit)
{
    for (qint64 i = limit; i > 0; --i) {
        if (data[i - 1] == '\n')
            return i;
    }
    return 0;
}

} // namespace

LineAlignedDevice::LineAlignedDevice(QIODevice& source, qint64 end)
    : m_source(source)
    , m_end(end)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool LineAlignedDevice::isUtf8Document(const QByteArray& head)
{
    if (head.startsWith("\xEF\xBB\xBF"))
        return true;
    if (head.contains('\0') || head.startsWith("\xFE\xFF") || head.startsWith("\xFF\xFE"))
        return false;
    const int end = head.indexOf("?>");
    const QByteArray declaration = head.startsWith("<?xml") && end > 0 ? head.left(end) : QByteArray();
    const int encoding = declaration.indexOf("encoding");
    if (encoding < 0)
        return true;
    const int quote = declaration.indexOf('=', encoding);
    QByteArray name = quote < 0 ? QByteArray() : declaration.mid(quote + 1).trimmed();
    if (name.size() < 2)
        return false;
    name = name.mid(1, name.indexOf(name.at(0), 1) - 1).toLower();
    return name == "utf-8" || name == "utf8";
}

bool LineAlignedDevice::isSequential() const
{
    return true;
}

bool LineAlignedDevice::atEnd() const
{
    return m_held.isEmpty() && isSourceAtEnd();
}

qint64 LineAlignedDevice::bytesAvailable() const
{
    return m_held.size() + qMin(m_source.bytesAvailable(), sourceLeft());
}

qint64 LineAlignedDevice::firstReadSize(const QByteArray& start)
{
    return firstReadEnd(start.constData(), start.size());
}

qint64 LineAlignedDevice::sourceLeft() const
{
    return m_end < 0 ? std::numeric_limits<qint64>::max() : qMax<qint64>(0, m_end - m_source.pos());
}

bool LineAlignedDevice::isSourceAtEnd() const
{
    return m_source.atEnd() || sourceLeft() == 0;
}

qint64 LineAlignedDevice::readData(char* data, qint64 maxSize)
{
    if (maxSize < 2 && !m_held.isEmpty())
        return takeHeld(data, maxSize);
    if (maxSize < 2)
        return m_source.read(data, qMin(maxSize, sourceLeft()));
    if (m_firstRead)
        return readFirst(data, maxSize);
    return readLines(data, maxSize);
}

qint64 LineAlignedDevice::takeHeld(char* data, qint64 maxSize)
{
    const qint64 size = qMin<qint64>(maxSize, m_held.size());
    std::memcpy(data, m_held.constData(), static_cast<size_t>(size));
    m_held.remove(0, static_cast<int>(size));
    return size;
}

// The bytes up to the first ">", which the reader decodes twice.
qint64 LineAlignedDevice::readFirst(char* data, qint64 maxSize)
{
    m_firstRead = false;
    const qint64 peeked = m_source.peek(data, qMin(maxSize, sourceLeft()));
    if (peeked <= 0)
        return peeked;
    const qint64 read = m_source.read(data, firstReadEnd(data, peeked));
    m_utf8 = isUtf8Document(QByteArray::fromRawData(data, static_cast<int>(qMax<qint64>(read, 0))));
    return read;
}

// In a UTF-8 document, as many whole lines as fit, but a line that is no
// UTF-8 on its own; in a document of another encoding, one line. A line
// longer than a whole read comes in pieces.
qint64 LineAlignedDevice::readLines(char* data, qint64 maxSize)
{
    if (!m_utf8)
        return readOneLine(data, maxSize);
    // What was held back starts at a line start; the file follows it.
    qint64 total = takeHeld(data, maxSize);
    if (total < maxSize) {
        const qint64 read = m_source.read(data + total, qMin(maxSize - total, sourceLeft()));
        if (read < 0 && total == 0)
            return read;
        total += qMax<qint64>(read, 0);
    }
    qint64 cut = total;
    if (!m_held.isEmpty() || !isSourceAtEnd()) {
        if (const qint64 lineEnd = lineStartBefore(data, total))
            cut = lineEnd;
    }
    const qint64 fault = firstMalformedUtf8(data, cut);
    if (fault < cut) {
        if (const qint64 faultyLine = lineStartBefore(data, fault)) {
            cut = faultyLine;
        } else {
            const char* const lineEnd = static_cast<const char*>(std::memchr(data, '\n', static_cast<size_t>(cut)));
            cut = lineEnd ? lineEnd - data + 1 : cut;
        }
    }
    m_held.prepend(data + cut, static_cast<int>(total - cut));
    return cut;
}

qint64 LineAlignedDevice::readOneLine(char* data, qint64 maxSize)
{
    if (!m_held.isEmpty())
        return takeHeld(data, maxSize);
    // readLine() ends what it reads with a NUL, within the size it is given.
    const qint64 left = sourceLeft();
    return left == 0 ? 0 : m_source.readLine(data, left < maxSize ? left + 1 : maxSize);
}

qint64 LineAlignedDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace Velmora::Tarn::Kv
