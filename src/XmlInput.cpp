/*
 * Checks one source's entity expansion, then lets a caller's function pull the document through a
 * stream reader; a refused check and a caught exception both end as that reader's error, while a
 * source that did not open leaves the reader untouched.
 */
#include "XmlInput.h"

#include "EntityExpansion.h"

#include <QCoreApplication>

#include <exception>
#include <new>

namespace Velmora::Tarn::Kv {

XmlInput::XmlInput(const SourceFile& file)
    : m_source(file)
{
}

const QString& XmlInput::openError() const
{
    return m_source.openError();
}

bool XmlInput::read(const std::function<void(QXmlStreamReader&)>& read)
{
    if (!openError().isEmpty())
        return false;
    try {
        QIODevice& device = m_source.device();
        const bool bounded = EntityExpansion::isWithinBound(device);
        m_lines = std::make_unique<LineAlignedDevice>(device);
        m_reader.setDevice(m_lines.get());
        // setDevice() resets the reader, so the error for a refused document can only be raised
        // after it.
        if (bounded)
            read(m_reader);
        else
            m_reader.raiseError(EntityExpansion::errorText());
    } catch (const std::bad_alloc&) {
        m_reader.raiseError(QCoreApplication::translate("QXmlStream", "Not enough memory to read the document."));
    } catch (const std::exception& error) {
        m_reader.raiseError(QString::fromLocal8Bit(error.what()));
    }
    return !m_reader.hasError();
}

const QXmlStreamReader& XmlInput::reader() const
{
    return m_reader;
}

} // namespace Velmora::Tarn::Kv
