/*
 * Groups the report's findings into one test case for each file, counts the cases in error and in
 * failure, and builds the XML in memory before writing it out in one piece. The counts are
 * attributes of the opening elements, so the grouping must be finished before the first element is
 * written.
 */
#include "reporting/JUnitEmitter.h"

#include "input/InputRules.h"
#include "reporting/Output.h"
#include "reporting/TextEmitter.h"

#include <QByteArray>
#include <QXmlStreamWriter>

#include <cstdio>

namespace Velmora::Tarn::KvTool {

namespace {

// XML 1.0 forbids most control characters even as references, so they become visible escapes; lone
// surrogates, which UTF-8 cannot encode, are replaced. Markup is left for the writer to escape.
QString xmlText(const QString& text)
{
    return withoutLoneSurrogates(visible(text));
}

// What one file's test case holds.
struct TestCase
{
    QString file;
    Findings errors;
    Findings failures;
    Findings others;
};

// A file gets its case at its first mention: files a and b, with findings in c and b, give the
// cases a, b, c.
QList<TestCase> testCases(const Report& report)
{
    QList<TestCase> cases;
    QHash<QString, int> index;
    // The reference holds only until the next call, since appending a case may move the others.
    // The index keeps positions for the same reason.
    const auto caseOf = [&](const QString& file) -> TestCase& {
        if (!index.contains(file)) {
            index.insert(file, cases.size());
            cases.append({file, {}, {}, {}});
        }
        return cases[index.value(file)];
    };
    for (const QString& file : report.files)
        caseOf(file);
    for (const Finding& finding : report.findings) {
        TestCase& testCase = caseOf(finding.file);
        // The rule decides before the severity does, so an unread input is an error even if a
        // configuration makes it a warning.
        if (isUnreadInput(finding.rule))
            testCase.errors.append(finding);
        else if (finding.severity() == Severity::Error || report.outcome.warningsAsErrors)
            testCase.failures.append(finding);
        else
            testCase.others.append(finding);
    }
    return cases;
}

QString listed(const Findings& findings)
{
    QStringList lines;
    // Each finding is escaped by itself, before the join, so the line breaks between findings stay
    // real ones.
    for (const Finding& finding : findings)
        lines.append(xmlText(compilerForm(finding)));
    return lines.join(QLatin1Char('\n'));
}

// <error> or <failure>: its message the first finding, its text all of them.
void writeProblem(QXmlStreamWriter& writer, const QString& element, const Findings& findings)
{
    if (findings.isEmpty())
        return;
    writer.writeStartElement(element);
    writer.writeAttribute(QStringLiteral("message"), xmlText(findings.first().message));
    writer.writeAttribute(QStringLiteral("type"), QString(rule(findings.first().rule).name));
    writer.writeCharacters(listed(findings));
    writer.writeEndElement();
}

} // namespace

void JUnitEmitter::emit(const Report& report) const
{
    const QList<TestCase> cases = testCases(report);
    int errors = 0;
    int failures = 0;
    for (const TestCase& testCase : cases) {
        // Counts files, not findings, and no file twice: one with an unread input and three
        // failures adds one error and no failure.
        errors += testCase.errors.isEmpty() ? 0 : 1;
        failures += testCase.errors.isEmpty() && !testCase.failures.isEmpty() ? 1 : 0;
    }
    const QString name = QStringLiteral("kvtool ") + report.command;
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    for (const QString& element : {QStringLiteral("testsuites"), QStringLiteral("testsuite")}) {
        writer.writeStartElement(element);
        writer.writeAttribute(QStringLiteral("name"), name);
        writer.writeAttribute(QStringLiteral("tests"), QString::number(cases.size()));
        writer.writeAttribute(QStringLiteral("failures"), QString::number(failures));
        writer.writeAttribute(QStringLiteral("errors"), QString::number(errors));
    }
    // The inner start tag still takes attributes here, so this one lands on testsuite alone.
    writer.writeAttribute(QStringLiteral("skipped"), QStringLiteral("0"));
    for (const TestCase& testCase : cases) {
        writer.writeStartElement(QStringLiteral("testcase"));
        writer.writeAttribute(QStringLiteral("name"), xmlText(testCase.file));
        writer.writeAttribute(QStringLiteral("classname"), QStringLiteral("kvtool.") + report.command);
        writer.writeAttribute(QStringLiteral("file"), xmlText(testCase.file));
        // A file that cannot be read is in error, whatever else it has.
        if (testCase.errors.isEmpty())
            writeProblem(writer, QStringLiteral("failure"), testCase.failures);
        writeProblem(writer, QStringLiteral("error"), testCase.errors);
        if (!testCase.others.isEmpty())
            writer.writeTextElement(QStringLiteral("system-out"), listed(testCase.others));
        writer.writeEndElement();
    }
    // Also closes the two elements left open by the loop above.
    writer.writeEndDocument();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

} // namespace Velmora::Tarn::KvTool
