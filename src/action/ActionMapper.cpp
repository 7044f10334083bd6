#include <tarnkv/ActionMapper.h>

#include "CloneProperties.h"
#include "IconLookup.h"

#include <tarnkv/Action.h>

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QVariant>

namespace Velmora::Tarn::Kv {

namespace {

enum class Text {
    Menu,
    Ribbon
};

// A mark counts when it is there at all, whatever its value.
bool isMarked(const QObject* clone, const char* mark)
{
    return clone->property(mark).isValid();
}

// Clones of type MenuClone follow the menu text, all others the ribbon text; a clone
// made with a text of its own or without a type follows neither.
bool followsText(const QAction* clone, Text text)
{
    if (isMarked(clone, CloneProperty::customizedText))
        return false;
    const QVariant type = clone->property(CloneProperty::actionType);
    return type.isValid() && (type.toInt() == Action::MenuClone) == (text == Text::Menu);
}

} // namespace

ActionMapper::ActionMapper(QObject* parent)
    : QObject(parent)
{
}

ActionMapper::~ActionMapper() = default;

QList<QAction*> ActionMapper::actions() const
{
    QList<QAction*> alive;
    for (const QPointer<QAction>& action : m_actions) {
        if (action)
            alive.append(action.data());
    }
    return alive;
}

void ActionMapper::map(QAction* action)
{
    m_actions.append(action);
}

void ActionMapper::onRibbonTextChanged(const QString& text)
{
    auto* clone = qobject_cast<QAction*>(parent());
    if (clone && followsText(clone, Text::Ribbon))
        clone->setText(text);
}

void ActionMapper::onMenuTextChanged(const QString& text)
{
    auto* clone = qobject_cast<QAction*>(parent());
    if (clone && followsText(clone, Text::Menu))
        clone->setText(text);
}

void ActionMapper::onIconChanged(const QString& icon)
{
    auto* clone = qobject_cast<QAction*>(parent());
    if (!clone || isMarked(clone, CloneProperty::customizedIcon))
        return;
    // Only what the icon search takes is read: a FIFO or a device would block the reading.
    QPixmap pixmap;
    const QString found = searchIconDirectories(icon, Action::iconDirList());
    if (isIconCandidate(found))
        pixmap.load(found);
    if (pixmap.isNull() && isIconCandidate(icon))
        pixmap.load(QFileInfo(icon).absoluteFilePath());
    // A pixmap that failed to load takes the clone's icon away.
    clone->setIcon(QIcon(pixmap));
}

// An icon of the clone's own holds back the action's shortcut as well.
void ActionMapper::onShortcutChanged(const QKeySequence& shortcut)
{
    auto* clone = qobject_cast<QAction*>(parent());
    if (clone && !isMarked(clone, CloneProperty::customizedIcon))
        clone->setShortcut(shortcut);
}

} // namespace Velmora::Tarn::Kv
