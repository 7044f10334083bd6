#ifndef TARNKV_COMMANDTEXTINDEX_H
#define TARNKV_COMMANDTEXTINDEX_H

#include <QHash>
#include <QMap>
#include <QString>

namespace Velmora::Tarn::Kv {

class Action;

// The first action in table order that issues each command text, for a pool
// whose table is keyed by name. It follows the table's changes as they are
// told to it while it can, and is rebuilt from the table at the next lookup
// when it cannot: when the first of several actions of a script goes.
class CommandTextIndex
{
public:
    using Table = QMap<QString, Action*>;

    // The first action of table whose script is text, or null.
    Action* first(const QString& text, const Table& table);

    // An entry of the table holds action under name from now on, with script.
    void added(const QString& name, Action* action, const QString& script);
    // An entry of the table held action, with script, until now.
    void taken(const Action* action, const QString& script);

private:
    struct Issuers
    {
        Action* first = nullptr;
        QString firstName;
        int count = 0;
    };

    void rebuild(const Table& table);

    QHash<QString, Issuers> m_issuers;
    // False until the first lookup, and after a change it could not follow.
    bool m_current = false;
};

} // namespace Velmora::Tarn::Kv

#endif
