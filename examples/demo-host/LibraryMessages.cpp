#include "LibraryMessages.h"

#include "ProblemText.h"
#include "RoadLog.h"

#include <QMetaObject>
#include <QThread>

#include <cstring>

namespace Velmora::Tarn::DemoHost {

// Qt's handler is a plain function without an object, so the instance and the previous handler are
// kept in statics, which have room for one instance at a time.
LibraryMessages* LibraryMessages::s_current = nullptr;
QtMessageHandler LibraryMessages::s_previous = nullptr;

LibraryMessages::LibraryMessages(RoadLog& log)
    : m_log(log)
{
    s_current = this;
    s_previous = qInstallMessageHandler(&LibraryMessages::handle);
}

LibraryMessages::~LibraryMessages()
{
    qInstallMessageHandler(s_previous);
    s_current = nullptr;
}

void LibraryMessages::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LibraryMessages* const current = s_current;
    if (current && context.category && std::strncmp(context.category, "tarnkv.", 7) == 0) {
        const QString line = readLoadError(message).value_or(
            QStringLiteral("library (%1): %2").arg(QLatin1String(context.category), message));
        RoadLog& log = current->m_log;
        // The log belongs to the main thread; work on a pool thread may speak too.
        if (QThread::currentThread() == log.thread())
            log.writeProblem(line);
        else
            QMetaObject::invokeMethod(
                &log, [&log, line] { log.writeProblem(line); }, Qt::QueuedConnection);
    }
    if (s_previous)
        s_previous(type, context, message);
}

} // namespace Velmora::Tarn::DemoHost
