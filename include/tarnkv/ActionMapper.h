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
 * @brief Keeps a plain clone's text, icon and shortcut in step with its action.
 *
 * It applies the action's text, icon and shortcut changes to the plain clone
 * that is its parent, unless the clone was made with a text or an icon of its
 * own.
 */
class TARNKV_EXPORT ActionMapper : public QObject
{
    Q_OBJECT

public:
    /// A mapper for the clone that parent is; clone() makes one for each plain clone.
    explicit ActionMapper(QObject* parent);
    ~ActionMapper() override;

    /// The mapped actions that still exist, in the order of mapping.
    QList<QAction*> actions() const;
    /// Records action; it leaves actions() when it is destroyed.
    virtual void map(QAction* action);

public Q_SLOTS:
    /// Gives the text to a clone of a ribbon type (not 0) without a text of its own.
    void onRibbonTextChanged(const QString& text);
    /// Gives the text to a clone of type 0 without a text of its own.
    void onMenuTextChanged(const QString& text);
    /// Loads the icon file, also through Action::iconDirList(), for a clone
    /// without an icon of its own; a file that fails to load leaves it without one.
    void onIconChanged(const QString& icon);
    /// Gives the shortcut to a clone without an icon of its own.
    void onShortcutChanged(const QKeySequence& shortcut);

private:
    QList<QPointer<QAction>> m_actions;
};

} // namespace Velmora::Tarn::Kv

#endif
