#ifndef KVTOOL_BASELINE_H
#define KVTOOL_BASELINE_H

#include "reporting/Finding.h"

#include <QHash>
#include <QString>

#include <optional>

namespace Velmora::Tarn::KvTool {

// The findings a project has accepted for now, so that a run reports only
// the new ones: each by its rule, its file (relative to the baseline's
// directory, so that the run may start anywhere) and its fingerprint, with
// how often it stood there. Findings of inputs that cannot be read are never
// kept: a run that reads less must not pass for one that reads it all.
//
// The file is a JSON document:
//   {"kvtool": "baseline", "version": 1, "findings": [
//       {"rule": "...", "file": "templates/line.tcmd", "fingerprint": "...", "count": 1, "message": "..."}]}
// sorted by file, rule and fingerprint, so that it changes as little as its
// findings; the message is for the reader of a review and not compared.
class Baseline
{
public:
    // The baseline in file; none, with error set, when it cannot be read or is none.
    static std::optional<Baseline> read(const QString& file, QString& error);

    // Whether the baseline keeps a finding of this rule.
    static bool keeps(RuleId rule);

    // Writes the findings kept of findings, which have their fingerprints, to
    // file through the library's writer; false, with error set, when it fails.
    static bool write(const QString& file, const Findings& findings, QString& error);
    // How many findings write() keeps of findings.
    static int keptCount(const Findings& findings);
    // The findings of findings that no baseline keeps.
    static Findings unkeptOf(const Findings& findings);

    // findings without those the baseline holds, each entry standing for as
    // many findings as its count. They have their fingerprints.
    Findings newOf(const Findings& findings) const;

private:
    explicit Baseline(const QString& directory);

    QString key(const Finding& finding) const;

    QString m_directory;
    QHash<QString, int> m_counts;
};

} // namespace Velmora::Tarn::KvTool

#endif
