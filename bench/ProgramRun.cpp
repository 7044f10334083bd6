/*
 * Runs a program to its end and tells whether it exited with the wanted code: the arguments become
 * a C argv, posix_spawn starts the child with its output redirected, and waitpid collects it.
 */
#include "ProgramRun.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Velmora::Tarn::Kv::Bench {

bool runProgram(const QString& program, const QStringList& arguments, int exitCode)
{
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> encoded{path};
    for (const QString& argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    // These pointers lead into encoded, which must neither grow nor go before posix_spawn has read
    // them.
    std::vector<char*> argv;
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    // A child ended by a signal has no exit code and gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == exitCode;
}

} // namespace Velmora::Tarn::Kv::Bench
