#ifndef TARNKV_CLONEACTION_H
#define TARNKV_CLONEACTION_H

#include <QAction>

class QIcon;
class QString;

namespace Velmora::Tarn::Kv {

// A plain clone of an action. Its shortcut triggers it whenever it is enabled,
// also when the shortcut is ambiguous, and is consumed when it is disabled.
class CloneAction : public QAction
{
public:
    CloneAction(const QIcon& icon, const QString& text, QObject* parent);

protected:
    bool event(QEvent* e) override;
};

} // namespace Velmora::Tarn::Kv

#endif
