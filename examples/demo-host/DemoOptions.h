#ifndef DEMOHOST_DEMOOPTIONS_H
#define DEMOHOST_DEMOOPTIONS_H

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace Velmora::Tarn::DemoHost {

// What the command line asks for.
struct DemoOptions
{
    QString samples;         // the folder with "actions" and "templates"
    QString language;        // a translation to load, e.g. "de"; empty for none
    QStringList trigger;     // action names to trigger, in order
    QStringList type;        // lines to type on the command line, in order, after the triggers
    QString script;          // a session script to play after them
    QString screenshot;      // a PNG file to render the window to
    bool dumpShapes = false; // print the drawing's shapes at the end

    // Headless runs play their input, render or print, and exit.
    bool isHeadless() const
    {
        return !trigger.isEmpty() || !type.isEmpty() || !script.isEmpty() || !screenshot.isEmpty() || dumpShapes;
    }
};

// Answers --help and --version, and exits with a message on a bad command
// line, 2 for a samples folder that does not exist. The application needs
// no display: it may be a QCoreApplication made for the parsing alone.
DemoOptions parseOptions(const QCoreApplication& app);

} // namespace Velmora::Tarn::DemoHost

#endif
