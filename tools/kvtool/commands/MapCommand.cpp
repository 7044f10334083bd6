/*
 * Prints a template map, either built by a fresh scan of a directory or loaded from the map saved
 * there, and can save the built one. runMap picks the subcommand from the first argument and hands
 * on the rest; runMapBuild and runMapShow then share parseOneDirectory for their arguments and
 * printMap for their output. Calls into the library run inside short blocks that capture its
 * messages, so that these do not mix with the command's own output. The map goes to the standard
 * output, while notes and failures go to the standard error.
 */
#include "commands/SubCommands.h"

#include "cli/CommandLine.h"
#include "cli/ProgramName.h"
#include "input/InputFiles.h"
#include "input/SourceText.h"
#include "process/CapturedLibraryOutput.h"
#include "reporting/JsonEmitter.h"
#include "reporting/Output.h"
#include "reporting/Suggestion.h"

#include "template/LoadingWithPlaces.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <tarnkv/TemplateTools.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

namespace {

const QString WriteOption = QStringLiteral("write");

const QString MapDescription = QStringLiteral(
    "Template maps: which file defines each template that its file name does not find.\n"
    "\n"
    "Commands:\n"
    "  build DIR [--write]  the map that a fresh scan of DIR gives; --write saves it as\n"
    "                       DIR/%1\n"
    "  show DIR             the map saved in DIR/%1, as a pool reads it\n"
    "\n"
    "Run \"kvtool map build --help\" or \"kvtool map show --help\" for their options.")
                                   .arg(Kv::MapFormat::MapFileName);

const QString BuildDescription = QStringLiteral(
    "Prints the template map that a fresh scan of DIR gives, as a pool without a saved\n"
    "map builds it: one line \"NAME<TAB>FILE\" for each template that its file name does\n"
    "not find, sorted by name. With --write, saves it as DIR/%1, replacing the file\n"
    "only when the whole new one is written. A template missing here although its file\n"
    "defines it cannot be seen by the map builder: \"kvtool check\" tells why.")
                                     .arg(Kv::MapFormat::MapFileName);

const QString ShowDescription = QStringLiteral(
    "Prints the template map saved in DIR/%1 as a pool reads it: one line\n"
    "\"NAME<TAB>FILE\" for each entry, sorted by name. \"kvtool check\" compares it with a\n"
    "fresh scan.")
                                    .arg(Kv::MapFormat::MapFileName);

// The map on the standard output; with stops, where the scan of a file ended
// early, on the standard error (in the document with json).
void printMap(const CommandLine& commandLine, const QString& command, const QString& dir,
    const QHash<QString, QString>& templateMap, const QList<Kv::StoppedScan>& stops = {})
{
    // Sorted as the map file sorts its entries.
    QStringList names = templateMap.keys();
    // A QHash gives its keys in no fixed order, so without sorting the same map could print
    // differently from run to run. QString compares by character code, which puts Zeta before
    // alpha.
    std::sort(names.begin(), names.end());
    if (commandLine.isJson()) {
        QJsonArray entries;
        for (const QString& name : qAsConst(names))
            entries.append(QJsonObject{
                {QStringLiteral("name"), name}, {QStringLiteral("file"), shownPath(dir, templateMap.value(name))}});
        QJsonObject document{{QStringLiteral("directory"), dir}, {QStringLiteral("entries"), entries}};
        // Built in any case but added only when a scan stopped early, so a missing "scanStops" key
        // means that no stop was passed in. runMapShow passes none, as it scans nothing.
        QJsonArray stopped;
        for (const Kv::StoppedScan& stop : stops)
            stopped.append(QJsonObject{{QStringLiteral("file"), shownPath(dir, stop.file)},
                {QStringLiteral("line"), stop.line}, {QStringLiteral("reason"), stop.reason}});
        if (!stops.isEmpty())
            document.insert(QStringLiteral("scanStops"), stopped);
        printJsonDocument(command, document);
        // The stops are already in the document and must not be repeated on the standard error.
        return;
    }
    for (const QString& name : qAsConst(names))
        printLine(visible(name) + QLatin1Char('\t') + visible(shownPath(dir, templateMap.value(name))));
    // Kept off the standard output, so that a program reading the NAME<TAB>FILE lines meets
    // nothing else there.
    for (const Kv::StoppedScan& stop : stops) {
        // All four values go in with one arg call: the reason may quote template text, and a
        // marker such as %4 in it stays as it is. The line number is turned into text first
        // because this form of arg takes only strings.
        printErrorLine(
            visible(QStringLiteral("kvtool: %1:%2: the scan of this file stops at this template line (\"%3\"): the "
                                   "templates after it are not mapped; \"kvtool check %4\" "
                                   "names them")
                        .arg(shownPath(dir, stop.file), QString::number(stop.line), stop.reason, dir)));
    }
}

// Parses the arguments of a map command, which names one directory: the
// status to exit with when the command is not to run or the directory cannot
// be read, none when it is to run.
std::optional<ExitStatus> parseOneDirectory(CommandLine& commandLine, const QStringList& arguments)
{
    // Help and usage errors end here with their own status, before the disk is touched.
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 1))
        return status;
    // More than one directory is refused rather than ignored, since the commands below use only
    // the first.
    if (commandLine.positionalArguments().size() > 1)
        return commandLine.usageError(QStringLiteral("one directory only"));
    // Needs at least one positional argument, as first() on an empty list is not allowed; the
    // parse above must have seen to that. The result is passed on unchanged: no value means that
    // the directory can be read.
    return unreadableDirectory(commandLine.positionalArguments().first(), {Kv::TemplateFormat::FilePattern});
}

ExitStatus runMapBuild(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("map build"), QStringLiteral("[options] DIR"), BuildDescription);
    commandLine.addFormatOption();
    commandLine.addOption({WriteOption}, QStringLiteral("Save the map as DIR/%1.").arg(Kv::MapFormat::MapFileName));
    // From here on exactly one readable directory is given.
    if (const std::optional<ExitStatus> status = parseOneDirectory(commandLine, arguments))
        return *status;
    const QString dir = commandLine.positionalArguments().first();

    QHash<QString, QString> templateMap;
    QList<Kv::StoppedScan> stops;
    bool built = false;
    {
        // Lives only for the scan. The block ends the capture before the command prints anything
        // of its own.
        const CapturedLibraryOutput captured;
        built = Kv::buildTemplateMap(dir, templateMap, SourceText::heldFiles(), &stops);
    }
    // A failed build prints no map and saves none, so --write cannot replace a good map file with
    // a partial one.
    if (!built) {
        printErrorLine(QStringLiteral("kvtool: %1: a template file cannot be read; \"%2 check %1\" names it")
                           .arg(visible(dir), programName()));
        return Failure;
    }
    // Printed before saving, so the map is shown even when the save then fails.
    printMap(commandLine, QStringLiteral("map build"), dir, templateMap, stops);
    if (!commandLine.isSet(WriteOption))
        return Clean;

    // The library names the file to write; the messages instead join its bare file name to the
    // directory as the user typed it.
    const QString mapFile = Kv::TemplateTools::mapFile(dir);
    const QString shownMapFile = joinPath(dir, QFileInfo(mapFile).fileName());
    bool saved = false;
    QByteArray printed;
    {
        // The library's message tells why a save failed.
        const CapturedLibraryOutput captured(CapturedLibraryOutput::KeepPrinted);
        // What the library printed is copied out inside the block, because captured is gone after
        // it. KeepPrinted is asked for here since the failure message below is made from that
        // text.
        saved = Kv::TemplateTools().saveMap(mapFile, templateMap);
        printed = captured.printed();
    }
    if (!saved) {
        // The captured bytes are decoded in the local encoding, and trimming drops the line end
        // that would otherwise break the message in two.
        printErrorLine(
            visible(QStringLiteral("kvtool: %1: %2").arg(shownMapFile, QString::fromLocal8Bit(printed.trimmed()))));
        return Failure;
    }
    // Goes to the standard error because the standard output already holds the map: with three
    // entries it starts "3 entries written to".
    printErrorLine(QStringLiteral("%1 written to %2")
                       .arg(counted(templateMap.size(), QStringLiteral("entry"), QStringLiteral("entries")),
                           visible(shownMapFile)));
    return Clean;
}

ExitStatus runMapShow(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("map show"), QStringLiteral("[options] DIR"), ShowDescription);
    commandLine.addFormatOption();
    if (const std::optional<ExitStatus> status = parseOneDirectory(commandLine, arguments))
        return *status;
    const QString dir = commandLine.positionalArguments().first();
    // Tested before loading, so that a directory without a map gets a message of its own and
    // prints no empty map.
    if (!Kv::TemplateTools::isMapExist(dir)) {
        printErrorLine(QStringLiteral("kvtool: %1: no saved map (%2)").arg(visible(dir), Kv::MapFormat::MapFileName));
        return Failure;
    }

    QHash<QString, QString> templateMap;
    bool loaded = false;
    QStringList messages;
    {
        const CapturedLibraryOutput captured;
        loaded = Kv::TemplateTools().loadMap(Kv::TemplateTools::mapFile(dir), templateMap);
        // Copied before the capture ends, as the messages are needed only after the map is
        // printed.
        messages = captured.messages();
    }
    // Printed whether or not loading succeeded: what loadMap put into the map is shown first, then
    // the reasons for the failure, and the exit status tells the two cases apart.
    printMap(commandLine, QStringLiteral("map show"), dir, templateMap);
    if (loaded)
        return Clean;
    for (const QString& message : qAsConst(messages))
        printErrorLine(QStringLiteral("kvtool: ") + visible(message));
    return Failure;
}

} // namespace

QStringList mapCommandNames()
{
    // Serves the suggestion for a mistyped command. runMap compares the names itself, so a new
    // command must be added in both places.
    return {QStringLiteral("build"), QStringLiteral("show")};
}

ExitStatus runMap(const QStringList& arguments)
{
    // value(0) gives an empty text when there are no arguments, where at(0) would not be allowed;
    // the empty text then falls through to the missing command error.
    const QString command = arguments.value(0);
    // mid(1) drops the command name, so the subcommand parses only its own options and directory.
    if (command == QLatin1String("build"))
        return runMapBuild(arguments.mid(1));
    if (command == QLatin1String("show"))
        return runMapShow(arguments.mid(1));
    // Reached without a known command. Parsing still comes first, so that a request for help is
    // answered with the description; only when parse returns no status is the command reported as
    // missing or unknown.
    CommandLine commandLine(QStringLiteral("map"), QStringLiteral("build|show [options] DIR"), MapDescription);
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 0))
        return *status;
    // For an unknown command, %2 takes what didYouMean makes of the known names. Both values go in
    // together, so a %2 typed as part of the command is left alone.
    return commandLine.usageError(command.isEmpty()
                                      ? QStringLiteral("missing command: build or show")
                                      : QStringLiteral("unknown command \"%1\"%2")
                                            .arg(command, didYouMean(command, mapCommandNames(), QLatin1Char('"'))));
}

} // namespace Velmora::Tarn::KvTool
