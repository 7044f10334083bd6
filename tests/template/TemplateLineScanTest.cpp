#include "support/ChildProcess.h"
#include "support/QtPrinters.h"

#include "template/TemplateLineScan.h"

#include <QBuffer>
#include <QIODevice>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace Velmora::Tarn::Kv;

namespace {

// A file of any size that is never stored: head, then filler bytes, then
// tail, made as they are read.
class MadeUpFile : public QIODevice
{
public:
    MadeUpFile(const QByteArray& head, char filler, qint64 fillerSize, const QByteArray& tail)
        : m_head(head)
        , m_filler(filler)
        , m_fillerEnd(head.size() + fillerSize)
        , m_tail(tail)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 done = 0;
        while (done < maxSize && m_at < m_fillerEnd + m_tail.size()) {
            qint64 length = 0;
            if (m_at < m_head.size()) {
                length = std::min(maxSize - done, m_head.size() - m_at);
                std::memcpy(data + done, m_head.constData() + m_at, std::size_t(length));
            } else if (m_at < m_fillerEnd) {
                length = std::min(maxSize - done, m_fillerEnd - m_at);
                std::memset(data + done, m_filler, std::size_t(length));
            } else {
                length = std::min(maxSize - done, m_tail.size() - (m_at - m_fillerEnd));
                std::memcpy(data + done, m_tail.constData() + (m_at - m_fillerEnd), std::size_t(length));
            }
            done += length;
            m_at += length;
        }
        return done;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray m_head;
    const char m_filler;
    const qint64 m_fillerEnd;
    const QByteArray m_tail;
    qint64 m_at = 0;
};

} // namespace

// A long line costs the scan its length in time, and no more memory than a
// few blocks of reading unless it holds a long name: a scan that kept the line
// and searched it again for each block took minutes here.
TEST(TemplateLineScanTest, aLongLineIsScannedOnceAndNotKept)
{
    const qint64 gibibyte = qint64(1) << 30;
    const QByteArray after = "\n<template name=\"After\"/>\n";
    const struct
    {
        const char* what;
        QByteArray head;
        char filler;
        QByteArray tail;
        QStringList names;
    } cases[] = {
        {"no template line", "", 'x', after, {"After"}},
        {"blanks after the start of a template tag", "  <template ", ' ', after, {"After"}},
        {"text before the name", "<template ", 'a', "\"Far\"/>" + after, {"Far", "After"}},
        {"attributes after the name", "<template name=\"Near\" ", 'a', "/>" + after, {"Near", "After"}},
        {"CR-only line ends", "\r<template name=\"Before\"/>\r", 'x', "\r<template name=\"After\"/>",
            {"Before", "After"}},
    };
    expectPassInChild(
        [&] {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.what);
                MadeUpFile file(c.head, c.filler, gibibyte, c.tail);
                QByteArray buffer;
                const LineScan scan = scanTemplateLines(file, buffer);
                EXPECT_EQ(scan.names, c.names);
                EXPECT_EQ(scan.stopReason, nullptr);
                EXPECT_LT(buffer.size(), 1 << 20);
            }
        },
        60);
}

// Every part of a line may lie across the end of a block of reading.
TEST(TemplateLineScanTest, aLineReadsAlikeWhereverABlockEnds)
{
    const struct
    {
        QByteArray line;
        QStringList names;
        const char* stopReason;
    } cases[] = {
        {"  <template name=\"Across\"/>", {"Across", "Next"}, nullptr},
        {"<template name=\"\"/>", {}, "template name is empty"},
        {"<template name=\"Open/>", {}, "template name is not defined"},
        {"<template          ", {"Next"}, nullptr},
        {"<templates>", {"Next"}, nullptr},
    };
    const qint64 block = 1 << 16;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        for (qint64 offset = block - qint64(c.line.size()) - 1; offset <= block + 1; ++offset) {
            SCOPED_TRACE(offset);
            for (const QByteArray& lineEnd : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
                // The filler's own line ends where the line begins, at offset.
                const QByteArray rest = lineEnd + c.line + lineEnd + "<template name=\"Next\"/>";
                // Read as a stream, and as a device that is no stream.
                MadeUpFile stream("", 'x', offset - lineEnd.size(), rest);
                QBuffer stored;
                stored.setData(QByteArray(int(offset - lineEnd.size()), 'x') + rest);
                ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
                for (QIODevice* file : {static_cast<QIODevice*>(&stream), static_cast<QIODevice*>(&stored)}) {
                    QByteArray buffer;
                    const LineScan scan = scanTemplateLines(*file, buffer);
                    EXPECT_EQ(scan.names, c.names);
                    EXPECT_STREQ(scan.stopReason, c.stopReason);
                    EXPECT_EQ(scan.stopLine, c.stopReason ? 2 : 0);
                }
            }
        }
    }
}

// The search counts no lines; a stop is on the line that every line end
// before it makes, LF, CR LF and a CR alone each one, wherever the blocks of
// reading, or of reading again, cut a CR LF.
TEST(TemplateLineScanTest, aStopIsOnTheLineThatStopsTheScan)
{
    const QByteArray before = "<templates>\n<template name=\"A\"/>\r\n<!-- -->\r";
    const QByteArray stopping = "\r\n  <template name='B'/>\n<template name=\"C\"/>\n";
    for (int length = (1 << 16) - 40; length <= (1 << 16) + 20; ++length) {
        SCOPED_TRACE(length);
        MadeUpFile stream(before, 'x', length, stopping);
        QBuffer stored;
        stored.setData(before + QByteArray(length, 'x') + stopping);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        for (QIODevice* file : {static_cast<QIODevice*>(&stream), static_cast<QIODevice*>(&stored)}) {
            QByteArray buffer;
            const LineScan scan = scanTemplateLines(*file, buffer);
            EXPECT_EQ(scan.names, QStringList{"A"});
            EXPECT_STREQ(scan.stopReason, "template name is not defined");
            EXPECT_EQ(scan.stopLine, 5);
        }
    }
}

TEST(TemplateLineScanTest, aNameLongerThanTheScanKeepsAddsNothingAndTheScanGoesOn)
{
    QBuffer file;
    file.setData("<template name=\"Short\"/>\n<template name=\"Far too long\"/>\n<template name=\"Eight..!\"/>\n");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray buffer;
    const LineScan scan = scanTemplateLines(file, buffer, 8);
    EXPECT_EQ(scan.names, (QStringList{"Short", "Eight..!"}));
    EXPECT_EQ(scan.stopReason, nullptr);
}
