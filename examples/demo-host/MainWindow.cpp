/*
 * Builds the host's window and wires it to the command host, the drawing and the log. The
 * constructor first turns the pool's actions into menu and ribbon clones, then stacks the ribbon,
 * the panes and the prompt bar, and last connects the signals. Text typed on the command line goes
 * to the host's issueTyped(), while clicks in the drawing go to the host's interaction. The window
 * keeps a reference to the host, which therefore has to outlive it.
 */
#include "MainWindow.h"

#include "CommandHost.h"
#include "CommandLine.h"
#include "DemoText.h"
#include "DrawingView.h"
#include "PromptBar.h"
#include "RoadLog.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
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
    QStringLiteral("Modify"), QStringLiteral("View"), QStringLiteral("Settings"), QStringLiteral("Tools")};

QToolBar* newRibbonPanel()
{
    auto* panel = new QToolBar;
    panel->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    panel->setIconSize(QSize(32, 32));
    return panel;
}

// A platform theme may have no fixed font (the offscreen platform gives its
// proportional one): then the font matching asks for a monospaced family.
QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // QFontInfo tells of the font that was really matched, where QFont would only repeat what was
    // asked for.
    if (QFontInfo(font).fixedPitch())
        return font;
    font.setFamily(QStringLiteral("monospace"));
    // The style hint steers the matching to a typewriter face when no family has the name above.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// Lines written before the pane exists are copied in first, and the connection then brings the
// later ones, so a pane made late still shows the whole log in order.
QPlainTextEdit* newLogPane(RoadLog& log)
{
    auto* pane = new QPlainTextEdit;
    pane->setObjectName(QStringLiteral("roadLog"));
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->setFont(fixedPitchFont());
    for (const QString& line : log.lines())
        pane->appendPlainText(line);
    QObject::connect(&log, &RoadLog::written, pane, &QPlainTextEdit::appendPlainText);
    return pane;
}

// The problems stay in sight above the log, which scrolls them away; they
// show up with the first one. Long ones wrap, in full.
QWidget* newProblemPane(RoadLog& log)
{
    auto* problems = new QWidget;
    auto* layout = new QVBoxLayout(problems);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(demoText(QStringLiteral("Problems"))));
    auto* pane = new QPlainTextEdit;
    pane->setObjectName(QStringLiteral("problems"));
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pane->setFont(fixedPitchFont());
    pane->setStyleSheet(QStringLiteral("QPlainTextEdit { color: #a40000; }"));
    // Room for six lines of text: with a line spacing of 16 and a frame of 1 this is 96 + 2 + 8 =
    // 106 pixels. The font has to be set before, because the height is taken from its metrics.
    pane->setFixedHeight(pane->fontMetrics().lineSpacing() * 6 + 2 * pane->frameWidth() + 8);
    problems->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(pane);
    problems->setVisible(!log.problems().isEmpty());
    for (const QString& line : log.problems())
        pane->appendPlainText(line);
    // The pane is the context object and a child of problems, so the connection ends when either
    // goes and the lambda never meets a deleted widget.
    QObject::connect(&log, &RoadLog::problemWritten, pane, [problems, pane](const QString& line) {
        pane->appendPlainText(line);
        problems->show();
    });
    return problems;
}

} // namespace

// Members are initialised in the order the header declares them, not the order written here:
// m_commandLine has to stay declared before m_promptBar, which is built from it.
MainWindow::MainWindow(CommandHost& host, Drawing& drawing, RoadLog& log)
    : m_host(host)
    , m_ribbon(new QTabWidget)
    , m_gate(new QLabel)
    , m_commandLine(new CommandLine(
          host.commandNames(), [&host](const QString& name) { return host.issueTyped(name); }, host.interaction()))
    , m_drawingView(new DrawingView(drawing))
    , m_promptBar(new PromptBar(m_commandLine, host.interaction()))
{
    setWindowTitle(demoText(QStringLiteral("TarnKv demo host")));
    placeActions(host.actions());

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    m_ribbon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_ribbon);
    auto* panes = new QSplitter;
    panes->addWidget(m_drawingView);
    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(newProblemPane(log));
    sideLayout->addWidget(new QLabel(demoText(QStringLiteral("Command road"))));
    sideLayout->addWidget(newLogPane(log));
    panes->addWidget(side);
    panes->setStretchFactor(0, 3);
    panes->setStretchFactor(1, 2);
    // The panes alone have a stretch here, and the ribbon's vertical policy is fixed, so extra
    // height goes to the drawing and the log.
    layout->addWidget(panes, 1);
    layout->addWidget(m_promptBar);
    setCentralWidget(central);

    connect(m_drawingView, &DrawingView::clicked, &host.interaction(), &Interaction::click);
    connect(m_drawingView, &DrawingView::pickToleranceChanged, &host.interaction(), &Interaction::setPickTolerance);
    statusBar()->addWidget(m_gate);
    // The first call fills the label, which would otherwise stay empty until a signal came. Both
    // signals below are needed, as the text shows the busy state and the held commands.
    showGate();
    connect(&host.escaper(), &BusyEscaper::busyChanged, this, &MainWindow::showGate);
    connect(&host, &CommandHost::heldChanged, this, &MainWindow::showGate);
    resize(1280, 800);
    m_commandLine->setFocus();
}

QAction* MainWindow::menuClone(const QString& id) const
{
    // The search goes by object name through the whole tree under the menu bar. The ribbon's
    // panels lie outside that tree and are not searched.
    return menuBar()->findChild<QAction*>(id);
}

CommandLine& MainWindow::commandLine() const
{
    return *m_commandLine;
}

DrawingView& MainWindow::drawingView() const
{
    return *m_drawingView;
}

PromptBar& MainWindow::promptBar() const
{
    return *m_promptBar;
}

// Actions are grouped by form, and each form that has some gets one menu and one ribbon tab, with
// a clone of the action in both. With the forms Zeta, Draw and Alpha the order is Draw, Alpha,
// Zeta.
void MainWindow::placeActions(const Kv::ActionPool& actions)
{
    // The map keeps its keys sorted, which is what puts the forms outside knownForms in name order
    // when they are appended below.
    QMap<QString, QList<Kv::Action*>> byForm;
    for (Kv::Action* action : actions.actions())
        byForm[action->form()].append(action);
    QStringList forms = knownForms;
    for (const QString& form : byForm.keys()) {
        if (!forms.contains(form))
            forms.append(form);
    }

    for (const QString& form : qAsConst(forms)) {
        // A known form without actions gets neither an empty menu nor an empty tab.
        if (!byForm.contains(form))
            continue;
        QMenu* menu = menuBar()->addMenu(demoText(form));
        QToolBar* panel = newRibbonPanel();
        // The index is captured by value below. It stays right as long as tabs are only added at
        // the end, never inserted, moved or removed.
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

// The text is built anew from the host's state on every call, so it does not matter which signal
// led here. With A and B held, the untranslated text ends in " | Held: A, B".
void MainWindow::showGate()
{
    const QStringList held = m_host.held();
    QString text = m_host.escaper().isBusy() ? demoText(QStringLiteral("Gate busy: commands are set aside"))
                                             : demoText(QStringLiteral("Gate open: commands run"));
    if (!held.isEmpty())
        text += QStringLiteral(" | ") + demoText(QStringLiteral("Held: %1")).arg(held.join(QStringLiteral(", ")));
    m_gate->setText(text);
}

} // namespace Velmora::Tarn::DemoHost
