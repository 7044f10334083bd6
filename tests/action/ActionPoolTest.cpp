#include "action/ActionFileFormat.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <StandInControl.h>

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Velmora::Tarn;
using Kv::Action;
using Kv::ActionPool;

using namespace Kv::ActionFileFormat;

namespace {

Action* insertWithScript(ActionPool& pool, const char* name, const char* script)
{
    Action* action = pool.insertAction(QString::fromLatin1(name));
    action->setScript(QString::fromLatin1(script));
    return action;
}

QStringList issued(const QSignalSpy& spy)
{
    QStringList commands;
    for (const QList<QVariant>& arguments : spy)
        commands.append(arguments.at(0).toString());
    return commands;
}

QString hostFromText(const char* text)
{
    return QStringLiteral("ID_") + QString::fromLatin1(text);
}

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

    EXPECT_EQ(pool.action(QStringLiteral("open")), a);
    EXPECT_EQ(pool.action(QStringLiteral("ID_B")), b);
    EXPECT_EQ(pool.action(QStringLiteral("ID_X")), nullptr);
    EXPECT_EQ(pool.action(QString()), c);
    EXPECT_EQ(pool.action(QStringLiteral("Open")), nullptr);
    // Without the exact prefix a name is a command text.
    EXPECT_EQ(pool.action(QStringLiteral("id_E")), nullptr);
    EXPECT_EQ(pool.action(QStringLiteral("save"))->name(), QStringLiteral("id_E"));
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

    EXPECT_EQ(pool.actions(), (QList<Action*>{upper, a, b}));
    EXPECT_EQ(pool.scriptList(), (QStringList{QStringLiteral("open"), QString(), QStringLiteral("open")}));
}

TEST(ActionPoolTest, removeTakesOnlyTheExactNameAndDeletesNothing)
{
    ActionPool pool;
    Action* line = insertWithScript(pool, "ID_LINE", "open");
    QPointer<Action> guard(line);

    EXPECT_EQ(pool.removeAction(QStringLiteral("open")), nullptr);
    EXPECT_EQ(pool.removeAction(QStringLiteral("LINE")), nullptr);
    EXPECT_EQ(pool.removeAction(QStringLiteral("ID_LINE")), line);
    EXPECT_EQ(pool.removeAction(QStringLiteral("ID_LINE")), nullptr);
    EXPECT_TRUE(pool.actions().isEmpty());
    EXPECT_FALSE(guard.isNull());
    EXPECT_EQ(line->parent(), &pool);
}

TEST(ActionPoolTest, removingAnActionTakesTheEntryUnderItsCurrentName)
{
    ActionPool pool;
    Action* renamed = pool.insertAction(QStringLiteral("ID_A"));
    Action* other = pool.insertAction(QStringLiteral("ID_B"));
    renamed->setName(QStringLiteral("ID_B"));

    pool.removeAction(renamed);
    EXPECT_EQ(pool.actions(), QList<Action*>{renamed});
    EXPECT_EQ(pool.action(QStringLiteral("ID_A")), renamed);
    EXPECT_EQ(pool.action(QStringLiteral("ID_B")), nullptr);

    QSignalSpy spy(&pool, &ActionPool::commandIssued);
    other->trigger();
    EXPECT_EQ(spy.count(), 0);
    pool.removeAction(static_cast<Action*>(nullptr));
    EXPECT_EQ(pool.actions().size(), 1);
}

TEST(ActionPoolTest, togglesIssueTheirStateAndOtherActionsTheirScript)
{
    struct Case
    {
        const char* type;
        const char* script;
        bool checked;
        const char* command;
    };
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

    pool.insertAction(&line);
    pool.insertAction(&line);
    line.trigger();
    EXPECT_EQ(issued(spy), (QStringList{QStringLiteral("Line"), QStringLiteral("Line")}));
    EXPECT_EQ(line.parent(), nullptr);

    spy.clear();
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
    QPointer<Action> replaced = pool->insertAction(QStringLiteral("ID_A"));
    Action outside;
    outside.setName(QStringLiteral("ID_B"));
    pool->insertAction(&outside);

    pool.reset();

    EXPECT_TRUE(made.isNull());
    EXPECT_TRUE(replaced.isNull());
    EXPECT_EQ(outside.name(), QStringLiteral("ID_B"));
}

TEST(ActionPoolTest, hostTextFormsConvertTheirArgument)
{
    StandIn::Control::setFunction(Ap::Function::FromHostText, reinterpret_cast<Ap::Function::Pointer>(&hostFromText));
    ActionPool pool;

    Action* line = pool.insertAction("LINE");
    EXPECT_EQ(line->name(), QStringLiteral("ID_LINE"));
    EXPECT_EQ(pool.action("LINE"), line);
    EXPECT_EQ(pool.removeAction("LINE"), line);
    StandIn::Control::reset();
}

TEST(ActionPoolTest, theFilterIsSharedAndMayBeWithdrawn)
{
    EXPECT_EQ(ActionPool::filter, nullptr);
    ActionPool::setActionFilter(&acceptNothing);
    EXPECT_EQ(ActionPool::filter, &acceptNothing);
    ActionPool::setActionFilter(nullptr);
    EXPECT_EQ(ActionPool::filter, nullptr);
}
