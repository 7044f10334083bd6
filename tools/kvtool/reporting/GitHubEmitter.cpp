/*
 * Turns each finding into one workflow command and prints it, then sends the summary to the
 * standard error, away from the commands. Values pass through one of two escapes, by whether they
 * stand as a property or as the message.
 */
#include "reporting/GitHubEmitter.h"

#include "reporting/Output.h"

namespace Velmora::Tarn::KvTool {

namespace {

// A command's message: the characters that would end or split it escaped.
QString escapedData(const QString& text)
{
    QString escaped = text;
    // The percent sign goes first: done last, it would turn the %0A made from a line feed into
    // %250A.
    escaped.replace(QLatin1Char('%'), QLatin1String("%25"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("%0D"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("%0A"));
    return escaped;
}

// A property's value: also the characters that separate properties.
QString escapedProperty(const QString& text)
{
    QString escaped = escapedData(text);
    escaped.replace(QLatin1Char(':'), QLatin1String("%3A"));
    escaped.replace(QLatin1Char(','), QLatin1String("%2C"));
    return escaped;
}

QString workflowCommand(const Finding& finding)
{
    QStringList properties{QStringLiteral("file=") + escapedProperty(finding.file)};
    if (finding.line > 0)
        properties.append(QStringLiteral("line=%1").arg(finding.line));
    if (finding.line > 0 && finding.column > 0)
        properties.append(QStringLiteral("col=%1").arg(finding.column));
    properties.append(QStringLiteral("title=") + escapedProperty(rule(finding.rule).name));
    // One arg() call fills all three places at once. With chained calls, the message would land in
    // a %2C of the properties, read as the place %2.
    return QStringLiteral("::%1 %2::%3")
        .arg(severityName(finding.severity()), properties.join(QLatin1Char(',')), escapedData(finding.message));
}

} // namespace

GitHubEmitter::GitHubEmitter(const TextStyle& style)
    : m_style(style)
{
}

void GitHubEmitter::emit(const Report& report) const
{
    for (const Finding& finding : report.findings)
        printLine(workflowCommand(finding));
    if (m_style.summary)
        printErrorLine(visible(report.summary.text));
}

} // namespace Velmora::Tarn::KvTool
