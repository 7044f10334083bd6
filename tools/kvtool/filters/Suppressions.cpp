/*
 * Turns a file's kvtool comments into suppressions and takes the findings they match out of a
 * list. suppressionsOf reads the comments of one outline; withoutSuppressed then works in two
 * passes. The first drops silenced findings and sets the used marks in the caller's hash; the
 * second reads those marks to report what silenced nothing, and puts these findings among the kept
 * ones, by file. The marks are not cleared here, so a hash passed in again starts from the earlier
 * matches.
 */
#include "filters/Suppressions.h"

#include "reporting/Output.h"
#include "reporting/Suggestion.h"

namespace Velmora::Tarn::KvTool {

namespace {

const QString ElementDirective = QStringLiteral("disable");
const QString FileDirective = QStringLiteral("disable-file");

using Suppression = FileSuppressions::Suppression;

Finding commentFinding(const QString& file, const SourcePlace& place, RuleId rule, const QString& message)
{
    return {file, place.line, place.column, rule, message, std::nullopt};
}

// The rules of "NAME,NAME" in comment.
void readRules(
    const QString& file, const KvToolComment& comment, const QString& names, bool wholeFile, FileSuppressions& read)
{
    // split keeps empty parts: "A," gives A and an empty name, and nothing after the equals sign
    // gives one empty name. An empty name that is no rule gets its own message below.
    const QStringList listed = names.split(QLatin1Char(','));
    for (const QString& each : listed) {
        const QString name = each.trimmed();
        if (const Rule* named = ruleNamed(name)) {
            read.suppressions.append({comment.place, named->id, wholeFile, wholeFile ? std::nullopt : comment.element});
            continue;
        }
        const QString suggestion = didYouMean(name, ruleNames());
        read.unknown.append(commentFinding(file, comment.place, RuleId::SuppressionUnknown,
            name.isEmpty()
                ? QStringLiteral("a suppression names no rule: write %1=RULE[,RULE]")
                      .arg(wholeFile ? FileDirective : ElementDirective)
                : QStringLiteral("unknown rule %1 in a suppression%2")
                      .arg(quotedName(name),
                          suggestion.isEmpty() ? QStringLiteral(": \"kvtool rules\" lists the rules") : suggestion)));
    }
}

bool holds(const SourceExtent& element, const Finding& finding)
{
    // A finding without a line has no place in the text, so no element can hold it; only a
    // whole-file suppression can silence it.
    return finding.line > 0 && element.holds({finding.line, finding.column});
}

bool silences(const Suppression& suppression, const Finding& finding)
{
    if (suppression.rule != finding.rule)
        return false;
    return suppression.wholeFile || (suppression.element && holds(*suppression.element, finding));
}

// Marks each suppression of the finding's file that silences it; whether one does.
bool silence(const Finding& finding, QHash<QString, FileSuppressions>& suppressions)
{
    const auto file = suppressions.find(finding.file);
    if (file == suppressions.end())
        return false;
    bool silenced = false;
    // Goes on after the first match: when a whole-file and an element suppression of one rule both
    // cover the finding, both are marked. Stopping early would have the other reported as unused.
    for (Suppression& suppression : file->suppressions) {
        if (silences(suppression, finding)) {
            suppression.used = true;
            silenced = true;
        }
    }
    return silenced;
}

QString unusedMessage(const Suppression& suppression)
{
    const QString text =
        QStringLiteral("suppression of %1 silences nothing: ").arg(quotedName(rule(suppression.rule).name));
    // Tested first, since a whole-file suppression has no element either and would get the wrong
    // reason below.
    if (suppression.wholeFile)
        return text + QStringLiteral("the file has no such finding");
    if (!suppression.element)
        return text + QStringLiteral("no element follows it");
    return text + QStringLiteral("the element after it has no such finding");
}

bool before(const Finding& a, const Finding& b)
{
    return SourcePlace{a.line, a.column} < SourcePlace{b.line, b.column};
}

// What the suppressions of one file say of themselves, in the order of the
// comments: the unknown names and the unused suppressions, each in that order, merged.
Findings findingsOf(const QString& file, const FileSuppressions& read, const RuleRuns& runs)
{
    // A suppression whose rule does not run on the file is passed over: that it silenced nothing
    // proves nothing.
    Findings unused;
    for (const Suppression& suppression : read.suppressions) {
        // Those of the suppression rules are judged by nothing but themselves.
        if (!suppression.used && !isSuppressionRule(suppression.rule) && runs(file, suppression.rule))
            unused.append(
                commentFinding(file, suppression.place, RuleId::SuppressionUnused, unusedMessage(suppression)));
    }
    Findings merged;
    int u = 0;
    for (const Finding& unknown : read.unknown) {
        for (; u < unused.size() && before(unused.at(u), unknown); ++u)
            merged.append(unused.at(u));
        merged.append(unknown);
    }
    return merged + unused.mid(u);
}

// Where the findings of file go in findings: after the last one of the same
// file, else after the last one of a file before it in files (or of none of them).
int placeOf(const Findings& findings, const QStringList& files, const QString& file)
{
    for (int index = findings.size(); index > 0; --index) {
        if (findings.at(index - 1).file == file)
            return index;
    }
    // With files a, b, c and findings of a and c, b has order 1: the scan passes c (2), stops at a
    // (0) and gives index 1.
    const int order = files.indexOf(file);
    for (int index = findings.size(); index > 0; --index) {
        if (files.indexOf(findings.at(index - 1).file) < order)
            return index;
    }
    return 0;
}

} // namespace

bool isSuppressionRule(RuleId rule)
{
    return rule == RuleId::SuppressionUnknown || rule == RuleId::SuppressionUnused;
}

FileSuppressions suppressionsOf(const QString& file, const SourceOutline& outline)
{
    FileSuppressions read;
    for (const KvToolComment& comment : outline.comments) {
        // Without an equals sign indexOf gives -1 and left(-1) the whole text, so "disable A"
        // matches no directive and is reported by its first word.
        const int equals = comment.text.indexOf(QLatin1Char('='));
        const QString directive = comment.text.left(equals).trimmed();
        if (equals >= 0 && (directive == ElementDirective || directive == FileDirective)) {
            readRules(file, comment, comment.text.mid(equals + 1), directive == FileDirective, read);
            continue;
        }
        const QString word = directive.section(QLatin1Char(' '), 0, 0);
        read.unknown.append(commentFinding(file, comment.place, RuleId::SuppressionUnknown,
            QStringLiteral("unknown directive %1 in a kvtool comment: write %2=RULE[,RULE] or %3=RULE[,RULE]%4")
                .arg(quotedName(word), ElementDirective, FileDirective,
                    didYouMean(word, {ElementDirective, FileDirective}))));
    }
    return read;
}

Findings withoutSuppressed(const Findings& findings, const QStringList& files,
    QHash<QString, FileSuppressions>& suppressions, const RuleRuns& runs)
{
    Findings kept;
    for (const Finding& finding : findings) {
        if (!silence(finding, suppressions))
            kept.append(finding);
    }
    for (const QString& file : files) {
        // Needed before the operator[] below, which would insert an empty entry for a file that
        // has none.
        if (!suppressions.contains(file))
            continue;
        Findings own;
        for (const Finding& finding : findingsOf(file, suppressions[file], runs)) {
            // Silencing these marks only suppressions of the two suppression rules, which
            // findingsOf never reports as unused, so its list stays right.
            if (runs(file, finding.rule) && !silence(finding, suppressions))
                own.append(finding);
        }
        const int at = placeOf(kept, files, file);
        for (int i = 0; i < own.size(); ++i)
            kept.insert(at + i, own.at(i));
    }
    return kept;
}

} // namespace Velmora::Tarn::KvTool
