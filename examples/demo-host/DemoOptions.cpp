/*
 * Reads the command line in two steps: asksForHeadlessRun() scans the raw arguments before an
 * application object exists, and parseOptions() later parses them in full. Both take the names of
 * the headless options from the same constants, so the early scan and the parser look for the same
 * words. parseOptions() may end the process instead of returning.
 */
#include "DemoOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdlib>

#include <cstring>

namespace Velmora::Tarn::DemoHost {

namespace {

const char* const triggerOption = "trigger";
const char* const typeOption = "type";
const char* const screenshotOption = "screenshot";

} // namespace

DemoOptions parseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays the host of the TarnKv command library on its sample actions and templates."));
    parser.addHelpOption();
    const QCommandLineOption samples(QStringLiteral("samples"),
                                     QStringLiteral("The folder with \"actions\" and \"templates\"."),
                                     QStringLiteral("dir"), QStringLiteral(TARNKV_DEMO_SAMPLES));
    const QCommandLineOption language(QStringLiteral("lang"), QStringLiteral("Load a translation, e.g. de."),
                                      QStringLiteral("language"));
    const QCommandLineOption trigger(QLatin1String(triggerOption),
                                     QStringLiteral("Trigger these actions through their menu clones, print "
                                                    "the command roads and exit."),
                                     QStringLiteral("ID_A,ID_B,..."));
    const QCommandLineOption type(QLatin1String(typeOption),
                                  QStringLiteral("Type these command names on the command line after the "
                                                 "triggers, print the command roads and exit."),
                                  QStringLiteral("NAME,NAME,..."));
    const QCommandLineOption screenshot(QLatin1String(screenshotOption),
                                        QStringLiteral("Render the window to a PNG file and exit."),
                                        QStringLiteral("file"));
    parser.addOptions({samples, language, trigger, type, screenshot});
    // process() exits by itself on an unknown option or after printing the help, so the code below
    // runs only for arguments that parsed.
    parser.process(app);

    DemoOptions options;
    options.samples = parser.value(samples);
    options.language = parser.value(language);
    // Empty parts are dropped: "ID_A,,ID_B" gives two names, and an absent option gives an empty
    // list, not a list with one empty name, which isHeadless() would take for a request.
    options.trigger = parser.value(trigger).split(QLatin1Char(','), Qt::SkipEmptyParts);
    options.type = parser.value(type).split(QLatin1Char(','), Qt::SkipEmptyParts);
    options.screenshot = parser.value(screenshot);
    if (!QFileInfo(options.samples).isDir()) {
        QTextStream(stderr) << "demo-host: the samples folder " << options.samples << " does not exist\n";
        std::exit(2);
    }
    return options;
}

bool asksForHeadlessRun(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // Leading dashes are skipped, so "--type=A" is compared as "type=A".
        while (*argument == '-')
            ++argument;
        for (const char* option : {triggerOption, typeOption, screenshotOption}) {
            const std::size_t length = std::strlen(option);
            // The name must be followed by the end or by '=': "type" and "type=A" match, "types"
            // does not. Reading argument[length] stays within the string, because the first length
            // characters have matched by then.
            if (std::strncmp(argument, option, length) == 0 && (argument[length] == '\0' || argument[length] == '='))
                return true;
        }
    }
    return false;
}

} // namespace Velmora::Tarn::DemoHost
