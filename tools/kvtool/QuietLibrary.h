#ifndef KVTOOL_QUIETLIBRARY_H
#define KVTOOL_QUIETLIBRARY_H

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

namespace Velmora::Tarn::KvTool {

// While it lives, what the library prints to the standard output goes
// nowhere, and its debug messages are kept instead of shown: the tool reports
// in its own form, and its standard output stays clean for whoever reads it.
// Qt's warnings still reach the standard error. One at a time.
class QuietLibrary
{
public:
    enum Printing {
        DropPrinted,
        KeepPrinted
    };

    explicit QuietLibrary(Printing printing = DropPrinted);
    ~QuietLibrary();

    QuietLibrary(const QuietLibrary&) = delete;
    QuietLibrary& operator=(const QuietLibrary&) = delete;

    // The debug messages sent so far, in order.
    QStringList messages() const;
    // With KeepPrinted, what the library printed so far.
    QByteArray printed() const;

private:
    static void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static QuietLibrary* s_current;
    int m_savedStdout = -1;
    std::FILE* m_kept = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
    QStringList m_messages;
};

} // namespace Velmora::Tarn::KvTool

#endif
