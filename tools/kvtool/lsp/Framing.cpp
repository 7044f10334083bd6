/*
 * Cuts a stream of bytes into message bodies by their Content-Length, and puts that header before
 * bodies to be written. The reader is fed by append() and emptied by calling next() until it
 * answers Waiting, since one append() may complete several messages. Between calls it remembers
 * how far it got: in a header, in a body, in a body being passed over, or searching after a broken
 * header.
 */
#include "lsp/Framing.h"

#include <QList>

#include <algorithm>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

const QByteArray HeaderEnd = QByteArrayLiteral("\r\n\r\n");
// In lower case, because the input is lowered before it is compared: field names may come in any
// case.
const QByteArray LengthField = QByteArrayLiteral("content-length");

// The Content-Length of a header block, or -1 with error set.
qint64 contentLength(const QByteArray& header, QString& error)
{
    qint64 length = -1;
    for (const QByteArray& line : header.split('\n')) {
        const QByteArray field = line.endsWith('\r') ? line.chopped(1) : line;
        const int colon = field.indexOf(':');
        // Catches a line without a colon, one that starts with a colon, and an empty one.
        if (colon <= 0) {
            error = QStringLiteral("a header line without a name and a colon");
            return -1;
        }
        if (field.left(colon).trimmed().toLower() != LengthField)
            continue;
        bool ok = false;
        const qint64 value = field.mid(colon + 1).trimmed().toLongLong(&ok);
        // The same length given twice is accepted: 5 and 5 pass, 5 and 6 do not.
        if (!ok || value < 0 || (length >= 0 && value != length)) {
            error = QStringLiteral("a Content-Length that is no length, or two that differ");
            return -1;
        }
        length = value;
    }
    if (length < 0)
        error = QStringLiteral("a header without Content-Length");
    return length;
}

} // namespace

void MessageReader::append(const QByteArray& bytes)
{
    // While bytes are to be passed over the buffer is empty, as next() has removed all it held.
    // With 10 still to pass and 25 arriving, 10 are dropped and 15 begin the next header.
    if (m_passOver > 0) {
        const qint64 passed = std::min<qint64>(m_passOver, bytes.size());
        m_passOver -= passed;
        m_buffer += bytes.mid(static_cast<int>(passed));
        return;
    }
    m_buffer += bytes;
}

MessageReader::Next MessageReader::broken(const QString& error, int skipTo)
{
    m_buffer.remove(0, skipTo);
    m_resynchronizing = true;
    return {Next::Broken, QByteArray(), error};
}

bool MessageReader::resynchronize()
{
    // Lowering works on a copy of the same length, so the index holds for m_buffer too.
    const int next = m_buffer.toLower().indexOf(LengthField);
    if (next < 0) {
        // Keeping what may begin the field's name.
        if (m_buffer.size() > LengthField.size())
            m_buffer.remove(0, m_buffer.size() - LengthField.size());
        return false;
    }
    m_buffer.remove(0, next);
    m_resynchronizing = false;
    return true;
}

MessageReader::Next MessageReader::next()
{
    if (m_passOver > 0 || (m_resynchronizing && !resynchronize()))
        return {};
    if (m_bodyLength < 0) {
        const int end = m_buffer.indexOf(HeaderEnd);
        if (end < 0 && m_buffer.size() <= LongestHeader)
            return {};
        // Dropping a single byte is enough to keep a field name at the very start from being found
        // again, and loses nothing of a later header.
        if (end < 0 || end > LongestHeader)
            return broken(QStringLiteral("a header longer than %1 bytes").arg(LongestHeader), 1);
        QString error;
        const qint64 length = contentLength(m_buffer.left(end), error);
        if (length < 0)
            return broken(error, end + HeaderEnd.size());
        m_buffer.remove(0, end + HeaderEnd.size());
        if (length > LongestBody) {
            const qint64 here = std::min<qint64>(length, m_buffer.size());
            m_buffer.remove(0, static_cast<int>(here));
            m_passOver = length - here;
            return {Next::Broken, QByteArray(),
                QStringLiteral("a message of %1 bytes, beyond the %2 that the server reads")
                    .arg(length)
                    .arg(LongestBody)};
        }
        m_bodyLength = length;
    }
    // m_bodyLength stays set while bytes are missing, so the next call goes on here without
    // reading the header again. A length of 0 gives an empty message at once.
    if (m_buffer.size() < m_bodyLength)
        return {};
    Next message{Next::Message, m_buffer.left(static_cast<int>(m_bodyLength)), QString()};
    m_buffer.remove(0, static_cast<int>(m_bodyLength));
    m_bodyLength = -1;
    return message;
}

QByteArray framed(const QByteArray& body)
{
    // size() counts bytes, as the header must, not characters.
    return QByteArrayLiteral("Content-Length: ") + QByteArray::number(body.size()) + HeaderEnd + body;
}

} // namespace Velmora::Tarn::KvTool::Lsp
