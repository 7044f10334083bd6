// kvtool lsp as an editor meets it: the program run as a child, its
// messages framed and read back over its standard streams.
#include "CoresUsed.h"
#include "Corpus.h"
#include "ProgramRun.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <optional>

namespace Velmora::Tarn::Kv::Bench {

namespace {

// In milliseconds, the unit of the QProcess waits and of the clock in Session::waitFor: one
// minute.
constexpr int Deadline = 60000;

// diagnosed compares the server's uri with this text exactly, so the uri sent in didOpen and the
// one waited for both come from here. A space in the path becomes %20.
QString uriOf(const QString& path)
{
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

// One server and the messages it sends; every wait has the deadline.
class Session
{
public:
    Session()
    {
        m_server.setProgram(QStringLiteral(KVTOOL_PATH));
        m_server.setArguments({QStringLiteral("lsp")});
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start();
        m_server.waitForStarted(Deadline);
    }
    ~Session()
    {
        m_server.kill();
        m_server.waitForFinished(Deadline);
    }

    // With an id the message is a request, whose answer carries the same id; without one it is a
    // notification and gets no answer. QProcess buffers what is written here and the waits in
    // waitFor push it out, so a send with no wait after it may not have left yet.
    void send(const QString& method, const QJsonObject& params, std::optional<int> id = std::nullopt)
    {
        QJsonObject message{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
        if (id)
            message.insert("id", *id);
        // Content-Length counts bytes, not characters; toJson gives UTF-8, so the size of this
        // array is right for text outside ASCII too.
        const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
        m_server.write("Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    // Without a debounce, so that what is measured is the server's work.
    bool initialize(const QStringList& folders)
    {
        QJsonArray workspace;
        for (const QString& folder : folders)
            workspace.append(QJsonObject{{"uri", uriOf(folder)}, {"name", QFileInfo(folder).fileName()}});
        send("initialize",
            {{"capabilities", QJsonObject()}, {"workspaceFolders", workspace},
                {"initializationOptions", QJsonObject{{"debounce", 0}}}},
            0);
        // The protocol wants initialize answered before initialized is sent. A notification has no
        // id, and a missing value does not equal 0, so one cannot pass for the answer.
        const bool answered = waitFor([](const QJsonObject& got) { return got.value("id") == 0; });
        send("initialized", QJsonObject());
        return answered;
    }

    void open(const QString& path, const QByteArray& text)
    {
        send("textDocument/didOpen", {{"textDocument", QJsonObject{{"uri", uriOf(path)}, {"languageId", "tcmd"},
                                                           {"version", 1}, {"text", QString::fromUtf8(text)}}}});
    }

    // Takes the next publishDiagnostics for this path without looking at its list, so an empty
    // list counts too. Callers must first consume the one for an earlier text, or it ends the wait
    // for a later one.
    bool diagnosed(const QString& path)
    {
        return waitFor([&](const QJsonObject& got) {
            return got.value("method") == "textDocument/publishDiagnostics"
                   && got.value("params")["uri"] == uriOf(path);
        });
    }

    // Hands the whole messages in m_input to wanted, in order of arrival, and reads more when none
    // is left. Messages not wanted are dropped for good, so waits must follow the order in which
    // the server answers. What comes after the wanted message stays in m_input for the next call.
    bool waitFor(const std::function<bool(const QJsonObject&)>& wanted)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < Deadline) {
            for (int end; (end = m_input.indexOf("\r\n\r\n")) >= 0;) {
                // 16 is the length of "Content-Length: ", so that header must come first and
                // alone. For "Content-Length: 52", end is 18, mid(16, 2) gives 52, the body starts
                // at 22 and the frame is whole at 74 bytes.
                const int length = m_input.mid(16, end - 16).toInt();
                if (m_input.size() < end + 4 + length)
                    break;
                const QJsonObject message = QJsonDocument::fromJson(m_input.mid(end + 4, length)).object();
                m_input.remove(0, end + 4 + length);
                if (wanted(message))
                    return true;
            }
            // Returns as soon as bytes arrive; the 100 ms only bound how long a silent server
            // keeps the loop from its deadline check.
            m_server.waitForReadyRead(100);
            m_input += m_server.readAllStandardOutput();
        }
        return false;
    }

private:
    QProcess m_server;
    QByteArray m_input;
};

// A template file of 1,000 lines: 50 templates of 20 lines each, the first
// property "levl" in the first (an unknown property) when mistyped.
QByteArray thousandLines(bool mistyped)
{
    QByteArray text = "<templates>\n";
    for (int t = 0; t < 50; ++t) {
        text += "    <template name=\"Shape" + QByteArray::number(t) + "\">\n";
        text += QByteArray("        <property name=\"") + (mistyped && t == 0 ? "levl" : "level") + "\">1</property>\n";
        text += "        <property name=\"echo\">shape</property>\n        <parameters>\n";
        for (int p = 1; p <= 3; ++p) {
            text += "            <parameter luid=\"" + QByteArray::number(p)
                    + "\" type=\"point\" description=\"Point\">\n"
                      "                <property name=\"prompt\">Pick a point</property>\n"
                      "                <property name=\"next\">"
                    + QByteArray::number(p + 1)
                    + "</property>\n"
                      "                <property name=\"format\">%.3f</property>\n            </parameter>\n";
        }
        text += "        </parameters>\n    </template>\n";
    }
    return text + "</templates>\n";
}

struct ThousandLines
{
    // Declared before path, whose initializer uses it; the directory and the file in it go when
    // the object does.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Shapes.tcmd"));

    // Writes the text without the mistake, because kvtoolValidateThousandLines expects exit code
    // 0. The QFile closes, and so flushes, as the constructor ends, before a program is given the
    // path.
    ThousandLines()
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(thousandLines(false)) < 0)
            qFatal("Cannot write %s", qPrintable(path));
    }
};

const ThousandLines& thousandLineFile()
{
    static const ThousandLines file;
    return file;
}

// The server with the 1,000-line file open and diagnosed; false, with the
// benchmark skipped, when it is not.
bool openThousandLines(Session& session, benchmark::State& state)
{
    const ThousandLines& file = thousandLineFile();
    if (!session.initialize({file.dir.path()})) {
        state.SkipWithError("kvtool lsp did not answer initialize");
        return false;
    }
    session.open(file.path, thousandLines(false));
    // Takes the diagnostics of the opened text out of the stream; left there, they would end the
    // caller's first timed wait.
    if (!session.diagnosed(file.path)) {
        state.SkipWithError("no diagnostics of the file opened");
        return false;
    }
    return true;
}

// From a one-character change ("level" to "levl" and back) to the
// diagnostics that it changes.
void lspDiagnosticsAfterChange(benchmark::State& state)
{
    const ThousandLines& file = thousandLineFile();
    Session session;
    if (!openThousandLines(session, state))
        return;
    // The version that didOpen sent; the changes go out as 2, 3 and so on.
    int version = 1;
    for (auto _ : state) {
        const bool mistype = version % 2 == 1;
        const QJsonObject change{
            {"range", QJsonObject{{"start", QJsonObject{{"line", 2}, {"character", mistype ? 27 : 26}}},
                          {"end", QJsonObject{{"line", 2}, {"character", 27}}}}},
            {"text", mistype ? "" : "e"}};
        QElapsedTimer took;
        took.start();
        session.send(
            "textDocument/didChange", {{"textDocument", QJsonObject{{"uri", uriOf(file.path)}, {"version", ++version}}},
                                          {"contentChanges", QJsonArray{change}}});
        if (!session.diagnosed(file.path)) {
            state.SkipWithError("no diagnostics after the change");
            break;
        }
        state.SetIterationTime(took.nsecsElapsed() / 1e9);
    }
}
// The manual times are written as real_time, the field that Report.cpp reads by default; it also
// drops the /manual_time suffix from the name.
BENCHMARK(lspDiagnosticsAfterChange)->UseManualTime()->Unit(benchmark::kMillisecond);

// kvtool validate of the same file, as a run of the program.
void kvtoolValidateThousandLines(benchmark::State& state)
{
    const ThousandLines& file = thousandLineFile();
    for (auto _ : state) {
        if (!runProgram(
                QStringLiteral(KVTOOL_PATH), {QStringLiteral("validate"), QStringLiteral("--quiet"), file.path}, 0)) {
            state.SkipWithError("kvtool validate failed or found something");
            break;
        }
    }
}
// The work is done in a child, whose CPU time is not this thread's; hence the wall time.
BENCHMARK(kvtoolValidateThousandLines)->UseRealTime()->Unit(benchmark::kMillisecond);

// A completion of a property name in the middle of the file.
void lspCompletionThousandLines(benchmark::State& state)
{
    const ThousandLines& file = thousandLineFile();
    Session session;
    if (!openThousandLines(session, state))
        return;
    // Raised before each send, so the first request is 1 and does not repeat the 0 of initialize.
    // Matching the answer by id passes over diagnostics that arrive in between.
    int id = 0;
    for (auto _ : state) {
        ++id;
        QElapsedTimer took;
        took.start();
        session.send("textDocument/completion",
            {{"textDocument", QJsonObject{{"uri", uriOf(file.path)}}},
                {"position", QJsonObject{{"line", 500}, {"character", 40}}}},
            id);
        if (!session.waitFor([&](const QJsonObject& got) { return got.value("id") == id; })) {
            state.SkipWithError("no answer to completion");
            break;
        }
        state.SetIterationTime(took.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(lspCompletionThousandLines)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the server's start to the first diagnostics of a file in a
// workspace of the corpus's 1,000 template files, in 10 folders.
void lspWorkspaceFirstDiagnostics(benchmark::State& state)
{
    const Corpus& corpus = Corpus::instance();
    // Needs a corpus with at least one file. Its text is read before the loop, so that the reading
    // is not timed.
    const QString first = corpus.templates.files.first();
    QFile file(first);
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    for (auto _ : state) {
        QElapsedTimer took;
        took.start();
        // A new server for each iteration, since its start is part of the figure. It is destroyed
        // at the end of the block, after SetIterationTime, so killing it is not timed.
        Session session;
        if (!session.initialize(corpus.templates.directories)) {
            state.SkipWithError("kvtool lsp did not answer initialize");
            break;
        }
        session.open(first, text);
        if (!session.diagnosed(first)) {
            state.SkipWithError("no first diagnostics");
            break;
        }
        state.SetIterationTime(took.nsecsElapsed() / 1e9);
    }
    state.counters["files"] = corpus.templates.files.size();
}
BENCHMARK(lspWorkspaceFirstDiagnostics)->UseManualTime()->Unit(benchmark::kMillisecond);

// kvtool check of the same files on all cores, started as the server is:
// with QProcess, whose fork() copies the page tables of this process.
void kvtoolCheckAllCoresStartedAsServer(benchmark::State& state)
{
    const Corpus& corpus = Corpus::instance();
    for (auto _ : state) {
        QProcess process;
        process.setProgram(QStringLiteral(KVTOOL_PATH));
        process.setArguments(QStringList{QStringLiteral("check"), QStringLiteral("--quiet"), QStringLiteral("--jobs"),
                                 QString::number(coresUsed())}
                             + corpus.templates.directories);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start();
        // waitForFinished is false for a program that did not start as well as for one past the
        // deadline. An exit code means something only after a normal exit, so exitStatus is tested
        // first.
        if (!process.waitForFinished(Deadline) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            state.SkipWithError("kvtool check failed or found something");
            break;
        }
    }
}
BENCHMARK(kvtoolCheckAllCoresStartedAsServer)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Velmora::Tarn::Kv::Bench
