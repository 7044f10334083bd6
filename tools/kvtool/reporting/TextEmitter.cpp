#include "reporting/TextEmitter.h"

#include "input/SourceText.h"
#include "reporting/Output.h"

namespace Velmora::Tarn::KvTool {

namespace {

const char* const Bold = "\x1b[1m";
const char* const Red = "\x1b[1;31m";
const char* const Magenta = "\x1b[1;35m";
const char* const Green = "\x1b[1;32m";
const char* const Reset = "\x1b[0m";

// A caret line shows a long source line only around the token, so that its
// length does not grow with the line's: this many code units before it, and
// this many in all.
constexpr int ContextBeforeToken = 60;
constexpr int ShownWidth = 160;
const QString Cut = QStringLiteral("...");
static_assert(ContextBeforeToken < ShownWidth, "the window holds the token");

// What a caret line shows of a source line, and the padding that puts the
// caret under column (from 1) in it, keeping the line's tabs.
struct ShownLine
{
    QString text;
    QString caretPadding;
};

ShownLine shownLine(const QString& line, qint64 column)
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
    return shown;
}

} // namespace

QString placeOf(const Finding& finding)
{
    QString place = visible(finding.file);
    if (finding.line > 0)
        place += QLatin1Char(':') + QString::number(finding.line);
    if (finding.line > 0 && finding.column > 0)
        place += QLatin1Char(':') + QString::number(finding.column);
    return place;
}

QString compilerForm(const Finding& finding)
{
    return placeOf(finding) + QStringLiteral(": ") + severityName(finding.severity()) + QStringLiteral(": ")
           + visible(finding.message) + QStringLiteral(" [") + rule(finding.rule).name + QLatin1Char(']');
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
            printCaretLines(finding);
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

void TextEmitter::printCaretLines(const Finding& finding) const
{
    if (finding.line <= 0 || finding.column <= 0)
        return;
    const QString line = sourceLine(finding.file, finding.line);
    if (line.isNull())
        return;
    const QString number = QString::number(finding.line);
    const ShownLine shown = shownLine(line, finding.column);
    printLine(QStringLiteral(" %1 | %2").arg(number.rightJustified(5), shown.text));
    printLine(QStringLiteral(" %1 | %2")
                  .arg(QString(qMax(5, number.size()), QLatin1Char(' ')),
                      shown.caretPadding + coloured(QStringLiteral("^"), Green)));
}

// The file's lines are read once, as UTF-8, like the reader's default; from
// its text held, as it was judged, when it is held.
QString TextEmitter::sourceLine(const QString& file, qint64 line) const
{
    auto lines = m_sources.find(file);
    if (lines == m_sources.end()) {
        QStringList read;
        if (const std::optional<QByteArray> bytes = SourceText::bytesOf(file)) {
            read = QString::fromUtf8(*bytes).split(QLatin1Char('\n'));
            for (QString& each : read) {
                if (each.endsWith(QLatin1Char('\r')))
                    each.chop(1);
            }
        }
        lines = m_sources.insert(file, read);
    }
    return line <= lines->size() ? lines->at(int(line - 1)) : QString();
}

QString TextEmitter::coloured(const QString& text, const char* colour) const
{
    return m_style.colour ? QLatin1String(colour) + text + QLatin1String(Reset) : text;
}

} // namespace Velmora::Tarn::KvTool
