/*
 * Checks for each template defined in a directory whether a request for its name would reach that
 * very definition, and explains the cases where it would not. checkDefinitions() walks the files
 * and numbers repeated definitions of a name; checkDefinition() asks poolSource() where a request
 * goes, winnerOf() turns that into a file and an occurrence, and the two are compared. The why
 * functions word the reason from the same data. Misread names and misleading file names are
 * checked once per file afterwards.
 */
#include "DefinitionChecks.h"

#include "Output.h"
#include "TemplateDirectory.h"

#include "template/MapFormat.h"
#include "template/TemplateFormat.h"
#include "template/TemplateLookup.h"

#include <QFileInfo>
#include <QSet>

namespace Velmora::Tarn::KvTool {

namespace {

using Kv::TemplateSource;
using Route = TemplateSource::Route;

const QString InvisibleTag = QStringLiteral(
    "its start tag is invisible to the map builder, which needs it on one line that begins with \"<%1 \" "
    "and has the name as the line's first double-quoted value")
                                 .arg(Kv::TemplateFormat::TemplateElement);

QString placed(const QString& file, const TemplateTag* tag)
{
    return tag ? QStringLiteral("%1:%2").arg(file).arg(tag->line) : file;
}

// Without a tag the finding has line and column 0, which stands for the file as a whole. The
// values follow the order of Finding's fields.
Finding at(const TemplateFile& file, const TemplateTag* tag, RuleId rule, const QString& message)
{
    return {file.path, tag ? tag->line : 0, tag ? tag->column : 0, rule, message, std::nullopt};
}

// The definition that a request for a name gets: the last one in the file
// that the lookup reads, if that file loads and defines the name at all.
struct Winner
{
    // Has to point at the directory's own element, since checkDefinition() compares it by address
    // with the file being checked; null when the request finds nothing.
    const TemplateFile* file = nullptr;
    int occurrence = -1;
};

Winner winnerOf(const TemplateDirectory& directory, const QString& name, const TemplateSource& target)
{
    const TemplateFile* file = target.route == TemplateSource::None ? nullptr : directory.file(target.file);
    if (!file || !file->loaded || !file->defined.contains(name))
        return {};
    // Occurrences count from 0, so when the file defines the name three times, occurrence 2 wins.
    return {file, static_cast<int>(file->defined.count(name)) - 1};
}

// Whether buildMap leaves file out because the file name finds its only template, name.
bool leftToFileName(const TemplateFile& file, const QString& name)
{
    // The scan must have seen this one name exactly once: a second name or a repeat makes the
    // lists differ.
    return file.scanned == QStringList{name}
           && Kv::MapFormat::isFoundByFileName(file.scanned, QFileInfo(file.path).fileName());
}

// Why a request for name reads winner's file rather than file.
QString whyElsewhere(const TemplateFile& file, const QString& name, Route route, const TemplateFile& winner)
{
    // A tag that the scan missed explains the loss whatever the route, so it is tested first. The
    // text about name order at the end is reached only by elimination.
    if (!file.scanned.contains(name))
        return QStringLiteral("this one's start tag is invisible to the map builder");
    if (route == TemplateSource::FileName)
        return QStringLiteral("%1 is named after it").arg(winner.path);
    if (leftToFileName(file, name))
        return QStringLiteral("the map, which has it from %1, goes before the file name").arg(winner.path);
    return QStringLiteral("%1 comes later in name order, ignoring case").arg(winner.path);
}

// Why a request for name finds no definition at all.
QString whyUnfindable(
    const TemplateDirectory& directory, const TemplateFile& file, const QString& name, const TemplateSource& target)
{
    // winnerOf() failed one of four tests, repeated here in its order: no route, no such file, not
    // loaded, name not defined. A test added there needs its own text here, or the last text would
    // be given for it.
    if (target.route == TemplateSource::None) {
        if (!file.scanned.contains(name))
            return InvisibleTag
                   + QStringLiteral(", and no file is named \"%1%2\"").arg(name, Kv::TemplateFormat::FileExtension);
        // Seen by the scan, yet not in the map: the map builder stopped before this file.
        return QStringLiteral("the map builder stops at a file that it cannot read before it reaches this one");
    }
    const TemplateFile* read = directory.file(target.file);
    const QString shown = directory.shown(target.file);
    const QString via = target.route == TemplateSource::Map
                            ? QStringLiteral("the map sends a request for it to %1").arg(shown)
                            : QStringLiteral("a request for it reads %1").arg(shown);
    if (!read)
        return via + QStringLiteral(", which is no template file here");
    if (!read->loaded)
        return via + QStringLiteral(", which the loader rejects");
    return via + QStringLiteral(", which does not define it");
}

void checkDefinition(const TemplateDirectory& directory, const TemplateFile& file, const QString& name, int occurrence,
    Findings& findings)
{
    const TemplateTag* tag = file.tag(name, occurrence);
    const TemplateSource target = poolSource(directory.dir, directory.freshMap, name);
    const Winner winner = winnerOf(directory, name, target);

    if (winner.file == &file && winner.occurrence == occurrence) {
        // Even the winner is reported when the scan misses its tag, since then only the file name
        // leads to it.
        if (target.route == TemplateSource::FileName && !file.scanned.contains(name))
            findings.append(at(file, tag, RuleId::TcmdFoundByFileNameOnly,
                QStringLiteral("template %1 is found only by its file name: %2").arg(quotedName(name), InvisibleTag)));
        return;
    }
    // The same file but another occurrence, so the winner is a later one: winnerOf() picks the
    // last.
    if (winner.file == &file) {
        const TemplateTag* later = file.tag(name, winner.occurrence);
        findings.append(at(file, tag, RuleId::TcmdRedefinedInFile,
            QStringLiteral("template %1 is defined again at line %2 of this file, and the later definition replaces "
                           "this one")
                .arg(quotedName(name))
                .arg(later ? later->line : 0)));
        return;
    }
    if (winner.file) {
        findings.append(at(file, tag, RuleId::TcmdRedefinedElsewhere,
            QStringLiteral("template %1 is also defined at %2, where the pool looks for it (%3); this definition "
                           "counts only when its file happens to be read first")
                .arg(quotedName(name), placed(winner.file->path, winner.file->tag(name, winner.occurrence)),
                    whyElsewhere(file, name, target.route, *winner.file))));
        return;
    }
    findings.append(at(file, tag, RuleId::TcmdUnfindable,
        QStringLiteral("template %1 cannot be found: %2")
            .arg(quotedName(name), whyUnfindable(directory, file, name, target))));
}

// Names that the map builder reads from lines whose first quoted value is not the template's name.
void checkScannedNames(const TemplateFile& file, Findings& findings)
{
    // A name scanned from several lines is reported once.
    QSet<QString> reported;
    for (const QString& name : file.scanned) {
        if (file.defined.contains(name) || reported.contains(name))
            continue;
        reported.insert(name);
        findings.append(at(file, nullptr, RuleId::TcmdMisreadName,
            QStringLiteral("the map builder reads the name %1 from a template line of this file, but no template "
                           "here bears it: the name must be the line's first double-quoted value")
                .arg(quotedName(name))));
    }
}

// A file named after a template that it does not define misleads the reader,
// and a request by the file name reads the wrong file.
void checkFileName(const TemplateDirectory& directory, const TemplateFile& file, Findings& findings)
{
    const QString named = file.fileNameTemplate();
    if (named.isEmpty() || file.defined.contains(named))
        return;
    // A definition of the name in another file takes precedence over a mere difference in case,
    // and the first such file ends the check.
    for (const TemplateFile& other : directory.files) {
        if (&other != &file && other.loaded && other.defined.contains(named)) {
            findings.append(at(file, nullptr, RuleId::TcmdFileNameMismatch,
                QStringLiteral("the file is named after template %1, which it does not define: %1 is in %2")
                    .arg(quotedName(named), other.path)));
            return;
        }
    }
    // The exact name is known to be absent by now, so equality ignoring case means that only the
    // case differs, as with "Foo" and "foo". A file with two or more templates does not get this
    // finding.
    if (file.defined.size() == 1 && file.defined.first().compare(named, Qt::CaseInsensitive) == 0) {
        findings.append(at(file, file.tag(file.defined.first(), 0), RuleId::TcmdFileNameCase,
            QStringLiteral("template %1 differs from the file name only in letter case, so the file name does not "
                           "find it, only the map does")
                .arg(quotedName(file.defined.first()))));
    }
}

} // namespace

Findings checkDefinitions(const TemplateDirectory& directory)
{
    Findings findings;
    for (const TemplateFile& file : directory.files) {
        if (!file.validation.readable)
            continue;
        // winnerOf() demands a loaded file, so none of these definitions can win and one finding
        // stands for them all.
        if (!file.loaded) {
            findings.append(at(file, nullptr, RuleId::TcmdLoaderRejects,
                QStringLiteral("the loader rejects this file, so a pool takes none of its templates")));
            continue;
        }
        QHash<QString, int> occurrences;
        // The hash starts a new name at 0 and the increment takes effect after the value is read,
        // which gives the numbering that winnerOf() uses.
        for (const QString& name : file.defined)
            checkDefinition(directory, file, name, occurrences[name]++, findings);
        checkScannedNames(file, findings);
        checkFileName(directory, file, findings);
    }
    return findings;
}

} // namespace Velmora::Tarn::KvTool
