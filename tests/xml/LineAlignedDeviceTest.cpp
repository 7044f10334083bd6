/*
 * Pins down where LineAlignedDevice cuts a byte source into reads. The helper reads() drains a
 * device laid over a QBuffer with one request size and returns the pieces, and most tests compare
 * that list with the one expected. The cuts depend on the request size, the first ">", whether a
 * line is valid UTF-8, the declared encoding and an optional end offset.
 */
#include "xml/LineAlignedDevice.h"
#include "support/QtPrinters.h"

#include <QBuffer>
#include <QByteArrayList>

#include <gtest/gtest.h>

using Velmora::Tarn::Kv::LineAlignedDevice;

namespace {

// What each read of maxSize bytes gave, until the end (or end, if given).
QByteArrayList reads(const QByteArray& content, qint64 maxSize, qint64 end = -1)
{
    // QBuffer wants a non-const array and keeps a pointer to it, so this copy must outlive source.
    QByteArray bytes = content;
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    LineAlignedDevice lines(source, end);
    QByteArrayList pieces;
    // The size limit ends the loop when reads come back empty without reaching the end: ten bytes
    // of content allow at most eleven pieces.
    while (!lines.atEnd() && pieces.size() <= content.size()) {
        // What source still holds before end is the lower bound; the device may report more, as
        // bytes it has already taken count too.
        const qint64 left = end < 0 ? source.bytesAvailable() : qMin(source.bytesAvailable(), end - source.pos());
        EXPECT_GE(lines.bytesAvailable(), left);
        pieces.append(lines.read(maxSize));
    }
    return pieces;
}

} // namespace

// The first read ends with the first ">": the end of the XML declaration,
// which the reader decodes again in the encoding it names, so that nothing
// after it is decoded twice.
TEST(LineAlignedDeviceTest, readsEndAtLineEndsAndTheFirstAtTheFirstTagEnd)
{
    // "<a>" has three bytes and the first piece expected has four, so the line end comes along;
    // "\n\n<a/>" below has six and stops right at its ">".
    EXPECT_EQ(reads("<a>\n<b/>\n\n</a>", 8192), (QByteArrayList{"<a>\n", "<b/>\n\n</a>"}));
    EXPECT_EQ(reads("\n\n<a/>\n\n", 8192), (QByteArrayList{"\n\n<a/>", "\n\n"}));
    EXPECT_EQ(
        reads("<?xml version=\"1.0\"?><a>\n</a>", 8192), (QByteArrayList{"<?xml version=\"1.0\"?>", "<a>\n</a>"}));
    EXPECT_EQ(reads("<a", 8192), QByteArrayList{"<a"});
    EXPECT_EQ(reads("", 8192), QByteArrayList());
    // Two lines of five bytes would make ten, more than the eight requested, so they come one a
    // read.
    EXPECT_EQ(reads("<a>\n<b/>\n<c/>\n", 8), (QByteArrayList{"<a>\n", "<b/>\n", "<c/>\n"}));
}

TEST(LineAlignedDeviceTest, aLineThatIsNoUtf8ComesAlone)
{
    const QByteArrayList expected{"<a>\n", "<b/>\n", "<c>\xff</c>\n", "<d/>\n</a>\n"};
    EXPECT_EQ(reads(expected.join(), 8192), expected);
    // In turn: a lead byte without its continuation, an overlong form, a surrogate, a code point
    // above U+10FFFF, and a sequence cut off by the line end.
    for (const QByteArray& faulty : {QByteArray("\xc3("), QByteArray("\xe0\x80\xaf"), QByteArray("\xed\xa0\x80"),
             QByteArray("\xf4\x90\x80\x80"), QByteArray("\xc3")}) {
        EXPECT_EQ(reads("<a>\n<b/>\n" + faulty + "\n<c/>\n", 8192),
            (QByteArrayList{"<a>\n", "<b/>\n", faulty + "\n", "<c/>\n"}))
            << faulty.toHex().toStdString();
    }
    // Valid sequences of two and four bytes do not isolate their line.
    EXPECT_EQ(reads("<a>\n<b>L\xc3\xa4nge \xf0\x9f\x93\x90</b>\n</a>\n", 8192),
        (QByteArrayList{"<a>\n", "<b>L\xc3\xa4nge \xf0\x9f\x93\x90</b>\n</a>\n"}));
}

TEST(LineAlignedDeviceTest, aDocumentInAnotherEncodingComesOneLineARead)
{
    EXPECT_EQ(reads("<?xml version=\"1.0\"\n  encoding=\"UTF-16\"?>\n<a>\n\n", 8192),
        (QByteArrayList{"<?xml version=\"1.0\"\n  encoding=\"UTF-16\"?>", "\n", "<a>\n", "\n"}));
    EXPECT_EQ(reads("<?xml version='1.0' encoding='ISO-8859-1'?>\n<a>\n</a>\n", 8192),
        (QByteArrayList{"<?xml version='1.0' encoding='ISO-8859-1'?>", "\n", "<a>\n", "</a>\n"}));
    EXPECT_EQ(reads("<?xml version='1.0' encoding='utf-8'?>\n<a>\n</a>\n", 8192),
        (QByteArrayList{"<?xml version='1.0' encoding='utf-8'?>", "\n<a>\n</a>\n"}));
    // The first read ends with the whole ">" of the width the document's start shows.
    const QByteArray utf16 = QByteArray("<\0a\0>\0\n\0<\0/\0a\0>\0\n\0", 18);
    // Later cuts go by the byte "\n", so its second byte opens the next piece: 6 + 1 + 10 + 1 = 18
    // bytes.
    EXPECT_EQ(reads(utf16, 8192),
        (QByteArrayList{QByteArray("<\0a\0>\0", 6), "\n", QByteArray("\0<\0/\0a\0>\0\n", 10), QByteArray("\0", 1)}));
    const QByteArray utf32 = QByteArray("\0\0\0<\0\0\0a\0\0\0>\0\0\0\n", 16);
    EXPECT_EQ(reads(utf32, 8192).constFirst(), utf32.left(12));
}

TEST(LineAlignedDeviceTest, aLineLongerThanARequestComesInPieces)
{
    EXPECT_EQ(reads("a>cdefghij\nk", 4), (QByteArrayList{"a>cd", "efgh", "ij\nk"}));
    // The rest of the long line, three bytes, and the next line of five just fill a request of
    // eight.
    EXPECT_EQ(reads("<a>\n<bcdefgh/>\n<c/>\n", 8), (QByteArrayList{"<a>\n", "<bcdefgh", "/>\n<c/>\n"}));
    EXPECT_EQ(reads("ab\n", 1), (QByteArrayList{"a", "b", "\n"}));
}

TEST(LineAlignedDeviceTest, nothingFromTheEndOnIsHandedOver)
{
    EXPECT_EQ(reads("<a>\n<b/>\n<c/>\n", 8192, 9), (QByteArrayList{"<a>\n", "<b/>\n"}));
    EXPECT_EQ(reads("<a>\n<b/>\n<c/>\n", 8192, 6), (QByteArrayList{"<a>\n", "<b"}));
    EXPECT_EQ(reads("<a>\n<b/>\n<c/>\n", 8192, 2), QByteArrayList{"<a"});
    // The declaration has 43 bytes, its line end makes 44 and "<a>\n" 48, so two bytes are left
    // before 50.
    EXPECT_EQ(reads("<?xml version='1.0' encoding='ISO-8859-1'?>\n<a>\n</a>\n", 8192, 50),
        (QByteArrayList{"<?xml version='1.0' encoding='ISO-8859-1'?>", "\n", "<a>\n", "</"}));
}

TEST(LineAlignedDeviceTest, isReadOnly)
{
    QByteArray bytes("x\n");
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    LineAlignedDevice lines(source);
    EXPECT_TRUE(lines.isSequential());
    EXPECT_EQ(lines.write("y"), -1);
}
