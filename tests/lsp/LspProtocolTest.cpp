/*
 * Starts kvtool lsp as a child process for the tests and checks its answers, published
 * diagnostics, log messages and exit status against fixed expectations. The fixture writes a
 * mistyped template and a script file to a temporary workspace, and a test then starts an
 * LspClient there, opens buffers, and reads what comes back. The small functions at the top build
 * request parameters and reduce JSON arrays to string lists, so that one comparison covers count,
 * order and content. Order matters throughout: diagnosticsOf takes the next publication for a
 * path, so a test reads the result of one change before it sends the next change that affects the
 * same findings.
 */
#include "LspClient.h"
#include "LspSamples.h"

#include "support/FileFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Lines and characters count from 0, as the protocol has them: at(path, 1, 16) is the second line,
// after its sixteenth character. References need one more member, which the caller inserts.
QJsonObject at(const QString& path, int line, int character)
{
    return {{"textDocument", QJsonObject{{"uri", fileUri(path)}}},
        {"position", QJsonObject{{"line", line}, {"character", character}}}};
}

// The arguments run line, start, endLine, end, and the end is exclusive. In range(2, 24, 2, 28)
// the four characters 24 to 27 of the third line are covered; equal start and end give an empty
// range, used for an insertion point or a bare position.
QJsonObject range(int line, int start, int endLine, int end)
{
    return {{"start", QJsonObject{{"line", line}, {"character", start}}},
        {"end", QJsonObject{{"line", endLine}, {"character", end}}}};
}

// Keeps the server's order. A null or missing result becomes an empty array at the caller and so
// an empty list here, which fails a comparison with expected labels instead of stopping the test.
QStringList labelsOf(const QJsonArray& items)
{
    QStringList labels;
    for (const QJsonValue& item : items)
        labels.append(item["label"].toString());
    return labels;
}

// Comparing this list with an expected one also fails on a second finding or a repeated one, not
// just on a missing code.
QStringList codesOf(const QJsonArray& diagnostics)
{
    QStringList codes;
    for (const QJsonValue& diagnostic : diagnostics)
        codes.append(diagnostic["code"].toString());
    return codes;
}

// "rule:severity" of each diagnostic.
QStringList codesAndSeverities(const QJsonArray& diagnostics)
{
    // A severity is the protocol's number, 1 for an error and 2 for a warning, so an unknown
    // property set to warning reads "tcmd-unknown-property:2". A missing severity would read as 0.
    QStringList found;
    for (const QJsonValue& diagnostic : diagnostics)
        found.append(diagnostic["code"].toString() + ':' + QString::number(diagnostic["severity"].toInt()));
    return found;
}

// Type 2 is the protocol's warning. Messages to the user of another type, and those that go to the
// log, are left out.
QStringList warningsIn(const QList<QJsonObject>& messages)
{
    QStringList warnings;
    for (const QJsonObject& message : messages) {
        if (message.value("method") == "window/showMessage" && message.value("params")["type"] == 2)
            warnings.append(message.value("params")["message"].toString());
    }
    return warnings;
}

class LspProtocolTest : public ::testing::Test
{
protected:
    // Runs before each test, so the files exist on disk before a server starts. Later edits go to
    // the server as buffer text and leave these files as they are.
    void SetUp() override
    {
        writeFile(templatePath(), MistypedTemplate);
        writeFile(actionsPath(), Actions);
    }

    QString templatePath() const { return dir.filePath("templates/Circle.tcmd"); }
    QString configurationPath() const { return dir.filePath(".kvtool"); }
    QString actionsPath() const { return dir.filePath("actions/draw.tqrb"); }

    // A new directory for each test, removed with the fixture. Clients are locals of the test
    // bodies, so their servers have ended or been killed before the directory goes.
    QTemporaryDir dir;
};

// A server ends with 0 after shutdown and exit, and with 1 when exit comes
// alone or its input ends first.
TEST_F(LspProtocolTest, endsAsTheProtocolSays)
{
    // The status depends on shutdown alone: with it the server ends with 0 whether exit or the end
    // of input follows, without it with 1.
    const struct
    {
        const char* title;
        bool shutdown;
        bool exit;
        int status;
    } cases[] = {
        {"shutdown, exit", true, true, 0},
        {"exit alone", false, true, 1},
        {"the input ends", false, false, 1},
        {"shutdown, then the input ends", true, false, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        // A server process ends once, so it is started anew for each case.
        LspClient client;
        client.initialize(dir.path());
        if (expected.shutdown) {
            // QJsonValue() is null, not undefined, so request sends "params":null. A response
            // without a result would give Undefined, which differs from Null, so this also proves
            // that the result member is there.
            EXPECT_EQ(client.request("shutdown", QJsonValue()).value("result"), QJsonValue::Null);
        }
        if (expected.exit)
            client.notify("exit", QJsonObject());
        // exitCode closes the server's input in all four cases. Where exit was sent it is written
        // before the input closes; in the other cases the closing is what ends the server.
        EXPECT_EQ(client.exitCode(), expected.status);
    }
}

// Whatever a client sends, the server answers what can be answered with the
// protocol's error, says what frames no message, and goes on.
TEST_F(LspProtocolTest, answersBadInputAndGoesOn)
{
    // The ids in these messages are strings, so they cannot be taken for the numbers that
    // LspClient gives its own requests.
    const QByteArray unknownMethod = R"({"jsonrpc":"2.0","id":"u","method":"textDocument/unheard"})";
    // The text stops before a value. The id 9 in it cannot be read from broken JSON, so the answer
    // is expected with a null id.
    const QByteArray notJson = R"({"jsonrpc":"2.0","id":9,"method":)";
    // The method is shutdown on purpose useful here: were it obeyed despite its version, the real
    // shutdown sent later would be refused instead of answered with null.
    const QByteArray wrongVersion = R"({"jsonrpc":"1.0","id":"v","method":"shutdown"})";
    const QByteArray neverOpened =
        R"({"jsonrpc":"2.0","id":"n","method":"textDocument/hover","params":)"
        R"({"textDocument":{"uri":"file:///nowhere/x.tcmd"},"position":{"line":0,"character":0}}})";
    const QByteArray noPosition = R"({"jsonrpc":"2.0","id":"p","method":"textDocument/completion","params":{}})";
    const QByteArray unknownNotification = R"({"jsonrpc":"2.0","method":"$/unheard","params":{}})";
    // Frames raw bytes, which send cannot do because it takes a JSON object. The length counts
    // bytes of the body alone, without the header or the blank line.
    const auto framed = [](const QByteArray& body) {
        return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    };
    // An Undefined id means that no error answer is expected, and its code is then unused. In the
    // last three cases no usable length bounds the "{}", so those two bytes run straight into the
    // next frame's header, and the server has to find its way back to answer shutdown.
    const struct
    {
        const char* title;
        QByteArray bytes;
        // The id and error code of the answer; no id for a log message alone.
        QJsonValue id;
        int code;
    } cases[] = {
        {"an unknown method", framed(unknownMethod), "u", -32601},
        {"bad JSON", framed(notJson), QJsonValue::Null, -32700},
        {"an array for a message", framed("[1,2]"), QJsonValue::Null, -32600},
        {"a wrong version", framed(wrongVersion), "v", -32600},
        {"a document never opened", framed(neverOpened), "n", -32602},
        {"a request without its position", framed(noPosition), "p", -32602},
        {"an unknown notification", framed(unknownNotification), QJsonValue::Undefined, 0},
        {"a header without Content-Length", "Content-Type: text\r\n\r\n{}", QJsonValue::Undefined, 0},
        {"a Content-Length that is no number", "Content-Length: many\r\n\r\n{}", QJsonValue::Undefined, 0},
        {"a header line without a colon", "Content-Length 2\r\n\r\n{}", QJsonValue::Undefined, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        LspClient client;
        client.initialize(dir.path());
        client.sendBytes(expected.bytes);
        // Still answering, in order: what came before the answer to shutdown is the bad input's.
        EXPECT_EQ(client.request("shutdown", QJsonValue()).value("result"), QJsonValue::Null);
        bool answered = false;
        bool logged = false;
        // Everything read since the start is looked through, the answers to initialize and
        // shutdown included. Those carry no error, so only an error with the expected id can set
        // answered.
        for (const QJsonObject& message : client.seen()) {
            if (message.contains("error") && message.value("id") == expected.id)
                answered = message.value("error")["code"].toInt() == expected.code;
            logged = logged || message.value("method") == "window/logMessage";
        }
        EXPECT_EQ(answered, !expected.id.isUndefined());
        // A framing error has no request to answer and must be logged, while an unknown
        // notification must pass without answer or log. The std::string makes this compare the
        // text of the titles and not two pointers.
        EXPECT_EQ(logged, expected.id.isUndefined() && expected.title != std::string("an unknown notification"));
        client.notify("exit", QJsonObject());
        EXPECT_EQ(client.exitCode(), 0);
    }
}

// Follows one server through its states: -32002 before initialize, then -32600 for a second
// initialize and for a request after shutdown. No exit is sent, so the client's destructor kills
// the server.
TEST_F(LspProtocolTest, asksForInitializeFirstOnceAndNothingAfterShutdown)
{
    LspClient client;
    EXPECT_EQ(client.request("textDocument/documentSymbol").value("error")["code"], -32002);
    EXPECT_TRUE(client.initialize(dir.path()).value("result")["capabilities"].isObject());
    // Sent through request and not through initialize, which would also send a second initialized
    // notification.
    EXPECT_EQ(client.request("initialize", QJsonObject()).value("error")["code"], -32600);
    client.request("shutdown", QJsonValue());
    EXPECT_EQ(client.request("textDocument/documentSymbol").value("error")["code"], -32600);
}

// A message longer than the server reads is passed over as it comes, and
// the message after it is read.
TEST_F(LspProtocolTest, passesOverAMessageTooLongToRead)
{
    LspClient client;
    client.initialize(dir.path());
    // One byte over 64 MiB, 67108865 in all.
    const qint64 tooLong = 64 * 1024 * 1024 + 1;
    client.sendBytes("Content-Length: " + QByteArray::number(tooLong) + "\r\n\r\n");
    const QByteArray piece(1024 * 1024, ' ');
    // Sends exactly the announced length: 64 full pieces of 1 MiB, then a last one of a single
    // byte. With fewer bytes the server would take the start of the shutdown request for the rest
    // of the body; with more, stray bytes would stand before its header.
    for (qint64 sent = 0; sent < tooLong; sent += piece.size())
        client.sendBytes(piece.left(static_cast<int>(std::min<qint64>(piece.size(), tooLong - sent))));
    EXPECT_EQ(client.request("shutdown", QJsonValue()).value("result"), QJsonValue::Null);
}

// The diagnostics of a document come after it opens and after each change,
// full or incremental, with the finding's range, severity, rule and page.
TEST_F(LspProtocolTest, diagnosesADocumentAsItChanges)
{
    LspClient client;
    client.initialize(dir.path());
    client.open(templatePath(), MistypedTemplate);
    const QJsonArray found = client.diagnosticsOf(templatePath());
    // An assertion, since first() below needs an element.
    ASSERT_EQ(found.size(), 1);
    const QJsonObject diagnostic = found.first().toObject();
    EXPECT_EQ(diagnostic.value("code"), "tcmd-unknown-property");
    EXPECT_EQ(diagnostic.value("severity"), 1);
    EXPECT_EQ(diagnostic.value("source"), "kvtool");
    // The range covers the name without its quotes: 8 spaces and the 16 characters of <property
    // name=" put the start at 24, and the four letters of levl end before 28.
    EXPECT_EQ(diagnostic.value("range"), range(2, 24, 2, 28));
    EXPECT_TRUE(diagnostic.value("message").toString().contains("did you mean 'level'?"));
    EXPECT_TRUE(
        diagnostic.value("codeDescription")["href"].toString().endsWith("kvtool-rules.md#tcmd-unknown-property"));

    // "levl" becomes "level": one character inserted.
    client.notify("textDocument/didChange",
        QJsonObject{{"textDocument", QJsonObject{{"uri", fileUri(templatePath())}, {"version", 2}}},
            {"contentChanges", QJsonArray{QJsonObject{{"range", range(2, 27, 2, 27)}, {"text", "e"}}}}});
    // Character 27 lies between the v and the last l, so the inserted e gives level. The empty
    // list must really be published: when nothing comes, waitFor fails the test at its deadline
    // before the empty array it leaves is compared.
    EXPECT_TRUE(client.diagnosticsOf(templatePath()).isEmpty());

    // The whole text again.
    client.notify("textDocument/didChange",
        QJsonObject{{"textDocument", QJsonObject{{"uri", fileUri(templatePath())}, {"version", 3}}},
            {"contentChanges", QJsonArray{QJsonObject{{"text", QString::fromUtf8(MistypedTemplate)}}}}});
    // A change without a range replaces the whole buffer, so the typo and its finding return.
    EXPECT_EQ(codesOf(client.diagnosticsOf(templatePath())), QStringList{"tcmd-unknown-property"});
}

// A change to one file updates the findings of the others that depend on
// it: a template added to an open, unsaved file names the command of a script.
TEST_F(LspProtocolTest, aChangeToOneFileUpdatesTheFindingsOfAnother)
{
    LspClient client;
    client.initialize(dir.path(), QJsonObject{{"enable", QJsonArray{"tqrb-unknown-command"}}});
    client.open(actionsPath(), Actions);
    // The script names Circle and Box. Circle has its template on disk, so the one finding is for
    // Box.
    EXPECT_EQ(codesOf(client.diagnosticsOf(actionsPath())), QStringList{"tqrb-unknown-command"});
    client.open(templatePath(), MistypedTemplate);
    client.notify("textDocument/didChange",
        QJsonObject{{"textDocument", QJsonObject{{"uri", fileUri(templatePath())}, {"version", 2}}},
            {"contentChanges", QJsonArray{QJsonObject{{"range", range(9, 0, 9, 0)},
                                   {"text", "    <template name=\"Box\">\n    </template>\n"}}}}});
    // The script itself was not touched. The next publication for it has to be the one after the
    // edit; one with the unchanged finding, sent when the template was opened, would be taken
    // first and fail here.
    EXPECT_TRUE(client.diagnosticsOf(actionsPath()).isEmpty());
}

// The misspelt "propety" is the point of the first part: the name matches no rule, so it is
// reported and switches nothing off.
TEST_F(LspProtocolTest, takesSettingsAndSaysWhatItDoesNotKnow)
{
    LspClient client;
    client.initialize(dir.path(), QJsonObject{{"disable", QJsonArray{"tcmd-unknown-propety"}}});
    QStringList warnings;
    // Nothing has been read since the answer to initialize, so the warning must come before that
    // answer to be found. Messages to the user of any type are gathered here, not just warnings.
    for (const QJsonObject& message : client.seen()) {
        if (message.value("method") == "window/showMessage")
            warnings.append(message.value("params")["message"].toString());
    }
    EXPECT_EQ(warnings,
        QStringList{"kvtool: unknown rule \"tcmd-unknown-propety\", did you mean \"tcmd-unknown-property\"?"});
    client.open(templatePath(), MistypedTemplate);
    EXPECT_EQ(client.diagnosticsOf(templatePath()).size(), 1);
    // The settings lie under the key "kvtool" here, while the initialization options are given
    // without it. The server must publish again by itself, as the buffer does not change.
    client.notify("workspace/didChangeConfiguration",
        QJsonObject{
            {"settings", QJsonObject{{"kvtool", QJsonObject{{"disable", QJsonArray{"tcmd-unknown-property"}}}}}}});
    EXPECT_TRUE(client.diagnosticsOf(templatePath()).isEmpty());
    client.notify("workspace/didChangeConfiguration", QJsonObject{{"settings", QJsonObject()}});
    // Empty settings drop the ones sent before and leave the initialization options in force.
    // Those named no known rule, so the finding is back.
    EXPECT_EQ(client.diagnosticsOf(templatePath()).size(), 1);

    // An empty configuration, as Eglot and Qt Creator send one at the start,
    // keeps what the initialization options set.
    LspClient started;
    started.initialize(dir.path(), QJsonObject{{"disable", QJsonArray{"tcmd-unknown-property"}}});
    // Both shapes of an empty value are sent before the document opens, so its first publication
    // already shows whether the options survived them.
    for (const QJsonValue& empty : {QJsonValue(QJsonObject()), QJsonValue(QString())})
        started.notify("workspace/didChangeConfiguration", QJsonObject{{"settings", empty}});
    started.open(templatePath(), MistypedTemplate);
    EXPECT_TRUE(started.diagnosticsOf(templatePath()).isEmpty());
}

// The nearest .kvtool and the suppressions in the buffer's text judge as on
// the command line; the client's settings win over the file.
TEST_F(LspProtocolTest, followsTheConfigurationAndTheSuppressions)
{
    // Only the buffer gets the two comments; the file on disk stays without them. The first
    // silences the finding although the second stands between it and the property. The second has
    // nothing to silence and is itself reported, hence the expected "suppression-unused:2".
    QByteArray suppressed = MistypedTemplate;
    suppressed.replace("        <property name=\"levl\">", "        <!-- kvtool: disable=tcmd-unknown-property -->\n"
                                                           "        <!-- kvtool: disable-file=tcmd-file-name-case -->\n"
                                                           "        <property name=\"levl\">");
    const QString unknownKey = QStringLiteral("kvtool: %1: unknown key 'rules/tcmd-unknown-propety', did you mean "
                                              "'rules/tcmd-unknown-property'?")
                                   .arg(configurationPath());
    // An empty configuration means that no .kvtool is written. Where the file has an unknown key,
    // the rules keep their defaults, so the typo is still an error, and the warning names the file
    // and the nearest key.
    const struct
    {
        const char* title;
        QByteArray configuration;
        QJsonObject settings;
        QByteArray buffer;
        QStringList diagnostics;
        QStringList warnings;
    } cases[] = {
        {"a rule switched off", "[rules]\ntcmd-unknown-property = off\n", {}, MistypedTemplate, {}, {}},
        {"a severity changed", "[rules]\ntcmd-unknown-property = warning\n", {}, MistypedTemplate,
            {"tcmd-unknown-property:2"}, {}},
        {"an excluded path", "[paths]\nexclude = templates\n", {}, MistypedTemplate, {}, {}},
        {"the settings over the file", "[rules]\ntcmd-unknown-property = off\n",
            {{"enable", QJsonArray{"tcmd-unknown-property"}}}, MistypedTemplate, {"tcmd-unknown-property:1"}, {}},
        {"suppressions in a buffer not saved", "", {}, suppressed, {"suppression-unused:2"}, {}},
        {"a configuration that cannot be read", "[rules]\ntcmd-unknown-propety = off\n", {}, MistypedTemplate,
            {"tcmd-unknown-property:1"}, {unknownKey}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        // The cases share one directory, so the file of the case before must go, and the new one
        // must be in place before the server starts.
        QFile::remove(configurationPath());
        if (!expected.configuration.isEmpty())
            writeFile(configurationPath(), expected.configuration);
        LspClient client;
        client.initialize(dir.path(), expected.settings);
        client.open(templatePath(), expected.buffer);
        // Cases without findings still wait for an empty publication, the excluded path among
        // them.
        EXPECT_EQ(codesAndSeverities(client.diagnosticsOf(templatePath())), expected.diagnostics);
        // Read again after a save, and judged before the answer: said once all the same.
        client.notify(
            "textDocument/didSave", QJsonObject{{"textDocument", QJsonObject{{"uri", fileUri(templatePath())}}}});
        client.request("textDocument/hover", at(templatePath(), 0, 0));
        // The answer to the hover marks the point by which a repeated warning would have been
        // read. A repeat would make two entries where the list has one.
        EXPECT_EQ(warningsIn(client.seen()), expected.warnings);
    }
}

// The new file says warning and not just on, so severity 2 proves that its content was read; a
// server that merely dropped the old file would publish severity 1.
TEST_F(LspProtocolTest, readsAChangedConfigurationAgain)
{
    writeFile(configurationPath(), "[rules]\ntcmd-unknown-property = off\n");
    LspClient client;
    client.initialize(dir.path());
    client.open(templatePath(), MistypedTemplate);
    EXPECT_TRUE(client.diagnosticsOf(templatePath()).isEmpty());
    writeFile(configurationPath(), "[rules]\ntcmd-unknown-property = warning\n");
    // Type 2 is a changed file. The client reports the change because it is the protocol's way to
    // tell a server of one; the open document gets no edit, yet must be published again.
    client.notify("workspace/didChangeWatchedFiles",
        QJsonObject{{"changes", QJsonArray{QJsonObject{{"uri", fileUri(configurationPath())}, {"type", 2}}}}});
    EXPECT_EQ(codesAndSeverities(client.diagnosticsOf(templatePath())), QStringList{"tcmd-unknown-property:2"});
}

// A client that watches files for the server is asked to, and a document
// closed has its diagnostics taken back.
TEST_F(LspProtocolTest, asksForWatchedFilesAndClearsAClosedDocument)
{
    LspClient client;
    // Written out because LspClient::initialize sends empty capabilities, and this test needs
    // dynamicRegistration. The initialized notification must then be sent by hand too.
    client.request("initialize",
        QJsonObject{{"rootUri", fileUri(dir.path())},
            {"capabilities", QJsonObject{{"workspace", QJsonObject{{"didChangeWatchedFiles",
                                                           QJsonObject{{"dynamicRegistration", true}}}}}}}});
    client.notify("initialized", QJsonObject());
    // This is a request from the server, found by its method. The client never answers it, and the
    // server must go on serving all the same, as the steps below show.
    const QJsonObject registration = client.waitFor(
        [](const QJsonObject& got) { return got.value("method") == "client/registerCapability"; });
    EXPECT_EQ(registration.value("params")["registrations"][0]["method"], "workspace/didChangeWatchedFiles");
    const QJsonArray watchers =
        registration.value("params")["registrations"][0]["registerOptions"]["watchers"].toArray();
    // The count is exact, so a watcher added to the server needs a change here.
    EXPECT_EQ(watchers.size(), 4);
    EXPECT_TRUE(watchers.contains(QJsonObject{{"globPattern", "**/.kvtool"}}));

    client.open(templatePath(), MistypedTemplate);
    EXPECT_EQ(client.diagnosticsOf(templatePath()).size(), 1);
    client.notify(
        "textDocument/didClose", QJsonObject{{"textDocument", QJsonObject{{"uri", fileUri(templatePath())}}}});
    // Closing must publish an empty list, or an editor would keep showing the old finding.
    EXPECT_TRUE(client.diagnosticsOf(templatePath()).isEmpty());
}

// From a map's entry to the start tag of its template, and the hover of its key.
TEST_F(LspProtocolTest, navigatesFromAMapEntry)
{
    // In the second line, 4 spaces and the 10 characters of <map key=" put Circle at 14 to 19, so
    // the character 16 used below lies inside the key.
    const QByteArray map = "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n"
                           "    <map key=\"Circle\" value=\"Circle.tcmd\"/>\n"
                           "</maps>\n";
    const QString mapPath = dir.filePath("templates/.map");
    writeFile(mapPath, map);
    LspClient client;
    client.initialize(dir.path());
    client.open(mapPath, map);
    // The template is the only one of a file named after it: the entry is not needed.
    EXPECT_EQ(codesOf(client.diagnosticsOf(mapPath)), QStringList{"map-unneeded-entry"});
    const QJsonObject definition{{"uri", fileUri(templatePath())}, {"range", range(1, 4, 1, 4)}};
    EXPECT_EQ(client.request("textDocument/definition", at(mapPath, 1, 16)).value("result"), definition);
    const QString hover =
        client.request("textDocument/hover", at(mapPath, 1, 16)).value("result")["contents"]["value"].toString();
    EXPECT_TRUE(hover.startsWith("**Circle**: template of")) << hover.toStdString();
    const QStringList keys = labelsOf(
        client.request("textDocument/completion", at(mapPath, 1, 16)).value("result").toArray());
    EXPECT_EQ(keys, QStringList{"Circle"});
}

// Each request on the sample files, and what it gives.
TEST_F(LspProtocolTest, answersEachRequest)
{
    LspClient client;
    client.initialize(dir.path());
    client.open(templatePath(), MistypedTemplate);
    client.open(actionsPath(), Actions);
    // The findings are dropped; the call waits until the server has judged the template, because
    // completion does not wait for that.
    client.diagnosticsOf(templatePath());

    const QStringList properties = labelsOf(
        client.request("textDocument/completion", at(templatePath(), 2, 24)).value("result").toArray());
    // The position is where the mistyped name starts in a property of the template itself. A
    // property of a parameter, such as prompt, must not be offered there.
    EXPECT_TRUE(properties.contains("level") && properties.contains("auto_repeat") && !properties.contains("prompt"));
    const QStringList types = labelsOf(
        client.request("textDocument/completion", at(templatePath(), 4, 43)).value("result").toArray());
    EXPECT_EQ(types.size(), 14);
    EXPECT_TRUE(types.contains("distance"));
    const QStringList commands = labelsOf(
        client.request("textDocument/completion", at(actionsPath(), 2, 16)).value("result").toArray());
    // Box is named by the script but has no template, so it is not offered: the completion lists
    // what can be issued, not what is in use.
    EXPECT_EQ(commands, QStringList{"Circle"});
    // A script may also name the commands that a configuration lists.
    writeFile(configurationPath(), "[actions]\ncommands = Measure\n");
    // Type 1 is a created file. The server started without a .kvtool, so it learns of this one
    // from the notification.
    client.notify("workspace/didChangeWatchedFiles",
        QJsonObject{{"changes", QJsonArray{QJsonObject{{"uri", fileUri(configurationPath())}, {"type", 1}}}}});
    // A hover judges what is pending first; completion does not wait.
    client.request("textDocument/hover", at(actionsPath(), 2, 16));
    EXPECT_EQ(labelsOf(client.request("textDocument/completion", at(actionsPath(), 2, 16)).value("result").toArray()),
        (QStringList{"Circle", "Measure"}));
    QFile::remove(configurationPath());

    const QString propertyHover =
        client.request("textDocument/hover", at(templatePath(), 5, 40)).value("result")["contents"]["value"].toString();
    EXPECT_TRUE(propertyHover.contains("Parameter property `prompt`, text")) << propertyHover.toStdString();
    const QString typeHover =
        client.request("textDocument/hover", at(templatePath(), 4, 40)).value("result")["contents"]["value"].toString();
    EXPECT_TRUE(typeHover.contains("Parameter type `point` (5)")) << typeHover.toStdString();
    const QString scriptHover =
        client.request("textDocument/hover", at(actionsPath(), 2, 18)).value("result")["contents"]["value"].toString();
    EXPECT_TRUE(scriptHover.contains(templatePath()) && scriptHover.contains("line 2")
                && scriptHover.contains("1. Centre (point): Pick the centre"))
        << scriptHover.toStdString();

    const QJsonObject definition{{"uri", fileUri(templatePath())}, {"range", range(1, 4, 1, 4)}};
    EXPECT_EQ(client.request("textDocument/definition", at(actionsPath(), 2, 18)).value("result"), definition);
    QJsonObject references = at(templatePath(), 1, 22);
    // Without the declaration the template's own start tag is left out, so the one location
    // expected is the script that issues the command.
    references.insert("context", QJsonObject{{"includeDeclaration", false}});
    const QJsonArray issuing{QJsonObject{{"uri", fileUri(actionsPath())}, {"range", range(2, 8, 2, 8)}}};
    EXPECT_EQ(client.request("textDocument/references", references).value("result"), issuing);

    const QJsonArray symbols = client
                                   .request("textDocument/documentSymbol",
                                       QJsonObject{{"textDocument", QJsonObject{{"uri", fileUri(actionsPath())}}}})
                                   .value("result")
                                   .toArray();
    // An assertion, as at() must not be called past the end. The second symbol is the action whose
    // command has no template; it is listed all the same.
    ASSERT_EQ(symbols.size(), 2);
    EXPECT_EQ(symbols.at(0)["name"], "ID_CIRCLE");
    EXPECT_EQ(symbols.at(1)["detail"], "Box");

    // The range is an empty one inside the mistyped name, 25 within 24 to 28, and the context
    // lists no diagnostics. The server must therefore find the fix from its own findings and not
    // from what the client passes back.
    const QJsonArray fixes = client
                                 .request("textDocument/codeAction",
                                     QJsonObject{{"textDocument", QJsonObject{{"uri", fileUri(templatePath())}}},
                                         {"range", range(2, 25, 2, 25)},
                                         {"context", QJsonObject{{"diagnostics", QJsonArray()}}}})
                                 .value("result")
                                 .toArray();
    ASSERT_EQ(fixes.size(), 1);
    EXPECT_EQ(fixes.at(0)["kind"], "quickfix");
    // The fix replaces the whole name, so its range equals that of the diagnostic, unlike the
    // insertion of one letter in the test of changes. Edits are keyed by the document's URI, which
    // must be encoded as fileUri does it.
    const QJsonArray renamed{QJsonObject{{"range", range(2, 24, 2, 28)}, {"newText", "level"}}};
    EXPECT_EQ(fixes.at(0)["edit"]["changes"][fileUri(templatePath())], renamed);
}

} // namespace
