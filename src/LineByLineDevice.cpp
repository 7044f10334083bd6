#include "LineByLineDevice.h"

namespace Velmora::Tarn::Kv {

namespace {

// The stream reader looks for a byte-order mark in its first read and waits
// for more when that is shorter than this.
const qint64 minimumFirstRead = 4;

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

// One line, the first read as many as make the minimum; a line longer than
// maxSize comes in pieces.
qint64 LineByLineDevice::readData(char* data, qint64 maxSize)
{
    if (maxSize < 2)
        return m_source.read(data, maxSize);
    const qint64 minimum = m_firstRead ? minimumFirstRead : 1;
    m_firstRead = false;
    qint64 total = 0;
    // readLine() ends what it reads with a NUL, within the size it is given.
    while (maxSize - total >= 2 && !m_source.atEnd()) {
        const qint64 read = m_source.readLine(data + total, maxSize - total);
        if (read <= 0)
            return total > 0 ? total : read;
        total += read;
        if (total >= minimum && data[total - 1] == '\n')
            break;
    }
    return total;
}

qint64 LineByLineDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace Velmora::Tarn::Kv
