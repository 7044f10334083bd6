#ifndef TARNKV_ACTIONPOOL_H
#define TARNKV_ACTIONPOOL_H

#include <tarnkv/tarnkv_export.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Velmora::Tarn::Kv {

class Action;
class ActionPoolImpl;

/**
 * @brief The table of all actions of the user interface, keyed by name.
 *
 * A triggered action makes the pool emit commandIssued() with its command
 * text, with "On" or "Off" appended for a "toggle". The pool owns the actions
 * it creates, not the ones inserted from outside.
 */
class TARNKV_EXPORT ActionPool : public QObject
{
    Q_OBJECT

public:
    ActionPool();
    ~ActionPool() override;

    /// Consulted while reading action files: an action is read when it returns
    /// false for the name without its first three characters. Null: none is read.
    static bool (*filter)(const QString& id);
    /// Sets filter, for every pool.
    static void setActionFilter(bool (*filter)(const QString& id));

    /// By exact name when name starts with "ID_", else the first action in name
    /// order whose script is name. A command text is answered from an index that
    /// follows the pool's changes, in constant time once built. An action
    /// destroyed while the pool holds it leaves the pool.
    Action* action(const QString& name) const;
    /// @overload
    Action* action(const char* name) const;
    /// In name order.
    const QList<Action*> actions() const;
    /// The script of every action, in name order.
    QStringList scriptList() const;

    /// Enters action under its name, replacing the entry of that name; the pool
    /// issues its triggers but does not own it. Null is ignored.
    void insertAction(Action* action);
    /// A new action, child of the pool, inserted under name.
    Action* insertAction(const QString& name);
    /// @overload
    Action* insertAction(const char* name);
    /// Takes the entry of exactly that name out of the table; the action is not deleted.
    Action* removeAction(const QString& name);
    /// @overload
    Action* removeAction(const char* name);
    /// Takes out the entry under the name of action, whichever action it holds.
    void removeAction(Action* action);

    /// Reads an action definition file into the pool.
    bool load(const QString& fileName);
    /// @overload
    bool load(const char* fileName);
    /// Writes the whole pool to an action definition file; a failed save leaves the previous file intact.
    bool save(const QString& fileName);
    /// @overload
    bool save(const char* fileName);
    /// A new pool, owned by the caller, with the actions of every ".tqrb" file of dir.
    static ActionPool* fromFolder(const QString& dir);

Q_SIGNALS:
    /// A pool's action was triggered: its script, with "On" or "Off" appended
    /// for a "toggle" after its checked state.
    void commandIssued(const QString& command);

private Q_SLOTS:
    void onTriggered(Action* action);

private:
    ActionPoolImpl* const d;
};

} // namespace Velmora::Tarn::Kv

#endif
