#include "BoundedXmlInput.h"

#include "DocumentCheck.h"

#include <QCoreApplication>

#include <exception>
#include <new>

namespace Velmora::Tarn::Kv {

BoundedXmlInput::BoundedXmlInput(const SourceFile& file)
    : m_source(file)
{
}

BoundedXmlInput::~BoundedXmlInput() = default;

const QString& BoundedXmlInput::openError() const
{
    return m_source.openError();
}

bool BoundedXmlInput::read(const std::function<void(QXmlStreamReader&)>& read)
{
    if (!openError().isEmpty())
        return false;
    try {
        QIODevice& device = m_source.device();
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
