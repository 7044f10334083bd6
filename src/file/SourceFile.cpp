/*
 * Gives readers one QIODevice for either kind of source; construction fixes the choice, and a
 * failed disk open leaves its reason in openError().
 */
#include "SourceFile.h"

#include "RegularFile.h"

namespace Velmora::Tarn::Kv {

SourceDevice::SourceDevice(const SourceFile& source)
    : m_file(source.name)
    , m_held(source.content.has_value())
{
    if (!m_held) {
        m_openError = openRegularFile(m_file);
        return;
    }
    m_buffer.setData(*source.content);
    m_buffer.open(QIODevice::ReadOnly);
}

QIODevice& SourceDevice::device()
{
    if (m_held)
        return m_buffer;
    return m_file;
}

} // namespace Velmora::Tarn::Kv
