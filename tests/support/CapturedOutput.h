#ifndef TARNKV_TESTS_CAPTUREDOUTPUT_H
#define TARNKV_TESTS_CAPTUREDOUTPUT_H

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <unistd.h>

// What the code under test reports while one call runs. Keep assertions out
// of the call: their own output would be captured with it.

// The bytes that call printed on the standard output. They go to a file, not
// a pipe, so that no amount of output can block the call.
inline QByteArray printedBy(const std::function<void()>& call)
{
    QTemporaryFile sink;
    if (!sink.open()) {
        ADD_FAILURE() << "no file to capture the standard output";
        return QByteArray();
    }
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(sink.handle(), STDOUT_FILENO);
    call();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);

    QFile captured(sink.fileName());
    return captured.open(QIODevice::ReadOnly) ? captured.readAll() : QByteArray("<unreadable capture>");
}

// One message sent to Qt's message output.
struct LoggedMessage
{
    QtMsgType type;
    QString category;
    QString text;
};

// The messages that call sent to Qt's message output, in order.
inline QList<LoggedMessage> messagesLoggedBy(const std::function<void()>& call)
{
    static QList<LoggedMessage>* messages = nullptr;
    QList<LoggedMessage> captured;
    messages = &captured;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            messages->append({type, QString::fromLatin1(context.category), message});
        });
    call();
    qInstallMessageHandler(previous);
    messages = nullptr;
    return captured;
}

// The texts of the messages that call sent, in order; those of another kind
// than debug are marked "(not debug) ".
inline QStringList loggedBy(const std::function<void()>& call)
{
    QStringList texts;
    for (const LoggedMessage& message : messagesLoggedBy(call))
        texts.append(message.type == QtDebugMsg ? message.text : QStringLiteral("(not debug) ") + message.text);
    return texts;
}

#endif
