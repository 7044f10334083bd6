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
