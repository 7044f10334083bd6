// kvtool lsp on a stream of protocol messages, in pieces of the sizes the
// input's first byte gives, judging after every piece as the server's loop
// does after its debounce: nothing crashes or hangs, and everything the
// server sends is one framed JSON object.
#include "FuzzSupport.h"

#include "lsp/Server.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Velmora::Tarn::KvTool::Lsp::Server;

// Few directories, so that a workspace folder such as "/" is walked quickly.
constexpr int DirectoryBudget = 20;

void requireFramedObject(const QByteArray& message)
{
    const int headerEnd = message.indexOf("\r\n\r\n");
    Fuzz::require(message.startsWith("Content-Length: ") && headerEnd > 0, "a message begins with its length");
    bool ok = false;
    const int length = message.mid(16, headerEnd - 16).toInt(&ok);
    Fuzz::require(ok && length == message.size() - headerEnd - 4, "the length is the body's");
    QJsonParseError error;
    const QJsonDocument body = QJsonDocument::fromJson(message.mid(headerEnd + 4), &error);
    Fuzz::require(error.error == QJsonParseError::NoError && body.isObject(), "the body is a JSON object");
    Fuzz::require(body.object().value(QStringLiteral("jsonrpc")) == QStringLiteral("2.0"), "the body is JSON-RPC 2.0");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int piece = 1 + data[0] * 16;
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, static_cast<int>(size - 1));
    Server server(&requireFramedObject, DirectoryBudget);
    for (int at = 0; at < input.size() && !server.hasEnded(); at += piece) {
        server.receive(input.mid(at, piece));
        if (server.hasPendingJudgement())
            server.judgePending();
    }
    server.inputEnded();
    Fuzz::require(server.hasEnded(), "the end of the input ends the server");
    return 0;
}
