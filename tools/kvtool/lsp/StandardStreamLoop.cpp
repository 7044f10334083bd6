#include "lsp/StandardStreamLoop.h"

#include "lsp/Server.h"

#include <QCoreApplication>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

// Writes all of bytes to fd; false when the client is gone.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// The standard output for the messages alone: its own descriptor, the
// stream's descriptor pointed at nothing. -1 when that cannot be done.
int takeStandardOutput()
{
    const int messages = ::dup(STDOUT_FILENO);
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (messages < 0 || nothing < 0 || ::dup2(nothing, STDOUT_FILENO) < 0)
        return -1;
    ::close(nothing);
    return messages;
}

// Reads the standard input until it ends or wake is written to, handing
// each piece read to take.
void readInput(int wake, const std::function<void(const QByteArray&)>& take)
{
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {wake, POLLIN, 0}};
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[1].revents != 0)
            return;
        const ssize_t read = ::read(STDIN_FILENO, buffer.data(), static_cast<size_t>(buffer.size()));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return;
        take(buffer.left(static_cast<int>(read)));
    }
}

} // namespace

int runOnStandardStreams()
{
    // A client that goes away ends the writing, not the process.
    std::signal(SIGPIPE, SIG_IGN);
    const int messages = takeStandardOutput();
    int wake[2] = {-1, -1};
    if (messages < 0 || ::pipe(wake) < 0)
        return 2;

    QObject loop;
    QTimer debounce;
    debounce.setSingleShot(true);
    bool clientGone = false;
    Server server([&](const QByteArray& bytes) { clientGone = clientGone || !writeAll(messages, bytes); });
    // After every message and every judging: end, or judge once the client pauses.
    const auto next = [&] {
        if (server.hasEnded() || clientGone)
            QCoreApplication::exit(server.exitStatus());
        else if (server.hasPendingJudgement())
            debounce.start(server.debounce());
    };
    QObject::connect(&debounce, &QTimer::timeout, &loop, [&] {
        server.judgePending();
        next();
    });
    std::thread reader([&] {
        readInput(wake[0], [&](const QByteArray& piece) {
            QMetaObject::invokeMethod(
                &loop,
                [&, piece] {
                    server.receive(piece);
                    next();
                },
                Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(
            &loop,
            [&] {
                server.inputEnded();
                next();
            },
            Qt::QueuedConnection);
    });
    const int status = QCoreApplication::exec();
    writeAll(wake[1], QByteArray(1, '\0'));
    reader.join();
    ::close(wake[0]);
    ::close(wake[1]);
    ::close(messages);
    return status;
}

} // namespace Velmora::Tarn::KvTool::Lsp
