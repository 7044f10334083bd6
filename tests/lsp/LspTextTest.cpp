// The pieces of the server that read what the client sends: the framing of
// its messages, the changes to a document, and what the cursor stands in.
#include "lsp/CursorContext.h"
#include "lsp/FindingSeam.h"
#include "lsp/Framing.h"
#include "lsp/TextDocument.h"
#include "lsp/XmlOutline.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace Velmora::Tarn::KvTool;
using namespace Velmora::Tarn::KvTool::Lsp;

// The length is the body's size in bytes, not in characters, and the empty line ends the header:
// the body {} becomes "Content-Length: 2", two line ends and then the two bytes.
QByteArray framedBody(const QByteArray& body)
{
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The messages that bytes frame when they come in pieces of size, and the number of broken frames.
QList<QByteArray> messagesIn(const QByteArray& bytes, int size, int& broken)
{
    // One reader takes all the pieces, because a header or a body cut off at the end of one piece
    // has to be completed by the next.
    MessageReader reader;
    QList<QByteArray> messages;
    broken = 0;
    for (int at = 0; at < bytes.size(); at += size) {
        reader.append(bytes.mid(at, size));
        // One piece can complete several messages, so the reader is asked until it waits for more
        // bytes. Asking once for each piece would leave the second of two messages unread when
        // both come together.
        for (MessageReader::Next next = reader.next(); next.kind != MessageReader::Next::Waiting;
             next = reader.next()) {
            if (next.kind == MessageReader::Next::Message)
                messages.append(next.body);
            else
                ++broken;
        }
    }
    return messages;
}

TEST(LspFramingTest, readsMessagesInPiecesOfAnySizeAndGoesOnAfterABrokenHeader)
{
    // In the rows with a broken header these two messages follow it. One broken frame and both
    // messages as the result show that the reader reports the fault once and finds the next header
    // by itself, also past leftovers such as the {} behind the two differing lengths.
    const QByteArray two = framedBody("{\"a\":1}") + framedBody("[]");
    const struct
    {
        const char* title;
        QByteArray bytes;
        QList<QByteArray> messages;
        int broken;
    } cases[] = {
        {"two messages", two, {"{\"a\":1}", "[]"}, 0},
        {"a header with its content type, names in any case",
            "content-length: 2\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n{}", {"{}"}, 0},
        {"an empty body", framedBody(""), {""}, 0},
        {"no Content-Length", "Content-Type: x\r\n\r\n" + two, {"{\"a\":1}", "[]"}, 1},
        {"a length that is no number", "Content-Length: 1x\r\n\r\n" + two, {"{\"a\":1}", "[]"}, 1},
        {"two lengths that differ", "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}" + two, {"{\"a\":1}", "[]"}, 1},
        {"a header too long", QByteArray(LongestHeader + 10, 'x') + two, {"{\"a\":1}", "[]"}, 1},
        {"a body not yet whole", "Content-Length: 10\r\n\r\n{}", {}, 0},
    };
    for (const auto& expected : cases) {
        // Pieces of 1 cut everywhere, also between \r and \n, pieces of 3 cut at changing places,
        // and 4096 hands a short input over whole. The result must not depend on the size.
        for (const int size : {1, 3, 4096}) {
            SCOPED_TRACE(std::string(expected.title) + ", pieces of " + std::to_string(size));
            int broken = 0;
            EXPECT_EQ(messagesIn(expected.bytes, size, broken), expected.messages);
            EXPECT_EQ(broken, expected.broken);
        }
    }
}

// A frame announced as too long is reported as broken once, at its header. Its body then passes
// without a message and without a second report, and the next frame is read as usual.
TEST(LspFramingTest, passesOverABodyTooLongAsItComes)
{
    MessageReader reader;
    // The announced length is LongestBody + 2 and the bytes "ab" already come with the header, so
    // exactly LongestBody bytes are left for the loop below.
    reader.append("Content-Length: " + QByteArray::number(LongestBody + 2) + "\r\n\r\nab");
    EXPECT_EQ(reader.next().kind, MessageReader::Next::Broken);
    const QByteArray piece(1024 * 1024, 'x');
    // The pieces end exactly where the body ends only while LongestBody is a whole number of MiB.
    // With a remainder the last piece would put surplus bytes in front of the next header.
    for (qint64 left = LongestBody; left > 0; left -= piece.size()) {
        reader.append(piece);
        EXPECT_EQ(reader.next().kind, MessageReader::Next::Waiting);
    }
    reader.append(framedBody("{}"));
    const MessageReader::Next next = reader.next();
    EXPECT_EQ(next.kind, MessageReader::Next::Message);
    EXPECT_EQ(next.body, "{}");
}

TEST(LspTextTest, changesTextAtPositionsInUtf16AndEachKindOfLineEnd)
{
    // Ranges count lines and characters from 0 and leave out their end. Across \r\n, the range
    // from {0, 1} to {1, 1} covers "b\r\nc", so "ad" remains. The emoji takes two UTF-16 units, so
    // the x behind it is the range from 2 to 3.
    const struct
    {
        const char* title;
        QString text;
        Range range;
        QString replacement;
        QString changed;
    } cases[] = {
        {"within a line", "abc\ndef", {{1, 1}, {1, 2}}, "X", "abc\ndXf"},
        {"across \\r\\n", "ab\r\ncd", {{0, 1}, {1, 1}}, "", "ad"},
        {"at a lone \\r", "ab\rcd", {{1, 0}, {1, 0}}, "X", "ab\rXcd"},
        {"a character past the line's end stands at its end", "ab\r\ncd", {{0, 9}, {0, 9}}, "X", "abX\r\ncd"},
        {"a line past the last stands at the text's end", "ab", {{7, 0}, {8, 3}}, "!", "ab!"},
        {"a character beyond the BMP counts two", QString::fromUtf8("\xf0\x9f\x98\x80x"), {{0, 2}, {0, 3}}, "y",
            QString::fromUtf8("\xf0\x9f\x98\x80y")},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        TextDocument text(expected.text);
        text.replace(expected.range, expected.replacement);
        EXPECT_EQ(text.text(), expected.changed);
        // The way back is compared by offset, not by position, since a position past the end does
        // not return as it was: in "abX\r\ncd" the position {0, 9} gives offset 3, which is {0,
        // 3}. The start is looked up in the changed text.
        const int offset = text.offsetAt(expected.range.start);
        EXPECT_EQ(text.offsetAt(text.positionAt(offset)), offset);
    }
}

// "|" marks the cursor.
CursorContext contextIn(const QString& marked)
{
    // What precedes the marker stays when it is removed, so its index is the cursor's offset in
    // the cleaned text. The text needs a marker, for without one the index is -1.
    const int offset = marked.indexOf(QLatin1Char('|'));
    QString text = marked;
    text.remove(offset, 1);
    return contextAt(XmlOutline(text), offset);
}

TEST(LspTextTest, tellsWhatTheCursorStandsInWhileATextIsWritten)
{
    using Kind = CursorContext::Kind;
    // The path leads from the outermost open element to the one at the cursor, with an empty last
    // name while nothing is typed after '<'. The end tag </c> that matches no open element closes
    // nothing, so a stays open; </a> closes b and c along with a, which leaves only the new
    // element.
    const struct
    {
        const char* marked;
        Kind kind;
        QStringList path;
        QString attribute;
    } cases[] = {
        {"<templates><|", Kind::ElementName, {"templates", ""}, ""},
        {"<templates><tem|", Kind::ElementName, {"templates", "tem"}, ""},
        {"<templates><template name=\"T\"><property name=\"|\">", Kind::AttributeValue,
            {"templates", "template", "property"}, "name"},
        {"<templates><template name=\"T\"><property name=\"le|", Kind::AttributeValue,
            {"templates", "template", "property"}, "name"},
        {"<parameters><parameter luid=\"1\" |", Kind::AttributeName, {"parameters", "parameter"}, ""},
        {"<parameters><parameter ty| luid=\"1\">", Kind::AttributeName, {"parameters", "parameter"}, "ty"},
        {"<template><property name=\"rt_echo\">tr|</property>", Kind::Content, {"template", "property"}, ""},
        {"<Action><Script>Li|ne</Script></Action>", Kind::Content, {"Action", "Script"}, ""},
        {"<a><!-- <b |", Kind::Nowhere, {}, ""},
        {"<a><![CDATA[ <b |]]></a>", Kind::Nowhere, {}, ""},
        {"<a></a|>", Kind::Nowhere, {}, ""},
        {"<a><b></c></b><|", Kind::ElementName, {"a", ""}, ""},
        {"<a><b><c></a><|", Kind::ElementName, {""}, ""},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"<b>\">]>\n<a>|", Kind::Content, {"a"}, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.marked);
        const CursorContext context = contextIn(QString::fromUtf8(expected.marked));
        EXPECT_EQ(context.kind, expected.kind);
        EXPECT_EQ(context.path, expected.path);
        EXPECT_EQ(context.attribute, expected.attribute);
    }
}

// A finding's range is its token's where the checks found one, else what
// stands at its start; its fix becomes edits at the protocol's positions,
// which count from 0 where findings count from 1.
TEST(LspTextTest, aFindingsRangeAndFixBecomeTheProtocolsPositions)
{
    // On the second line, counted from 0, '<' stands at 2, Scirpt from 3 to 9, Line from 10 to 14,
    // the name in the end tag from 16 to 22, and " tail" from 23 to 28. The expected ranges below
    // rest on these places.
    const QString text = QStringLiteral("<Actions>\n  <Scirpt>Line</Scirpt> tail\n</Actions>\n");
    const TextDocument document(text);
    const XmlOutline outline(text);
    const struct
    {
        const char* title;
        qint64 line, column, endLine, endColumn;
        Range expected;
    } ranges[] = {
        {"the token's own range", 2, 4, 2, 10, {{1, 3}, {1, 9}}},
        {"a start tag from its '<'", 2, 3, 0, 0, {{1, 2}, {1, 10}}},
        {"text up to the next tag", 2, 11, 0, 0, {{1, 10}, {1, 14}}},
        {"text up to the line's end", 2, 24, 0, 0, {{1, 23}, {1, 28}}},
        {"no place in the file", 0, 0, 0, 0, {}},
    };
    for (const auto& expected : ranges) {
        SCOPED_TRACE(expected.title);
        Finding finding{"f.tqrb", expected.line, expected.column, RuleId::TqrbUnknownElement, "m", std::nullopt};
        finding.endLine = expected.endLine;
        finding.endColumn = expected.endColumn;
        EXPECT_EQ(toJson(findingRange(finding, document, outline)), toJson(expected.expected));
    }

    Finding finding{"f.tqrb", 2, 3, RuleId::TqrbUnknownElement, "m", std::nullopt};
    EXPECT_FALSE(findingFix(finding));
    // The name is replaced in both tags, as two edits of one fix. Both are given from 1, so
    // columns 17 to 23 become characters 16 to 22 below.
    finding.fix = Fix{
        "replace 'Scirpt' with 'Script'", {{2, 4, 2, 10, 0, 0, "Script"}, {2, 17, 2, 23, 0, 0, "Script"}}};
    const std::optional<FindingFix> fix = findingFix(finding);
    ASSERT_TRUE(fix);
    EXPECT_EQ(fix->title, "replace 'Scirpt' with 'Script'");
    // This has to stop the test on a wrong count, because the lines below take the edits by index.
    ASSERT_EQ(fix->edits.size(), 2);
    EXPECT_EQ(toJson(fix->edits.at(0).range), toJson(Range{{1, 3}, {1, 9}}));
    EXPECT_EQ(toJson(fix->edits.at(1).range), toJson(Range{{1, 16}, {1, 22}}));
    EXPECT_EQ(fix->edits.at(1).newText, "Script");
}

} // namespace
