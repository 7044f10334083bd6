#ifndef KVTOOL_FINDING_H
#define KVTOOL_FINDING_H

#include "reporting/Rules.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace Velmora::Tarn::KvTool {

// The library's own words for a violation, as its printed message gives
// them (the column from 0, just past the token), for those who match them.
struct LibraryMessage
{
    QString text;
    qint64 line = 0;
    qint64 column = 0;
};

// A place that explains a finding, said after it as a note: the other
// definition of a name, the first parameter that holds a luid.
struct RelatedPlace
{
    QString file;
    qint64 line = 0;
    qint64 column = 0;
    QString message;
};

// What a finding is about in the tag or the text at its place, so that the
// range under it and its fix can be found in the file's text (TokenPlaces.h).
struct Token
{
    enum class Kind {
        None,
        // The element's name in its start tag, from the "<"; its end tag's too for a fix.
        Element,
        // The attribute named attribute, whole; a fix renames it.
        Attribute,
        // The same; a fix replaces its value.
        AttributeValue,
        // The value of the attribute named attribute; a fix replaces it.
        Value,
        // The text at the place; a fix replaces it.
        Text
    };

    Kind kind = Kind::None;
    QString attribute;
    // What the reader read there: the name, or the value as judged; a fix
    // needs the text to hold it as written.
    QString read;
    // What certainly mends it; empty when nothing does for certain.
    QString fix;
    // Whether the reading may find more once the fix is made, as it does
    // when a name becomes one it knows (an element's content is judged, a
    // property's value); a keyword put in place of a wrong value settles it.
    bool fixRevealsMore = true;
};

// One change of a fix: the text of the file between two places becomes text.
struct Replacement
{
    // From 1; the end just past the last character replaced.
    qint64 line = 0;
    qint64 column = 0;
    qint64 endLine = 0;
    qint64 endColumn = 0;
    // The same in the file's bytes.
    qint64 byteOffset = 0;
    qint64 byteLength = 0;
    QString text;
};

// A fix that is certain: the changes that mend a finding, all in its file.
struct Fix
{
    QString description;
    QList<Replacement> replacements;
    // As Token::fixRevealsMore.
    bool revealsMore = true;
};

// One thing found in a file, at a place in it where there is one.
struct Finding
{
    Finding() = default;
    // What the checks find; the rest is added as the run filters and reports it.
    Finding(
        QString file, qint64 line, qint64 column, RuleId rule, QString message, std::optional<LibraryMessage> library)
        : file(std::move(file))
        , line(line)
        , column(column)
        , rule(rule)
        , message(std::move(message))
        , library(std::move(library))
    {
    }

    QString file;
    // 1-based, as editors count, at the start of the token; 0 when the finding has no place in the file.
    qint64 line = 0;
    qint64 column = 0;
    RuleId rule = RuleId::InputNotFound;
    QString message;
    // For the validator's violations.
    std::optional<LibraryMessage> library;
    // Just past the end of the token, where its range is known; 0 otherwise.
    qint64 endLine = 0;
    qint64 endColumn = 0;
    QList<RelatedPlace> related;
    // What the finding is about, until its range is found.
    Token token;
    std::optional<Fix> fix;
    // The severity that a configuration gives the rule, where it gives one.
    std::optional<Severity> configuredSeverity;
    // What stays of the finding when lines move (filters/Fingerprint.h), where it was asked for; 0 otherwise.
    quint64 fingerprint = 0;

    Severity severity() const { return configuredSeverity.value_or(KvTool::rule(rule).severity); }
};

using Findings = QList<Finding>;

QString severityName(Severity severity);

int errorCount(const Findings& findings);
int warningCount(const Findings& findings);

// By file (ignoring case first), then by place.
void sortByPlace(Findings& findings);

} // namespace Velmora::Tarn::KvTool

#endif
