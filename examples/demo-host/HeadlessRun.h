#ifndef DEMOHOST_HEADLESSRUN_H
#define DEMOHOST_HEADLESSRUN_H

namespace Velmora::Tarn::DemoHost {

class MainWindow;
class RoadLog;
struct DemoOptions;

// Triggers the actions that options name, as a user would through the
// menus, then renders the window if asked to. The exit code: 0 on success,
// 2 for an action name without a menu entry, 1 for a screenshot not written.
int runHeadless(MainWindow& window, const DemoOptions& options, RoadLog& log);

} // namespace Velmora::Tarn::DemoHost

#endif
