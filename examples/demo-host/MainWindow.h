#ifndef DEMOHOST_MAINWINDOW_H
#define DEMOHOST_MAINWINDOW_H

#include <QMainWindow>

class QLabel;
class QTabWidget;

namespace Velmora::Tarn::Kv {
class Action;
class ActionPool;
} // namespace Velmora::Tarn::Kv

namespace Velmora::Tarn::DemoHost {

class CommandHost;
class CommandLine;
class Drawing;
class DrawingView;
class PromptBar;
class RoadLog;

// The host's window: a menu bar and a ribbon of action clones, one menu and
// one ribbon tab per form of the actions; the plan view of the drawing
// beside the problems and the log of the command roads; under them what a
// command asks and the command line; the gate in the status bar.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(CommandHost& host, Drawing& drawing, RoadLog& log);

    // The clone of the action named id in the menus, or null.
    QAction* menuClone(const QString& id) const;
    CommandLine& commandLine() const;
    DrawingView& drawingView() const;
    PromptBar& promptBar() const;

private:
    void placeActions(const Kv::ActionPool& actions);
    void placeClone(QWidget* place, QAction* clone, const Kv::Action& action);
    // The gate's state, and the commands it holds.
    void showGate();

    CommandHost& m_host;
    QTabWidget* const m_ribbon;
    QLabel* const m_gate;
    CommandLine* const m_commandLine;
    DrawingView* const m_drawingView;
    PromptBar* const m_promptBar;
};

} // namespace Velmora::Tarn::DemoHost

#endif
