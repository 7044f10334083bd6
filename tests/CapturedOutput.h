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

// The messages that call sent to Qt's message output, in order; those of
// another kind than debug are marked "(not debug) ".
inline QStringList loggedBy(const std::function<void()>& call)
{
    static QStringList* messages = nullptr;
    QStringList captured;
    messages = &captured;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            messages->append(type == QtDebugMsg ? message : QStringLiteral("(not debug) ") + message);
        });
    call();
    qInstallMessageHandler(previous);
    messages = nullptr;
    return captured;
}

#endif
