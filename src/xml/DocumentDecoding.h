#ifndef TARNKV_DOCUMENTDECODING_H
#define TARNKV_DOCUMENTDECODING_H

#include <QByteArray>
#include <QString>

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QTextCodec>
#include <memory>
#else
#include <QStringDecoder>
#endif

class QIODevice;

namespace Velmora::Tarn::Kv {

// Decodes a document's bytes piece by piece, from its first byte, as the
// stream reader decodes them.
class DocumentDecoder
{
public:
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    explicit DocumentDecoder(QTextCodec* codec);
#else
    explicit DocumentDecoder(QStringDecoder decoder);
#endif

    QString operator()(const char* bytes, qint64 size);

private:
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    std::unique_ptr<QTextDecoder> m_decoder;
#else
    QStringDecoder m_decoder;
#endif
};

// A document's characters as the stream reader decodes them when it reads the
// document through a LineAlignedDevice. The reader takes the encoding from
// the first bytes (a byte-order mark, or the width of a first "<"; UTF-8
// otherwise), then the one that the XML declaration names, and decodes its
// first read again with it. The device's first read ends with the
// declaration, so the reader goes on with the document decoded whole in the
// named encoding, from where the declaration ended: what an encoding whose
// bytes hide the markup holds is then in plain sight.
class DocumentDecoding
{
public:
    // file is open for reading at its start, where this leaves it.
    explicit DocumentDecoding(QIODevice& file);

    // False when the reader fails before it is past an XML declaration that
    // names an encoding, so that it reads nothing of the document.
    bool isRead() const { return m_read; }
    // False when the reader decoded the declaration in more than one read,
    // which leaves its decoding of the rest unknown.
    bool isFollowed() const { return m_followed; }
    // Where, in the decoded document, the reader goes on after the declaration.
    qsizetype start() const { return m_start; }
    // Whether the reader decodes the document as UTF-8 from its first byte,
    // so that its markup is in its bytes as they are.
    bool isUtf8() const { return m_utf8; }

    DocumentDecoder decoder() const;

    // How many of the document's bytes decode to at most characters; file is
    // open for reading, and left at its start.
    qint64 bytesDecodingTo(QIODevice& file, qint64 characters) const;

    // A size for the pieces that the document is read and decoded in.
    static constexpr qint64 PieceSize = 1 << 16;

private:
    bool m_read = false;
    bool m_followed = true;
    qsizetype m_start = 0;
    bool m_utf8 = false;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QTextCodec* m_codec = nullptr;
#else
    QByteArray m_encoding;
    QStringDecoder::Encoding m_detected = QStringDecoder::Utf8;
#endif
};

} // namespace Velmora::Tarn::Kv

#endif
