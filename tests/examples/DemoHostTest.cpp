/*
 * Runs the demo host as a separate process and judges it by its exit code, its output and the
 * shapes it dumps. runSession() writes a script to a scratch file and hands it to runDemoHost(),
 * which sets up the environment, waits for the end and returns a DemoRun. The tests then pass that
 * result to expectInOrder() for the log and to expectShapes() for the drawing. Each run is a new
 * process, so no shape, layer or gate state passes from one run to the next.
 */
#include "support/QtPrinters.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct DemoRun
{
    // Stays -1 when the run times out, does not start or crashes, so it matches none of the codes
    // 0, 1 and 2 that the tests expect.
    int exitCode = -1;
    QStringList lines; // the standard output
    QString errors;    // the standard error
};

// Runs the demo host headless; a run that does not end in time fails the
// test. environment changes the test's own: a null value takes the variable out.
DemoRun runDemoHost(const QStringList& arguments, const QHash<QString, QString>& changes = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inserted before the changes below, so that a caller can still take it out, as
    // RunsNeedNoDisplayAndStayQuiet does.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#ifdef __SANITIZE_ADDRESS__
    // Full allocation stacks, so that the suppression sees the offscreen
    // plugin under every allocation of the screen it never deletes.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("fast_unwind_on_malloc=0"));
    // The macro has to be a string literal: the preprocessor places it beside "suppressions=" and
    // the compiler joins the two.
    environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" TARNKV_DEMO_HOST_LEAKS));
#endif
    // Applied last, so a change wins over both the inherited variables and those set above.
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        // Null and empty differ here: QString() removes the variable, while an empty string that
        // is not null sets it to an empty value.
        if (change.value().isNull())
            environment.remove(change.key());
        else
            environment.insert(change.key(), change.value());
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARNKV_DEMO_HOST), arguments);
    DemoRun run;
    // False after 60 seconds without an end, but also when the program could not be started;
    // errorString() tells the two apart.
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "the demo host did not finish: " << process.errorString().toStdString();
        process.kill();
        // Waits for the killed process to be gone, since a QProcess should not be destroyed while
        // its program still runs.
        process.waitForFinished(5000);
        return run;
    }
    // The exit code means nothing after a crash, so a crash is turned into -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Splitting keeps empty parts, so output that ends in a newline gives one empty last item. The
    // searches by text are not disturbed by it.
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Plays the lines as a session script, and prints the shapes at its end.
DemoRun runSession(const QStringList& script, const QStringList& arguments = {})
{
    // The folder is deleted when this function returns. That is late enough, because runDemoHost()
    // comes back only after the host has ended or been killed.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        ADD_FAILURE() << "no scratch folder";
        return {};
    }
    QFile file(scratch.filePath(QStringLiteral("session.txt")));
    // Each item becomes one line of the script, so an empty item is an empty line, which the host
    // takes as Enter. The added newline ends the last line too, which matters when that line is
    // itself an empty answer.
    if (!file.open(QIODevice::WriteOnly) || file.write(script.join(QLatin1Char('\n')).toUtf8() + '\n') < 0) {
        ADD_FAILURE() << "cannot write the script";
        return {};
    }
    // Closing flushes the buffered text to disk before the other process opens the file.
    file.close();
    return runDemoHost(
        arguments + QStringList{QStringLiteral("--script"), file.fileName(), QStringLiteral("--dump-shapes")});
}

// Each expected line stands in lines, after the one before it.
void expectInOrder(const QStringList& lines, const QStringList& expected)
{
    // Where the next search starts. Lines between two expected ones are skipped, so a test lists
    // just the lines it cares about.
    int from = 0;
    for (const QString& line : expected) {
        // The whole line has to be equal, leading spaces included; a part of a line does not
        // count.
        const int at = lines.indexOf(line, from);
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // the call still run.
        ASSERT_GE(at, 0) << "missing, or out of order: " << line.toStdString() << "\n--- output:\n"
                         << lines.join(QLatin1Char('\n')).toStdString();
        // Moving past the match means that a line expected twice has to be printed twice, as with
        // "escaper: Circle on pipe 0 -> 2" in the busy gate test.
        from = at + 1;
    }
}

// "shape 3 circle layer=Outline center=50,40 radius=20" without its id:
// the kind, then each field. Fields of numbers ("50,40", "1,2 3,4") keep
// their numbers.
struct ShapeLine
{
    QString kind;
    QList<QPair<QString, QString>> fields;
};

// Splits a line into its kind and its fields, in the order they are printed. From "line layer=Red
// parts from=0,0 to=1,1" it makes the kind "line" and the pairs layer/"Red parts", from/"0,0" and
// to/"1,1".
ShapeLine readShape(const QString& line)
{
    // The value is matched lazily up to the next " word=" or the end of the line, so it may hold
    // spaces. A pattern that stopped at the first space would cut "Red parts" and all but the
    // first corner of a polygon.
    static const QRegularExpression field(QStringLiteral(R"re((\w+)=(.*?)(?= \w+=|$))re"));
    ShapeLine shape;
    shape.kind = line.section(QLatin1Char(' '), 0, 0);
    QRegularExpressionMatchIterator fields = field.globalMatch(line);
    while (fields.hasNext()) {
        const QRegularExpressionMatch match = fields.next();
        shape.fields.append({match.captured(1), match.captured(2)});
    }
    return shape;
}

// Reads "50,60 41.340,55" as the four numbers 50, 60, 41.34 and 55. One part that is not a number,
// as in "Red parts", makes the whole text no list of numbers. An empty text gives an empty list,
// not nullopt.
std::optional<QList<double>> numbersOf(const QString& text)
{
    QList<double> numbers;
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[ ,]")), Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers.append(part.toDouble(&ok));
        if (!ok)
            return std::nullopt;
    }
    return numbers;
}

// The shapes that the run printed at its end, each as "KIND field=value ...",
// match the expected ones in order, numbers within 0.001.
void expectShapes(const DemoRun& run, const QStringList& expected)
{
    QStringList printed;
    for (const QString& line : run.lines) {
        // Matches the dump at the end of the run but not the log lines written while drawing, such
        // as "  + shape 1 circle ...", which start with spaces.
        if (line.startsWith(QLatin1String("shape ")))
            printed.append(line.section(QLatin1Char(' '), 2));
    }
    // Compared first, because the loop below indexes both lists by the expected size.
    ASSERT_EQ(printed.size(), expected.size()) << printed.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < expected.size(); ++i) {
        const ShapeLine want = readShape(expected[i]);
        const ShapeLine got = readShape(printed[i]);
        const std::string both = "expected " + expected[i].toStdString() + "\n     got " + printed[i].toStdString();
        ASSERT_EQ(got.kind, want.kind) << both;
        // The loop over the fields reads both lists at the same index, so a missing or extra field
        // has to stop the check here.
        ASSERT_EQ(got.fields.size(), want.fields.size()) << both;
        for (int f = 0; f < want.fields.size(); ++f) {
            EXPECT_EQ(got.fields[f].first, want.fields[f].first) << both;
            // Numbers are compared as numbers so that rounding in the printout does not matter.
            // The hexagon corner written as 41.340 is really 50 - 10 * cos(30°) = 41.33975, about
            // 0.0003 away and so within the 0.001 allowed.
            const std::optional<QList<double>> wanted = numbersOf(want.fields[f].second);
            const std::optional<QList<double>> given = numbersOf(got.fields[f].second);
            // A name such as "Red parts" is compared as text. So are lists of different length,
            // which cannot be equal as text either, so the failure shows both values.
            if (!wanted || !given || wanted->size() != given->size()) {
                EXPECT_EQ(got.fields[f].second, want.fields[f].second) << both;
                continue;
            }
            for (int n = 0; n < wanted->size(); ++n)
                EXPECT_NEAR(given->at(n), wanted->at(n), 0.001) << both;
        }
    }
}

// Copies the files under from to the same places under to.
bool copyTree(const QString& from, const QString& to)
{
    // Only files are listed; their folders are made on the way, so an empty folder is not copied.
    // A source without files counts as success.
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        // QFile::copy() does not overwrite: a target that is already there ends the copy with
        // false, and the files copied before it stay.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

} // namespace

TEST(DemoHostTest, ATriggeredSessionPrintsTheRoadOfEachCommand)
{
    // One option takes all five names, separated by commas. Line comes first and nobody answers
    // its question, which is why Ortho is executed by its pipe and yet has to wait before it can
    // ask.
    const DemoRun run = runDemoHost(
        {QStringLiteral("--trigger"), QStringLiteral("ID_LINE,ID_ORTHO,ID_GRID,ID_SNAP,ID_LAYER_BOX")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    expectInOrder(run.lines,
        {
            QStringLiteral("> ID_LINE through its menu clone \"&Line\""),
            QStringLiteral("Line: ID_LINE -> \"Line\" -> template Line -> pipe 0 -> escaper 1 -> executed"),
            QStringLiteral("  ? Line/Start point: Pick the start point of the line"),
            // A toggle's script with its new state; the template is the script's.
            QStringLiteral("Ortho: ID_ORTHO -> \"OrthoOn\" -> template Ortho -> pipe 0 -> escaper 1 -> executed"),
            // Line still asks: the next command waits for it.
            QStringLiteral("  Ortho waits for Line to end"),
            QStringLiteral("Grid: ID_GRID -> \"GridOff\" -> template Grid -> pipe 0 -> escaper 1 -> executed"),
            QStringLiteral("Snap: ID_SNAP [checked] -> \"Snap\" -> template Snap -> pipe 0 -> escaper 1 -> executed"),
            // The widget made by the registered factory picked the next layer.
            QStringLiteral("Layer: ID_LAYER_BOX [Construction] -> \"Layer\" -> template Layer -> pipe 0 -> escaper 1 "
                           "-> executed"),
        });
}

// Commands held by the gate run in the order they were posted once it
// opens, and then ask in that order, one after the other.
TEST(DemoHostTest, TheBusyGateHoldsCommandsUntilItIsSwitchedOff)
{
    // The gate switch goes through pipe 1 while the held commands sit in pipe 0, so the second
    // ID_BUSY can still run and open the gate. The answers after it are meant for the commands in
    // turn: the empty line, 0,0 and 5 finish Circle, Escape cancels Fillet, and 1,1 and 2,2 are
    // the points of Line.
    const DemoRun run = runSession(
        {QStringLiteral("!trigger ID_BUSY"), QStringLiteral("!trigger ID_CIRCLE"), QStringLiteral("!trigger ID_FILLET"),
            QStringLiteral("Line"), QStringLiteral("!trigger ID_BUSY"), QString(), QStringLiteral("0,0"),
            QStringLiteral("5"), QStringLiteral("!key Escape"), QStringLiteral("1,1"), QStringLiteral("2,2")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The trail "escaper 2,2,2,2,1" lists each answer Circle was given: four times set aside while
    // the gate was busy, then run. Fillet and Line show a single 1, because they stood behind
    // Circle and were first asked about once the gate was open.
    expectInOrder(run.lines,
        {
            QStringLiteral("Busy: ID_BUSY -> \"BusyOn\" -> registered command Busy -> pipe 1 -> escaper 1 -> executed: "
                           "the gate is busy, commands are set aside"),
            QStringLiteral("  escaper: Circle on pipe 0 -> 2 (set aside, busy)"),
            // While Circle is held at the head of pipe 0, Fillet behind it is not asked about.
            QStringLiteral("ID_FILLET issued \"Fillet\": command Fillet, posted to pipe 0"),
            QStringLiteral("  escaper: Circle on pipe 0 -> 2 (set aside, busy)"),
            QStringLiteral("the command line issued \"Line\": command Line, posted to pipe 0"),
            QStringLiteral(
                "Busy: ID_BUSY -> \"BusyOff\" -> registered command Busy -> pipe 1 -> escaper 1 -> executed: "
                "the gate is open, held commands run"),
            QStringLiteral(
                "Circle: ID_CIRCLE -> \"Circle\" -> template Circle -> pipe 0 -> escaper 2,2,2,2,1 -> executed"),
            QStringLiteral(
                "  ? Circle/Method: Choose how to define the circle [Center and radius/Two points/Three points] "
                "<Center and radius>"),
            QStringLiteral("Fillet: ID_FILLET -> \"Fillet\" -> template Fillet -> pipe 0 -> escaper 1 -> executed"),
            QStringLiteral("  Fillet waits for Circle to end"),
            QStringLiteral("Line: command line -> \"Line\" -> template Line -> pipe 0 -> escaper 1 -> executed"),
            QStringLiteral("  Line waits for Circle to end"),
            QStringLiteral("  . Circle done"),
            QStringLiteral("  ? Fillet/First line: Select the first line, on the side to keep"),
            QStringLiteral("  x Fillet cancelled"),
            QStringLiteral("  ? Line/Start point: Pick the start point of the line"),
        });
    // Fillet was cancelled at its first question, so it leaves no arc between the circle and the
    // line.
    expectShapes(run, {QStringLiteral("circle layer=Outline center=0,0 radius=5"),
                          QStringLiteral("line layer=Outline from=1,1 to=2,2")});
}

// The descriptions and prompts come translated from the templates; the
// options and the command texts do not.
TEST(DemoHostTest, TheGermanTranslationReachesTheMenusAndThePromptsButNotTheCommandTexts)
{
    // The method is answered in English although the menus are German, because the options stay as
    // they are in the template. The three points all lie 10 away from 10,0, which gives the center
    // and radius expected below.
    const DemoRun run = runSession({QStringLiteral("!trigger ID_CIRCLE"), QStringLiteral("Three points"),
                                       QStringLiteral("0,0"), QStringLiteral("20,0"), QStringLiteral("10,10"),
                                       QStringLiteral("!trigger ID_ORTHO"), QStringLiteral("!trigger ID_BUSY")},
        {QStringLiteral("--lang"), QStringLiteral("de")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The umlauts are written as UTF-8 bytes. The last literal is cut in two before "ftigt"
    // because f is a hex digit: in one piece, the compiler would read it as part of the escape
    // \xA4.
    expectInOrder(run.lines,
        {
            QStringLiteral("> ID_CIRCLE through its menu clone \"&Kreis\""),
            QStringLiteral("Circle: ID_CIRCLE -> \"Circle\" -> template Circle -> pipe 0 -> escaper 1 -> executed"),
            // In the template's order; the method leaves out the center and the radius.
            QString::fromUtf8(
                "  ? Circle/Methode: Art der Kreisdefinition w\xC3\xA4hlen [Center and radius/Two points/Three "
                "points] <Center and radius>"),
            QString::fromUtf8("  ? Circle/Erster Punkt: Einen ersten Punkt auf dem Kreis w\xC3\xA4hlen"),
            QString::fromUtf8("  ? Circle/Zweiter Punkt: Einen zweiten Punkt auf dem Kreis w\xC3\xA4hlen"),
            QString::fromUtf8("  ? Circle/Dritter Punkt: Einen dritten Punkt auf dem Kreis w\xC3\xA4hlen"),
            QStringLiteral("  + shape 1 circle layer=Outline center=10,0 radius=10"),
            QStringLiteral("Ortho: ID_ORTHO -> \"OrthoOn\" -> template Ortho -> pipe 0 -> escaper 1 -> executed"),
            QStringLiteral("  = Ortho/Orthozustand: (keine Abfrage: der Host liefert den Wert) On"),
            QString::fromUtf8("> ID_BUSY through its menu clone \"&Besch\xC3\xA4"
                              "ftigt\""),
        });
    EXPECT_TRUE(run.lines.filter(QStringLiteral("? Circle/Center")).isEmpty());
}

// Each command draws, and each way of giving a value reads: typed,
// relative and polar points, clicks, second points for a distance, choices
// typed, abbreviated or clicked, defaults taken with Enter.
TEST(DemoHostTest, EachCommandDrawsItsShapesFromEachFormOfInput)
{
    // The strings are plain literals here, turned into QString by the list, to keep the table
    // readable.
    struct Case
    {
        const char* what;
        // An empty string is Enter: it takes a default where there is one, and ends Line and
        // Erase. Items that start with "!" act on the window, as a click, a key or a menu entry
        // would. Relative and polar points count from the point before: after 10,10, "@30,0" is
        // 40,10, and "20<90" goes 20 further at 90 degrees to 40,30.
        QStringList script;
        // Listed in drawing order, with what was erased left out. In the Erase case the clicks at
        // 5,0 and 55,50 hit the first line and the circle, so only the line at height 20 is left.
        QStringList shapes; // as printed, without "shape ID"
    };
    // The radius typed as "@3,4" is the distance from the center, the root of 9 + 16, so 5. The
    // square is drawn about a circle of radius 10, so its sides, not its corners, are 10 from
    // 50,50. In the first fillet the lines would meet at 50,0: a radius of 5 ends them at 45,0 and
    // 50,5, with the arc centered on 45,5. In the second they would meet at 40,0, and the default
    // radius of 10 gives 30,0, 40,10 and the center 30,10.
    const Case cases[] = {
        {"a line of typed, relative and polar points", {"Line", "10,10", "@30,0", "20<90", ""},
            {"line layer=Outline from=10,10 to=40,10", "line layer=Outline from=40,10 to=40,30"}},
        {"a line of clicks", {"Line", "!click 10,20.5", "!click 50,20", ""},
            {"line layer=Outline from=10,20.5 to=50,20"}},
        {"a circle by center and radius, the method by default", {"Circle", "", "30,40", "15"},
            {"circle layer=Outline center=30,40 radius=15"}},
        {"a circle whose radius is a second click from its center", {"Circle", "", "!click 30,40", "!click 30,52"},
            {"circle layer=Outline center=30,40 radius=12"}},
        {"a circle whose radius is a second point typed relative to its center", {"Circle", "center", "30,40", "@3,4"},
            {"circle layer=Outline center=30,40 radius=5"}},
        {"a circle on two points, chosen by clicking the choice", {"Circle", "!choose Two points", "0,0", "20,0"},
            {"circle layer=Outline center=10,0 radius=10"}},
        {"a circle through three points, the choice typed in other case",
            {"Circle", "three POINTS", "0,0", "20,0", "10,10"}, {"circle layer=Outline center=10,0 radius=10"}},
        {"a polygon of six sides by default, inscribed by default, upright", {"Polygon", "", "50,50", "", "10"},
            {"polygon layer=Outline corners=50,60 41.340,55 41.340,45 50,40 58.660,45 58.660,55"}},
        {"a square about a circle, turned towards the click", {"Polygon", "4", "50,50", "circ", "!click 60,50"},
            {"polygon layer=Outline corners=60,40 60,60 40,60 40,40"}},
        {"a rectangle of a corner and a width and height", {"Rectangle", "10,10", "@40,20"},
            {"polygon layer=Outline corners=10,10 50,10 50,30 10,30"}},
        {"an arc of a start point, a center and an angle", {"Arc", "20,0", "0,0", "90"},
            {"arc layer=Outline start=0 span=90 center=0,0 radius=20"}},
        {"a fillet of two lines, each picked on the side that stays",
            {"Line", "0,0", "40,0", "", "Line", "50,10", "50,40", "", "Fillet", "!click 20,0", "!click 50,30", "5"},
            {"line layer=Outline from=0,0 to=45,0", "line layer=Outline from=50,40 to=50,5",
                "arc layer=Outline start=270 span=90 center=45,5 radius=5"}},
        {"a fillet of the default radius, the lines extended to meet it",
            {"Line", "0,0", "20,0", "", "Line", "40,20", "40,60", "", "Fillet", "!click 10,0", "!click 40,50", ""},
            {"line layer=Outline from=0,0 to=30,0", "line layer=Outline from=40,60 to=40,10",
                "arc layer=Outline start=270 span=90 center=30,10 radius=10"}},
        {"a hatch of a circle, with the default pattern, angle and spacing",
            {"Circle", "", "0,0", "10", "Hatch", "!click 10,0", "", "", ""},
            {"circle layer=Outline center=0,0 radius=10",
                "hatch layer=Outline pattern=Lines angle=45 spacing=4 center=0,0 radius=10"}},
        {"a hatch of a rectangle, crossed, with a typed angle and spacing",
            {"Rectangle", "0,0", "10,10", "Hatch", "5,0", "Cross", "30", "2.5"},
            {"polygon layer=Outline corners=0,0 10,0 10,10 0,10",
                "hatch layer=Outline pattern=Cross angle=30 spacing=2.5 corners=0,0 10,0 10,10 0,10"}},
        {"erase, which starts again until Enter",
            {"Line", "0,0", "10,0", "", "Circle", "", "50,50", "5", "Line", "0,20", "10,20", "", "Erase", "!click 5,0",
                "!click 55,50", ""},
            {"line layer=Outline from=0,20 to=10,20"}},
        {"a layer, made current with the properties of its form",
            {"Layer", "Red parts", "color=red; line type=dashed", "Line", "0,0", "1,1", "", "!trigger ID_LAYER_BOX",
                "Layer name", "!key Escape", "Line", "2,2", "3,3", ""},
            {"line layer=Red parts from=0,0 to=1,1", "line layer=Outline from=2,2 to=3,3"}},
    };
    for (const Case& c : cases) {
        // Adds the name of the case to each failure in this round, also to those raised inside
        // runSession() and expectShapes().
        SCOPED_TRACE(c.what);
        const DemoRun run = runSession(c.script);
        // Not an ASSERT, so that the shapes are compared as well and the remaining cases still
        // run.
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        expectShapes(run, c.shapes);
    }
}

// A value that does not read is asked for again; Escape cancels the command
// and draws nothing; Enter takes the default or is refused without one.
TEST(DemoHostTest, AnswersNotTakenAreAskedAgainAndEscapeCancels)
{
    // The two empty lines after "Four points" differ in effect: the first takes the default
    // method, the second meets the center, which has no default, and is refused. The session goes
    // on after each refusal, so Rectangle still draws at the end.
    const DemoRun run = runSession({QStringLiteral("Circle"), QStringLiteral("Four points"), QString(), QString(),
        QStringLiteral("abc"), QStringLiteral("10,10"), QStringLiteral("!key Escape"), QStringLiteral("Fillet"),
        QStringLiteral("!click 100,100"), QStringLiteral("!key Escape"), QStringLiteral("Rectangle"),
        QStringLiteral("0,0"), QStringLiteral("@10,5")});
    // Refused answers do not stop the script, but they turn its exit code into 1.
    EXPECT_EQ(run.exitCode, 1);
    for (const char* error :
        {":2: answer not taken: Four points", ":4: answer not taken: ", ":5: answer not taken: abc", ":9: "})
        EXPECT_TRUE(run.errors.contains(QLatin1String(error))) << error << '\n' << run.errors.toStdString();
    expectInOrder(run.lines,
        {
            QStringLiteral("  ! Circle/Method: not one of Center and radius/Two points/Three points: Four points"),
            QStringLiteral("  = Circle/Method: Center and radius"),
            QStringLiteral("  ! Circle/Center: a value is needed"),
            QStringLiteral("  ! Circle/Center: not a point (x,y or @dx,dy or distance<angle): abc"),
            QStringLiteral("  = Circle/Center: 10,10"),
            QStringLiteral("  x Circle cancelled"),
            QStringLiteral("  ! Fillet/First line: no shape at 100,100"),
            QStringLiteral("  x Fillet cancelled"),
            QStringLiteral("  . Rectangle done"),
        });
    // The one shape is the rectangle: the cancelled Circle leaves nothing, although its center had
    // already been accepted.
    expectShapes(run, {QStringLiteral("polygon layer=Outline corners=0,0 10,0 10,5 0,5")});
}

// A shape of the wrong kind is refused where an entity is asked for.
TEST(DemoHostTest, EntitiesOfTheWrongKindAreRefused)
{
    // Shape 1 is a circle of radius 10, so the click at 10,0 lands on its edge; shape 2 is a line
    // from 20,0 to 30,0, which the clicks at 25,0 hit in the middle. The same click is taken as
    // the first line of Fillet, then refused as its second, and refused again as the boundary of
    // Hatch.
    const DemoRun run = runSession({QStringLiteral("Circle"), QString(), QStringLiteral("0,0"), QStringLiteral("10"),
        QStringLiteral("Line"), QStringLiteral("20,0"), QStringLiteral("30,0"), QString(), QStringLiteral("Fillet"),
        QStringLiteral("!click 10,0"), QStringLiteral("!click 25,0"), QStringLiteral("!click 25,0"),
        QStringLiteral("!key Escape"), QStringLiteral("Hatch"), QStringLiteral("!click 25,0")});
    EXPECT_EQ(run.exitCode, 1);
    expectInOrder(run.lines, {
                                 QStringLiteral("  ! Fillet/First line: shape 1 is not a line"),
                                 QStringLiteral("  = Fillet/First line: shape 2"),
                                 QStringLiteral("  ! Fillet/Second line: shape 2 is the first line"),
                                 QStringLiteral("  ! Hatch/Boundary: shape 2 is not a closed shape"),
                             });
}

// Down and Return pick a completion and run it; the line is empty after,
// so the next Return answers the command's first question.
TEST(DemoHostTest, ACompletionPickedWithReturnRunsOnce)
{
    // "!type" leaves the text in the command line without running it, so that Down and the first
    // Return act on the completion list. The second Return then meets the question for the method
    // and takes its default.
    const DemoRun run = runSession({QStringLiteral("!type Circ"), QStringLiteral("!key Down"),
        QStringLiteral("!key Return"), QStringLiteral("!key Return")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    expectInOrder(run.lines, {
                                 QStringLiteral("the command line issued \"Circle\": command Circle, posted to pipe 0"),
                                 QStringLiteral("  = Circle/Method: Center and radius"),
                                 QStringLiteral("  ? Circle/Center: Pick the center"),
                             });
    // The order check above would also pass if Circle were issued again later, so the count is
    // checked on its own.
    EXPECT_EQ(run.lines.filter(QStringLiteral("issued \"Circle\"")).size(), 1);
}

// The committed session of ./build.sh demo draws what its screenshot shows.
TEST(DemoHostTest, TheDemoSessionDrawsItsPicture)
{
    const DemoRun run = runDemoHost({QStringLiteral("--script"),
        QStringLiteral(TARNKV_EXAMPLES "/demo-host/session.txt"), QStringLiteral("--dump-shapes")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The first three shapes are a fillet: the lines would meet at 140,20, and a radius of 12 ends
    // them at 128,20 and 140,32. The pentagon has its center at 55,55 with the flat side at height
    // 77, so 22 away; its corners are 22 / cos(36°) = 27.193 away, which puts the lowest at 55 -
    // 27.193 = 27.807. The hatch repeats the corners of the pentagon it fills.
    expectShapes(run,
        {
            QStringLiteral("line layer=Outline from=20,20 to=128,20"),
            QStringLiteral("line layer=Outline from=140,80 to=140,32"),
            QStringLiteral("arc layer=Outline start=270 span=90 center=128,32 radius=12"),
            QStringLiteral("circle layer=Outline center=55,55 radius=12"),
            QStringLiteral("polygon layer=Outline corners=70.984,77 39.016,77 29.137,46.597 55,27.807 80.863,46.597"),
            QStringLiteral("hatch layer=Outline pattern=Cross angle=30 spacing=3 corners=70.984,77 39.016,77 "
                           "29.137,46.597 55,27.807 80.863,46.597"),
            QStringLiteral("circle layer=Construction center=165,65 radius=20"),
            QStringLiteral("polygon layer=Construction corners=95,100 145,100 145,130 95,130"),
        });
    // It ends in the middle of a command, for the picture.
    EXPECT_EQ(
        run.lines.filter(QStringLiteral("  ? ")).last(), QStringLiteral("  ? Line/End point: Pick the end point"));
}

TEST(DemoHostTest, AScreenshotIsAPictureOfTheWindow)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString file = scratch.filePath(QStringLiteral("demo.png"));
    const DemoRun run = runDemoHost({QStringLiteral("--screenshot"), file});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage image(file);
    // Null when the file is missing or is not a readable picture, so this covers both.
    ASSERT_FALSE(image.isNull());
    // Only the rough form of the window is checked; its pixels may differ with the fonts and style
    // of the machine.
    EXPECT_GT(image.width(), image.height());
}

// Without a display, and without the runtime folder Qt asks for: --help and
// --version answer, and a headless run says nothing of what the offscreen
// platform cannot do.
TEST(DemoHostTest, RunsNeedNoDisplayAndStayQuiet)
{
    // Each QString() is null, which makes runDemoHost() remove the variable. For QT_QPA_PLATFORM
    // that undoes its own "offscreen", so the host has to choose a platform without help.
    const QHash<QString, QString> noDisplay = {{QStringLiteral("QT_QPA_PLATFORM"), QString()},
        {QStringLiteral("DISPLAY"), QString()}, {QStringLiteral("WAYLAND_DISPLAY"), QString()},
        {QStringLiteral("XDG_RUNTIME_DIR"), QString()}};
    const DemoRun version = runDemoHost({QStringLiteral("--version")}, noDisplay);
    EXPECT_EQ(version.exitCode, 0) << version.errors.toStdString();
    // value(0) gives an empty string when there is no such line, so an empty output fails the
    // check instead of reading past the list.
    EXPECT_TRUE(version.lines.value(0).startsWith(QLatin1String("demo-host "))) << version.lines.value(0).toStdString();
    const DemoRun help = runDemoHost({QStringLiteral("--help")}, noDisplay);
    EXPECT_EQ(help.exitCode, 0) << help.errors.toStdString();
    EXPECT_FALSE(help.lines.filter(QStringLiteral("--script <file>")).isEmpty());

    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // The screenshot makes the session draw its window as well, so the check for noise below
    // covers drawing and not just the commands.
    const DemoRun session = runDemoHost(
        {QStringLiteral("--script"), QStringLiteral(TARNKV_EXAMPLES "/demo-host/session.txt"),
            QStringLiteral("--screenshot"), scratch.filePath(QStringLiteral("demo.png"))},
        noDisplay);
    EXPECT_EQ(session.exitCode, 0) << session.errors.toStdString();
    // Parts of the messages Qt prints about a missing runtime folder and about window requests
    // that the offscreen platform does not support.
    for (const char* noise : {"XDG_RUNTIME_DIR", "propagateSizeHints", "This plugin does not support"})
        EXPECT_FALSE(session.errors.contains(QLatin1String(noise))) << session.errors.toStdString();
}

TEST(DemoHostTest, ABadCommandLineRunsNothing)
{
    struct Case
    {
        QStringList arguments;
        QString error;
    };
    // Each case also asks for ID_LINE, which would work by itself. That it leaves no "executed" in
    // the log shows that the host stopped before doing any of the work.
    const Case cases[] = {
        {{QStringLiteral("--lang"), QStringLiteral("xx"), QStringLiteral("--trigger"), QStringLiteral("ID_LINE")},
            QStringLiteral("demo-host: no translation for xx")},
        {{QStringLiteral("--samples"), QStringLiteral("/nonexistent/samples"), QStringLiteral("--trigger"),
             QStringLiteral("ID_LINE")},
            QStringLiteral("demo-host: the samples folder /nonexistent/samples does not exist")},
        {{QStringLiteral("--script"), QStringLiteral("/nonexistent/session.txt"), QStringLiteral("--trigger"),
             QStringLiteral("ID_LINE")},
            QStringLiteral("demo-host: cannot read the script /nonexistent/session.txt")},
    };
    for (const Case& c : cases) {
        const DemoRun run = runDemoHost(c.arguments);
        // 2 stands for a command line that is refused as a whole, apart from the 1 of a run that
        // went on after something failed.
        EXPECT_EQ(run.exitCode, 2) << c.error.toStdString();
        EXPECT_TRUE(run.errors.contains(c.error)) << run.errors.toStdString();
        EXPECT_TRUE(run.lines.filter(QStringLiteral("executed")).isEmpty()) << c.error.toStdString();
    }
}

TEST(DemoHostTest, WhatCannotBeDoneIsReportedAndTheRestStillRuns)
{
    struct Case
    {
        QString option;
        QString names;
        QString error;   // on the standard error
        QString logLine; // in the log, where the others still run
    };
    // The unknown name comes first and the good one second, so Line can only appear if the host
    // carried on after the failure.
    const Case cases[] = {
        {QStringLiteral("--trigger"), QStringLiteral("ID_NOTHING,ID_LINE"),
            QStringLiteral("demo-host: no menu entry for the action ID_NOTHING"),
            QStringLiteral("demo-host: no menu entry for the action ID_NOTHING")},
        {QStringLiteral("--type"), QStringLiteral("Nothing,Line"),
            QStringLiteral("demo-host: no command named Nothing"),
            QStringLiteral("the command line issued \"Nothing\": no command and no template named Nothing")},
    };
    for (const Case& c : cases) {
        const DemoRun run = runDemoHost({c.option, c.names});
        EXPECT_EQ(run.exitCode, 1) << c.error.toStdString();
        EXPECT_TRUE(run.errors.contains(c.error)) << run.errors.toStdString();
        // The failure is looked for in the log too, not only on the standard error that was
        // checked above.
        expectInOrder(run.lines, {c.logLine});
        // The match is case-sensitive and needs the colon, so "the command line issued" does not
        // count; what is left is the one line that tells the road of Line.
        EXPECT_EQ(run.lines.filter(QStringLiteral("Line: ")).size(), 1) << run.lines.join('\n').toStdString();
    }
}

// Names are typed as completed, ignoring case: templates of the pool and the
// registered gate switch, whose bare name flips it.
TEST(DemoHostTest, TypedNamesTakeTheRoadOfAMenuClick)
{
    // Escape frees the command line from Line's question, so that "busy" is read as a command and
    // not as a start point. The gate starts open, so the bare name makes it busy; Circle is then
    // held until "BusyOff" opens it.
    const DemoRun run = runSession({QStringLiteral("line"), QStringLiteral("!key Escape"), QStringLiteral("busy"),
        QStringLiteral("Circle"), QStringLiteral("BusyOff")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    expectInOrder(run.lines,
        {
            QStringLiteral("> line typed on the command line"),
            QStringLiteral("the command line issued \"Line\": command Line, posted to pipe 0"),
            QStringLiteral("Line: command line -> \"Line\" -> template Line -> pipe 0 -> escaper 1 -> executed"),
            QStringLiteral("Busy: command line -> \"Busy\" -> registered command Busy -> pipe 1 -> escaper 1 -> "
                           "executed: the gate is busy, commands are set aside"),
            QStringLiteral("  escaper: Circle on pipe 0 -> 2 (set aside, busy)"),
            QStringLiteral("Busy: command line -> \"BusyOff\" -> registered command Busy -> pipe 1 -> escaper 1 -> "
                           "executed: the gate is open, held commands run"),
            QStringLiteral("  escaper: Circle on pipe 0 -> 1 (run)"),
        });
    // Circle was set aside first and run later, and still has to be executed only once.
    EXPECT_EQ(run.lines.filter(QStringLiteral("Circle: command line -> \"Circle\" -> template Circle -> ")).size(), 1);
}

// The faulty files beside the demo are those of ./build.sh demo. Each
// problem is told as "file:line:column: text", with what the file still
// loaded.
TEST(DemoHostTest, FilesThatFailToLoadAreToldInTheLog)
{
    // The samples are put together in a scratch folder, so that the faulty files can stand among
    // the good ones without changing the examples themselves.
    QTemporaryDir samples;
    ASSERT_TRUE(samples.isValid());
    for (const char* folder : {"actions", "templates"})
        ASSERT_TRUE(copyTree(
            QStringLiteral(TARNKV_EXAMPLES "/") + QLatin1String(folder), samples.filePath(QLatin1String(folder))));
    // Copied over the root, so the folders inside "faulty" fall together with those already there.
    // copyTree() does not overwrite, so a faulty file must not share its path with a good one.
    ASSERT_TRUE(copyTree(QStringLiteral(TARNKV_EXAMPLES "/demo-host/faulty"), samples.path()));

    const DemoRun run = runDemoHost(
        {QStringLiteral("--samples"), samples.path(), QStringLiteral("--trigger"), QStringLiteral("ID_NOTE")});
    // Files that load only in part are no reason to fail the run: they are told in the log and the
    // exit code stays 0.
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The last two lines show that what was still loaded also works: both the action ID_NOTE and
    // the template Note come from faulty files, and the command runs up to its first question.
    expectInOrder(
        run.lines, {
                       QStringLiteral("annotate.tqrb:15:13: Opening and ending tag mismatch."),
                       QStringLiteral("annotate.tqrb: still loaded from it: ID_LEADER, ID_NOTE"),
                       QStringLiteral("Note.tcmd:6:50: property value error: maybe (still loaded: Note)"),
                       QStringLiteral("Note: ID_NOTE -> \"Note\" -> template Note -> pipe 0 -> escaper 1 -> executed"),
                       QStringLiteral("  ? Note/Position: Pick where the note goes"),
                   });
}
