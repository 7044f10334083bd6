#ifndef DEMOHOST_HEADLESSRUN_H
#define DEMOHOST_HEADLESSRUN_H

namespace Velmora::Tarn::DemoHost {

class MainWindow;
class RoadLog;
struct DemoOptions;

// Triggers the actions that options name, as a user would through the
// menus, types the command names on the command line, then renders the
// window if asked to. An action without a menu entry or a name that no
// command has is reported and passed over. The exit code: 0 on success, 1
// when something was passed over or the screenshot was not written.
int runHeadless(MainWindow& window, const DemoOptions& options, RoadLog& log);

} // namespace Velmora::Tarn::DemoHost

#endif
