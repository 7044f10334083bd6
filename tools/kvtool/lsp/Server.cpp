/*
 * Runs the server's side of the protocol: receive cuts the input into messages, handle passes them
 * on by kind, and replies leave through sendMessage. Changes to documents, settings or folders are
 * not judged at once but only set m_pending. judgePending then judges the whole workspace,
 * replaces m_judgement and publishes the diagnostics that differ from those last sent; requests
 * that need current results run it first. m_state goes from Uninitialized through Running to
 * ShutDown and decides what is accepted. m_workspace and m_rules are caches that filesChanged
 * drops.
 */
#include "lsp/Server.h"

#include "config/ConfigurationKeys.h"
#include "lsp/CodeActions.h"
#include "lsp/Completion.h"
#include "lsp/Diagnostics.h"
#include "lsp/Hover.h"
#include "lsp/Navigation.h"
#include "lsp/ReportedFindings.h"
#include "lsp/Symbols.h"
#include "reporting/Output.h"
#include "reporting/Version.h"

#include "action/ActionFileFormat.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <utility>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

// The protocol's TextDocumentSyncKind and MessageType.
constexpr int IncrementalSync = 2;
constexpr int WarningMessage = 2;
constexpr int LogMessage = 4;

// Indexing a QJsonValue that is no object gives an undefined value, so malformed params end as an
// empty string here.
QString uriIn(const QJsonValue& params)
{
    return params[QStringLiteral("textDocument")][QStringLiteral("uri")].toString();
}

// Each request provider named here has its entry in the table of handleRequest, so the two must be
// changed together. Positions are in UTF-16 units, which is how QString counts. A save is
// announced without its text, as filesChanged needs none.
QJsonObject capabilities()
{
    return {{QStringLiteral("positionEncoding"), QStringLiteral("utf-16")},
        {QStringLiteral("textDocumentSync"),
            QJsonObject{{QStringLiteral("openClose"), true}, {QStringLiteral("change"), IncrementalSync},
                {QStringLiteral("save"), QJsonObject{{QStringLiteral("includeText"), false}}}}},
        {QStringLiteral("completionProvider"),
            QJsonObject{{QStringLiteral("triggerCharacters"),
                QJsonArray{QStringLiteral("<"), QStringLiteral("\""), QStringLiteral(" ")}}}},
        {QStringLiteral("hoverProvider"), true}, {QStringLiteral("definitionProvider"), true},
        {QStringLiteral("referencesProvider"), true}, {QStringLiteral("documentSymbolProvider"), true},
        {QStringLiteral("codeActionProvider"),
            QJsonObject{{QStringLiteral("codeActionKinds"), QJsonArray{QStringLiteral("quickfix")}}}},
        {QStringLiteral("workspace"),
            QJsonObject{{QStringLiteral("workspaceFolders"),
                QJsonObject{{QStringLiteral("supported"), true}, {QStringLiteral("changeNotifications"), true}}}}}};
}

// The watchers of every file the server judges, for a client that watches files for it.
QJsonObject fileWatchers()
{
    QJsonArray watchers;
    for (const QString& pattern : {QStringLiteral("**/") + Kv::TemplateFormat::FilePattern,
             QStringLiteral("**/") + Kv::ActionFileFormat::FilePattern,
             QStringLiteral("**/") + Kv::MapFormat::MapFileName, QStringLiteral("**/") + ConfigurationFileName})
        watchers.append(QJsonObject{{QStringLiteral("globPattern"), pattern}});
    return {{QStringLiteral("registrations"),
        QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("kvtool-files")},
            {QStringLiteral("method"), QStringLiteral("workspace/didChangeWatchedFiles")},
            {QStringLiteral("registerOptions"), QJsonObject{{QStringLiteral("watchers"), watchers}}}}}}};
}

// Entries whose URI gives no path are left out, and a folder listed twice is kept once, at its
// first place.
QStringList foldersOf(const QJsonArray& folders)
{
    QStringList paths;
    for (const QJsonValue& folder : folders) {
        const QString path = pathOf(folder[QStringLiteral("uri")].toString());
        if (!path.isEmpty() && !paths.contains(path))
            paths.append(path);
    }
    return paths;
}

} // namespace

Server::Server(std::function<void(const QByteArray&)> send, int directoryBudget)
    : m_send(std::move(send))
    , m_directoryBudget(directoryBudget)
{
}

void Server::receive(const QByteArray& bytes)
{
    // The bytes may end in the middle of a message or hold several, so they are added to what is
    // left from before, and the loop runs until the reader waits for more. Broken input is logged
    // and the reading goes on; once exit has set m_ended, the rest is dropped.
    m_reader.append(bytes);
    for (MessageReader::Next next = m_reader.next(); next.kind != MessageReader::Next::Waiting && !m_ended;
         next = m_reader.next()) {
        if (next.kind == MessageReader::Next::Broken)
            logMessage(QStringLiteral("input that frames no message: ") + next.error);
        else
            handle(next.body);
    }
}

void Server::inputEnded()
{
    // m_shutDown is left as it is, so that an end of input without a shutdown can still be told
    // from one after it.
    m_ended = true;
}

void Server::sendMessage(const QJsonObject& message)
{
    // The other methods send through this one, so the framing is done in a single place.
    m_send(framed(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void Server::logMessage(const QString& text)
{
    sendMessage(notification(QStringLiteral("window/logMessage"),
        QJsonObject{{QStringLiteral("type"), LogMessage}, {QStringLiteral("message"), text}}));
}

void Server::showWarning(const QString& text)
{
    sendMessage(notification(
        QStringLiteral("window/showMessage"), QJsonObject{{QStringLiteral("type"), WarningMessage},
                                                  {QStringLiteral("message"), QStringLiteral("kvtool: ") + text}}));
}

void Server::handle(const QByteArray& body)
{
    const Message message = parseMessage(body);
    switch (message.kind) {
    case Message::Invalid:
        sendMessage(errorTo(message.id, message.errorCode, message.error));
        return;
    case Message::Request:
        handleRequest(message);
        return;
    case Message::Notification:
        handleNotification(message);
        return;
    case Message::Response:
        // The answers to the server's own requests say nothing it waits for.
        return;
    }
}

void Server::handleRequest(const Message& message)
{
    using Handler = Answer (Server::*)(const QJsonValue&);
    // The table is built at the first call and holds member pointers, so it serves any Server.
    // initialize and shutdown are not in it because they depend on the state and change it.
    static const QHash<QString, Handler> handlers{
        {QStringLiteral("textDocument/completion"), &Server::completion},
        {QStringLiteral("textDocument/hover"), &Server::hover},
        {QStringLiteral("textDocument/definition"), &Server::definition},
        {QStringLiteral("textDocument/references"), &Server::references},
        {QStringLiteral("textDocument/documentSymbol"), &Server::documentSymbol},
        {QStringLiteral("textDocument/codeAction"), &Server::codeAction},
    };
    Answer answer;
    // The order of the tests decides the error. A second initialize is refused as such in any
    // state, an unknown method before initialize gets ServerNotInitialized rather than
    // MethodNotFound, and a second shutdown finds the server already shut down.
    if (message.method == QLatin1String("initialize")) {
        answer = m_state == State::Uninitialized
                     ? initialize(message.params)
                     : Answer{QJsonValue(), ErrorCode::InvalidRequest, QStringLiteral("initialize came twice")};
    } else if (m_state == State::Uninitialized) {
        answer = {
            QJsonValue(), ErrorCode::ServerNotInitialized, QStringLiteral("the first request must be initialize")};
    } else if (m_state == State::ShutDown) {
        answer = {QJsonValue(), ErrorCode::InvalidRequest, QStringLiteral("the server is shut down")};
    } else if (message.method == QLatin1String("shutdown")) {
        m_state = State::ShutDown;
        m_shutDown = true;
        answer.result = QJsonValue::Null;
    } else if (const auto handler = handlers.constFind(message.method); handler != handlers.cend()) {
        answer = (this->**handler)(message.params);
    } else {
        answer = {QJsonValue(), ErrorCode::MethodNotFound, QStringLiteral("no method %1").arg(message.method)};
    }
    // Each branch above fills one answer, so a request gets exactly one reply, either an error or
    // a result.
    if (answer.error)
        sendMessage(errorTo(message.id, *answer.error, answer.message));
    else
        sendMessage(responseTo(message.id, answer.result));
}

void Server::handleNotification(const Message& message)
{
    using Handler = void (Server::*)(const QJsonValue&);
    static const QHash<QString, Handler> handlers{
        {QStringLiteral("textDocument/didOpen"), &Server::didOpen},
        {QStringLiteral("textDocument/didChange"), &Server::didChange},
        {QStringLiteral("textDocument/didClose"), &Server::didClose},
        {QStringLiteral("workspace/didChangeConfiguration"), &Server::didChangeConfiguration},
        {QStringLiteral("workspace/didChangeWorkspaceFolders"), &Server::didChangeWorkspaceFolders},
    };
    // exit is tested before the state, so it ends the server even before initialize or after
    // shutdown.
    if (message.method == QLatin1String("exit")) {
        m_ended = true;
        return;
    }
    // Before initialize and after shutdown, every other notification is dropped.
    if (m_state != State::Running)
        return;
    if (message.method == QLatin1String("initialized")) {
        initialized();
    } else if (message.method == QLatin1String("textDocument/didSave")
               || message.method == QLatin1String("workspace/didChangeWatchedFiles")) {
        // The params are not looked at: whichever file it was, the folders are walked and the
        // rules read anew. The stamps in Judge keep unchanged template files from being read
        // again.
        filesChanged();
    } else if (const auto handler = handlers.constFind(message.method); handler != handlers.cend()) {
        (this->**handler)(message.params);
    }
}

Server::Answer Server::initialize(const QJsonValue& params)
{
    // The state is still Uninitialized here, so a client may send initialize again after this
    // error.
    if (!params.isObject())
        return {QJsonValue(), ErrorCode::InvalidParams, QStringLiteral("initialize takes an object")};
    const QJsonValue folders = params[QStringLiteral("workspaceFolders")];
    m_folders = foldersOf(folders.toArray());
    // Without workspace folders the older rootUri is taken, and rootPath only if rootUri is no
    // string. A relative or empty path is dropped; the server then runs with no folder and judges
    // what the open documents and settings lead to.
    if (m_folders.isEmpty()) {
        const QString root = params[QStringLiteral("rootUri")].isString()
                                 ? pathOf(params[QStringLiteral("rootUri")].toString())
                                 : QDir::cleanPath(params[QStringLiteral("rootPath")].toString());
        if (!root.isEmpty() && QFileInfo(root).isAbsolute())
            m_folders.append(root);
    }
    // If any step of this chain is missing, the value is undefined and toBool gives false, so no
    // watchers are registered.
    m_watchesFiles = params[QStringLiteral("capabilities")][QStringLiteral("workspace")]
                           [QStringLiteral("didChangeWatchedFiles")][QStringLiteral("dynamicRegistration")]
                               .toBool();
    m_state = State::Running;
    QStringList problems;
    // Kept apart from m_settings, as later configurations build on these. Warnings may go out
    // before the reply to initialize, which the protocol allows for window/showMessage.
    m_initialSettings = Settings().updatedBy(params[QStringLiteral("initializationOptions")].toObject(), problems);
    for (const QString& problem : qAsConst(problems))
        showWarning(problem);
    // An empty object turns the initial settings into the current ones and marks the first judging
    // as pending.
    useSettings(QJsonObject());
    return {QJsonObject{{QStringLiteral("capabilities"), capabilities()},
                {QStringLiteral("serverInfo"), QJsonObject{{QStringLiteral("name"), QStringLiteral("kvtool")},
                                                   {QStringLiteral("version"), version()}}}},
        std::nullopt, QString()};
}

void Server::initialized()
{
    // The registration waits for the initialized notification, since the protocol lets a server
    // send such requests only after its reply to initialize. The ids run kvtool-1, kvtool-2 and so
    // on, and the client's answer is ignored in handle.
    if (m_watchesFiles) {
        sendMessage(request(QStringLiteral("kvtool-%1").arg(++m_requestNumber),
            QStringLiteral("client/registerCapability"), fileWatchers()));
    }
}

void Server::useSettings(const QJsonObject& json)
{
    QStringList problems;
    // Each configuration starts from the initial settings, not from the current ones, so a value
    // that an earlier configuration set does not linger when a later one leaves it out.
    m_settings = m_initialSettings.updatedBy(json, problems);
    for (const QString& problem : qAsConst(problems))
        showWarning(problem);
    // m_rules was built from the old settings, so marking a judging as pending would not be
    // enough; the cache has to go too.
    filesChanged();
}

void Server::changed()
{
    // Only a flag is set, so ten quick edits lead to one judging rather than ten.
    m_pending = true;
}

void Server::didOpen(const QJsonValue& params)
{
    const QJsonValue document = params[QStringLiteral("textDocument")];
    // A notification has no reply that could carry an error, so the trouble is logged instead. An
    // empty text is valid, only a missing one is not.
    if (!document[QStringLiteral("uri")].isString() || !document[QStringLiteral("text")].isString()) {
        logMessage(QStringLiteral("didOpen without a document's uri and text"));
        return;
    }
    const QString uri = document[QStringLiteral("uri")].toString();
    m_documents.open(uri, document[QStringLiteral("languageId")].toString(),
        document[QStringLiteral("version")].toInt(), document[QStringLiteral("text")].toString());
    // Forgets what was last sent, so that publish sends the diagnostics of the newly opened
    // document even if they equal the earlier ones.
    m_published.remove(uri);
    changed();
}

void Server::didChange(const QJsonValue& params)
{
    const QString uri = uriIn(params);
    const int version = params[QStringLiteral("textDocument")][QStringLiteral("version")].toInt();
    // When the change cannot be applied, nothing is marked as pending, as there is nothing new to
    // judge.
    if (!m_documents.change(uri, version, params[QStringLiteral("contentChanges")].toArray())) {
        logMessage(QStringLiteral("a change of %1 that the server cannot apply: the document is not open, or a "
                                  "change is none of the protocol's; its text stays as it was")
                       .arg(uri));
        return;
    }
    // Only a text has changed, so the walk of the folders and the rules stay cached, unlike in
    // filesChanged.
    changed();
}

void Server::didClose(const QJsonValue& params)
{
    const QString uri = uriIn(params);
    if (!m_documents.find(uri))
        return;
    m_documents.close(uri);
    m_published.remove(uri);
    // The empty list clears the marks in the editor. It must be sent here, because publish visits
    // open documents only.
    sendMessage(notification(QStringLiteral("textDocument/publishDiagnostics"),
        QJsonObject{{QStringLiteral("uri"), uri}, {QStringLiteral("diagnostics"), QJsonArray()}}));
    changed();
}

void Server::didChangeConfiguration(const QJsonValue& params)
{
    // Settings that are null or no object count as an empty object, which brings back the initial
    // settings.
    useSettings(params[QStringLiteral("settings")].toObject());
}

void Server::didChangeWorkspaceFolders(const QJsonValue& params)
{
    const QJsonValue event = params[QStringLiteral("event")];
    // The removed folders go first, so a folder named in both lists stays, moved to the end.
    for (const QString& removed : foldersOf(event[QStringLiteral("removed")].toArray()))
        m_folders.removeAll(removed);
    for (const QString& added : foldersOf(event[QStringLiteral("added")].toArray())) {
        if (!m_folders.contains(added))
            m_folders.append(added);
    }
    filesChanged();
}

void Server::filesChanged()
{
    // Both are made again at the next judging: the list of files in judgedFiles, the rules in
    // judgePending.
    m_workspace.reset();
    m_rules.reset();
    changed();
}

Server::Asked Server::askedDocument(const QJsonValue& params, bool withPosition) const
{
    Asked asked;
    const QString uri = uriIn(params);
    // A null document is the sign of failure for the callers, which then return asked.error. That
    // is why a missing position sets the document back to null below, though it was found.
    asked.document = m_documents.find(uri);
    if (!asked.document) {
        asked.error = {QJsonValue(), ErrorCode::InvalidParams, QStringLiteral("the document %1 is not open").arg(uri)};
        return asked;
    }
    // The offset keeps its default here, so callers that ask without a position must not use it.
    if (!withPosition)
        return asked;
    const std::optional<Position> position = positionFrom(params[QStringLiteral("position")]);
    if (!position) {
        asked.document = nullptr;
        asked.error = {QJsonValue(), ErrorCode::InvalidParams, QStringLiteral("a request without a position")};
        return asked;
    }
    asked.offset = asked.document->text.offsetAt(*position);
    return asked;
}

Server::Answer Server::answered(
    const QJsonValue& params, Asking asking, const std::function<QJsonValue(const Document&, int)>& answer)
{
    // The request is checked before any judging, so a bad one does not pay for it. The judging
    // replaces m_judgement, which the answer reads only when it is called afterwards.
    const Asked asked = askedDocument(params, asking != Asking::Document);
    if (!asked.document)
        return asked.error;
    if (asking == Asking::JudgedPosition && m_pending)
        judgePending();
    return {answer(*asked.document, asked.offset), std::nullopt, QString()};
}

Server::Answer Server::completion(const QJsonValue& params)
{
    // Asking::Position does not judge, so completion answers at once from the last judgement, even
    // when changes are pending.
    return answered(params, Asking::Position, [&](const Document& document, int offset) {
        // The commands that a script may name, as the judging takes them.
        Settings settings = m_settings;
        // After filesChanged there are no rules until the next judging; the commands are then only
        // those that the settings name.
        if (m_rules)
            settings.commands = commandsOf(*m_rules);
        return completionItems(document, offset, m_judgement, settings);
    });
}

Server::Answer Server::hover(const QJsonValue& params)
{
    return answered(params, Asking::JudgedPosition,
        [&](const Document& document, int offset) { return hoverAt(document, offset, m_judgement); });
}

Server::Answer Server::definition(const QJsonValue& params)
{
    return answered(params, Asking::JudgedPosition,
        [&](const Document& document, int offset) { return definitionAt(document, offset, m_judgement); });
}

Server::Answer Server::references(const QJsonValue& params)
{
    // A missing flag counts as false, so the declaration is listed only when the client asks for
    // it.
    const bool declaration = params[QStringLiteral("context")][QStringLiteral("includeDeclaration")].toBool();
    return answered(params, Asking::JudgedPosition,
        [&](const Document& document, int offset) { return referencesAt(document, offset, m_judgement, declaration); });
}

Server::Answer Server::documentSymbol(const QJsonValue& params)
{
    // The symbols come from the document's text alone, so neither an offset nor a judging is
    // needed.
    return answered(params, Asking::Document, [](const Document& document, int) { return documentSymbols(document); });
}

Server::Answer Server::codeAction(const QJsonValue& params)
{
    // This takes a range rather than a position, so it repeats the steps of answered by hand,
    // again checking the params before judging.
    const Asked asked = askedDocument(params, false);
    if (!asked.document)
        return asked.error;
    const std::optional<Range> range = rangeFrom(params[QStringLiteral("range")]);
    if (!range)
        return {QJsonValue(), ErrorCode::InvalidParams, QStringLiteral("codeAction without a range")};
    // The fixes are edits to the current text, so findings from before the last change would put
    // them in the wrong place.
    if (m_pending)
        judgePending();
    const Findings findings = m_judgement.findings.value(asked.document->path);
    return {codeActions(*asked.document, findings, *range), std::nullopt, QString()};
}

JudgedFiles Server::judgedFiles(const FileRules& rules)
{
    // The folders are walked only when the cache is empty, so the warning about a folder that is
    // too large comes once per walk and not at each judging.
    if (!m_workspace) {
        m_workspace = workspaceFiles(m_folders, m_directoryBudget);
        for (const QString& folder : qAsConst(m_workspace->partlyWalked)) {
            showWarning(
                QStringLiteral("the workspace folder %1 holds more than %2 directories: only the first are read")
                    .arg(folder)
                    .arg(m_directoryBudget));
        }
    }
    JudgedFiles files;
    // The order matters, as a later directory's map entries replace earlier ones: first the
    // workspace's directories, then the configured ones, then those of open documents.
    files.templateDirectories = m_workspace->templateDirectories;
    // As actions reads them: without the excluded files, and the settings' lists over the configurations'.
    files.actionFiles = rules.withoutExcluded(m_workspace->actionFiles);
    // The two lists are not merged: a single directory in the settings sets aside all the
    // configured ones. commandsOf does the same for commands.
    const QStringList templateDirectories = m_settings.templateDirectories.isEmpty()
                                                ? rules.configuredTemplateDirectories()
                                                : m_settings.templateDirectories;
    for (const QString& dir : templateDirectories)
        addTemplateDirectory(files, dir);
    // With the rule off, commands stays unset, and the actions are then checked without a list of
    // known commands.
    if (rules.isEnabled(RuleId::TqrbUnknownCommand))
        files.commands = commandsOf(rules);
    // The documents come last, since addOpenDocument adds only what the lists do not hold yet.
    for (const Document* document : m_documents.all())
        addOpenDocument(files, *document, rules);
    return files;
}

QStringList Server::commandsOf(const FileRules& rules) const
{
    return m_settings.commands.isEmpty() ? rules.configuredCommands() : m_settings.commands;
}

void Server::addTemplateDirectory(JudgedFiles& files, const QString& dir)
{
    // A directory already listed keeps its earlier place in the order, and one that does not exist
    // is passed over without a warning.
    const bool listed = std::any_of(files.templateDirectories.cbegin(), files.templateDirectories.cend(),
        [&](const auto& listedDir) { return listedDir.first == dir; });
    if (!listed && QFileInfo(dir).isDir())
        files.templateDirectories.append({dir, templateFilesOf(dir)});
}

void Server::addOpenDocument(JudgedFiles& files, const Document& document, const FileRules& rules)
{
    if (document.path.isEmpty())
        return;
    // An action file can be missing from the walk because it is excluded, so that is asked again
    // here; otherwise opening it would bring it back.
    if (document.kind == DocumentKind::Actions && !files.actionFiles.contains(document.path)
        && !rules.isExcluded(document.path))
        files.actionFiles.append(document.path);
    if (document.kind != DocumentKind::Template && document.kind != DocumentKind::Map)
        return;
    // The document's whole directory is added, even outside the workspace folders, since a
    // template is judged together with the files beside it.
    addTemplateDirectory(files, QFileInfo(document.path).path());
    // This must follow the adding above, or a file in a directory just added would be taken as
    // unlisted and judged alone as well.
    const bool listed = std::any_of(files.templateDirectories.cbegin(), files.templateDirectories.cend(),
        [&](const auto& dir) { return dir.second.contains(document.path); });
    // A template file not yet on disk is judged alone.
    if (document.kind == DocumentKind::Template && !listed)
        files.looseTemplateFiles.append(document.path);
}

void Server::judgePending()
{
    // The flag is cleared even when the server is not running, so a change still pending at
    // shutdown is dropped.
    m_pending = false;
    if (m_state != State::Running)
        return;
    // The rules must exist before judgedFiles, which asks them for excluded files, directories and
    // commands. They stay in use until filesChanged drops them.
    if (!m_rules)
        m_rules = FileRules(QString(), m_settings.rules, m_folders);
    m_judgement = m_judge.judge(judgedFiles(*m_rules), m_settings);
    // Only the findings are narrowed to the open documents; the templates, maps and actions of the
    // whole workspace stay for hover, navigation and completion. publish comes after this, as it
    // sends these findings.
    m_judgement.findings = reportedFindings(m_judgement.findings, m_documents.all(), *m_rules);
    warnOfConfiguration(*m_rules);
    publish();
}

void Server::warnOfConfiguration(const FileRules& rules)
{
    // The same error is shown once and not at every judging. An error that has gone is stored as
    // empty text, so if it comes back it is shown again.
    if (rules.error() == m_configurationError)
        return;
    m_configurationError = rules.error();
    if (!m_configurationError.isEmpty())
        showWarning(visible(m_configurationError));
}

void Server::publish()
{
    for (const Document* document : m_documents.all()) {
        if (document->kind == DocumentKind::Other || document->path.isEmpty())
            continue;
        // A document without findings gives an empty list here, which is sent too when it differs
        // from the last one and so removes marks that no longer hold.
        const QJsonObject params = publishedDiagnostics(*document, m_judgement.findings.value(document->path));
        // The whole params are compared with those last sent for this URI. didOpen and didClose
        // remove the entry, so a reopened document is always sent once.
        const auto last = m_published.constFind(document->uri);
        if (last != m_published.cend() && *last == params)
            continue;
        m_published.insert(document->uri, params);
        sendMessage(notification(QStringLiteral("textDocument/publishDiagnostics"), params));
    }
}

} // namespace Velmora::Tarn::KvTool::Lsp
