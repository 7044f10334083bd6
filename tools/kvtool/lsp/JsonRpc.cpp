/*
 * Reads the JSON-RPC envelope of a message body and builds the envelopes of those to be sent.
 * parseMessage() tests the body step by step and tells request, notification and response apart by
 * which of `method` and `id` are present; a failed test gives a message that carries an error text
 * and code instead. The builders return plain JSON objects and do not check what they are given.
 */
#include "lsp/JsonRpc.h"

#include <QJsonDocument>
#include <QJsonParseError>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVTOOL_LEAKS_CHECKED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KVTOOL_LEAKS_CHECKED
#endif
#ifdef KVTOOL_LEAKS_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

const QString Version = QStringLiteral("2.0");

// Null is not an id here, so callers that accept it must say so themselves.
bool isId(const QJsonValue& id)
{
    return id.isString() || id.isDouble();
}

Message invalid(const QString& error, ErrorCode code, const QJsonValue& id = QJsonValue::Null)
{
    Message message;
    // An id of a wrong type is replaced by null, so that an error reply built from this message
    // never sends back an object, an array or a boolean as its id.
    message.id = isId(id) ? id : QJsonValue(QJsonValue::Null);
    message.error = error;
    message.errorCode = code;
    return message;
}

QJsonDocument parsed(const QByteArray& body, QJsonParseError& error)
{
#ifdef KVTOOL_LEAKS_CHECKED
    // Qt 5's parser loses the earlier value of a key that an object gives
    // twice, when it is an object or an array: Qt's loss, not told as ours.
    const __lsan::ScopedDisabler qtsOwnLoss;
#endif
    return QJsonDocument::fromJson(body, &error);
}

} // namespace

Message parseMessage(const QByteArray& body)
{
    QJsonParseError parseError;
    const QJsonDocument document = parsed(body, parseError);
    if (parseError.error != QJsonParseError::NoError)
        return invalid(QStringLiteral("not JSON: ") + parseError.errorString(), ErrorCode::ParseError);
    if (!document.isObject())
        return invalid(QStringLiteral("a message must be a JSON object"), ErrorCode::InvalidRequest);
    const QJsonObject object = document.object();
    const QJsonValue id = object.value(QStringLiteral("id"));
    // A missing field is undefined and so differs from the version as well. From here on the id is
    // known and goes along with the error, which lets the client match it to its request.
    if (object.value(QStringLiteral("jsonrpc")) != Version)
        return invalid(QStringLiteral("a message must say \"jsonrpc\": \"2.0\""), ErrorCode::InvalidRequest, id);
    const QJsonValue method = object.value(QStringLiteral("method"));
    Message message;
    message.id = id;
    message.params = object.value(QStringLiteral("params"));
    if (method.isUndefined()) {
        // A null id is let through: JSON-RPC uses it in an error response to a request whose id
        // could not be read. An absent one is undefined, not null, and is refused.
        if (!isId(id) && !id.isNull())
            return invalid(QStringLiteral("a response must have an id"), ErrorCode::InvalidRequest);
        message.kind = Message::Response;
        return message;
    }
    if (!method.isString())
        return invalid(QStringLiteral("\"method\" must be a string"), ErrorCode::InvalidRequest, id);
    // With a method, an explicit null id is refused too. It must not pass for a notification,
    // which has no `id` at all.
    if (!id.isUndefined() && !isId(id))
        return invalid(QStringLiteral("\"id\" must be a number or a string"), ErrorCode::InvalidRequest);
    // Clients send null for no params, as for shutdown.
    const bool structured = message.params.isObject() || message.params.isArray() || message.params.isUndefined()
                            || message.params.isNull();
    if (!structured)
        return invalid(QStringLiteral("\"params\" must be an object or an array"), ErrorCode::InvalidRequest, id);
    // A notification gets no reply, so this choice decides whether the sender is waiting for an
    // answer.
    message.kind = id.isUndefined() ? Message::Notification : Message::Request;
    message.method = method.toString();
    return message;
}

QJsonObject responseTo(const QJsonValue& id, const QJsonValue& result)
{
    return {{QStringLiteral("jsonrpc"), Version}, {QStringLiteral("id"), id}, {QStringLiteral("result"), result}};
}

QJsonObject errorTo(const QJsonValue& id, ErrorCode code, const QString& message)
{
    // The code is sent as its number, which is why the values of ErrorCode are part of the
    // protocol.
    return {{QStringLiteral("jsonrpc"), Version}, {QStringLiteral("id"), id},
        {QStringLiteral("error"),
            QJsonObject{{QStringLiteral("code"), static_cast<int>(code)}, {QStringLiteral("message"), message}}}};
}

QJsonObject notification(const QString& method, const QJsonValue& params)
{
    return {
        {QStringLiteral("jsonrpc"), Version}, {QStringLiteral("method"), method}, {QStringLiteral("params"), params}};
}

QJsonObject request(const QJsonValue& id, const QString& method, const QJsonValue& params)
{
    // A request differs from a notification only by its id, so it is built as one and the id is
    // added.
    QJsonObject message = notification(method, params);
    message.insert(QStringLiteral("id"), id);
    return message;
}

} // namespace Velmora::Tarn::KvTool::Lsp
