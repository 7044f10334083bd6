#include "UserInput.h"

#include "CommandLine.h"
#include "DrawingView.h"
#include "MainWindow.h"
#include "PromptBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidgetAction>

namespace Velmora::Tarn::DemoHost {

namespace {

void settle()
{
    QApplication::processEvents();
}

} // namespace

UserInput::UserInput(MainWindow& window)
    : m_window(window)
{
}

void UserInput::type(const QString& text)
{
    for (const QChar character : text)
        press(0, QString(character));
}

// The line typed is the whole line: what the command line still holds (an
// answer not taken stays there) is cleared first.
bool UserInput::typeLine(const QString& text)
{
    m_window.commandLine().clear();
    type(text);
    press(Qt::Key_Return);
    return m_window.commandLine().lastEntryTaken();
}

bool UserInput::pressKey(const QString& name)
{
    static const QHash<QString, int> keys = {
        {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Escape"), Qt::Key_Escape},
        {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Backspace"), Qt::Key_Backspace},
    };
    const auto key = keys.constFind(name);
    if (key == keys.constEnd())
        return false;
    press(*key);
    return true;
}

void UserInput::click(const QPointF& point)
{
    QWidget* viewport = m_window.drawingView().viewport();
    const QPointF at = m_window.drawingView().viewportPoint(point);
    const QPointF global = viewport->mapToGlobal(at.toPoint()) + (at - at.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    settle();
}

bool UserInput::choose(const QString& choice)
{
    const bool chosen = m_window.promptBar().choose(choice);
    settle();
    return chosen;
}

// A plain clone is triggered like a click on it, so the road runs from the
// clone through its action to the pool. A widget action's clone does not
// reach its action; its widget does: the next layer is picked in the box.
bool UserInput::trigger(const QString& id)
{
    QAction* clone = m_window.menuClone(id);
    if (!clone)
        return false;
    auto* widgetAction = qobject_cast<QWidgetAction*>(clone);
    auto* box = widgetAction ? qobject_cast<QComboBox*>(widgetAction->defaultWidget()) : nullptr;
    if (box)
        Q_EMIT box->activated((box->currentIndex() + 1) % box->count());
    else
        clone->trigger();
    settle();
    return true;
}

// A key goes where the application sends a user's: to an open popup (the
// completion list), else to the command line, which has the focus.
void UserInput::press(int key, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = &m_window.commandLine();
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &event);
        settle();
    }
}

} // namespace Velmora::Tarn::DemoHost
