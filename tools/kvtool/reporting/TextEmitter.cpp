#include "reporting/TextEmitter.h"

#include "input/SourceLines.h"
#include "input/SourceText.h"
#include "reporting/Output.h"

namespace Velmora::Tarn::KvTool {

namespace {

const char* const Bold = "\x1b[1m";
const char* const Red = "\x1b[1;31m";
const char* const Magenta = "\x1b[1;35m";
const char* const Green = "\x1b[1;32m";
const char* const Cyan = "\x1b[1;36m";
const char* const Reset = "\x1b[0m";

// A caret line shows a long source line only around the token, so that its
// length does not grow with the line's: this many code units before it, and
// this many in all.
constexpr int ContextBeforeToken = 60;
constexpr int ShownWidth = 160;
const QString Cut = QStringLiteral("...");
static_assert(ContextBeforeToken < ShownWidth, "the window holds the token");

// What a caret line shows of a source line, the padding that puts the caret
// under column (from 1) in it, keeping the line's tabs, and what marks the
// rest of the token's range after the caret, as far as the line is shown.
struct ShownLine
{
    QString text;
    QString caretPadding;
    QString rangeMarks;
};

// last: the column (from 1) just past the token's range on this line; 0 without a range.
ShownLine shownLine(const QString& line, qint64 column, qint64 last)
{
    const int token = static_cast<int>(qBound<qint64>(0, column - 1, line.size()));
    int start = 0;
    int end = line.size();
    if (line.size() > ShownWidth) {
        start = qMax(0, token - ContextBeforeToken);
        end = qMin(line.size(), start + ShownWidth);
        start = qMax(0, qMin(start, end - ShownWidth));
        // A cut never halves a character.
        if (start > 0 && line.at(start).isLowSurrogate())
            --start;
        if (end < line.size() && line.at(end - 1).isHighSurrogate())
            ++end;
    }
    ShownLine shown;
    if (start > 0) {
        shown.text = Cut;
        shown.caretPadding = QString(Cut.size(), QLatin1Char(' '));
    }
    shown.text += line.mid(start, end - start);
    if (end < line.size())
        shown.text += Cut;
    for (int i = start; i < token; ++i)
        shown.caretPadding += line.at(i) == QLatin1Char('\t') ? QLatin1Char('\t') : QLatin1Char(' ');
    const int rangeEnd = static_cast<int>(qBound(qint64(token) + 1, last - 1, qint64(end)));
    for (int i = token + 1; i < rangeEnd; ++i)
        shown.rangeMarks += line.at(i) == QLatin1Char('\t') ? QLatin1Char('\t') : QLatin1Char('~');
    return shown;
}

} // namespace

QString placeOf(const QString& file, qint64 line, qint64 column)
{
    QString place = visible(file);
    if (line > 0)
        place += QLatin1Char(':') + QString::number(line);
    if (line > 0 && column > 0)
        place += QLatin1Char(':') + QString::number(column);
    return place;
}

QString placeOf(const Finding& finding)
{
    return placeOf(finding.file, finding.line, finding.column);
}

QString compilerForm(const Finding& finding)
{
    return placeOf(finding) + QStringLiteral(": ") + severityName(finding.severity()) + QStringLiteral(": ")
           + visible(finding.message) + QStringLiteral(" [") + rule(finding.rule).name + QLatin1Char(']');
}

QString noteForm(const RelatedPlace& related)
{
    return placeOf(related.file, related.line, related.column) + QStringLiteral(": note: ") + visible(related.message);
}

void printErrors(const Findings& findings)
{
    for (const Finding& finding : findings)
        printErrorLine(compilerForm(finding));
}

TextEmitter::TextEmitter(const TextStyle& style)
    : m_style(style)
{
}

void TextEmitter::emit(const Report& report) const
{
    for (const Finding& finding : report.findings) {
        printFinding(finding);
        if (m_style.caret)
            printCaretLines(finding.file, finding.line, finding.column, finding.endLine, finding.endColumn);
        for (const RelatedPlace& related : finding.related) {
            printNote(related);
            if (m_style.caret)
                printCaretLines(related.file, related.line, related.column, 0, 0);
        }
    }
    if (m_style.summary)
        printErrorLine(visible(report.summary.text));
}

void TextEmitter::printFinding(const Finding& finding) const
{
    if (!m_style.colour) {
        printLine(compilerForm(finding));
        return;
    }
    const bool error = finding.severity() == Severity::Error;
    printLine(coloured(placeOf(finding) + QLatin1Char(':'), Bold) + QLatin1Char(' ')
              + coloured(severityName(finding.severity()) + QLatin1Char(':'), error ? Red : Magenta) + QLatin1Char(' ')
              + coloured(visible(finding.message), Bold) + QStringLiteral(" [") + rule(finding.rule).name
              + QLatin1Char(']'));
}

void TextEmitter::printNote(const RelatedPlace& related) const
{
    if (!m_style.colour) {
        printLine(noteForm(related));
        return;
    }
    printLine(coloured(placeOf(related.file, related.line, related.column) + QLatin1Char(':'), Bold) + QLatin1Char(' ')
              + coloured(QStringLiteral("note:"), Cyan) + QLatin1Char(' ') + visible(related.message));
}

void TextEmitter::printCaretLines(
    const QString& file, qint64 lineNumber, qint64 column, qint64 endLine, qint64 endColumn) const
{
    if (lineNumber <= 0 || column <= 0)
        return;
    const QString line = sourceLine(file, lineNumber);
    if (line.isNull())
        return;
    const qint64 last = endLine == lineNumber ? endColumn : endLine > lineNumber ? line.size() + 1 : 0;
    const QString number = QString::number(lineNumber);
    const ShownLine shown = shownLine(line, column, last);
    printLine(QStringLiteral(" %1 | %2").arg(number.rightJustified(5), shown.text));
    printLine(QStringLiteral(" %1 | %2")
                  .arg(QString(qMax(5, number.size()), QLatin1Char(' ')),
                      shown.caretPadding + coloured(QStringLiteral("^") + shown.rangeMarks, Green)));
}

// The file's lines are read once, as the reader counts them; from its text
// held, as it was judged, when it is held.
QString TextEmitter::sourceLine(const QString& file, qint64 line) const
{
    auto lines = m_sources.find(file);
    if (lines == m_sources.end()) {
        const std::optional<QByteArray> bytes = SourceText::bytesOf(file);
        lines = m_sources.insert(file, bytes ? std::make_shared<const SourceLines>(*bytes) : nullptr);
    }
    return *lines ? (*lines)->line(line).toString() : QString();
}

QString TextEmitter::coloured(const QString& text, const char* colour) const
{
    return m_style.colour ? QLatin1String(colour) + text + QLatin1String(Reset) : text;
}

} // namespace Velmora::Tarn::KvTool
