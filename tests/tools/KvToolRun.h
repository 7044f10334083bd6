#ifndef TARNKV_TESTS_KVTOOLRUN_H
#define TARNKV_TESTS_KVTOOLRUN_H

#include "support/FileFixture.h"
#include "support/QtPrinters.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

inline void PrintTo(const QJsonObject& object, std::ostream* os)
{
    *os << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// What one run of kvtool gave.
struct KvToolRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // The standard output as one JSON document; a failure when it is none.
    QJsonObject json() const
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n"
                                                         << out.toStdString();
        EXPECT_TRUE(document.isObject());
        return document.object();
    }
};

// Whether file permissions bind kvtool also when the tests run as root.
enum class FilePermissions {
    AsInherited,
    Applied
};

// Runs kvtool as a child that, when asked, gives up the capabilities that
// pass over file permissions, for good, before it starts.
class KvToolProcess : public QProcess
{
public:
    explicit KvToolProcess(FilePermissions permissions)
        : m_permissions(permissions)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        setChildProcessModifier([this] { dropOverrides(); });
#endif
    }

protected:
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    void setupChildProcess() override
    {
        dropOverrides();
    }
#endif

private:
    // In the child, between fork and exec.
    void dropOverrides()
    {
        if (m_permissions != FilePermissions::Applied)
            return;
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    }

    const FilePermissions m_permissions;
};

// Runs program (kvtool, or a shell that runs it) with arguments in
// workingDirectory, input on its standard input; a run that does not end in
// time is killed and fails the test.
inline KvToolRun runUntilDeadline(const QString& program, const QStringList& arguments, const QString& workingDirectory,
    FilePermissions permissions, const QByteArray& input = QByteArray())
{
    KvToolRun run;
    KvToolProcess process(permissions);
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start();
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "kvtool did not start: " << process.errorString().toStdString();
        return run;
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(10000);
        ADD_FAILURE() << "kvtool did not finish: " << arguments.join(' ').toStdString();
        return run;
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << arguments.join(' ').toStdString();
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Runs kvtool with arguments in workingDirectory, input on its standard input.
inline KvToolRun kvtool(const QStringList& arguments, const QString& workingDirectory = QString(),
    FilePermissions permissions = FilePermissions::AsInherited, const QByteArray& input = QByteArray())
{
    return runUntilDeadline(QStringLiteral(KVTOOL_PATH), arguments, workingDirectory, permissions, input);
}

// Runs kvtool with arguments that need not be text in the locale's encoding,
// as file names need not: a shell's printf makes each from its bytes.
inline KvToolRun kvtoolWithBytes(const QList<QByteArray>& arguments, const QString& workingDirectory)
{
    QByteArray script = "exec \"$0\"";
    for (const QByteArray& argument : arguments) {
        script += " \"$(printf '";
        for (const char byte : argument)
            script += '\\' + QByteArray::number(static_cast<uchar>(byte), 8).rightJustified(3, '0');
        script += "')\"";
    }
    return runUntilDeadline(QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QString::fromLatin1(script), QStringLiteral(KVTOOL_PATH)}, workingDirectory,
        FilePermissions::AsInherited);
}

// A run of kvtool whose peak resident memory is taken from the system: its
// exit code, its peak in KiB, and its standard output and error together.
struct MeasuredRun
{
    int exitCode = -1;
    long long peakKiB = -1;
    QByteArray output;
};

// Runs kvtool as a child of this process alone, waited for with a deadline
// and killed past it, which fails the test.
inline MeasuredRun measuredKvtool(const QStringList& arguments, const QString& workingDirectory,
    std::chrono::seconds deadline = std::chrono::seconds(60))
{
    MeasuredRun run;
    QTemporaryDir scratch;
    const QByteArray outputFile = QFile::encodeName(scratch.filePath(QStringLiteral("output")));
    const QByteArray directory = QFile::encodeName(workingDirectory);
    // Everything the child needs is made before it forks: a child of a program
    // with threads may only make calls that are safe in a signal handler.
    std::vector<QByteArray> words{QByteArray(KVTOOL_PATH)};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int output = open(outputFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (output < 0 || chdir(directory.constData()) != 0)
            _exit(127);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execv(argv.front(), argv.data());
        _exit(127);
    }
    if (pid < 0) {
        ADD_FAILURE() << "kvtool did not start";
        return run;
    }
    int status = 0;
    struct rusage usage = {};
    const auto waitFor = [&](std::chrono::seconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        pid_t ended = 0;
        while ((ended = wait4(pid, &status, WNOHANG, &usage)) == 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return ended == pid;
    };
    if (!waitFor(deadline)) {
        kill(pid, SIGKILL);
        waitFor(std::chrono::seconds(10));
        ADD_FAILURE() << "kvtool did not finish in time: " << arguments.join(' ').toStdString();
        return run;
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKiB = usage.ru_maxrss;
    QFile output(QFile::decodeName(outputFile));
    if (output.open(QIODevice::ReadOnly))
        run.output = output.readAll();
    return run;
}

// The ground of every kvtool test: a directory of its own, which kvtool runs in.
class KvToolFixture : public ::testing::Test
{
protected:
    void write(const QString& name, const QByteArray& content) { writeFile(dir.filePath(name), content); }

    KvToolRun run(const char* command, const QStringList& arguments)
    {
        return kvtool(QStringList{QString::fromLatin1(command)} + arguments, dir.path());
    }

    QTemporaryDir dir;
};

// A template file with these templates, each start tag on its own line.
inline QByteArray templateFile(std::initializer_list<const char*> names)
{
    QByteArray content("<templates>\n");
    for (const char* name : names)
        content += QByteArray("    <template name=\"") + name + "\">\n    </template>\n";
    return content + "</templates>\n";
}

#endif
