#include "checks/DefinitionChecks.h"

#include "checks/TemplateDirectory.h"
#include "reporting/Output.h"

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

// Whether the map builder's scan of file stopped before tag: at a template
// line without a name, after which it reads no line of the file.
bool scanStopsBefore(const TemplateFile& file, const TemplateTag* tag)
{
    return file.scanStopLine > 0 && tag && tag->line > file.scanStopLine;
}

QString scanStop(const TemplateFile& file)
{
    return QStringLiteral("the map builder's scan of this file stops at line %1").arg(file.scanStopLine);
}

// Why the map builder does not see the template at tag.
QString unseenTag(const TemplateFile& file, const TemplateTag* tag)
{
    return scanStopsBefore(file, tag) ? scanStop(file) + QStringLiteral(", before its start tag") : InvisibleTag;
}

QString fileAndLine(const QString& file, const TemplateTag* tag)
{
    return tag ? file + QLatin1Char(':') + QString::number(tag->line) : file;
}

Finding findingAt(const TemplateFile& file, const TemplateTag* tag, RuleId rule, const QString& message)
{
    Finding finding{file.path, tag ? tag->line : 0, tag ? tag->column : 0, rule, message, std::nullopt};
    finding.token = {Token::Kind::Element, QString(), Kv::TemplateFormat::TemplateElement, QString()};
    return finding;
}

// A note at the definition at tag of file.
RelatedPlace definedAt(const QString& file, const TemplateTag* tag, const QString& message)
{
    return {file, tag ? tag->line : 0, tag ? tag->column : 0, message};
}

// The definition that a request for a name gets: the last one in the file
// that the lookup reads, if that file loads and defines the name at all.
struct RequestedDefinition
{
    const TemplateFile* file = nullptr;
    int occurrence = -1;
};

RequestedDefinition definitionARequestGets(
    const TemplateDirectory& directory, const QString& name, const TemplateSource& target)
{
    const TemplateFile* file = target.route == TemplateSource::None ? nullptr : directory.file(target.file);
    if (!file || !file->loaded || !file->defined.contains(name))
        return {};
    return {file, static_cast<int>(file->defined.count(name)) - 1};
}

// Whether buildMap leaves file out because the file name finds its only template, name.
bool mapBuilderLeavesToFileName(const TemplateFile& file, const QString& name)
{
    return file.scanned == QStringList{name}
           && Kv::MapFormat::isFoundByFileName(file.scanned, QFileInfo(file.path).fileName());
}

// Why a request for name reads the file of the requested definition rather
// than file, where name is defined at tag.
QString whyRequestReadsElsewhere(
    const TemplateFile& file, const QString& name, const TemplateTag* tag, Route route, const TemplateFile& requested)
{
    if (!file.scanned.contains(name) && scanStopsBefore(file, tag))
        return scanStop(file) + QStringLiteral(", before this one's start tag");
    if (!file.scanned.contains(name))
        return QStringLiteral("this one's start tag is invisible to the map builder");
    if (route == TemplateSource::FileName)
        return QStringLiteral("%1 is named after it").arg(requested.path);
    if (mapBuilderLeavesToFileName(file, name))
        return QStringLiteral("the map, which has it from %1, goes before the file name").arg(requested.path);
    return QStringLiteral("%1 comes later in name order, ignoring case").arg(requested.path);
}

// Why a request for name, defined at tag, finds no definition at all.
QString whyUnfindable(const TemplateDirectory& directory, const TemplateFile& file, const QString& name,
    const TemplateTag* tag, const TemplateSource& target)
{
    if (target.route == TemplateSource::None) {
        if (!file.scanned.contains(name))
            return unseenTag(file, tag)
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
    const RequestedDefinition requested = definitionARequestGets(directory, name, target);

    if (requested.file == &file && requested.occurrence == occurrence) {
        if (target.route == TemplateSource::FileName && !file.scanned.contains(name))
            findings.append(findingAt(file, tag, RuleId::TcmdFoundByFileNameOnly,
                QStringLiteral("template %1 is found only by its file name: %2")
                    .arg(quotedName(name), unseenTag(file, tag))));
        return;
    }
    if (requested.file == &file) {
        const TemplateTag* later = file.tag(name, requested.occurrence);
        Finding finding = findingAt(file, tag, RuleId::TcmdRedefinedInFile,
            QStringLiteral("template %1 is defined again at line %2 of this file, and the later definition replaces "
                           "this one")
                .arg(quotedName(name), QString::number(later ? later->line : 0)));
        finding.related.append(
            definedAt(file.path, later, QStringLiteral("the later definition of %1").arg(quotedName(name))));
        findings.append(finding);
        return;
    }
    if (requested.file) {
        const TemplateTag* counted = requested.file->tag(name, requested.occurrence);
        Finding finding = findingAt(file, tag, RuleId::TcmdRedefinedElsewhere,
            QStringLiteral("template %1 is also defined at %2, where the pool looks for it (%3); this definition "
                           "counts only when its file happens to be read first")
                .arg(quotedName(name), fileAndLine(requested.file->path, counted),
                    whyRequestReadsElsewhere(file, name, tag, target.route, *requested.file)));
        finding.related.append(definedAt(requested.file->path, counted,
            QStringLiteral("the definition of %1 that a request gets").arg(quotedName(name))));
        findings.append(finding);
        return;
    }
    findings.append(findingAt(file, tag, RuleId::TcmdUnfindable,
        QStringLiteral("template %1 cannot be found: %2")
            .arg(quotedName(name), whyUnfindable(directory, file, name, tag, target))));
}

// Names that the map builder reads from lines whose first quoted value is not the template's name.
void checkScannedNames(const TemplateFile& file, Findings& findings)
{
    QSet<QString> reported;
    for (const QString& name : file.scanned) {
        if (file.defined.contains(name) || reported.contains(name))
            continue;
        reported.insert(name);
        findings.append(findingAt(file, nullptr, RuleId::TcmdMisreadName,
            QStringLiteral("the map builder reads the name %1 from a template line of this file, but no template "
                           "here bears it: the name must be the line's first double-quoted value")
                .arg(quotedName(name))));
    }
}

// A template line without a name ends the map builder's reading of the file:
// said when templates follow it, which the map then lacks.
void checkScanStop(const TemplateFile& file, Findings& findings)
{
    if (file.scanStopLine == 0)
        return;
    QStringList after;
    const TemplateTag* atStop = nullptr;
    for (const TemplateTag& tag : file.tags) {
        if (tag.line == file.scanStopLine && !atStop)
            atStop = &tag;
        if (tag.line > file.scanStopLine)
            after.append(tag.name);
    }
    if (after.isEmpty())
        return;
    findings.append({file.path, file.scanStopLine, atStop ? atStop->column : 0, RuleId::TcmdScanStopped,
        QStringLiteral("the map builder's scan of this file stops at this template line (\"%1\"): it needs a name as "
                       "the line's first double-quoted value, so the templates after it are not mapped: %2")
            .arg(file.scanStopReason, listed(after)),
        std::nullopt});
}

// A file named after a template that it does not define misleads the reader,
// and a request by the file name reads the wrong file.
void checkFileName(const TemplateDirectory& directory, const TemplateFile& file, Findings& findings)
{
    const QString named = file.fileNameTemplate();
    if (named.isEmpty() || file.defined.contains(named))
        return;
    for (const TemplateFile& other : directory.files) {
        if (&other != &file && other.loaded && other.defined.contains(named)) {
            Finding finding = findingAt(file, nullptr, RuleId::TcmdFileNameMismatch,
                QStringLiteral("the file is named after template %1, which it does not define: %1 is in %2")
                    .arg(quotedName(named), other.path));
            finding.related.append(definedAt(
                other.path, other.tag(named, 0), QStringLiteral("template %1 is defined here").arg(quotedName(named))));
            findings.append(finding);
            return;
        }
    }
    if (file.defined.size() == 1 && file.defined.first().compare(named, Qt::CaseInsensitive) == 0) {
        findings.append(findingAt(file, file.tag(file.defined.first(), 0), RuleId::TcmdFileNameCase,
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
        if (!file.loaded) {
            findings.append(findingAt(file, nullptr, RuleId::TcmdLoaderRejects,
                QStringLiteral("the loader rejects this file, so a pool takes none of its templates")));
            continue;
        }
        QHash<QString, int> occurrences;
        for (const QString& name : file.defined)
            checkDefinition(directory, file, name, occurrences[name]++, findings);
        checkScannedNames(file, findings);
        checkScanStop(file, findings);
        checkFileName(directory, file, findings);
    }
    return findings;
}

} // namespace Velmora::Tarn::KvTool
