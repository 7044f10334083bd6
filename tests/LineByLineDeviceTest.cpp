/*
 * Checks a sequential, read-only device that hands out its source line by line. A helper drains it
 * over a buffer and lists the pieces. Only the first read may span several lines, as it runs on to
 * the end of the line with the first ">", and a line longer than the request is split.
 */
#include "LineByLineDevice.h"
#include "QtPrinters.h"

#include <QBuffer>
#include <QByteArrayList>

#include <gtest/gtest.h>

using Velmora::Tarn::Kv::LineByLineDevice;

namespace {

// What each read of maxSize bytes gave, until the end.
QByteArrayList reads(const QByteArray& content, qint64 maxSize)
{
    QByteArray bytes = content;
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    LineByLineDevice lines(source);
    QByteArrayList pieces;
    while (!lines.atEnd() && pieces.size() <= content.size()) {
        // Nothing is held back between reads: what the device has left is exactly what the source
        // has left.
        EXPECT_EQ(lines.bytesAvailable(), source.bytesAvailable());
        pieces.append(lines.read(maxSize));
    }
    return pieces;
}

} // namespace

TEST(LineByLineDeviceTest, eachReadGivesALineAndTheFirstTheLinesUpToTheFirstTagEnd)
{
    EXPECT_EQ(reads("<a>\n<b/>\n\n</a>", 8192), (QByteArrayList{"<a>\n", "<b/>\n", "\n", "</a>"}));
    EXPECT_EQ(reads("<?xml version=\"1.0\"\n  encoding=\"UTF-16\"?>\n<a>\n\n", 8192),
              (QByteArrayList{"<?xml version=\"1.0\"\n  encoding=\"UTF-16\"?>\n", "<a>\n", "\n"}));
    EXPECT_EQ(reads("\n\n<a/>\n\n", 8192), (QByteArrayList{"\n\n<a/>\n", "\n"}));
    EXPECT_EQ(reads("<a", 8192), QByteArrayList{"<a"});
    EXPECT_EQ(reads("", 8192), QByteArrayList());
}

TEST(LineByLineDeviceTest, aLineLongerThanARequestComesInPieces)
{
    // Each piece has at most 3 of the 4 bytes asked for, yet a request of 1 below still yields its
    // byte.
    EXPECT_EQ(reads("a>cdefghij\nk", 4), (QByteArrayList{"a>c", "def", "ghi", "j\n", "k"}));
    EXPECT_EQ(reads("ab\n", 1), (QByteArrayList{"a", "b", "\n"}));
}

TEST(LineByLineDeviceTest, isReadOnly)
{
    QByteArray bytes("x\n");
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    LineByLineDevice lines(source);
    EXPECT_TRUE(lines.isSequential());
    EXPECT_EQ(lines.write("y"), -1);
}
