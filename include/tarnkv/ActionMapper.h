#ifndef TARNKV_ACTIONMAPPER_H
#define TARNKV_ACTIONMAPPER_H

#include <tarnkv/tarnkv_export.h>

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;

namespace Velmora::Tarn::Kv {

/**
 * Applies an action's text, icon and shortcut changes to the plain clone that
 * is its parent, unless the clone was made with a text or an icon of its own.
 */
class TARNKV_EXPORT ActionMapper : public QObject
{
    Q_OBJECT

public:
    explicit ActionMapper(QObject* parent);
    ~ActionMapper() override;

    /// The mapped actions that still exist, in the order of mapping.
    QList<QAction*> actions() const;
    /// Records action; it leaves actions() when it is destroyed.
    virtual void map(QAction* action);

public Q_SLOTS:
    void onRibbonTextChanged(const QString& text);
    void onMenuTextChanged(const QString& text);
    void onIconChanged(const QString& icon);
    void onShortcutChanged(const QKeySequence& shortcut);

private:
    QList<QPointer<QAction>> m_actions;
};

} // namespace Velmora::Tarn::Kv

#endif
