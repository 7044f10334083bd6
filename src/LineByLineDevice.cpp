#include "LineByLineDevice.h"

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

} // namespace

LineByLineDevice::LineByLineDevice(QIODevice& source)
    : m_source(source)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool LineByLineDevice::isSequential() const
{
    return true;
}

bool LineByLineDevice::atEnd() const
{
    return m_source.atEnd();
}

qint64 LineByLineDevice::bytesAvailable() const
{
    return m_source.bytesAvailable();
}

// One line, the first read as many as it takes to hold the first ">"; a line
// longer than maxSize comes in pieces.
qint64 LineByLineDevice::readData(char* data, qint64 maxSize)
{
    if (maxSize < 2)
        return m_source.read(data, maxSize);
    const bool first = m_firstRead;
    m_firstRead = false;
    qint64 total = 0;
    // readLine() ends what it reads with a NUL, within the size it is given.
    while (maxSize - total >= 2 && !m_source.atEnd()) {
        const qint64 read = m_source.readLine(data + total, maxSize - total);
        if (read <= 0)
            return total > 0 ? total : read;
        total += read;
        if (data[total - 1] == '\n' && (!first || isWholeFirstRead(data, total)))
            break;
    }
    return total;
}

qint64 LineByLineDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace Velmora::Tarn::Kv
