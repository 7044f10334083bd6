/*
 * Runs the actions command: it reads action definition files into a pool and either lists the
 * actions that the pool holds or reports what the pool lost on the way. runActions settles the
 * command line in steps, each of which may end the run with an exit status, then gathers the input
 * files and sets the icon directories and the action filter before anything is read. From there
 * one reading, with its pool and the scans of its files, goes either to checkReport, which turns
 * findings into a Report, or to listActions, which prints text or JSON. Both join the pool's
 * actions with their places in the files through keptActions.
 */
#include "commands/SubCommands.h"

#include "checks/ActionChecks.h"
#include "checks/ActionReading.h"
#include "checks/TemplateDirectory.h"
#include "checks/TokenPlaces.h"
#include "cli/CommandLine.h"
#include "cli/ReportOptions.h"
#include "fixes/FixOptions.h"
#include "input/FileKinds.h"
#include "input/InputFiles.h"
#include "input/SourceText.h"
#include "input/StandardInput.h"
#include "process/CapturedLibraryOutput.h"
#include "reporting/JsonEmitter.h"
#include "reporting/Output.h"
#include "reporting/Report.h"
#include "reporting/TextEmitter.h"

#include "action/ActionFileFormat.h"
#include "action/ActionFileScan.h"
#include "action/ActionFileWalk.h"
#include "template/LoadingWithPlaces.h"
#include "template/TemplateFormat.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace Velmora::Tarn::KvTool {

namespace {

using Kv::Action;
using Kv::ActionFileScan;
using Kv::ScannedAction;
using namespace Kv::ActionFileFormat;

const QString IconsOption = QStringLiteral("icons");
const QString CheckOption = QStringLiteral("check");
const QString TemplatesOption = QStringLiteral("templates");
const QString CommandOption = QStringLiteral("command");

// name with its first letter in upper case, as an author might mistype it.
QString wrongCase(QLatin1String name)
{
    // Needs a name with at least one letter, since text[0] is written without a test of the
    // length. "condition" becomes "Condition".
    QString text = name;
    text[0] = text[0].toUpper();
    return text;
}

// The arguments are filled in by position, so their order must follow the markers: %2 is the
// mistyped name and %3 the right one, %4 to %7 are the elements in the order the sentence names
// them, and %8 is the widget type. All go in with a single arg call, so a marker inside an
// inserted value is not replaced in turn.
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
    // Nothing removes duplicates: a name found in two directories stands twice in the list, which
    // does no harm where only its presence counts.
    QStringList names;
    // Declared outside the loop so that it lives through the scans of all directories and not just
    // the first.
    const CapturedLibraryOutput captured;
    for (const QString& dir : dirs) {
        // A new map for each directory, because findableNames pairs the map with the files of that
        // same directory; a shared map would mix in the entries of the directories before it.
        QHash<QString, QString> map;
        Kv::buildTemplateMap(dir, map, SourceText::heldFiles(), nullptr);
        names += findableNames(map, filesOf(dir, {Kv::TemplateFormat::FilePattern}));
    }
    return names;
}

QString iconState(const KeptAction& read)
{
    // The name is taken from the scanned definition and not from the action, whose iconName is
    // empty when the icon was not found: the listing could then not say which icon is missing.
    const QString written = read.definition ? read.definition->text(Kv::ActionFileFormat::ActionText::Icon) : QString();
    if (written.isEmpty())
        return QStringLiteral("none");
    // A definition that writes save is shown as "save" (found) when the action has an icon name,
    // and as "save" (not found) when it has none.
    return quoted(written)
           + (read.action->iconName().isEmpty() ? QStringLiteral(" (not found)") : QStringLiteral(" (found)"));
}

// The texts an action holds, in the order of the file format.
QList<QPair<QString, QString>> texts(const Action& action)
{
    // The first of each pair is both the label in the text listing and the key in the JSON
    // document, so renaming one changes the output that other programs read. The icon is left to
    // the callers, as it needs the definition beside the action.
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
    // Compared with the labels that texts() gives: a label changed there and not here would vanish
    // from the listing whenever its text is empty.
    return text == QLatin1String("ribbon") || text == QLatin1String("menu") || text == QLatin1String("script");
}

QString placeOf(const ScannedAction* definition)
{
    // An action without a scanned definition has no place; the empty text then simply leaves the
    // end of its heading blank.
    if (!definition)
        return QString();
    return visible(definition->file) + QLatin1Char(':') + QString::number(definition->place.line) + QLatin1Char(':')
           + QString::number(definition->place.column);
}

void printActions(const QList<KeptAction>& actions)
{
    for (const KeptAction& read : actions) {
        // A reference into the pool's action, not a copy: KeptAction holds a pointer, so the pool
        // must outlive this loop.
        const Action& action = *read.action;
        QString heading = quoted(action.name()) + QStringLiteral("  type ") + quoted(action.type());
        // The checked state is named only for a checkable action; for the others the heading goes
        // straight from type to place.
        if (action.isCheckable())
            heading += action.isChecked() ? QStringLiteral(", checked") : QStringLiteral(", unchecked");
        printLine(heading + QStringLiteral("  ") + placeOf(read.definition));
        // Labels are padded to 10 characters so that the values line up: the longest, "condition",
        // has 9 and keeps one space. An empty hint is left out, while an empty menu text is
        // printed as an empty quoted text.
        for (const auto& text : texts(action)) {
            if (isAlwaysShown(text.first) || !text.second.isEmpty())
                printLine(QStringLiteral("    ") + text.first.leftJustified(10) + quoted(text.second));
        }
        printLine(QStringLiteral("    ") + QStringLiteral("icon").leftJustified(10) + iconState(read));
    }
}

QJsonArray actionsJson(const QList<KeptAction>& actions)
{
    QJsonArray array;
    for (const KeptAction& read : actions) {
        const Action& action = *read.action;
        // Unlike the text listing, the document gives the checked state for every action, so a
        // reader must look at "checkable" before it makes anything of "checked".
        QJsonObject object{{QStringLiteral("name"), action.name()}, {QStringLiteral("type"), action.type()},
            {QStringLiteral("checkable"), action.isCheckable()}, {QStringLiteral("checked"), action.isChecked()}};
        // Empty texts are written too, which gives each object the same text keys.
        for (const auto& text : texts(action))
            object.insert(text.first, text.second);
        const QString icon = read.definition ? read.definition->text(Kv::ActionFileFormat::ActionText::Icon)
                                             : QString();
        // Both halves are needed to tell the cases apart: an empty name means that no icon is
        // written, a name with found false that the search failed.
        object.insert(QStringLiteral("icon"),
            QJsonObject{{QStringLiteral("name"), icon}, {QStringLiteral("found"), !action.iconName().isEmpty()}});
        // These three keys are missing when the action has no scanned definition, so readers of
        // the document must treat them as optional.
        if (read.definition) {
            object.insert(QStringLiteral("file"), read.definition->file);
            object.insert(QStringLiteral("line"), read.definition->place.line);
            object.insert(QStringLiteral("column"), read.definition->place.column);
        }
        array.append(object);
    }
    return array;
}

// What the pool silently skips or loses, by file and place.
Report checkReport(const ActionReading& reading, const QList<KeptAction>& actions, const CommandLine& commandLine,
    const ReportOptions& options)
{
    // The map borrows the actions by pointer and serves only the checks below, while the caller
    // still holds the reading.
    QHash<QString, const Action*> byName;
    for (const KeptAction& kept : actions)
        byName.insert(kept.action->name(), kept.action);
    // What the command line gives wins over what the configurations give.
    std::optional<QStringList> knownCommands;
    // Left without a value when the rule is off, which is not the same as an empty list: an empty
    // list says that the rule is on and no command is known. It also spares scanning the template
    // directories for nothing.
    if (options.rules().isEnabled(RuleId::TqrbUnknownCommand)) {
        // Each option replaces only its own configured counterpart. With --command given and
        // --templates not, the commands come from the command line and the directories still from
        // the configurations.
        knownCommands = templateNames(commandLine.isSet(TemplatesOption)
                                          ? commandLine.values(TemplatesOption)
                                          : options.rules().configuredTemplateDirectories())
                        + (commandLine.isSet(CommandOption) ? commandLine.values(CommandOption)
                                                            : options.rules().configuredCommands());
    }

    Report report;
    report.command = QStringLiteral("actions");
    // Carried apart from the findings, so that filtering them by rule below cannot turn a failed
    // reading into a good one.
    report.readStatus = reading.status;
    // Errors from the reading and findings of the checks pass through the same rule filter as one
    // list.
    report.findings = options.rules().enabledOf(reading.errors + checkActions(reading.scans, byName, knownCommands));
    // Placed at their tokens before they are sorted by place.
    TokenPlaces().place(report.findings);
    sortByPlace(report.findings);
    report.byPlace = true;
    // Every scanned file is listed, also one without a finding.
    for (const ActionFileScan& scan : reading.scans)
        report.files.append(scan.file);
    report.judged = actionCheckRules();
    report.document = {{QStringLiteral("files"), reading.files}};
    // The counts are captured by value because the report outlives the reading: runActions creates
    // the reading inside a callable that returns the report, so a reference would dangle by the
    // time the summary is made. The severities are counted from the findings passed in, not from
    // those stored in the report.
    report.summarize = [fileCount = reading.files.size(), actionCount = actions.size()](const Findings& reported) {
        QJsonObject counts = severityCounts(reported);
        counts.insert(QStringLiteral("files"), fileCount);
        counts.insert(QStringLiteral("actions"), actionCount);
        return Summary{checkedSummary(counted(actionCount, QStringLiteral("action"), QStringLiteral("actions"))
                                          + QStringLiteral(" in ")
                                          + counted(fileCount, QStringLiteral("file"), QStringLiteral("files")),
                           reported),
            counts};
    };
    return report;
}

// The actions on the standard output, what kept the pool from reading a file on the standard error.
ExitStatus listActions(const ActionReading& reading, const QList<KeptAction>& actions, const CommandLine& commandLine)
{
    // In JSON the errors are part of the document, so the standard output holds one complete
    // value; as text they follow the listing. The exit status is that of the reading in both
    // cases.
    if (commandLine.isJson()) {
        printJsonDocument(QStringLiteral("actions"),
            {{QStringLiteral("files"), reading.files}, {QStringLiteral("actions"), actionsJson(actions)},
                {QStringLiteral("errors"), toJson(reading.errors)}});
    } else {
        printActions(actions);
        printErrors(reading.errors);
    }
    return reading.status;
}

// The usage error when a directory that option names is none; nothing when each one is a directory.
std::optional<ExitStatus> missingDirectory(const CommandLine& commandLine, const QString& option)
{
    // Stops at the first bad value, so with --icons a --icons b, both missing, only a is reported.
    // Only values from the command line are looked at, not configured directories.
    for (const QString& dir : commandLine.values(option)) {
        if (!QFileInfo(dir).isDir())
            return commandLine.usageError(QStringLiteral("--%1 %2: no such directory").arg(option, dir));
    }
    return std::nullopt;
}

} // namespace

ExitStatus runActions(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("actions"), QStringLiteral("[options] PATH..."), Description);
    ReportOptions::addTo(commandLine);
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
    StandardInput::addTo(commandLine, QStringLiteral("Read standard input, given as the PATH \"-\", as the text of\n"
                                                     "the file NAME (which need not exist), named so in the\n"
                                                     "findings; without it, \"<stdin>\"."));
    FixOptions::addTo(commandLine);
    ReportOptions options;
    // The options added above must all be in place before this call, and values are read from
    // commandLine only after it.
    if (const std::optional<ExitStatus> status = options.parse(commandLine, arguments, 1))
        return *status;
    for (const QString& option : {TemplatesOption, IconsOption}) {
        if (const std::optional<ExitStatus> status = missingDirectory(commandLine, option))
            return *status;
    }
    // A copy, because StandardInput::take below gets the list itself and not a constant view of
    // it. Whether standard input is given is asked first, on the paths as typed.
    QStringList paths = commandLine.positionalArguments();
    FixOptions fixes;
    if (const std::optional<ExitStatus> status = fixes.readFrom(commandLine, StandardInput::isGiven(paths)))
        return *status;
    // A SARIF log holds findings, not a list of actions, so asking for that format is enough to
    // check. --format=sarif with --fix is therefore accepted without --check.
    const bool checking = commandLine.isSet(CheckOption) || options.format() == Format::Sarif;
    if (fixes.isFixing() && !checking)
        return commandLine.usageError(QStringLiteral("--fix mends what --check finds: give both"));
    // Comes after the usage errors above, so that a wrong command line ends the run before
    // standard input is taken.
    if (const std::optional<ExitStatus> status = StandardInput::take(commandLine, paths))
        return *status;

    InputFiles input = inputFiles(paths, {FilePattern}, commandLine.recurse());
    input.files = options.rules().withoutExcluded(input.files);
    // Asked before the test for empty input: a broken configuration is then reported as such and
    // not hidden behind a message that there is nothing to read.
    if (const std::optional<ExitStatus> failure = options.configurationFailure())
        return *failure;
    if (input.isEmpty())
        return commandLine.nothingToDo(QStringLiteral("action file (%1)").arg(FilePattern), QStringLiteral("read"));
    // This and the filter are set on the classes, not on one pool, so they hold for the whole
    // process and must be in place before readActionFiles: the icon search runs while actions are
    // being read.
    Action::setIconDirList(commandLine.values(IconsOption));
    Kv::ActionPool::setActionFilter(&readEveryAction);
    if (checking) {
        // The files are read inside the callable, so each call judges their text as it is at that
        // moment, and not a reading made before a fix.
        return fixes.run(options, [&] {
            const ActionReading reading = readActionFiles(input);
            return checkReport(reading, keptActions(*reading.pool, reading.scans), commandLine, options);
        });
    }
    // Kept in a named variable until the listing is done, since the kept actions point to their
    // actions and definitions and do not hold copies.
    const ActionReading reading = readActionFiles(input);
    return listActions(reading, keptActions(*reading.pool, reading.scans), commandLine);
}

} // namespace Velmora::Tarn::KvTool
