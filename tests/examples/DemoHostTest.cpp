/*
 * Runs the demo host as a separate process without a display and judges it by its exit code and by
 * what it prints. runDemoHost starts it and collects both outputs; expectInOrder then looks for
 * whole lines in sequence and lets others stand between them. Tests of a successful run check the
 * exit code first, so that a failure shows the standard error and not just a missing line. A bad
 * command line ends with 2, a name that cannot be carried out with 1.
 */
#include "support/QtPrinters.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct DemoRun
{
    // Stays -1 when the host crashed or did not end in time, which is none of the codes the tests
    // expect.
    int exitCode = -1;
    QStringList lines;  // the standard output
    QString errors;     // the standard error
};

// Runs the demo host headless; a run that does not end in time fails the test.
DemoRun runDemoHost(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the host create its windows on a machine that has no display server.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#ifdef __SANITIZE_ADDRESS__
    // Full allocation stacks, so that the suppression sees the offscreen
    // plugin under every allocation of the screen it never deletes.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("fast_unwind_on_malloc=0"));
    // insert() replaces what was taken over from the system environment, so sanitizer options set
    // outside do not reach the host.
    environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" TARNKV_DEMO_HOST_LEAKS));
#endif
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARNKV_DEMO_HOST), arguments);
    DemoRun run;
    // The answer is also false when the program could not be started, which is why the failure
    // text carries errorString().
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "the demo host did not finish: " << process.errorString().toStdString();
        process.kill();
        // kill() does not wait for the end of the process, so a short wait follows before QProcess
        // is destroyed.
        process.waitForFinished(5000);
        return run;
    }
    // The exit code means nothing after a crash, so a crash is told apart here.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Output that ends with a line break leaves an empty last entry: "a\nb\n" gives three.
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Each expected line stands in lines, after the one before it.
void expectInOrder(const QStringList& lines, const QStringList& expected)
{
    int from = 0;
    for (const QString& line : expected) {
        // Whole entries are compared, from the place after the last find. A missing line ends this
        // function but not the test that called it.
        const int at = lines.indexOf(line, from);
        ASSERT_GE(at, 0) << "missing, or out of order: " << line.toStdString() << "\n--- output:\n"
                         << lines.join(QLatin1Char('\n')).toStdString();
        // Without the step forward one line would satisfy two equal expectations. For A, B, A and
        // the expected A, A the finds are at 0 and 2.
        from = at + 1;
    }
}

// Copies the files under from to the same places under to.
bool copyTree(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // The path relative to from is kept: with /a and /b, the file /a/x/y goes to /b/x/y.
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        // The folder must exist before the copy, and mkpath() also succeeds when it is already
        // there. QFile::copy() does not overwrite, so a file that already stands at the target
        // makes the whole copy fail.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

} // namespace

TEST(DemoHostTest, ATriggeredSessionPrintsTheRoadOfEachCommand)
{
    const DemoRun run = runDemoHost({QStringLiteral("--trigger"),
                                     QStringLiteral("ID_LINE,ID_ORTHO,ID_GRID,ID_SNAP,ID_LAYER_BOX")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // A result line names in turn the action, the text it issued, the template or command found
    // for it, the pipe, the escaper's answers and the outcome.
    expectInOrder(run.lines, {
        QStringLiteral("> ID_LINE through its menu clone \"&Line\""),
        QStringLiteral("Line: ID_LINE -> \"Line\" -> template Line -> pipe 0 -> escaper 1 -> executed"),
        QStringLiteral("    1 point     Start point: Pick the start point of the line"),
        QStringLiteral("    3 continue  Next segment: Pick the next point, or press Enter to finish"),
        // A toggle's script with its new state; the template is the script's.
        QStringLiteral("Ortho: ID_ORTHO -> \"OrthoOn\" -> template Ortho -> pipe 0 -> escaper 1 -> executed"),
        QStringLiteral("Grid: ID_GRID -> \"GridOff\" -> template Grid -> pipe 0 -> escaper 1 -> executed"),
        QStringLiteral("Snap: ID_SNAP [checked] -> \"Snap\" -> template Snap -> pipe 0 -> escaper 1 -> executed"),
        // The widget made by the registered factory picked the next layer.
        QStringLiteral("Layer: ID_LAYER_BOX [Construction] -> \"Layer\" -> template Layer -> pipe 0 -> escaper 1 "
                       "-> executed"),
    });
}

TEST(DemoHostTest, TheBusyGateHoldsCommandsUntilItIsSwitchedOff)
{
    // The first ID_BUSY closes the gate and the second opens it. Busy goes through pipe 1; on pipe
    // 0 it would stand behind the held Circle and could not open the gate.
    const DemoRun run = runDemoHost({QStringLiteral("--trigger"),
                                     QStringLiteral("ID_BUSY,ID_CIRCLE,ID_FILLET,ID_BUSY,ID_LINE")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Circle's result line collects the answers it got, three times 2 while the gate was busy and
    // then 1. Fillet, asked about only after Circle had left, shows a single 1.
    expectInOrder(run.lines, {
        QStringLiteral("Busy: ID_BUSY -> \"BusyOn\" -> registered command Busy -> pipe 1 -> escaper 1 -> executed: "
                       "the gate is busy, commands are set aside"),
        QStringLiteral("  escaper: Circle on pipe 0 -> 2 (set aside, busy)"),
        // While Circle is held at the head of pipe 0, Fillet behind it is not asked about.
        QStringLiteral("ID_FILLET issued \"Fillet\": command Fillet, posted to pipe 0"),
        QStringLiteral("  escaper: Circle on pipe 0 -> 2 (set aside, busy)"),
        QStringLiteral("Busy: ID_BUSY -> \"BusyOff\" -> registered command Busy -> pipe 1 -> escaper 1 -> executed: "
                       "the gate is open, held commands run"),
        QStringLiteral("Circle: ID_CIRCLE -> \"Circle\" -> template Circle -> pipe 0 -> escaper 2,2,2,1 -> executed"),
        QStringLiteral("Fillet: ID_FILLET -> \"Fillet\" -> template Fillet -> pipe 0 -> escaper 1 -> executed"),
        QStringLiteral("Line: ID_LINE -> \"Line\" -> template Line -> pipe 0 -> escaper 1 -> executed"),
    });
}

TEST(DemoHostTest, TheGermanTranslationReachesTheMenusAndThePromptsButNotTheCommandTexts)
{
    const DemoRun run = runDemoHost({QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--trigger"),
                                     QStringLiteral("ID_LINE,ID_BUSY")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The umlauts are written as UTF-8 bytes, hence fromUtf8(). A literal is split where a letter
    // that is also a hex digit follows, as the c of "chstes" or the f of "ftigt", since the escape
    // would otherwise swallow it.
    expectInOrder(run.lines, {
        QStringLiteral("> ID_LINE through its menu clone \"&Linie\""),
        QStringLiteral("Line: ID_LINE -> \"Line\" -> template Line -> pipe 0 -> escaper 1 -> executed"),
        // The template's descriptions and prompts, translated while it loaded.
        QString::fromUtf8("    1 point     Startpunkt: Startpunkt der Linie w\xC3\xA4hlen"),
        QString::fromUtf8("    3 continue  N\xC3\xA4" "chstes Segment: N\xC3\xA4" "chsten Punkt w\xC3\xA4hlen oder mit Enter beenden"),
        QString::fromUtf8("> ID_BUSY through its menu clone \"&Besch\xC3\xA4" "ftigt\""),
    });
}

TEST(DemoHostTest, AScreenshotIsAPictureOfTheWindow)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString file = scratch.filePath(QStringLiteral("demo.png"));
    const DemoRun run = runDemoHost({QStringLiteral("--screenshot"), file});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The image is null when the file is missing or cannot be decoded, so this also shows that the
    // host wrote a real picture.
    const QImage image(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), image.height());
}

TEST(DemoHostTest, ABadCommandLineRunsNothing)
{
    struct Case
    {
        QStringList arguments;
        QString error;
    };
    // Each bad option is followed by a trigger that would work, so a host that carried on would
    // print an executed line.
    const Case cases[] = {
        {{QStringLiteral("--lang"), QStringLiteral("xx"), QStringLiteral("--trigger"), QStringLiteral("ID_LINE")},
         QStringLiteral("demo-host: no translation for xx")},
        {{QStringLiteral("--samples"), QStringLiteral("/nonexistent/samples"), QStringLiteral("--trigger"),
          QStringLiteral("ID_LINE")},
         QStringLiteral("demo-host: the samples folder /nonexistent/samples does not exist")},
    };
    for (const Case& c : cases) {
        const DemoRun run = runDemoHost(c.arguments);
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
        QString error;    // on the standard error
        QString logLine;  // in the log, where the others still run
    };
    // The unknown name comes before the good one, so the good one runs only if the host goes on
    // after the error.
    const Case cases[] = {
        {QStringLiteral("--trigger"), QStringLiteral("ID_NOTHING,ID_LINE"),
         QStringLiteral("demo-host: no menu entry for the action ID_NOTHING"),
         QStringLiteral("demo-host: no menu entry for the action ID_NOTHING")},
        {QStringLiteral("--type"), QStringLiteral("Nothing,Line"), QStringLiteral("demo-host: no command named Nothing"),
         QStringLiteral("the command line issued \"Nothing\": no command and no template named Nothing")},
    };
    for (const Case& c : cases) {
        const DemoRun run = runDemoHost({c.option, c.names});
        EXPECT_EQ(run.exitCode, 1) << c.error.toStdString();
        EXPECT_TRUE(run.errors.contains(c.error)) << run.errors.toStdString();
        expectInOrder(run.lines, {c.logLine});
        // One line with this text means that Line ran, and ran once.
        EXPECT_EQ(run.lines.filter(QStringLiteral("Line: ")).size(), 1) << run.lines.join('\n').toStdString();
    }
}

// Names are typed as completed, ignoring case: templates of the pool and the
// registered gate switch, whose bare name flips it.
TEST(DemoHostTest, TypedNamesTakeTheRoadOfAMenuClick)
{
    // Circle is typed between busy and BusyOff, so it is first set aside with 2 and then, with the
    // gate open, run with 1.
    const DemoRun run = runDemoHost({QStringLiteral("--type"), QStringLiteral("line,busy,Circle,BusyOff")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    expectInOrder(run.lines, {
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
    // The text stops before the pipe and the answers, so it matches however often the escaper was
    // asked. One match shows that the held command ran once.
    EXPECT_EQ(run.lines.filter(QStringLiteral("Circle: command line -> \"Circle\" -> template Circle -> ")).size(), 1);
}

// The faulty files beside the demo are those of ./build.sh demo.
TEST(DemoHostTest, FilesThatFailToLoadAreToldInTheLog)
{
    QTemporaryDir samples;
    ASSERT_TRUE(samples.isValid());
    for (const char* folder : {"actions", "templates"})
        ASSERT_TRUE(copyTree(QStringLiteral(TARNKV_EXAMPLES "/") + QLatin1String(folder), samples.filePath(QLatin1String(folder))));
    // Laid over the good files, so these need names of their own: copyTree() fails on a file that
    // is already there.
    ASSERT_TRUE(copyTree(QStringLiteral(TARNKV_EXAMPLES "/demo-host/faulty"), samples.path()));

    const DemoRun run = runDemoHost({QStringLiteral("--samples"), samples.path(), QStringLiteral("--trigger"),
                                     QStringLiteral("ID_LINE")});
    // A file that fails to load is only logged. The exit code stays 0, and Line still runs from
    // the good files.
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The double blanks belong to the expected text, as lines are compared whole.
    expectInOrder(run.lines, {
        QStringLiteral("library (tarnkv.action): An error has occurred while loading  \"annotate.tqrb\"  at line  15 , "
                       "column  13 :  \"Opening and ending tag mismatch.\""),
        QStringLiteral("template file Hatch.tcmd:6:50: property value error: maybe"),
        QStringLiteral("Line: ID_LINE -> \"Line\" -> template Line -> pipe 0 -> escaper 1 -> executed"),
    });
}
