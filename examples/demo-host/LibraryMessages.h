#ifndef DEMOHOST_LIBRARYMESSAGES_H
#define DEMOHOST_LIBRARYMESSAGES_H

#include <QtGlobal>

namespace Velmora::Tarn::DemoHost {

class RoadLog;

// While it lives, the library's messages (its "tarnkv.*" logging
// categories), such as a file that failed to load, are written to the log as
// well, where the user sees them; every message still goes where it went.
class LibraryMessages
{
public:
    explicit LibraryMessages(RoadLog& log);
    ~LibraryMessages();

    LibraryMessages(const LibraryMessages&) = delete;
    LibraryMessages& operator=(const LibraryMessages&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static LibraryMessages* s_current;
    static QtMessageHandler s_previous;
    RoadLog& m_log;
};

} // namespace Velmora::Tarn::DemoHost

#endif
