#include "filters/SourceFilters.h"

#include "filters/Fingerprint.h"
#include "filters/SourceOutline.h"
#include "input/SourceText.h"
#include "process/OrderedParallelMap.h"
#include "process/Progress.h"

#include <QSet>

#include <optional>

namespace Velmora::Tarn::KvTool {

namespace {

// The files judged, then those of findings that are none of them, in the order met.
QStringList filesOf(const Report& report)
{
    QStringList files = report.files;
    QSet<QString> known(files.cbegin(), files.cend());
    for (const Finding& finding : report.findings) {
        if (!known.contains(finding.file)) {
            known.insert(finding.file);
            files.append(finding.file);
        }
    }
    return files;
}

// The outline of file, if it is to have one, with the contexts of places.
std::optional<SourceOutline> outlineIfNeeded(
    const Report& report, const QString& file, const QList<SourcePlace>& places)
{
    if (places.isEmpty() && report.withoutKvToolComments.contains(file))
        return std::nullopt;
    // The text judged: the one held for the file when it is held.
    const std::optional<QByteArray> bytes = SourceText::bytesOf(file);
    if (!bytes || (places.isEmpty() && !mayHoldKvToolComments(*bytes)))
        return std::nullopt;
    return outlineOf(*bytes, places);
}

} // namespace

Findings findingsOfSources(const Report& report, const RuleRuns& runs, bool fingerprints, int jobs)
{
    const QStringList files = filesOf(report);
    // The places whose contexts the fingerprints take.
    QHash<QString, QList<SourcePlace>> placed;
    for (const Finding& finding : report.findings) {
        if (fingerprints && finding.line > 0)
            placed[finding.file].append({finding.line, finding.column});
    }
    Progress silent(QString(), 0);
    const QList<std::optional<SourceOutline>> outlines = orderedParallelMap(
        files.size(), jobs, silent, [] { return 0; },
        [&](int&, int index) { return outlineIfNeeded(report, files.at(index), placed.value(files.at(index))); },
        [](int) { return false; });

    QHash<QString, const SourceOutline*> outlineOfFile;
    QHash<QString, FileSuppressions> suppressions;
    for (int index = 0; index < files.size(); ++index) {
        const std::optional<SourceOutline>& outline = outlines.at(index);
        if (!outline)
            continue;
        outlineOfFile.insert(files.at(index), &*outline);
        if (!outline->comments.isEmpty())
            suppressions.insert(files.at(index), suppressionsOf(files.at(index), *outline));
    }
    Findings kept = suppressions.isEmpty() ? report.findings
                                           : withoutSuppressed(report.findings, files, suppressions, runs);
    if (fingerprints) {
        for (Finding& finding : kept)
            finding.fingerprint = fingerprintOf(finding, outlineOfFile.value(finding.file));
    }
    return kept;
}

} // namespace Velmora::Tarn::KvTool
