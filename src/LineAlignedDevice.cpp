#include "LineAlignedDevice.h"

#include <cstring>

namespace Velmora::Tarn::Kv {

namespace {

// The stream reader looks for a byte-order mark in its first read and waits
// for more when that is shorter than this.
const qint64 minimumFirstRead = 4;

// Where the XML declaration names an encoding, the stream reader decodes its
// current read again with it, from the start: the first read holds the whole
// declaration, up to its "?>", so that this start is the file's.
bool isWholeFirstRead(const char* data, qint64 size)
{
    return size >= minimumFirstRead && std::memchr(data, '>', static_cast<size_t>(size));
}

// Whether the document that starts with head is in UTF-8: no byte-order mark
// or NUL of a wider encoding, and no declared encoding other than UTF-8.
bool isUtf8Document(const QByteArray& head)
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

// Strictly well-formed UTF-8: no stray or missing continuation byte, no
// overlong form, no surrogate, nothing beyond U+10FFFF. A line this accepts
// and the reader's decoder would not still decodes, only with a less exact
// position; the reverse costs a read of its own.
bool isWellFormedUtf8(const char* text, qint64 size)
{
    const auto* byte = reinterpret_cast<const unsigned char*>(text);
    const auto* const end = byte + size;
    while (byte < end) {
        const unsigned char lead = *byte;
        if (lead < 0x80) {
            ++byte;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - byte < length || byte[1] < low || byte[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (byte[i] < 0x80 || byte[i] > 0xBF)
                return false;
        }
        byte += length;
    }
    return true;
}

} // namespace

LineAlignedDevice::LineAlignedDevice(QIODevice& source)
    : m_source(source)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool LineAlignedDevice::isSequential() const
{
    return true;
}

bool LineAlignedDevice::atEnd() const
{
    return m_held.isEmpty() && m_source.atEnd();
}

qint64 LineAlignedDevice::bytesAvailable() const
{
    return m_held.size() + m_source.bytesAvailable();
}

qint64 LineAlignedDevice::readData(char* data, qint64 maxSize)
{
    if (maxSize < 2 && !m_held.isEmpty())
        return takeHeld(data, maxSize);
    if (maxSize < 2)
        return m_source.read(data, maxSize);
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

// As many lines as it takes to hold the first ">".
qint64 LineAlignedDevice::readFirst(char* data, qint64 maxSize)
{
    m_firstRead = false;
    qint64 total = 0;
    // readLine() ends what it reads with a NUL, within the size it is given.
    while (maxSize - total >= 2 && !m_source.atEnd()) {
        const qint64 read = m_source.readLine(data + total, maxSize - total);
        if (read <= 0)
            return total > 0 ? total : read;
        total += read;
        if (data[total - 1] == '\n' && isWholeFirstRead(data, total))
            break;
    }
    m_utf8 = isUtf8Document(QByteArray::fromRawData(data, static_cast<int>(total)));
    return total;
}

// Whole lines: one in a document of another encoding; in a UTF-8 document as
// many as fit, but a line that is no UTF-8 on its own. A line that does not
// fit what is left of a read starts the next one, and a line longer than a
// whole read comes in pieces.
qint64 LineAlignedDevice::readLines(char* data, qint64 maxSize)
{
    qint64 total = 0;
    if (!m_held.isEmpty()) {
        total = takeHeld(data, maxSize);
        // A whole line was held for being no UTF-8: it goes alone.
        if (!m_held.isEmpty() || data[total - 1] == '\n' || m_source.atEnd())
            return total;
    }
    qint64 lineStart = 0;
    while (maxSize - total >= 2 && !m_source.atEnd()) {
        const qint64 read = m_source.readLine(data + total, maxSize - total);
        if (read <= 0)
            return total > 0 ? total : read;
        total += read;
        const bool whole = data[total - 1] == '\n' || m_source.atEnd();
        const bool fits = whole && (!m_utf8 || isWellFormedUtf8(data + lineStart, total - lineStart));
        if (!fits && lineStart > 0) {
            m_held = QByteArray(data + lineStart, static_cast<int>(total - lineStart));
            return lineStart;
        }
        if (!fits || !m_utf8)
            return total;
        lineStart = total;
    }
    return total;
}

qint64 LineAlignedDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace Velmora::Tarn::Kv
