#include "CloneAction.h"

#include <QEvent>
#include <QIcon>
#include <QString>

namespace Velmora::Tarn::Kv {

CloneAction::CloneAction(const QIcon& icon, const QString& text, QObject* parent)
    : QAction(icon, text, parent)
{
}

// QAction would warn about an ambiguous shortcut instead of triggering, and
// would trigger a disabled clone.
bool CloneAction::event(QEvent* e)
{
    if (e->type() != QEvent::Shortcut)
        return QAction::event(e);
    if (isEnabled())
        activate(QAction::Trigger);
    return true;
}

} // namespace Velmora::Tarn::Kv
