#include "DocumentDecoding.h"

#include "LineAlignedDevice.h"

#include <QIODevice>
#include <QXmlStreamReader>

#include <algorithm>

namespace Velmora::Tarn::Kv {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// The codec that Qt 5's reader starts with, by the first four bytes.
QTextCodec* detectedCodec(const QByteArray& head)
{
    const auto byte = [&head](int i) { return i < head.size() ? static_cast<unsigned char>(head.at(i)) : 0x100; };
    int mib = 106; // UTF-8
    if ((byte(0) == 0 && byte(1) == 0 && byte(2) == 0xfe && byte(3) == 0xff)
        || (byte(0) == 0xff && byte(1) == 0xfe && byte(2) == 0 && byte(3) == 0))
        mib = 1017; // UTF-32 with a byte-order mark
    else if (byte(0) == '<' && byte(1) == 0 && byte(2) == 0 && byte(3) == 0)
        mib = 1019; // UTF-32LE
    else if (byte(0) == 0 && byte(1) == 0 && byte(2) == 0 && byte(3) == '<')
        mib = 1018; // UTF-32BE
    else if ((byte(0) == 0xfe && byte(1) == 0xff) || (byte(0) == 0xff && byte(1) == 0xfe))
        mib = 1015; // UTF-16 with a byte-order mark
    else if (byte(0) == '<' && byte(1) == 0)
        mib = 1014; // UTF-16LE
    else if (byte(0) == 0 && byte(1) == '<')
        mib = 1013; // UTF-16BE
    return QTextCodec::codecForMib(mib);
}
#endif

} // namespace

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
DocumentDecoder::DocumentDecoder(QTextCodec* codec)
    : m_decoder(codec->makeDecoder())
{
}

QString DocumentDecoder::operator()(const char* bytes, qint64 size)
{
    return m_decoder->toUnicode(bytes, static_cast<int>(size));
}
#else
DocumentDecoder::DocumentDecoder(QStringDecoder decoder)
    : m_decoder(std::move(decoder))
{
}

QString DocumentDecoder::operator()(const char* bytes, qint64 size)
{
    return m_decoder(QByteArrayView(bytes, size));
}
#endif

DocumentDecoding::DocumentDecoding(QIODevice& file)
{
    // The reader's first read: the bytes up to the end of the declaration.
    const QByteArray start = file.peek(PieceSize);
    const QByteArray head = start.left(static_cast<int>(LineAlignedDevice::firstReadSize(start)));
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    m_codec = detectedCodec(head);
    const bool detectedUtf8 = m_codec->mibEnum() == 106;
#else
    m_detected = QStringDecoder::encodingForData(head, u'<').value_or(QStringDecoder::Utf8);
    const bool detectedUtf8 = m_detected == QStringDecoder::Utf8;
#endif
    m_read = true;
    // The usual document names no encoding, or UTF-8 once, in its bytes as they are.
    m_utf8 = detectedUtf8 && !head.startsWith("\xEF\xBB\xBF") && head.count("encoding") <= 1
             && LineAlignedDevice::isUtf8Document(head);
    if (m_utf8)
        return;

    QString encoding;
    qint64 declarationEnd = 0;
    {
        // The reader's own view of the declaration, read as the readers read it.
        LineAlignedDevice lines(file);
        QXmlStreamReader reader(&lines);
        reader.readNext();
        m_read = !reader.hasError();
        encoding = reader.documentEncoding().toString();
        declarationEnd = reader.characterOffset();
        m_followed = encoding.isEmpty() || file.pos() == head.size();
    }
    file.seek(0);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    if (!encoding.isEmpty()) {
        // An encoding that Qt does not know fails the declaration.
        if (QTextCodec* named = QTextCodec::codecForName(encoding.toLatin1()))
            m_codec = named;
        else
            m_read = false;
    }
    m_utf8 = detectedUtf8 && m_codec->mibEnum() == 106;
#else
    m_encoding = encoding.toUtf8();
    if (!m_encoding.isEmpty() && !QStringDecoder(m_encoding.constData()).isValid())
        m_read = false;
    m_utf8 = detectedUtf8
             && (m_encoding.isEmpty()
                 || QStringDecoder::encodingForName(m_encoding.constData()) == QStringDecoder::Utf8);
#endif
    // The declaration decoded again may be shorter than it was.
    if (m_read && !encoding.isEmpty())
        m_start = std::min<qsizetype>(declarationEnd, decoder()(head.constData(), head.size()).size());
}

DocumentDecoder DocumentDecoding::decoder() const
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return DocumentDecoder(m_codec);
#else
    return DocumentDecoder(m_encoding.isEmpty() ? QStringDecoder(m_detected) : QStringDecoder(m_encoding.constData()));
#endif
}

qint64 DocumentDecoding::bytesDecodingTo(QIODevice& file, qint64 characters) const
{
    // The piece in which the count is passed, found whole; then that piece byte by byte.
    file.seek(0);
    DocumentDecoder whole = decoder();
    qint64 decoded = 0;
    qint64 pieceStart = 0;
    for (QByteArray piece = file.read(PieceSize); !piece.isEmpty(); piece = file.read(PieceSize)) {
        const qint64 next = decoded + whole(piece.constData(), piece.size()).size();
        if (next > characters)
            break;
        decoded = next;
        pieceStart += piece.size();
    }
    file.seek(0);
    DocumentDecoder bytewise = decoder();
    for (qint64 fed = 0; fed < pieceStart;) {
        const QByteArray piece = file.read(std::min(pieceStart - fed, PieceSize));
        if (piece.isEmpty())
            break;
        bytewise(piece.constData(), piece.size());
        fed += piece.size();
    }
    qint64 bytes = pieceStart;
    for (char byte = 0; file.getChar(&byte); ++bytes) {
        decoded += bytewise(&byte, 1).size();
        if (decoded > characters)
            break;
    }
    file.seek(0);
    return bytes;
}

} // namespace Velmora::Tarn::Kv
