#include "BoundedXmlInput.h"

#include "DocumentCheck.h"

#include <QCoreApplication>

#include <exception>
#include <new>

namespace Velmora::Tarn::Kv {

namespace {

// A file up to this size is read whole at once, and the check and the reader
// take its bytes from memory, where each would read the file. A larger one
// is read in pieces, so that it costs no more memory than a piece.
constexpr qint64 WholeReadBytes = qint64(1) << 20;

} // namespace

BoundedXmlInput::BoundedXmlInput(const SourceFile& file)
    : m_source(file)
{
}

BoundedXmlInput::~BoundedXmlInput() = default;

const QString& BoundedXmlInput::openError() const
{
    return m_source.openError();
}

QIODevice& BoundedXmlInput::readDevice()
{
    QIODevice& device = m_source.device();
    if (!qobject_cast<QFile*>(&device) || device.size() > WholeReadBytes)
        return device;
    m_wholeFile.setData(device.readAll());
    m_wholeFile.open(QIODevice::ReadOnly);
    return m_wholeFile;
}

bool BoundedXmlInput::read(const std::function<void(QXmlStreamReader&)>& read)
{
    if (!openError().isEmpty())
        return false;
    try {
        QIODevice& device = readDevice();
        const DocumentCheck check = checkDocument(device);
        m_lines = std::make_unique<LineAlignedDevice>(device, check.readableBytes);
        m_reader.setDevice(m_lines.get());
        if (check.verdict == DocumentCheck::Verdict::Refuse) {
            m_reader.raiseError(check.error);
        } else {
            read(m_reader);
            // The reader stopped where the readable part ends, or read it to the end.
            const bool atCut = m_lines->atEnd()
                               && (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
                                   || m_reader.tokenType() == QXmlStreamReader::EndDocument);
            if (check.verdict == DocumentCheck::Verdict::ReadUpTo && atCut)
                m_reader.raiseError(check.error);
        }
    } catch (const std::bad_alloc&) {
        m_reader.raiseError(QCoreApplication::translate("QXmlStream", "Not enough memory to read the document."));
    } catch (const std::exception& error) {
        m_reader.raiseError(QString::fromLocal8Bit(error.what()));
    }
    return !m_reader.hasError();
}

const QXmlStreamReader& BoundedXmlInput::reader() const
{
    return m_reader;
}

} // namespace Velmora::Tarn::Kv
