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

#include <linux/capability.h>
#include <sys/prctl.h>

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
