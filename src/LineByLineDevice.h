#ifndef TARNKV_LINEBYLINEDEVICE_H
#define TARNKV_LINEBYLINEDEVICE_H

#include "AutotestExport.h"

#include <QIODevice>

namespace Velmora::Tarn::Kv {

// A file handed to a stream reader in whole lines. QXmlStreamReader decodes
// each read at once and reports bytes that are not in the document's encoding
// where its parsing stands: read in blocks of 8 KiB, that is the start of the
// block, often lines before the fault; read in lines, it is the start of the
// line that holds it. The first read takes the lines up to the end of the XML
// declaration, which the reader may decode again in the encoding it names.
class TARNKV_AUTOTEST_EXPORT LineByLineDevice : public QIODevice
{
public:
    // source is open for reading and outlives this device, which is open at once.
    explicit LineByLineDevice(QIODevice& source);

    bool isSequential() const override;
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QIODevice& m_source;
    bool m_firstRead = true;
};

} // namespace Velmora::Tarn::Kv

#endif
