/*
 * Checks how ActionPool finds, lists, replaces and removes actions in its name-ordered table, and
 * which command text it issues when one is triggered. Table entry, signal connection and parent
 * are separate ties: a replaced action loses its entry but stays connected, while a removed one is
 * disconnected yet keeps its parent. Lookup takes a text with the exact prefix "ID_" as a name and
 * other texts as a script. The last tests change scripts, names and lifetimes after insertion, and
 * compare the lookup by script with a plain scan of the table.
 */
#include "action/ActionFileFormat.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <StandInControl.h>

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Velmora::Tarn;
using Kv::Action;
using Kv::ActionPool;

using namespace Kv::ActionFileFormat;

namespace {

// The script is set after the insertion, so a lookup by script works only if the pool follows
// later changes. The pool is the parent of the action and deletes it.
Action* insertWithScript(ActionPool& pool, const char* name, const char* script)
{
    Action* action = pool.insertAction(QString::fromLatin1(name));
    action->setScript(QString::fromLatin1(script));
    return action;
}

// Takes the first argument of each recorded signal, in the order of emission. An empty command
// remains as an empty entry and so can be told from no signal.
QStringList issued(const QSignalSpy& spy)
{
    QStringList commands;
    for (const QList<QVariant>& arguments : spy)
        commands.append(arguments.at(0).toString());
    return commands;
}

// Turns "LINE" into "ID_LINE", so a test can see that the argument was converted.
QString hostFromText(const char* text)
{
    return QStringLiteral("ID_") + QString::fromLatin1(text);
}

// True means that an id is skipped. The tests here use just the address of this function.
bool acceptNothing(const QString&)
{
    return true;
}

} // namespace

TEST(ActionPoolTest, idNamesAreLookedUpExactlyAndOtherTextsByScriptInNameOrder)
{
    ActionPool pool;
    Action* b = insertWithScript(pool, "ID_B", "open");
    Action* a = insertWithScript(pool, "ID_A", "open");
    Action* c = insertWithScript(pool, "ID_C", "");
    Action* d = insertWithScript(pool, "ID_D", "");
    insertWithScript(pool, "id_E", "save");

    // ID_B was inserted first, but ID_A comes first by name, so a is the answer.
    EXPECT_EQ(pool.action(QStringLiteral("open")), a);
    EXPECT_EQ(pool.action(QStringLiteral("ID_B")), b);
    // A text with the prefix is looked up as a name only, without a second try among the scripts.
    EXPECT_EQ(pool.action(QStringLiteral("ID_X")), nullptr);
    // The empty text is a command text too and finds the first action with an empty script, c
    // before d.
    EXPECT_EQ(pool.action(QString()), c);
    EXPECT_EQ(pool.action(QStringLiteral("Open")), nullptr);
    // Without the exact prefix a name is a command text.
    EXPECT_EQ(pool.action(QStringLiteral("id_E")), nullptr);
    EXPECT_EQ(pool.action(QStringLiteral("save"))->name(), QStringLiteral("id_E"));
    // This script looks like a name. The prefix decides in favour of the name, so d cannot be
    // reached through it.
    d->setScript(QStringLiteral("ID_A"));
    EXPECT_EQ(pool.action(QStringLiteral("ID_A")), a);
}

TEST(ActionPoolTest, actionsAndScriptsAreListedInNameOrder)
{
    ActionPool pool;
    EXPECT_TRUE(pool.actions().isEmpty());
    EXPECT_TRUE(pool.scriptList().isEmpty());

    Action* b = insertWithScript(pool, "ID_b", "open");
    Action* upper = insertWithScript(pool, "ID_B", "open");
    Action* a = insertWithScript(pool, "ID_a", "");

    // Names are compared by character code, where capitals come before small letters: ID_B, ID_a,
    // ID_b.
    EXPECT_EQ(pool.actions(), (QList<Action*>{upper, a, b}));
    // Runs parallel to actions(), with repeated and empty scripts left in.
    EXPECT_EQ(pool.scriptList(), (QStringList{QStringLiteral("open"), QString(), QStringLiteral("open")}));
}

TEST(ActionPoolTest, removeTakesOnlyTheExactNameAndDeletesNothing)
{
    ActionPool pool;
    Action* line = insertWithScript(pool, "ID_LINE", "open");
    // Turns null when the action is deleted, which lets the test check that removal left it alive.
    QPointer<Action> guard(line);

    EXPECT_EQ(pool.removeAction(QStringLiteral("open")), nullptr);
    EXPECT_EQ(pool.removeAction(QStringLiteral("LINE")), nullptr);
    EXPECT_EQ(pool.removeAction(QStringLiteral("ID_LINE")), line);
    EXPECT_EQ(pool.removeAction(QStringLiteral("ID_LINE")), nullptr);
    EXPECT_TRUE(pool.actions().isEmpty());
    EXPECT_FALSE(guard.isNull());
    // The pool remains the parent, so the removed action is still deleted together with it.
    EXPECT_EQ(line->parent(), &pool);
}

TEST(ActionPoolTest, removingAnActionTakesTheEntryUnderItsCurrentName)
{
    ActionPool pool;
    Action* renamed = pool.insertAction(QStringLiteral("ID_A"));
    Action* other = pool.insertAction(QStringLiteral("ID_B"));
    // Renaming does not move the entry: the table keeps this action under ID_A, while its own name
    // now equals that of the other entry.
    renamed->setName(QStringLiteral("ID_B"));

    // The pointer serves only to read the current name, ID_B. The entry found there belongs to
    // other, so that one leaves the table and renamed stays under ID_A.
    pool.removeAction(renamed);
    EXPECT_EQ(pool.actions(), QList<Action*>{renamed});
    EXPECT_EQ(pool.action(QStringLiteral("ID_A")), renamed);
    EXPECT_EQ(pool.action(QStringLiteral("ID_B")), nullptr);

    QSignalSpy spy(&pool, &ActionPool::commandIssued);
    // Losing the entry also cut the connection of other, so triggering it issues nothing.
    other->trigger();
    EXPECT_EQ(spy.count(), 0);
    // Null is ignored. The cast picks the overload for actions among those that take a pointer or
    // a text.
    pool.removeAction(static_cast<Action*>(nullptr));
    EXPECT_EQ(pool.actions().size(), 1);
}

TEST(ActionPoolTest, togglesIssueTheirStateAndOtherActionsTheirScript)
{
    struct Case
    {
        const char* type;
        const char* script;
        // The state set before the trigger, which is the one that a toggle's command names.
        bool checked;
        const char* command;
    };
    // A toggle appends On or Off to its script, so an empty script gives just "On". The type is
    // compared exactly, and "Toggle" issues its plain script. An empty script of another type
    // still issues an empty command.
    const Case cases[] = {
        {ToggleType.latin1(), "Grid", true, "GridOn"},
        {ToggleType.latin1(), "Grid", false, "GridOff"},
        {ToggleType.latin1(), "", true, "On"},
        {"Toggle", "Grid", true, "Grid"},
        {CheckBoxType.latin1(), "Line", true, "Line"},
        {"", "Line", true, "Line"},
        {"", "Line", false, "Line"},
        {"", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.script + (c.checked ? "/checked" : ""));
        ActionPool pool;
        Action* action = insertWithScript(pool, "ID_A", c.script);
        action->setType(QString::fromLatin1(c.type));
        // Applied to all the types, so that a difference in the command comes from the type and
        // not from being checkable.
        action->setCheckable(true);
        action->setChecked(c.checked);
        QSignalSpy spy(&pool, &ActionPool::commandIssued);

        action->trigger();

        EXPECT_EQ(issued(spy), QStringList{QString::fromLatin1(c.command)});
    }
}

TEST(ActionPoolTest, everyInsertionConnectsOnceMoreAndRemovalCutsThemAll)
{
    ActionPool pool;
    Action line;
    line.setName(QStringLiteral("ID_LINE"));
    line.setScript(QStringLiteral("Line"));
    QSignalSpy spy(&pool, &ActionPool::commandIssued);

    // Inserted twice under one name, the action has a single table entry but two connections, so
    // one trigger issues the command twice.
    pool.insertAction(&line);
    pool.insertAction(&line);
    line.trigger();
    EXPECT_EQ(issued(spy), (QStringList{QStringLiteral("Line"), QStringLiteral("Line")}));
    // Inserting an existing action does not make the pool its parent, so it stays with its owner.
    EXPECT_EQ(line.parent(), nullptr);

    spy.clear();
    // One removal has to cut both connections, otherwise the trigger below would still issue a
    // command.
    EXPECT_EQ(pool.removeAction(QStringLiteral("ID_LINE")), &line);
    line.trigger();
    EXPECT_EQ(spy.count(), 0);

    pool.insertAction(static_cast<Action*>(nullptr));
    EXPECT_TRUE(pool.actions().isEmpty());
}

TEST(ActionPoolTest, aReplacedActionLivesOnAndStillIssuesItsCommand)
{
    ActionPool pool;
    Action* first = insertWithScript(pool, "ID_A", "Line");
    Action* second = insertWithScript(pool, "ID_A", "Arc");
    QSignalSpy spy(&pool, &ActionPool::commandIssued);

    EXPECT_NE(first, second);
    // The first action is out of the table, yet it remains a child and keeps its connection, as
    // the two commands below show.
    EXPECT_EQ(pool.actions(), QList<Action*>{second});
    EXPECT_EQ(first->parent(), &pool);
    EXPECT_EQ(second->parent(), &pool);
    first->trigger();
    second->trigger();
    EXPECT_EQ(issued(spy), (QStringList{QStringLiteral("Line"), QStringLiteral("Arc")}));
}

TEST(ActionPoolTest, thePoolDeletesTheActionsItMadeOnly)
{
    auto pool = std::make_unique<ActionPool>();
    QPointer<Action> made = pool->insertAction(QStringLiteral("ID_A"));
    // Takes the table entry from the action made before. Both are children of the pool, so both
    // must go with it.
    QPointer<Action> replaced = pool->insertAction(QStringLiteral("ID_A"));
    Action outside;
    outside.setName(QStringLiteral("ID_B"));
    pool->insertAction(&outside);

    pool.reset();

    EXPECT_TRUE(made.isNull());
    EXPECT_TRUE(replaced.isNull());
    // Reading the name is possible only if the pool left this action alone: it lives on the stack
    // and must not be deleted by the pool.
    EXPECT_EQ(outside.name(), QStringLiteral("ID_B"));
}

TEST(ActionPoolTest, hostTextFormsConvertTheirArgument)
{
    StandIn::Control::setFunction(Ap::Function::FromHostText, reinterpret_cast<Ap::Function::Pointer>(&hostFromText));
    ActionPool pool;

    Action* line = pool.insertAction("LINE");
    EXPECT_EQ(line->name(), QStringLiteral("ID_LINE"));
    // The converted text begins with "ID_" and is therefore looked up as a name.
    EXPECT_EQ(pool.action("LINE"), line);
    EXPECT_EQ(pool.removeAction("LINE"), line);
    // The checks above are not fatal, so the reset is reached even when one of them fails.
    StandIn::Control::reset();
}

TEST(ActionPoolTest, theFilterIsSharedAndMayBeWithdrawn)
{
    // Relies on earlier tests in the same process having withdrawn their filter.
    EXPECT_EQ(ActionPool::filter, nullptr);
    ActionPool::setActionFilter(&acceptNothing);
    EXPECT_EQ(ActionPool::filter, &acceptNothing);
    ActionPool::setActionFilter(nullptr);
    EXPECT_EQ(ActionPool::filter, nullptr);
}

namespace {

// What action(commandText) answers by definition: the first action in table
// order whose script is the text.
Action* firstByScan(const ActionPool& pool, const QString& text)
{
    for (Action* action : pool.actions()) {
        if (action->script() == text)
            return action;
    }
    return nullptr;
}

// Every script the pool and the test's other actions hold, and texts that none does.
QStringList probeTexts(const ActionPool& pool, const QList<Action*>& others)
{
    // "Open" differs from the script "open" in case alone and must not find it.
    QStringList texts{QString(), QStringLiteral("missing"), QStringLiteral("Open")};
    // The scripts of actions outside the table are probed as well, because an entry that was not
    // cleaned up would show there. Each action passed in must still be alive.
    for (const Action* action : pool.actions() + others)
        texts.append(action->script());
    return texts;
}

} // namespace

TEST(ActionPoolTest, aCommandTextFindsWhatAScanFindsAfterEveryKindOfChange)
{
    ActionPool pool;
    // "open" belongs to ID_C and ID_G, and "save" to ID_E and ID_K, so a change can leave another
    // action as the right answer.
    Action* c = insertWithScript(pool, "ID_C", "open");
    Action* e = insertWithScript(pool, "ID_E", "save");
    Action* g = insertWithScript(pool, "ID_G", "open");
    insertWithScript(pool, "ID_I", "");
    insertWithScript(pool, "ID_K", "save");
    Action outside;
    outside.setName(QStringLiteral("ID_B"));
    outside.setScript(QStringLiteral("save"));
    Action later;
    later.setName(QStringLiteral("ID_Y"));
    later.setScript(QStringLiteral("open"));
    // Set by the second step and replaced by a later one. It stays a child of the pool and can
    // still be used after that.
    Action* replaced = nullptr;
    QAction* dynamicClone = e->clone(nullptr, 0);
    dynamicClone->setProperty("Dynamic", true);
    dynamicClone->setProperty("command", QStringLiteral("open"));

    struct Step
    {
        const char* change;
        std::function<void()> apply;
    };
    // The steps build on one another and their order matters: several need what an earlier one
    // made, and those that delete an action come after its last use.
    const Step steps[] = {
        {"none", [] {}},
        {"an earlier action inserted, its script set afterwards",
            [&] { replaced = insertWithScript(pool, "ID_A", "open"); }},
        {"an outside action inserted with its script", [&] { pool.insertAction(&outside); }},
        {"a later outside action inserted with a script already issued", [&] { pool.insertAction(&later); }},
        {"an entry replaced by a namesake", [&] { insertWithScript(pool, "ID_A", "close"); }},
        {"a script set on a held action", [&] { c->setScript(QStringLiteral("save")); }},
        {"the same script set again", [&] { c->setScript(QStringLiteral("save")); }},
        {"a later one of several actions of a script removed", [&] { pool.removeAction(QStringLiteral("ID_K")); }},
        {"an entry removed by name", [&] { pool.removeAction(QStringLiteral("ID_B")); }},
        {"an action removed by pointer", [&] { pool.removeAction(g); }},
        {"a removed action's script set", [&] { g->setScript(QStringLiteral("close")); }},
        {"a replaced action's script set", [&] { replaced->setScript(QStringLiteral("save")); }},
        {"a script set by a Dynamic clone", [&] { dynamicClone->trigger(); }},
        {"a renamed action inserted under its new name too",
            [&] {
                // The old entry stays, so e is now held under both ID_E and ID_0, and the next
                // step removes only the first.
                e->setName(QStringLiteral("ID_0"));
                pool.insertAction(e);
            }},
        {"its later entry removed", [&] { pool.removeAction(QStringLiteral("ID_E")); }},
        {"a held action destroyed", [&] { delete c; }},
        {"an action held under two names destroyed",
            [&] {
                // Held under ID_0 and then also under ID_Z. Deleting the action has to clear both
                // entries, although its current name matches just one.
                pool.insertAction(e);
                e->setName(QStringLiteral("ID_Z"));
                pool.insertAction(e);
                delete e;
            }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // replaced is null until the second step has run, and g fills its place until then. The
        // actions c and e are left out because later steps delete them.
        for (const QString& text : probeTexts(pool, {&outside, g, replaced ? replaced : g}))
            EXPECT_EQ(pool.action(text), firstByScan(pool, text)) << qPrintable(text);
    }
    QStringList left;
    for (const Action* action : pool.actions())
        left.append(action->name() + QLatin1Char(':') + action->script());
    // What remains is the second ID_A, the untouched ID_I and the later outside action ID_Y. The
    // others were removed or destroyed on the way.
    EXPECT_EQ(left, (QStringList{QStringLiteral("ID_A:close"), QStringLiteral("ID_I:"), QStringLiteral("ID_Y:open")}));
}

TEST(ActionPoolTest, anActionDestroyedWhileHeldLeavesEveryPoolThatHeldIt)
{
    ActionPool first;
    // On the heap, so that this pool can be destroyed before the action and before the other pool.
    auto second = std::make_unique<ActionPool>();
    // Has no parent and gets none from the insertions, so the test deletes it itself.
    auto* shared = new Action;
    shared->setName(QStringLiteral("ID_SHARED"));
    shared->setScript(QStringLiteral("Line"));
    first.insertAction(shared);
    second->insertAction(shared);
    ASSERT_EQ(first.action(QStringLiteral("Line")), shared);

    // A new script reaches both pools.
    shared->setScript(QStringLiteral("Arc"));
    EXPECT_EQ(first.action(QStringLiteral("Arc")), shared);
    EXPECT_EQ(second->action(QStringLiteral("Arc")), shared);
    // The old script must be forgotten, or the lookup would return an action that no longer has
    // it.
    EXPECT_EQ(second->action(QStringLiteral("Line")), nullptr);

    // A pool that goes first is not told of the action's later changes.
    second.reset();
    shared->setScript(QStringLiteral("Line"));
    EXPECT_EQ(first.action(QStringLiteral("Line")), shared);

    // The remaining pool has to drop its entry by itself. Name, script and both listings are
    // checked, since a pointer left in one of them would refer to a deleted action.
    delete shared;
    EXPECT_TRUE(first.actions().isEmpty());
    EXPECT_EQ(first.action(QStringLiteral("ID_SHARED")), nullptr);
    EXPECT_EQ(first.action(QStringLiteral("Line")), nullptr);
    EXPECT_TRUE(first.scriptList().isEmpty());
}
