#ifndef DEMOHOST_MAINWINDOW_H
#define DEMOHOST_MAINWINDOW_H

#include <QMainWindow>

class QLabel;
class QTabWidget;

namespace Velmora::Tarn::Kv {
class Action;
class ActionPool;
}

namespace Velmora::Tarn::DemoHost {

class CommandHost;
class CommandLine;
class RoadLog;

// The host's window: a menu bar and a ribbon of action clones, one menu and
// one ribbon tab per form of the actions, the log of the command roads, and
// the command line under it.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(CommandHost& host, RoadLog& log);

    // The clone of the action named id in the menus, or null.
    QAction* menuClone(const QString& id) const;
    CommandLine& commandLine() const;

private:
    void placeActions(const Kv::ActionPool& actions);
    void placeClone(QWidget* place, QAction* clone, const Kv::Action& action);
    void showGate(bool busy);

    QTabWidget* const m_ribbon;
    QLabel* const m_gate;
    CommandLine* const m_commandLine;
};

} // namespace Velmora::Tarn::DemoHost

#endif
