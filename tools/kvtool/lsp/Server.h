#ifndef KVTOOL_LSP_SERVER_H
#define KVTOOL_LSP_SERVER_H

#include "config/FileRules.h"
#include "lsp/Documents.h"
#include "lsp/Framing.h"
#include "lsp/JsonRpc.h"
#include "lsp/Judgement.h"
#include "lsp/Settings.h"
#include "lsp/WorkspaceFiles.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Velmora::Tarn::KvTool::Lsp {

// The language server as a whole, with no input or output of its own: it
// takes the client's bytes as they come and hands each message it sends,
// framed, to send. Judging waits for the loop around it: after a change
// hasPendingJudgement() holds, and the loop calls judgePending() once
// debounce() has passed without another change.
class Server
{
public:
    explicit Server(std::function<void(const QByteArray&)> send, int directoryBudget = MostWorkspaceDirectories);

    void receive(const QByteArray& bytes);
    // The client's input has ended.
    void inputEnded();

    bool hasPendingJudgement() const { return m_pending; }
    int debounce() const { return m_settings.debounceMilliseconds; }
    // Judges the workspace and publishes the diagnostics of every open
    // document whose diagnostics changed.
    void judgePending();

    // Whether the server is done, after exit or the end of its input, and the status to exit with.
    bool hasEnded() const { return m_ended; }
    int exitStatus() const { return m_shutDown ? 0 : 1; }

private:
    enum class State {
        Uninitialized,
        Running,
        ShutDown
    };

    // What a request's handler gives: its result, or the error to answer with.
    struct Answer
    {
        QJsonValue result;
        std::optional<ErrorCode> error;
        QString message;
    };

    void handle(const QByteArray& body);
    void handleRequest(const Message& message);
    void handleNotification(const Message& message);
    void sendMessage(const QJsonObject& message);
    void logMessage(const QString& text);
    void showWarning(const QString& text);

    Answer initialize(const QJsonValue& params);
    void initialized();
    void didOpen(const QJsonValue& params);
    void didChange(const QJsonValue& params);
    void didClose(const QJsonValue& params);
    void didChangeConfiguration(const QJsonValue& params);
    void didChangeWorkspaceFolders(const QJsonValue& params);
    // The workspace and the configurations are read again at the next judging.
    void filesChanged();
    Answer completion(const QJsonValue& params);
    Answer hover(const QJsonValue& params);
    Answer definition(const QJsonValue& params);
    Answer references(const QJsonValue& params);
    Answer documentSymbol(const QJsonValue& params);
    Answer codeAction(const QJsonValue& params);

    // The open document that params names, with the offset of its
    // position where asked; none, with the error, when there is none.
    struct Asked
    {
        const Document* document = nullptr;
        int offset = 0;
        Answer error;
    };
    Asked askedDocument(const QJsonValue& params, bool withPosition) const;
    // What a request asks of the document it names: the document alone, a
    // position in it, or a position after judging what is pending.
    enum class Asking {
        Document,
        Position,
        JudgedPosition
    };
    // answer(document, offset) for the document that params names, or the error when there is none.
    Answer answered(
        const QJsonValue& params, Asking asking, const std::function<QJsonValue(const Document&, int)>& answer);
    void changed();
    // The settings of the initialization options with the configuration json over them.
    void useSettings(const QJsonObject& json);
    JudgedFiles judgedFiles(const FileRules& rules);
    // The commands the host registers: the settings' over the configurations', as --command over the file's.
    QStringList commandsOf(const FileRules& rules) const;
    // Says once what makes a configuration unreadable, each time it is another reason.
    void warnOfConfiguration(const FileRules& rules);
    static void addTemplateDirectory(JudgedFiles& files, const QString& dir);
    // The files that an open document adds: itself (an action file unless
    // excluded), and a template or map file's directory.
    static void addOpenDocument(JudgedFiles& files, const Document& document, const FileRules& rules);
    void publish();

    std::function<void(const QByteArray&)> m_send;
    const int m_directoryBudget;
    MessageReader m_reader;
    State m_state = State::Uninitialized;
    bool m_shutDown = false;
    bool m_ended = false;
    bool m_watchesFiles = false;
    int m_requestNumber = 0;

    Documents m_documents;
    QStringList m_folders;
    // What the initialization options set. Each configuration of the client
    // is taken over them, whole: clients (Eglot, Qt Creator) send an empty
    // one at the start, which must not undo the options.
    Settings m_initialSettings;
    Settings m_settings;
    std::optional<WorkspaceFiles> m_workspace;
    // The settings' rules over the configurations of the files, read once for each judging after a change.
    std::optional<FileRules> m_rules;
    // Why a configuration could not be read when the client was last told; empty when each could.
    QString m_configurationError;
    Judge m_judge;
    Judgement m_judgement;
    bool m_pending = false;
    // What was published last for each open document, so that the same is not sent again.
    QHash<QString, QJsonObject> m_published;
};

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
