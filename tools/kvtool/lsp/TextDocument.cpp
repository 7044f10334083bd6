/*
 * Converts between the protocol's line and character positions and flat offsets into one string,
 * and carries those positions to and from JSON. The constructor, replace and setText each rebuild
 * the table of line starts right after the text changes. Both conversions read that table, so text
 * and table must change together.
 */
#include "lsp/TextDocument.h"

#include <algorithm>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

std::optional<int> numberFrom(const QJsonValue& value)
{
    // The range is tested before the cast, since converting a double that int cannot hold is
    // undefined. 3.0 gives 3; 2.5, -1 and a string give none.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number < 0 || number > 2147483647.0 || number != static_cast<double>(static_cast<int>(number)))
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

QJsonObject toJson(const Position& position)
{
    return {{QStringLiteral("line"), position.line}, {QStringLiteral("character"), position.character}};
}

QJsonObject toJson(const Range& range)
{
    return {{QStringLiteral("start"), toJson(range.start)}, {QStringLiteral("end"), toJson(range.end)}};
}

std::optional<Position> positionFrom(const QJsonValue& value)
{
    const std::optional<int> line = numberFrom(value[QStringLiteral("line")]);
    const std::optional<int> character = numberFrom(value[QStringLiteral("character")]);
    if (!line || !character)
        return std::nullopt;
    return Position{*line, *character};
}

std::optional<Range> rangeFrom(const QJsonValue& value)
{
    const std::optional<Position> start = positionFrom(value[QStringLiteral("start")]);
    const std::optional<Position> end = positionFrom(value[QStringLiteral("end")]);
    // An end before the start is refused, while an empty range, start equal to end, passes as a
    // place to insert.
    if (!start || !end || *end < *start)
        return std::nullopt;
    return Range{*start, *end};
}

TextDocument::TextDocument(const QString& text)
    : m_text(text)
{
    findLines();
}

void TextDocument::findLines()
{
    m_lineStarts.assign(1, 0);
    const int size = m_text.size();
    const QChar* const data = m_text.constData();
    for (int i = 0; i < size; ++i) {
        // Steps onto the "\n" of a "\r\n" so that the pair counts as one break: "a\r\nb" gives the
        // starts 0 and 3.
        if (data[i] == QLatin1Char('\r') && i + 1 < size && data[i + 1] == QLatin1Char('\n'))
            ++i;
        if (data[i] == QLatin1Char('\n') || data[i] == QLatin1Char('\r'))
            m_lineStarts.push_back(i + 1);
    }
}

int TextDocument::lineEnd(int line) const
{
    if (line + 1 >= lineCount())
        return m_text.size();
    int end = m_lineStarts[static_cast<std::size_t>(line) + 1] - 1;
    if (end > m_lineStarts[static_cast<std::size_t>(line)] && m_text.at(end) == QLatin1Char('\n')
        && m_text.at(end - 1) == QLatin1Char('\r'))
        --end;
    return end;
}

int TextDocument::offsetAt(Position position) const
{
    if (position.line >= lineCount())
        return m_text.size();
    const int start = m_lineStarts[static_cast<std::size_t>(position.line)];
    return std::min(start + position.character, lineEnd(position.line));
}

Position TextDocument::positionAt(int offset) const
{
    offset = std::clamp(offset, 0, static_cast<int>(m_text.size()));
    const auto after = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), offset);
    const int line = static_cast<int>(after - m_lineStarts.cbegin()) - 1;
    return {line, std::min(offset, lineEnd(line)) - m_lineStarts[static_cast<std::size_t>(line)]};
}

void TextDocument::replace(const Range& range, const QString& text)
{
    const int start = offsetAt(range.start);
    // A reversed range becomes an insertion at its start, as the length cannot go below zero.
    const int end = std::max(start, offsetAt(range.end));
    m_text.replace(start, end - start, text);
    findLines();
}

void TextDocument::setText(const QString& text)
{
    m_text = text;
    findLines();
}

} // namespace Velmora::Tarn::KvTool::Lsp
