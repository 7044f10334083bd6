/*
 * Loads action definition files into one Kv::ActionPool and then either lists what the pool kept
 * or reports findings about the files. Each file is read twice: by the pool for the actions, and
 * by scanActionFile() for the places and the text as written. readActions() joins both by name
 * into rows that point into the pool and the scans, so these must outlive the rows. runActions()
 * sets the icon directories and the filter before the first load, and gathers the exit status
 * along the way.
 */
#include "Commands.h"

#include "ActionChecks.h"
#include "CommandLine.h"
#include "Finding.h"
#include "InputFiles.h"
#include "Output.h"
#include "QuietLibrary.h"
#include "Reporting.h"
#include "Suggestion.h"
#include "Version.h"

#include "action/ActionFileFormat.h"
#include "action/ActionFileScan.h"
#include "template/TemplateFormat.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>
#include <tarnkv/TemplateTools.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace Velmora::Tarn::KvTool {

namespace {

using Kv::Action;
using Kv::ActionFileScan;
using Kv::ScannedAction;
using namespace Kv::ActionFileFormat;

// Option names without their dashes, as CommandLine takes them; the usage errors below write the
// dashes out.
const QString IconsOption = QStringLiteral("icons");
const QString CheckOption = QStringLiteral("check");
const QString TemplatesOption = QStringLiteral("templates");
const QString CommandOption = QStringLiteral("command");

// name with its first letter in upper case, as an author might mistype it.
QString wrongCase(QLatin1String name)
{
    // name must not be empty, as its first character is replaced: "condition" gives "Condition".
    QString text = name;
    text[0] = text[0].toUpper();
    return text;
}

// The eight arguments fill %1 to %8 in this order, and %1, the file extension, is used twice. A
// new placeholder needs its argument at the matching position.
const QString Description = QStringLiteral(
    "Reads action definition files into one action pool, as a host does, with a filter\n"
    "that takes every action. A PATH is a \"%1\" file or a folder, which stands for its\n"
    "\"%1\" files in name order ignoring case; files are read in the order given, so a\n"
    "name defined again later wins.\n"
    "\n"
    "Lists every action in name order: its type, where its definition is, its texts, its\n"
    "script and whether its icon is found (searched as Action::setIcon does: as given,\n"
    "with \".png\" added, then in each --icons directory).\n"
    "\n"
    "With --check, lists instead what the pool silently skips or loses, as\n"
    "FILE:LINE:COLUMN: error|warning: TEXT [RULE] (lines and columns from 1): names defined\n"
    "twice, elements and attributes outside the format (such as \"%2\" for\n"
    "\"%3\"), elements given twice, \"%4\", \"%5\", \"%6\" and \"%7\" on\n"
    "a type that ignores them, types in the wrong case, \"%8\" actions without widget\n"
    "or mapper, toggles whose checked text reads as unchecked, empty scripts, icons\n"
    "not found and types outside the format; with --enable tqrb-unknown-command, also\n"
    "scripts whose command is no template of a --templates directory and no --command\n"
    "(a host registers its commands in code). A summary follows on the standard error\n"
    "(in the document with --format=json; --format=sarif writes a SARIF 2.1.0 log).\n"
    "Errors make the exit status 1, warnings only with --warnings-as-errors.")
                                .arg(FileExtension, wrongCase(ConditionElement), ConditionElement, CheckedElement,
                                    OptionsElement, WidgetElement, MapperElement, WidgetType);

// The names of the templates that a pool over each directory finds: those
// of its map built afresh, and those that their file is named after.
QStringList templateNames(const QStringList& dirs)
{
    QStringList names;
    // Stays in place until the return, so it covers the map building of all directories.
    const QuietLibrary quiet;
    for (const QString& dir : dirs) {
        // A fresh map for each directory keeps the names of one apart from those of the next; its
        // values are not used. A name may end up in the list more than once, which does no harm to
        // a lookup.
        QHash<QString, QString> map;
        Kv::TemplateTools().buildMap(dir, map);
        names += map.keys();
        // completeBaseName() drops just the last suffix, so a file "a.b.x" adds the name "a.b".
        for (const QString& file : filesOf(dir, {Kv::TemplateFormat::FilePattern}))
            names.append(QFileInfo(file).completeBaseName());
    }
    return names;
}

// For the pool's "Unexpected element: NAME", the element that may stand there if NAME is close to it.
QString misplacedElementHint(const QString& error)
{
    // Must match the start of the message word for word, since the element's name is cut off right
    // behind it. With other wording the hint stays empty and the message stands alone.
    const QString prefix = QStringLiteral("Unexpected element: ");
    if (!error.startsWith(prefix))
        return QString();
    const QString name = error.mid(prefix.size());
    QStringList elements{ActionsElement, ActionElement};
    // An Action at the top, an Actions inside: the other one is meant.
    elements.removeAll(name);
    return didYouMean(name, elements);
}

// The pool reads an action when its filter says false.
bool readEveryAction(const QString&)
{
    return false;
}

// What the pool kept under each name, and which definition that is.
struct ReadAction
{
    // Taken from the pool and not null: the functions below dereference it without a check.
    const Action* action;
    // Points into the list of scans; null when no scan holds an action of that name, so each use
    // tests it first.
    const ScannedAction* definition;
};

// Pairs the pool's actions with their definitions. The pointers stay valid as long as neither the
// pool nor scans changes, so this is called after the last file is loaded.
QList<ReadAction> readActions(const Kv::ActionPool& pool, const QList<ActionFileScan>& scans)
{
    // Scans come in reading order and insert() replaces an earlier entry, so the last definition
    // of a name stays, as in the pool. With "ID_A" in the first and the third file, the place
    // shown is that in the third.
    QHash<QString, const ScannedAction*> last;
    for (const ActionFileScan& scan : scans) {
        for (const ScannedAction& action : scan.actions)
            last.insert(action.name, &action);
    }
    QList<ReadAction> read;
    for (const Action* action : pool.actions())
        read.append({action, last.value(action->name())});
    return read;
}

QString iconState(const ReadAction& read)
{
    // The name comes from the definition, as the action's own iconName() is empty when the icon
    // was not found and could not tell that case from an action without an icon.
    const QString written = read.definition ? read.definition->text(Kv::ActionFileFormat::ActionText::Icon) : QString();
    if (written.isEmpty())
        return QStringLiteral("none");
    return quoted(written)
           + (read.action->iconName().isEmpty() ? QStringLiteral(" (not found)") : QStringLiteral(" (found)"));
}

// The texts an action holds, in the order of the file format.
QList<QPair<QString, QString>> texts(const Action& action)
{
    // The labels serve as row titles in the listing and as keys in the JSON object, and
    // isAlwaysShown() compares against them. A label must therefore differ from the keys that
    // actionsJson() sets itself, such as "name", "type" or "icon", or one value would replace the
    // other.
    return {{QStringLiteral("form"), action.form()}, {QStringLiteral("ribbon"), action.ribbonText()},
        {QStringLiteral("menu"), action.menuText()}, {QStringLiteral("hint"), action.hint()},
        {QStringLiteral("help"), action.help()}, {QStringLiteral("desc"), action.desc()},
        {QStringLiteral("script"), action.script()}, {QStringLiteral("widget"), action.widget()},
        {QStringLiteral("mapper"), action.mapper()}, {QStringLiteral("options"), action.options()},
        {QStringLiteral("condition"), action.condition()}};
}

// The texts that a listing shows also when empty.
bool isAlwaysShown(const QString& text)
{
    // These have to be spelled as in texts(); a label renamed there alone would vanish from the
    // listing when its text is empty.
    return text == QLatin1String("ribbon") || text == QLatin1String("menu") || text == QLatin1String("script");
}

// Gives FILE:LINE:COLUMN, the form findings have too, or an empty string for an action without a
// definition.
QString placeOf(const ScannedAction* definition)
{
    return definition ? QStringLiteral("%1:%2:%3")
                            .arg(visible(definition->file))
                            .arg(definition->place.line)
                            .arg(definition->place.column)
                      : QString();
}

void printActions(const QList<ReadAction>& actions)
{
    for (const ReadAction& read : actions) {
        const Action& action = *read.action;
        QString heading = quoted(action.name()) + QStringLiteral("  type ") + quoted(action.type());
        // The checked state means something for checkable actions alone, so others show neither
        // word. The JSON form gives both flags in all cases.
        if (action.isCheckable())
            heading += action.isChecked() ? QStringLiteral(", checked") : QStringLiteral(", unchecked");
        printLine(heading + QStringLiteral("  ") + placeOf(read.definition));
        // Labels are padded to ten characters: the longest, "condition", has nine, which leaves
        // one space before the text. The icon row below uses the same width.
        for (const auto& text : texts(action)) {
            if (isAlwaysShown(text.first) || !text.second.isEmpty())
                printLine(QStringLiteral("    ") + text.first.leftJustified(10) + quoted(text.second));
        }
        printLine(QStringLiteral("    ") + QStringLiteral("icon").leftJustified(10) + iconState(read));
    }
}

// Unlike the printed listing, this keeps empty texts, so that a consumer finds the same text keys
// in all actions.
QJsonArray actionsJson(const QList<ReadAction>& actions)
{
    QJsonArray array;
    for (const ReadAction& read : actions) {
        const Action& action = *read.action;
        QJsonObject object{{QStringLiteral("name"), action.name()}, {QStringLiteral("type"), action.type()},
            {QStringLiteral("checkable"), action.isCheckable()}, {QStringLiteral("checked"), action.isChecked()}};
        for (const auto& text : texts(action))
            object.insert(text.first, text.second);
        const QString icon = read.definition ? read.definition->text(Kv::ActionFileFormat::ActionText::Icon)
                                             : QString();
        // An icon written as "save" that was not found gives the name "save" with found false;
        // without an icon the name is empty and found depends on the action alone.
        object.insert(QStringLiteral("icon"),
            QJsonObject{{QStringLiteral("name"), icon}, {QStringLiteral("found"), !action.iconName().isEmpty()}});
        // Without a definition the three place keys are left out rather than filled with zeros.
        if (read.definition) {
            object.insert(QStringLiteral("file"), read.definition->file);
            object.insert(QStringLiteral("line"), read.definition->place.line);
            object.insert(QStringLiteral("column"), read.definition->place.column);
        }
        array.append(object);
    }
    return array;
}

} // namespace

ExitStatus runActions(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("actions"), QStringLiteral("[options] PATH..."), Description);
    Reporting::addOptions(commandLine);
    commandLine.addInputOptions(false);
    commandLine.addOption({TemplatesOption},
        QStringLiteral("A template directory whose templates scripts may name, for\ntqrb-unknown-command. Repeatable."),
        QStringLiteral("DIR"));
    commandLine.addOption({CommandOption},
        QStringLiteral(
            "A command the host registers in code, which scripts may name,\nfor tqrb-unknown-command. Repeatable."),
        QStringLiteral("NAME"));
    commandLine.addOption({IconsOption},
        QStringLiteral("A directory to search icons in. Repeatable, searched in order."), QStringLiteral("DIR"));
    commandLine.addOption({CheckOption}, QStringLiteral("Report what the pool skips or loses, not the actions."));
    // A status returned here ends the command before anything is read; no value means go on. The
    // same holds for readFrom() below.
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 1))
        return *status;
    Reporting reporting;
    if (const std::optional<ExitStatus> status = reporting.readFrom(commandLine))
        return *status;
    // Both directory lists are tested before any file is loaded, so a mistyped one ends as a usage
    // error rather than as a row of icons or commands reported unknown.
    for (const QString& dir : commandLine.values(TemplatesOption)) {
        if (!QFileInfo(dir).isDir())
            return commandLine.usageError(QStringLiteral("--templates %1: no such directory").arg(dir));
    }
    const QStringList iconDirs = commandLine.values(IconsOption);
    for (const QString& dir : iconDirs) {
        if (!QFileInfo(dir).isDir())
            return commandLine.usageError(QStringLiteral("--icons %1: no such directory").arg(dir));
    }

    const InputFiles input = inputFiles(commandLine.positionalArguments(), {FilePattern}, commandLine.recurse());
    // Nothing to read is a usage error just when no path went wrong. With a missing or unreadable
    // input the run goes on, so that it is reported as a finding and the status becomes Failure.
    if (input.files.isEmpty() && input.missing.isEmpty() && input.unreadable.isEmpty()) {
        return commandLine.usageError(
            QStringLiteral("no action file (%1) in %2: nothing to read")
                .arg(FilePattern, commandLine.positionalArguments().join(QStringLiteral(", "))));
    }
    ExitStatus status = input.missing.isEmpty() && input.unreadable.isEmpty() ? Clean : Failure;
    Findings errors = input.missing + input.unreadable;
    // Both settings are static, so they belong to the classes and not to this pool, and they have
    // to be in place before the first load() for the actions read there.
    Action::setIconDirList(iconDirs);
    Kv::ActionPool::setActionFilter(&readEveryAction);
    Kv::ActionPool pool;
    QList<ActionFileScan> scans;
    QJsonArray files;
    for (const QString& file : input.files) {
        bool loaded = false;
        QStringList messages;
        {
            // The inner block limits the capture to this one load, so messages holds what this
            // file caused; they are copied out before quiet goes.
            const QuietLibrary quiet;
            loaded = pool.load(file);
            messages = quiet.messages();
        }
        // Scanned also after a successful load, since the places and the checks need the
        // definitions as written.
        scans.append(Kv::scanActionFile(file));
        // Valid until the next append() only, which may move the list's elements; nothing keeps it
        // beyond this round.
        const ActionFileScan& scan = scans.last();
        files.append(QJsonObject{{QStringLiteral("file"), file}, {QStringLiteral("loaded"), loaded}});
        if (loaded)
            continue;
        // The scan reads as the pool does, so it knows where the reading stopped.
        if (!scan.readable) {
            // Line and column 0 stand for a finding without a place in the file.
            errors.append({file, 0, 0, RuleId::InputUnreadable, QStringLiteral("cannot be read: ") + scan.errorString,
                std::nullopt});
        } else if (scan.hasError) {
            errors.append({file, scan.errorPlace.line, scan.errorPlace.column, RuleId::TqrbMalformed,
                scan.errorString + misplacedElementHint(scan.errorString), std::nullopt});
        } else {
            // The pool refused the file although the scan met no error, so the pool's own messages
            // are the one explanation there is.
            errors.append({file, 0, 0, RuleId::TqrbMalformed, messages.join(QStringLiteral("; ")), std::nullopt});
        }
        // A file that was read but not loaded counts as Found, one that could not be read as
        // Failure. This is set apart from the findings, so it holds in the plain listing too.
        status = worse(status, scan.readable ? Found : Failure);
    }

    const QList<ReadAction> actions = readActions(pool, scans);
    // A SARIF log carries findings and no listing, so asking for that format implies the check.
    if (commandLine.isSet(CheckOption) || reporting.isSarif()) {
        QHash<QString, const Action*> byName;
        for (const ReadAction& read : actions)
            byName.insert(read.action->name(), read.action);
        // No value means that commands are not to be checked, while an empty list means that none
        // is known. The template directories are searched just when the rule is enabled.
        std::optional<QStringList> knownCommands;
        if (reporting.isEnabled(RuleId::TqrbUnknownCommand))
            knownCommands = templateNames(commandLine.values(TemplatesOption)) + commandLine.values(CommandOption);
        // Load errors pass through the same rule selection as the checks and are then sorted in
        // among them. Status and counts are taken afterwards, so findings of disabled rules add to
        // neither.
        Findings findings = reporting.enabledOf(errors + checkActions(scans, byName, knownCommands));
        sortByPlace(findings);
        status = worse(status, reporting.statusOf(findings));
        // The number of actions is that of the pool, not of the definitions: a name defined twice
        // counts once.
        const QString summary =
            QStringLiteral("%1 in %2 checked: %3, %4")
                .arg(counted(actions.size(), QStringLiteral("action"), QStringLiteral("actions")),
                    counted(input.files.size(), QStringLiteral("file"), QStringLiteral("files")),
                    counted(errorCount(findings), QStringLiteral("error"), QStringLiteral("errors")),
                    counted(warningCount(findings), QStringLiteral("warning"), QStringLiteral("warnings")));
        if (reporting.isSarif()) {
            reporting.printSarif(findings);
        } else if (reporting.isJson()) {
            printJson(QJsonObject{{QStringLiteral("command"), QStringLiteral("actions")},
                {QStringLiteral("version"), version()}, {QStringLiteral("files"), files},
                {QStringLiteral("findings"), toJson(findings)},
                {QStringLiteral("summary"),
                    QJsonObject{{QStringLiteral("files"), input.files.size()},
                        {QStringLiteral("actions"), actions.size()}, {QStringLiteral("errors"), errorCount(findings)},
                        {QStringLiteral("warnings"), warningCount(findings)}, {QStringLiteral("text"), summary}}}});
        } else {
            reporting.printText(findings);
            reporting.printSummary(summary);
        }
        return status;
    }

    // The plain listing keeps load errors apart from the actions, unfiltered and in the order met:
    // missing inputs, unreadable ones, then the files that failed to load.
    if (commandLine.isJson()) {
        printJson(QJsonObject{{QStringLiteral("command"), QStringLiteral("actions")},
            {QStringLiteral("version"), version()}, {QStringLiteral("files"), files},
            {QStringLiteral("actions"), actionsJson(actions)}, {QStringLiteral("errors"), toJson(errors)}});
    } else {
        printActions(actions);
        printErrors(errors);
    }
    return status;
}

} // namespace Velmora::Tarn::KvTool
