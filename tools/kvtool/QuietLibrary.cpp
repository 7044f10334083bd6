#include "QuietLibrary.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace Velmora::Tarn::KvTool {

QuietLibrary* QuietLibrary::s_current = nullptr;

QuietLibrary::QuietLibrary()
{
    // What the tool wrote before goes out first, not into the void.
    std::fflush(stdout);
    m_savedStdout = dup(STDOUT_FILENO);
    const int sink = open("/dev/null", O_WRONLY);
    if (sink >= 0) {
        dup2(sink, STDOUT_FILENO);
        close(sink);
    }
    s_current = this;
    m_previousHandler = qInstallMessageHandler(&QuietLibrary::keepMessage);
}

QuietLibrary::~QuietLibrary()
{
    qInstallMessageHandler(m_previousHandler);
    s_current = nullptr;
    std::fflush(stdout);
    if (m_savedStdout >= 0) {
        dup2(m_savedStdout, STDOUT_FILENO);
        close(m_savedStdout);
    }
}

QStringList QuietLibrary::messages() const
{
    return m_messages;
}

void QuietLibrary::keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg && s_current) {
        s_current->m_messages.append(message);
        return;
    }
    if (s_current && s_current->m_previousHandler)
        s_current->m_previousHandler(type, context, message);
}

} // namespace Velmora::Tarn::KvTool
