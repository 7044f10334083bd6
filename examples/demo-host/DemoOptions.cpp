/*
 * Turns the program's arguments into a DemoOptions: the options are declared, the parser runs over
 * the application's arguments, and the values are copied out. The samples folder is checked last,
 * so a caller that gets a result back has a folder that existed at that moment.
 */
#include "DemoOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdlib>

namespace Velmora::Tarn::DemoHost {

DemoOptions parseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays the host of the TarnKv command library on its sample actions and templates: the commands ask for "
        "their parameters on the command line and draw."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The default is a string literal set when the program is built, so a run without --samples
    // still has a folder to look in.
    const QCommandLineOption samples(QStringLiteral("samples"),
        QStringLiteral("The folder with \"actions\" and \"templates\"."), QStringLiteral("dir"),
        QStringLiteral(TARNKV_DEMO_SAMPLES));
    const QCommandLineOption language(
        QStringLiteral("lang"), QStringLiteral("Load a translation, e.g. de."), QStringLiteral("language"));
    const QCommandLineOption trigger(QStringLiteral("trigger"),
        QStringLiteral("Trigger these actions through their menu clones, print "
                       "the command roads and exit."),
        QStringLiteral("ID_A,ID_B,..."));
    const QCommandLineOption type(QStringLiteral("type"),
        QStringLiteral("Type these lines on the command line after the triggers, print "
                       "the command roads and exit. Answers with a comma need --script."),
        QStringLiteral("LINE,LINE,..."));
    const QCommandLineOption script(QStringLiteral("script"),
        QStringLiteral("Play the session of this file after the typed lines: a line "
                       "typed on the command line per line, or an instruction "
                       "(see the README), print the command roads and exit."),
        QStringLiteral("file"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Render the window to a PNG file at the end and exit."), QStringLiteral("file"));
    const QCommandLineOption dumpShapes(
        QStringLiteral("dump-shapes"), QStringLiteral("Print the shapes of the drawing at the end and exit."));
    parser.addOptions({samples, language, trigger, type, script, screenshot, dumpShapes});
    // process() itself ends the program for --help, --version and a bad command line, so the code
    // below sees only arguments that parsed.
    parser.process(app);

    DemoOptions options;
    options.samples = parser.value(samples);
    options.language = parser.value(language);
    // Skipping empty parts matters when the option is absent: splitting an empty string would
    // otherwise give a list with one empty entry, and isHeadless() would be true for a plain
    // start. It also makes "ID_A,,ID_B" two names.
    options.trigger = parser.value(trigger).split(QLatin1Char(','), Qt::SkipEmptyParts);
    options.type = parser.value(type).split(QLatin1Char(','), Qt::SkipEmptyParts);
    options.script = parser.value(script);
    options.screenshot = parser.value(screenshot);
    // This option takes no value, so its presence is what counts.
    options.dumpShapes = parser.isSet(dumpShapes);
    // The default folder goes through this check as well as one given by the user.
    if (!QFileInfo(options.samples).isDir()) {
        QTextStream(stderr) << "demo-host: the samples folder " << options.samples << " does not exist\n";
        std::exit(2);
    }
    return options;
}

} // namespace Velmora::Tarn::DemoHost
