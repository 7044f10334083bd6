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
        EXPECT_EQ(lines.bytesAvailable(), source.bytesAvailable());
        pieces.append(lines.read(maxSize));
    }
    return pieces;
}

} // namespace

TEST(LineByLineDeviceTest, eachReadGivesALineAndTheFirstAtLeastFourBytes)
{
    EXPECT_EQ(reads("<a>\n<b/>\n\n</a>", 8192), (QByteArrayList{"<a>\n", "<b/>\n", "\n", "</a>"}));
    // Short first lines are joined until the stream reader can see a byte-order mark.
    EXPECT_EQ(reads("\n\n\n\n\n<a/>\n", 8192), (QByteArrayList{"\n\n\n\n", "\n", "<a/>\n"}));
    EXPECT_EQ(reads("<a", 8192), QByteArrayList{"<a"});
    EXPECT_EQ(reads("", 8192), QByteArrayList());
}

TEST(LineByLineDeviceTest, aLineLongerThanARequestComesInPieces)
{
    EXPECT_EQ(reads("abcdefghij\nk", 4), (QByteArrayList{"abc", "def", "ghi", "j\n", "k"}));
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
