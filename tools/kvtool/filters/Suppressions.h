#ifndef KVTOOL_SUPPRESSIONS_H
#define KVTOOL_SUPPRESSIONS_H

#include "filters/SourceOutline.h"
#include "reporting/Finding.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Velmora::Tarn::KvTool {

// The suppressions of one file, read from its kvtool comments:
//   <!-- kvtool: disable=RULE[,RULE...] -->       the element after the comment and its content
//   <!-- kvtool: disable-file=RULE[,RULE...] -->  the whole file, also where findings have no place
struct FileSuppressions
{
    struct Suppression
    {
        SourcePlace place;
        RuleId rule;
        bool wholeFile;
        // The element it applies to; none for the whole file, or when none follows.
        std::optional<SourceExtent> element;
        bool used = false;
    };

    QList<Suppression> suppressions;
    // Names and directives that are none (suppression-unknown).
    Findings unknown;
};

// Whether rule is one of the suppressions' own, which every command judges.
bool isSuppressionRule(RuleId rule);

// The suppressions of file, whose outline is given.
FileSuppressions suppressionsOf(const QString& file, const SourceOutline& outline);

// Whether rule runs on file: it is enabled there, and the command judges it.
using RuleRuns = std::function<bool(const QString& file, RuleId rule)>;

// findings without those that a suppression of their file silences; the
// names and directives that are none, and the suppressions of rules that run
// but silence nothing (suppression-unused), as findings of their own after
// them (after the findings of their file, or of the files before it in
// files), themselves silenced by a suppression of their rule.
// suppressions: by file, for the files that have any.
Findings withoutSuppressed(const Findings& findings, const QStringList& files,
    QHash<QString, FileSuppressions>& suppressions, const RuleRuns& runs);

} // namespace Velmora::Tarn::KvTool

#endif
