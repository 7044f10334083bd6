#ifndef KVTOOL_CAPTUREDLIBRARYOUTPUT_H
#define KVTOOL_CAPTUREDLIBRARYOUTPUT_H

#include <QByteArray>
#include <QHash>
#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <mutex>

namespace Velmora::Tarn::KvTool {

// While it lives, the library says nothing of its own: the tool reports in
// its own form, and its standard output stays clean for whoever reads it.
// The library's messages, those of its "tarnkv.*" logging categories, are
// kept instead of shown; the categories stay on meanwhile, whatever
// QT_LOGGING_RULES says, since the tool's reports quote them. Messages of
// other categories, such as Qt's warnings, pass on. What the library prints
// on the standard output goes nowhere, or is kept. One at a time, made on
// the main thread; the library may speak on any thread while it lives, and
// each thread finds its own messages.
class CapturedLibraryOutput
{
public:
    enum Printing {
        DropPrinted,
        KeepPrinted
    };

    explicit CapturedLibraryOutput(Printing printing = DropPrinted);
    ~CapturedLibraryOutput();

    CapturedLibraryOutput(const CapturedLibraryOutput&) = delete;
    CapturedLibraryOutput& operator=(const CapturedLibraryOutput&) = delete;

    // The library's messages sent so far on the calling thread, in order.
    QStringList messages() const;
    // With KeepPrinted, what the library printed so far.
    QByteArray printed() const;

private:
    static void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void keepLibraryCategoriesOn(QLoggingCategory* category);
    static bool isLibraryCategory(const char* name);

    static CapturedLibraryOutput* s_current;
    int m_savedStdout = -1;
    std::FILE* m_kept = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
    QLoggingCategory::CategoryFilter m_previousFilter = nullptr;
    mutable std::mutex m_mutex;
    // By the thread that sent them, so that each caller finds its own.
    QHash<Qt::HANDLE, QStringList> m_messages;
};

} // namespace Velmora::Tarn::KvTool

#endif
