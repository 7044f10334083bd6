#ifndef TARNKV_LINEALIGNEDDEVICE_H
#define TARNKV_LINEALIGNEDDEVICE_H

#include "common/AutotestExport.h"

#include <QByteArray>
#include <QIODevice>

namespace Velmora::Tarn::Kv {

// A file handed to a stream reader in reads that end at line ends.
//
// QXmlStreamReader decodes each read at once and reports bytes that are not
// in the document's encoding where its parsing stands: the start of the read,
// often lines before the fault. So a line that would not decode comes in a
// read of its own, and the reader names the line that holds the fault. In a
// UTF-8 document (the default, and the format's usual case) every other read
// holds as many whole lines as fit; in a document of another encoding, which
// the device does not decode, every read holds one line.
//
// The first read ends with the first ">", in the width of the document's
// characters: the end of the XML declaration, which the reader decodes again
// in the encoding it names, from the start of that read. So the read holds
// nothing after the declaration, and the reader decodes the rest of the
// document in the named encoding alone.
class TARNKV_AUTOTEST_EXPORT LineAlignedDevice : public QIODevice
{
public:
    // source is open for reading and outlives this device, which is open at
    // once. With an end, the device hands over no byte of source from there.
    explicit LineAlignedDevice(QIODevice& source, qint64 end = -1);

    bool isSequential() const override;
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

    // How many bytes the first read gives of a document that starts with
    // start: as many as one read asks for, or the whole document.
    static qint64 firstReadSize(const QByteArray& start);
    // Whether the document whose first read is head is in UTF-8: no
    // byte-order mark or NUL of a wider encoding, and no declared encoding
    // other than UTF-8.
    static bool isUtf8Document(const QByteArray& head);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    // What is left of source before the end.
    qint64 sourceLeft() const;
    bool isSourceAtEnd() const;
    qint64 takeHeld(char* data, qint64 maxSize);
    qint64 readFirst(char* data, qint64 maxSize);
    qint64 readLines(char* data, qint64 maxSize);
    qint64 readOneLine(char* data, qint64 maxSize);

    QIODevice& m_source;
    const qint64 m_end;
    bool m_firstRead = true;
    bool m_utf8 = true;
    // What was read from the source and not yet handed over; it starts a line.
    QByteArray m_held;
};

} // namespace Velmora::Tarn::Kv

#endif
