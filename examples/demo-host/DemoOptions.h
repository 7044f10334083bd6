#ifndef DEMOHOST_DEMOOPTIONS_H
#define DEMOHOST_DEMOOPTIONS_H

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace Velmora::Tarn::DemoHost {

// What the command line asks for.
struct DemoOptions
{
    QString samples;     // the folder with "actions" and "templates"
    QString language;    // a translation to load, e.g. "de"; empty for none
    QStringList trigger; // action names to trigger, in order
    QStringList type;    // command names to type on the command line, in order, after the triggers
    QString screenshot;  // a PNG file to render the window to

    // Headless runs trigger or render, and exit.
    bool isHeadless() const { return !trigger.isEmpty() || !type.isEmpty() || !screenshot.isEmpty(); }
};

// Exits with a message on a bad command line, 2 for a samples folder that
// does not exist.
DemoOptions parseOptions(const QCoreApplication& app);

// Whether the raw arguments ask for a headless run; read before the
// application exists, which needs its platform chosen by then.
bool asksForHeadlessRun(int argc, char** argv);

} // namespace Velmora::Tarn::DemoHost

#endif
