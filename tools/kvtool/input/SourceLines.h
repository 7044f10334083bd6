#ifndef KVTOOL_SOURCELINES_H
#define KVTOOL_SOURCELINES_H

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVector>

namespace Velmora::Tarn::KvTool {

// A place in a file's text as the findings give it: a line and a column in
// UTF-16 code units, both from 1.
struct TextPlace
{
    qint64 line = 0;
    qint64 column = 0;
};

// The text of one file in lines as the XML reader counts them: decoded as
// UTF-8 (the format's usual encoding and the reader's default), a byte order
// mark aside, lines ended by LF, CR LF or a CR alone. It tells where each
// place stands in the text and, for a file that is UTF-8 throughout, in the
// bytes, so that a fix can change a token's bytes and no others.
class SourceLines
{
public:
    explicit SourceLines(const QByteArray& bytes);

    const QByteArray& bytes() const { return m_bytes; }
    const QString& text() const { return m_text; }
    qint64 lineCount() const { return m_lineStarts.size(); }
    // The line without its end; null past the last one.
    QStringView line(qint64 number) const;

    // The index into text() of place; -1 for a place outside the text.
    int indexOf(const TextPlace& place) const;
    // The place of an index into text(), or of its end.
    TextPlace placeOf(int index) const;

    // Whether the bytes are UTF-8 as the reader reads them, without a
    // declaration of another encoding, so that byteOffsetOf() is exact.
    bool isUtf8() const { return m_utf8; }
    // The offset in bytes() of an index into text(); only for UTF-8.
    qint64 byteOffsetOf(int index) const;

private:
    QByteArray m_bytes;
    QString m_text;
    // Where each line begins in the text, and in the bytes.
    QVector<int> m_lineStarts;
    QVector<qint64> m_lineByteStarts;
    bool m_utf8 = false;
};

} // namespace Velmora::Tarn::KvTool

#endif
