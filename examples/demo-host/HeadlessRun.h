#ifndef DEMOHOST_HEADLESSRUN_H
#define DEMOHOST_HEADLESSRUN_H

namespace Velmora::Tarn::DemoHost {

class Drawing;
class Interaction;
class MainWindow;
class RoadLog;
struct DemoOptions;

// Plays what the options ask for, as a user would: triggers the actions
// through their menus, types the lines on the command line, plays the
// script; then renders the window and prints the shapes if asked to. What
// is not taken (an action without a menu entry, a name that no command has,
// an answer not taken, a script line that is no instruction) is reported
// and the rest still runs. The exit code: 0 on success, 1 when something
// was not taken or the screenshot was not written, 2 when the script
// cannot be read.
int runHeadless(MainWindow& window, const Interaction& interaction, const Drawing& drawing, const DemoOptions& options,
    RoadLog& log);

} // namespace Velmora::Tarn::DemoHost

#endif
