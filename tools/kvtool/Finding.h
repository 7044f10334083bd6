#ifndef KVTOOL_FINDING_H
#define KVTOOL_FINDING_H

#include "Rules.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Velmora::Tarn::KvTool {

// The library's own words for a violation, as its printed message gives
// them (the column from 0, just past the token), for those who match them.
struct LibraryMessage
{
    QString text;
    qint64 line = 0;
    qint64 column = 0;
};

// One thing found in a file, at a place in it where there is one.
struct Finding
{
    QString file;
    // 1-based, as editors count, at the start of the token; 0 when the finding has no place in the file.
    qint64 line = 0;
    qint64 column = 0;
    RuleId rule = RuleId::InputNotFound;
    QString message;
    // For the validator's violations.
    std::optional<LibraryMessage> library;

    Severity severity() const { return KvTool::rule(rule).severity; }
};

using Findings = QList<Finding>;

QString severityName(Severity severity);

// "FILE:LINE:COLUMN", "FILE:LINE" or "FILE", as far as the finding has a
// place; for text output, the file's control characters escaped.
QString placeOf(const Finding& finding);

// "FILE:LINE:COLUMN: error: MESSAGE [rule]", the form compilers use, so that
// editors and CI annotate the place; "FILE: error: MESSAGE [rule]" without a
// place. Control characters of the file and the message are escaped, so a
// finding stays one line of plain text.
QString compilerForm(const Finding& finding);

// Each finding in compiler form on the standard error, for a command whose
// standard output holds something else.
void printErrors(const Findings& findings);

// {"file", "line", "column", "severity", "rule", "message"}, and "library"
// for a violation; no line and column without a place.
QJsonObject toJson(const Finding& finding);
QJsonArray toJson(const Findings& findings);

int errorCount(const Findings& findings);
int warningCount(const Findings& findings);

// By file (ignoring case first), then by place.
void sortByPlace(Findings& findings);

} // namespace Velmora::Tarn::KvTool

#endif
