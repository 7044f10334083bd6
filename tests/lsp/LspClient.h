#ifndef TARNKV_TESTS_LSPCLIENT_H
#define TARNKV_TESTS_LSPCLIENT_H

#include "support/QtPrinters.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

inline void PrintTo(const QJsonObject& object, std::ostream* os)
{
    *os << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

inline QString fileUri(const QString& path)
{
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

// A client of "kvtool lsp": the server runs as a child, each message is
// framed here as the protocol frames it and read back the same way, and
// every wait has a deadline, past which the test fails and the child is
// killed.
class LspClient
{
public:
    static constexpr int Deadline = 20000;

    LspClient()
    {
        m_server.setProgram(QStringLiteral(KVTOOL_PATH));
        m_server.setArguments({QStringLiteral("lsp")});
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start();
        EXPECT_TRUE(m_server.waitForStarted(Deadline));
    }

    ~LspClient()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(Deadline);
        }
    }

    LspClient(const LspClient&) = delete;
    LspClient& operator=(const LspClient&) = delete;

    void sendBytes(const QByteArray& bytes)
    {
        m_server.write(bytes);
        m_server.waitForBytesWritten(Deadline);
    }

    void send(const QJsonObject& message)
    {
        const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
        sendBytes("Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    void notify(const QString& method, const QJsonObject& params)
    {
        send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
    }

    // Sends a request and gives its answer: the whole response.
    QJsonObject request(const QString& method, const QJsonValue& params = QJsonObject())
    {
        const int id = ++m_lastId;
        QJsonObject message{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}};
        if (!params.isUndefined())
            message.insert("params", params);
        send(message);
        return waitFor([&](const QJsonObject& got) { return got.value("id") == id && !got.contains("method"); });
    }

    // initialize for the workspace folder with these options, and initialized.
    QJsonObject initialize(const QString& folder, const QJsonObject& options = QJsonObject())
    {
        const QJsonObject answer = request(
            "initialize", QJsonObject{{"processId", QJsonValue::Null}, {"rootUri", fileUri(folder)},
                              {"capabilities", QJsonObject()}, {"initializationOptions", options}});
        notify("initialized", QJsonObject());
        return answer;
    }

    void open(const QString& path, const QByteArray& text, int version = 1)
    {
        notify("textDocument/didOpen",
            QJsonObject{{"textDocument", QJsonObject{{"uri", fileUri(path)}, {"languageId", "xml"},
                                             {"version", version}, {"text", QString::fromUtf8(text)}}}});
    }

    // The next diagnostics published for path.
    QJsonArray diagnosticsOf(const QString& path)
    {
        const QJsonObject published = waitFor([&](const QJsonObject& got) {
            return got.value("method") == "textDocument/publishDiagnostics"
                   && got.value("params")["uri"] == fileUri(path);
        });
        return published.value("params")["diagnostics"].toArray();
    }

    // The first message from now on that is wanted, those before it kept
    // in seen(); an empty object when none comes before the deadline.
    QJsonObject waitFor(const std::function<bool(const QJsonObject&)>& wanted)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            while (const std::optional<QJsonObject> message = nextMessage()) {
                m_seen.append(*message);
                if (wanted(*message))
                    return *message;
            }
            const int left = Deadline - static_cast<int>(waited.elapsed());
            if (left <= 0 || m_server.state() == QProcess::NotRunning) {
                ADD_FAILURE() << "no such message from the server in time";
                return {};
            }
            m_server.waitForReadyRead(std::min(left, 200));
        }
    }

    // Every message read so far.
    const QList<QJsonObject>& seen() const { return m_seen; }

    // Waits for the server to end by itself; its exit code, -1 when it does not end in time.
    int exitCode()
    {
        m_server.closeWriteChannel();
        if (!m_server.waitForFinished(Deadline) || m_server.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_server.exitCode();
    }

    QByteArray standardError() { return m_server.readAllStandardError(); }

private:
    std::optional<QJsonObject> nextMessage()
    {
        m_input += m_server.readAllStandardOutput();
        const int headerEnd = m_input.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return std::nullopt;
        const QByteArray header = m_input.left(headerEnd);
        EXPECT_TRUE(header.startsWith("Content-Length: ")) << header.constData();
        const int length = header.mid(16).toInt();
        if (m_input.size() < headerEnd + 4 + length)
            return std::nullopt;
        const QByteArray body = m_input.mid(headerEnd + 4, length);
        m_input.remove(0, headerEnd + 4 + length);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << body.constData();
        return document.object();
    }

    QProcess m_server;
    QByteArray m_input;
    QList<QJsonObject> m_seen;
    int m_lastId = 0;
};

#endif
