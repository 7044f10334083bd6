#ifndef KVTOOL_LSP_TEXTDOCUMENT_H
#define KVTOOL_LSP_TEXTDOCUMENT_H

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace Velmora::Tarn::KvTool::Lsp {

// A place in a text as the protocol gives it: the line and the character in
// it, both from 0, characters counted in UTF-16 code units, as QString counts.
struct Position
{
    int line = 0;
    int character = 0;

    bool operator<(const Position& other) const
    {
        return line < other.line || (line == other.line && character < other.character);
    }
};

struct Range
{
    Position start;
    Position end;
};

QJsonObject toJson(const Position& position);
QJsonObject toJson(const Range& range);
// None when value is no position (or no range) of the protocol.
std::optional<Position> positionFrom(const QJsonValue& value);
std::optional<Range> rangeFrom(const QJsonValue& value);

// The text of an open document, with where each line begins. Lines end at
// "\n", "\r\n" or "\r", as the protocol and Qt's XML reader count them.
class TextDocument
{
public:
    explicit TextDocument(const QString& text = QString());

    const QString& text() const { return m_text; }
    int lineCount() const { return static_cast<int>(m_lineStarts.size()); }

    // The offset of position in the text; a character beyond its line's end
    // stands at that end, a line beyond the last at the text's end.
    int offsetAt(Position position) const;
    Position positionAt(int offset) const;

    // range replaced by text, as a change of the protocol gives it.
    void replace(const Range& range, const QString& text);
    void setText(const QString& text);

private:
    void findLines();
    // Where line ends, before its line break.
    int lineEnd(int line) const;

    QString m_text;
    std::vector<int> m_lineStarts;
};

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
