/*
 * Compares a directory's saved map with the map of a fresh scan, name by name, and turns each
 * difference into a finding. A name only in the scan is missing, a name in both with different
 * paths has moved, and a name only in the saved map goes to staleEntry, which picks the rule from
 * the file that the entry points to. addRebuild runs last, since it needs the complete list to
 * decide whether one rewrite of the map can serve as the fix.
 */
#include "checks/SavedMapCheck.h"

#include "checks/TemplateDirectory.h"
#include "input/InputFiles.h"
#include "input/SourceLines.h"
#include "input/SourceText.h"
#include "process/CapturedLibraryOutput.h"
#include "reporting/Output.h"

#include "template/LoadingWithPlaces.h"
#include "template/MapDocument.h"
#include "template/MapFormat.h"

#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

namespace {

// Whether the loader reads name from the file at path.
bool defines(const QString& path, const QString& name)
{
    // The templates that the loader puts in this list belong to this function, so they are deleted
    // after the names are compared, whether or not the load succeeded.
    QList<Kv::Template*> templates;
    QList<Kv::XmlPlace> places;
    const bool loaded = Kv::loadTemplateFile(SourceText::source(path), templates, places);
    // A file that the loader rejects counts as defining nothing, even when templates were read
    // before the fault.
    const bool found = loaded && std::any_of(templates.cbegin(), templates.cend(), [&](const Kv::Template* tpl) {
        return QString::fromUtf8(tpl->name()) == name;
    });
    qDeleteAll(templates);
    return found;
}

// A note at the definition of name in the file that a fresh scan maps it to:
// the one that the file's map entry would point to.
RelatedPlace scannedDefinition(const TemplateDirectory& directory, const QString& name, const QString& fresh)
{
    // When a file defines the name more than once, the last definition is meant, as the loader
    // keeps that one: a count of 2 asks for index 1. Without a file or a tag the note still names
    // the path, with line and column 0.
    const TemplateFile* file = directory.file(fresh);
    const TemplateTag* tag = file ? file->tag(name, int(file->defined.count(name)) - 1) : nullptr;
    return {directory.shown(fresh), tag ? tag->line : 0, tag ? tag->column : 0,
        QStringLiteral("a fresh scan finds %1 here").arg(quotedName(name))};
}

// Why a saved entry that a fresh scan does not make is there.
Finding staleEntry(const TemplateDirectory& directory, const QString& name, const QString& path, Finding finding)
{
    const TemplateFile* file = directory.file(path);
    const QString shown = directory.shown(path);
    // A hand-written map may send a name to a file shared with other
    // directories (../common/Up.tcmd): the pool reads it as written.
    if (!file && QFileInfo(path).isFile()) {
        // The directory holds no record of this file, so it has to be loaded here to learn whether
        // it defines the name.
        if (!defines(path, name)) {
            finding.rule = RuleId::MapStaleEntry;
            finding.message = QStringLiteral("stale map entry %1: %2 does not define it").arg(quotedName(name), shown);
            return finding;
        }
        finding.rule = RuleId::MapEntryElsewhere;
        finding.message = QStringLiteral("map entry %1 points to %2, which is none of the directory's template files: "
                                         "a pool follows it, but a rebuilt map loses it")
                              .arg(quotedName(name), shown);
        return finding;
    }
    // What remains without a record is no regular file either: the path is gone, or it exists as
    // something else, such as a folder, and the message says which.
    if (!file) {
        finding.rule = RuleId::MapStaleEntry;
        finding.message = QStringLiteral("stale map entry %1: %2 %3")
                              .arg(quotedName(name), shown,
                                  QFileInfo::exists(path) ? QStringLiteral("is no template file here")
                                                          : QStringLiteral("does not exist"));
        return finding;
    }
    if (!file->loaded || !file->defined.contains(name)) {
        finding.rule = RuleId::MapStaleEntry;
        finding.message = QStringLiteral("stale map entry %1: %2 does not define it").arg(quotedName(name), shown);
        return finding;
    }
    // The caller comes here only for names that the fresh map lacks. If the scan saw the start tag
    // all the same, the entry was left out because the file name is enough, as for "line" alone in
    // line.tcmd; otherwise the scan missed the tag, and only this entry leads to the template.
    if (file->scanned.contains(name)) {
        finding.rule = RuleId::MapUnneededEntry;
        finding.message =
            QStringLiteral("stale map entry %1: not needed, as the file name finds %2").arg(quotedName(name), shown);
    } else {
        finding.rule = RuleId::MapEntryLostOnRebuild;
        finding.message = QStringLiteral("map entry %1 is not one a fresh scan makes, as the map builder cannot see "
                                         "its start tag in %2: a rebuilt map loses it")
                              .arg(quotedName(name), shown);
    }
    return finding;
}

// The rules whose entries a map rebuilt from a fresh scan mends, and those
// whose entries it loses.
bool isMendedByRebuild(RuleId rule)
{
    return rule == RuleId::MapMissingEntry || rule == RuleId::MapMovedEntry || rule == RuleId::MapStaleEntry
           || rule == RuleId::MapUnneededEntry;
}

// A single finding of these rules keeps the fix from all the others, because the rewrite would
// drop its entry.
bool isLostByRebuild(RuleId rule)
{
    return rule == RuleId::MapEntryLostOnRebuild || rule == RuleId::MapEntryElsewhere;
}

// A rebuilt map in place of the saved one mends each of its missing, moved
// and stale entries for certain when every template file of the directory
// was scanned and no entry is one that a rebuild loses: that is their fix,
// the file written as "map build --write" writes it.
void addRebuild(const TemplateDirectory& directory, const QString& mapFile, Findings& findings)
{
    const auto mended = [](const Finding& finding) { return isMendedByRebuild(finding.rule); };
    const auto lost = [](const Finding& finding) { return isLostByRebuild(finding.rule); };
    const auto unscanned = [](const TemplateFile& file) { return !file.validation.readable; };
    // The fix replaces the whole map, so it is given to all mendable findings or to none. A map
    // with a stale "spline" and an "up" that points to ../common/up.tcmd gets no fix, since the
    // rebuilt map would have no "up". An unreadable template file also stops it, as its templates
    // may be absent from the fresh map.
    if (std::none_of(findings.cbegin(), findings.cend(), mended)
        || std::any_of(findings.cbegin(), findings.cend(), lost)
        || std::any_of(directory.files.cbegin(), directory.files.cend(), unscanned))
        return;
    QBuffer rebuilt;
    rebuilt.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&rebuilt);
    const std::optional<QByteArray> saved = SourceText::bytesOf(mapFile);
    // A non-empty result, a stream error or a saved map whose bytes cannot be read leaves the
    // findings as they are, without a fix.
    if (!Kv::writeMapDocument(writer, directory.freshMap).isEmpty() || writer.hasError() || !saved)
        return;
    const SourceLines text(*saved);
    const TextPlace end = text.placeOf(text.text().size());
    const Fix fix{
        QStringLiteral("rebuild the map from a fresh scan, as \"kvtool map build --write %1\" does").arg(directory.dir),
        {{1, 1, end.line, end.column, 0, saved->size(), QString::fromUtf8(rebuilt.data())}}, false};
    for (Finding& finding : findings) {
        if (mended(finding))
            finding.fix = fix;
    }
}

} // namespace

Findings checkSavedMap(const TemplateDirectory& directory, const CapturedLibraryOutput& captured)
{
    Findings findings;
    if (!Kv::TemplateTools::isMapExist(directory.dir))
        return findings;
    const QString mapFile = Kv::TemplateTools::mapFile(directory.dir);
    const QString shownMap = joinPath(directory.dir, QFileInfo(mapFile).fileName());

    QHash<QString, QString> saved;
    QHash<QString, Kv::XmlPlace> places;
    // The capture may already hold messages, so only those after this point are quoted: with 3
    // before the load and 5 after it, the last 2 are taken.
    const QStringList before = captured.messages();
    const bool loaded = Kv::loadMapFile(SourceText::source(mapFile), saved, places);
    const QStringList messages = captured.messages().mid(before.size());
    // A failed load does not end the check: the entries read before the error are still compared,
    // and names that stood after it are reported as missing if the fresh scan maps them.
    if (!loaded) {
        findings.append({shownMap, 0, 0, RuleId::MapUnreadable,
            QStringLiteral("a pool cannot read this map, and takes only the entries before the error: ")
                + messages.join(QStringLiteral("; ")),
            std::nullopt});
    }

    // The names of both maps are joined, sorted and stripped of duplicates, so each is judged once
    // and in a fixed order, which the hash keys alone would not give: circle, arc and arc, line
    // become arc, circle, line.
    QStringList names = saved.keys() + directory.freshMap.keys();
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const QString& name : qAsConst(names)) {
        const Kv::XmlPlace place = places.value(name);
        // The finding starts out as a missing entry; the other branches replace the rule.
        Finding finding{shownMap, place.line, place.column, RuleId::MapMissingEntry, QString(), std::nullopt};
        finding.token = {Token::Kind::Element, QString(), Kv::MapFormat::MapElement, QString()};
        const QString fresh = directory.freshMap.value(name);
        // The paths are compared as text, so the saved one is cleaned first; otherwise
        // templates/./shapes.tcmd would look moved from templates/shapes.tcmd.
        const QString kept = QDir::cleanPath(saved.value(name));
        if (!saved.contains(name)) {
            finding.message = QStringLiteral("missing map entry %1: a fresh scan maps it to %2")
                                  .arg(quotedName(name), directory.shown(fresh));
            finding.related.append(scannedDefinition(directory, name, fresh));
        } else if (!directory.freshMap.contains(name)) {
            finding = staleEntry(directory, name, kept, finding);
        } else if (kept != fresh) {
            finding.rule = RuleId::MapMovedEntry;
            finding.message = QStringLiteral("moved map entry %1: it points to %2, but a fresh scan maps it to %3")
                                  .arg(quotedName(name), directory.shown(kept), directory.shown(fresh));
            finding.related.append(scannedDefinition(directory, name, fresh));
        } else {
            continue;
        }
        findings.append(finding);
    }
    // After a failed load the entries behind the error are unknown, and a rebuild might lose one
    // of them unnoticed, so no fix is offered.
    if (loaded)
        addRebuild(directory, shownMap, findings);
    return findings;
}

} // namespace Velmora::Tarn::KvTool
