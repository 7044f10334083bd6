#ifndef KVTOOL_LSP_JSONRPC_H
#define KVTOOL_LSP_JSONRPC_H

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The messages of JSON-RPC 2.0 as the language server protocol uses them.
namespace Velmora::Tarn::KvTool::Lsp {

// The error codes that the server answers with.
enum class ErrorCode {
    ParseError = -32700,
    InvalidRequest = -32600,
    MethodNotFound = -32601,
    InvalidParams = -32602,
    ServerNotInitialized = -32002
};

// One message as read: a request (method and id), a notification (method,
// no id), a response to the server's own request (id, no method), or none of
// them.
struct Message
{
    enum Kind {
        Invalid,
        Request,
        Notification,
        Response
    };
    Kind kind = Invalid;
    QJsonValue id;
    QString method;
    QJsonValue params;
    // For Invalid: what is wrong, and the code to answer with.
    QString error;
    ErrorCode errorCode = ErrorCode::InvalidRequest;
};

Message parseMessage(const QByteArray& body);

QJsonObject responseTo(const QJsonValue& id, const QJsonValue& result);
QJsonObject errorTo(const QJsonValue& id, ErrorCode code, const QString& message);
QJsonObject notification(const QString& method, const QJsonValue& params);
QJsonObject request(const QJsonValue& id, const QString& method, const QJsonValue& params);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
