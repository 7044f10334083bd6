/*
 * Compares the map file saved in a template directory with the map a fresh scan gives, name by
 * name, and reports each difference at the entry's place in the map file. Every name in either map
 * falls into one case: missing, not made by the scan, moved, or equal, which yields nothing. For
 * example, with A and B saved and B and C scanned, A goes to staleEntry(), C is missing, and B is
 * reported only if its two paths differ.
 */
#include "SavedMapCheck.h"

#include "InputFiles.h"
#include "Output.h"
#include "QuietLibrary.h"
#include "TemplateDirectory.h"

#include "template/PlacedLoading.h"

#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

namespace {

// Why a saved entry that a fresh scan does not make is there.
Finding staleEntry(const TemplateDirectory& directory, const QString& name, const QString& path, Finding finding)
{
    const TemplateFile* file = directory.file(path);
    const QString shown = directory.shown(path);
    // The path is not among the directory's template files; the message tells a file that is gone
    // from one that exists but does not count as a template file here.
    if (!file) {
        finding.message = QStringLiteral("stale map entry %1: %2 %3")
                              .arg(quotedName(name), shown,
                                  QFileInfo::exists(path) ? QStringLiteral("is no template file here")
                                                          : QStringLiteral("does not exist"));
        return finding;
    }
    // defined is consulted only for a file that loaded.
    if (!file->loaded || !file->defined.contains(name)) {
        finding.message = QStringLiteral("stale map entry %1: %2 does not define it").arg(quotedName(name), shown);
        return finding;
    }
    // From here on the file does define the name, so the entry leads to the right place and merely
    // differs from what a scan would write. That makes it a warning, not an error.
    finding.severity = Severity::Warning;
    // The scan did see the name in this file, so it is absent from the fresh map because the file
    // name already leads to it. Otherwise the scan missed the start tag, and rebuilding the map
    // would drop the entry.
    if (file->scanned.contains(name)) {
        finding.message = QStringLiteral("stale map entry %1: not needed, as the file name finds %2")
                              .arg(quotedName(name), shown);
    } else {
        finding.message = QStringLiteral("map entry %1 is not one a fresh scan makes, as the map builder cannot see "
                                         "its start tag in %2: a rebuilt map loses it")
                              .arg(quotedName(name), shown);
    }
    return finding;
}

} // namespace

Findings checkSavedMap(const TemplateDirectory& directory)
{
    Findings findings;
    if (!Kv::TemplateTools::isMapExist(directory.dir))
        return findings;
    const QString mapFile = Kv::TemplateTools::mapFile(directory.dir);
    const QString shownMap = joinPath(directory.dir, QFileInfo(mapFile).fileName());

    QHash<QString, QString> saved;
    QHash<QString, Kv::XmlPlace> places;
    bool loaded = false;
    QStringList messages;
    {
        // The messages have to be fetched while this guard still lives, hence the inner block and
        // the variables outside it.
        const QuietLibrary quiet;
        loaded = Kv::loadMapFile(mapFile, saved, places);
        messages = quiet.messages();
    }
    // The comparison goes on with the entries read so far, so names that come after the error in
    // the map are also reported as missing if the scan makes them.
    if (!loaded) {
        findings.append({shownMap, 0, 0, Severity::Error,
            QStringLiteral("a pool cannot read this map, and takes only the entries before the error: ")
                + messages.join(QStringLiteral("; "))});
    }

    // A name in both maps appears twice here. unique() drops only neighbouring duplicates, so the
    // sort must come first; it also gives the findings a steady order, which hash keys lack.
    QStringList names = saved.keys() + directory.freshMap.keys();
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const QString& name : qAsConst(names)) {
        // A name that is not in the saved map has no place, and value() gives a default-made one.
        const Kv::XmlPlace place = places.value(name);
        Finding finding{shownMap, place.line, place.column, Severity::Error, QString()};
        const QString fresh = directory.freshMap.value(name);
        // Brings a saved path such as dir/./a.xml to dir/a.xml, so that a mere difference in
        // spelling does not count as a move.
        const QString kept = QDir::cleanPath(saved.value(name));
        // Tested first, because for a name that is not saved kept is empty and would differ from
        // any fresh path.
        if (!saved.contains(name)) {
            finding.message = QStringLiteral("missing map entry %1: a fresh scan maps it to %2")
                                  .arg(quotedName(name), directory.shown(fresh));
        } else if (!directory.freshMap.contains(name)) {
            // Passes the finding along with its place filled in; staleEntry() sets the message and
            // may lower the severity.
            finding = staleEntry(directory, name, kept, finding);
        } else if (kept != fresh) {
            finding.message = QStringLiteral("moved map entry %1: it points to %2, but a fresh scan maps it to %3")
                                  .arg(quotedName(name), directory.shown(kept), directory.shown(fresh));
        } else {
            continue;
        }
        findings.append(finding);
    }
    return findings;
}

} // namespace Velmora::Tarn::KvTool
