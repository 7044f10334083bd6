/*
 * Builds the window around a CommandHost and a RoadLog. The pool's actions are cloned into a menu
 * and a ribbon tab for each form, and a triggered clone reaches the host through its action and
 * the pool, while typed names reach it through the command line's callback. The panes and the gate
 * label first take over the present state and then follow signals, since the host and the log
 * exist before the window. The callback holds the host by reference, so the host must outlive the
 * command line.
 */
#include "MainWindow.h"

#include "CommandHost.h"
#include "CommandLine.h"
#include "DemoText.h"
#include "RoadLog.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace Velmora::Tarn::DemoHost {

namespace {

// Clone types: menus show the menu text, the ribbon the ribbon text.
const int menuCloneType = 0;
const int ribbonCloneType = 1;

// The forms in the order of the menu bar; others follow in name order.
const QStringList knownForms = {QStringLiteral("File"), QStringLiteral("Draw"), QStringLiteral("Solid"),
                                QStringLiteral("Modify"), QStringLiteral("View"), QStringLiteral("Settings"),
                                QStringLiteral("Tools")};

// Made without a parent; addTab() in placeActions() takes ownership.
QToolBar* newRibbonPanel()
{
    auto* panel = new QToolBar;
    panel->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    panel->setIconSize(QSize(32, 32));
    return panel;
}

QPlainTextEdit* newLogPane(RoadLog& log)
{
    auto* pane = new QPlainTextEdit;
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Earlier lines are copied before the signal is connected, so lines written before the window
    // existed show up too, and ahead of the new ones.
    for (const QString& line : log.lines())
        pane->appendPlainText(line);
    QObject::connect(&log, &RoadLog::written, pane, &QPlainTextEdit::appendPlainText);
    return pane;
}

// The problems stay in sight above the log, which scrolls them away; they
// show up with the first one.
QWidget* newProblemPane(RoadLog& log)
{
    auto* problems = new QWidget;
    auto* layout = new QVBoxLayout(problems);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(demoText(QStringLiteral("Problems"))));
    auto* pane = new QPlainTextEdit;
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    pane->setStyleSheet(QStringLiteral("QPlainTextEdit { color: #a40000; }"));
    // Room for four lines, the frame at top and bottom, and 8 more pixels: a line spacing of 15
    // and a frame of 1 give 60 + 2 + 8 = 70.
    pane->setFixedHeight(pane->fontMetrics().lineSpacing() * 4 + 2 * pane->frameWidth() + 8);
    problems->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(pane);
    // An explicit hide lasts when the window is shown, so the pane stays out of sight until the
    // lambda below calls show().
    problems->setVisible(!log.problems().isEmpty());
    for (const QString& line : log.problems())
        pane->appendPlainText(line);
    // The pane is the context of the connection, which ends with it, so the lambda never runs on a
    // deleted pane.
    QObject::connect(&log, &RoadLog::problemWritten, pane, [problems, pane](const QString& line) {
        pane->appendPlainText(line);
        problems->show();
    });
    return problems;
}

} // namespace

MainWindow::MainWindow(CommandHost& host, RoadLog& log)
    : m_ribbon(new QTabWidget)
    , m_gate(new QLabel)
    , m_commandLine(new CommandLine(host.commandNames(), [&host](const QString& name) { return host.issueTyped(name); }))
{
    setWindowTitle(demoText(QStringLiteral("TarnKv demo host")));
    placeActions(host.actions());

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    m_ribbon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_ribbon);
    layout->addWidget(newProblemPane(log));
    layout->addWidget(new QLabel(demoText(QStringLiteral("Command road"))));
    layout->addWidget(newLogPane(log));
    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(new QLabel(demoText(QStringLiteral("Command:"))));
    commandRow->addWidget(m_commandLine);
    layout->addLayout(commandRow);
    // The widgets made above without a parent get one through the layouts, and the window now owns
    // the whole tree.
    setCentralWidget(central);

    statusBar()->addWidget(m_gate);
    // busyChanged reports changes only, so the present state is shown once directly.
    showGate(host.escaper().isBusy());
    connect(&host.escaper(), &BusyEscaper::busyChanged, this, &MainWindow::showGate);
    resize(1200, 740);
}

QAction* MainWindow::menuClone(const QString& id) const
{
    // The search is recursive, so it reaches the actions inside the menus. It starts at the menu
    // bar, which keeps the ribbon's clones out; the result is null when no name matches.
    return menuBar()->findChild<QAction*>(id);
}

CommandLine& MainWindow::commandLine() const
{
    return *m_commandLine;
}

void MainWindow::placeActions(const Kv::ActionPool& actions)
{
    // QMap returns its keys sorted, which gives the forms outside knownForms their name order.
    // Within a form the actions keep the order of the pool.
    QMap<QString, QList<Kv::Action*>> byForm;
    for (Kv::Action* action : actions.actions())
        byForm[action->form()].append(action);
    QStringList forms = knownForms;
    for (const QString& form : byForm.keys()) {
        if (!forms.contains(form))
            forms.append(form);
    }

    for (const QString& form : qAsConst(forms)) {
        if (!byForm.contains(form))
            continue;
        QMenu* menu = menuBar()->addMenu(demoText(form));
        QToolBar* panel = newRibbonPanel();
        // The index is captured below and stays right because tabs are only appended. With actions
        // in File and View alone, File gets tab 0 and View tab 1, as forms without actions are
        // skipped.
        const int tab = m_ribbon->addTab(panel, demoText(form));
        for (Kv::Action* action : byForm.value(form)) {
            placeClone(menu, action->clone(menu, menuCloneType), *action);
            placeClone(panel, action->clone(panel, ribbonCloneType), *action);
            // The ribbon shows the tab of the action last used.
            connect(action, &Kv::Action::triggered, m_ribbon, [this, tab] { m_ribbon->setCurrentIndex(tab); });
        }
    }
}

// A "widget" action whose widget could not be made has no clone to place.
void MainWindow::placeClone(QWidget* place, QAction* clone, const Kv::Action& action)
{
    if (!clone)
        return;
    clone->setToolTip(action.hint());
    clone->setStatusTip(action.desc());
    place->addAction(clone);
}

void MainWindow::showGate(bool busy)
{
    m_gate->setText(busy ? demoText(QStringLiteral("Gate busy: commands are set aside"))
                         : demoText(QStringLiteral("Gate open: commands run")));
}

} // namespace Velmora::Tarn::DemoHost
