#ifndef KVTOOL_LSP_FRAMING_H
#define KVTOOL_LSP_FRAMING_H

#include <QByteArray>
#include <QString>

// The base protocol of the language server: each message is a header of
// "Name: value" lines, each ended by "\r\n", then an empty line, then a body
// of exactly the header's Content-Length bytes, the JSON text in UTF-8.
namespace Velmora::Tarn::KvTool::Lsp {

// The longest header the reader waits for, and the longest body it keeps: a
// body beyond it is passed over as it comes, so that no message can make the
// server hold more.
inline constexpr int LongestHeader = 8 * 1024;
inline constexpr qint64 LongestBody = 64 * 1024 * 1024;

// Takes the bytes of the input as they come, in pieces of any size, and gives
// the messages framed in them, one at a time.
class MessageReader
{
public:
    struct Next
    {
        enum Kind {
            Waiting, // no whole message yet
            Message, // body holds one
            Broken   // error says what was wrong; the reader goes on after it
        };
        Kind kind = Waiting;
        QByteArray body;
        QString error;
    };

    void append(const QByteArray& bytes);
    // The next message, or why the bytes before it frame none. A broken
    // header is dropped, and the reader goes on at the next "Content-Length"
    // of the input.
    Next next();

private:
    Next broken(const QString& error, int skipTo);
    // After a broken header: drops what comes before the next "Content-Length";
    // false while none has come.
    bool resynchronize();

    QByteArray m_buffer;
    // The bytes of a body too long to keep that are still to come, to be passed over.
    qint64 m_passOver = 0;
    // The length of the body whose header was read, while the body is incomplete; -1 between messages.
    qint64 m_bodyLength = -1;
    // Whether the bytes are searched for the next header, after a broken one.
    bool m_resynchronizing = false;
};

// body with its header, as the server writes it.
QByteArray framed(const QByteArray& body);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
