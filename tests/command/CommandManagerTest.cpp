#include "TestCommand.h"

#include <tarnkv/CommandFactory.h>
#include <tarnkv/CommandManager.h>

#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

using namespace Velmora::Tarn::Kv;

namespace {

// Makes a command for one name, or for none when name is empty.
class NameFactory : public CommandFactory
{
public:
    NameFactory(const QString& name, CommandLog* log)
        : m_name(name)
        , m_log(log)
    {
    }

    Command* createCommand(const QString& name) override
    {
        ++asked;
        if (m_name.isEmpty() || name != m_name)
            return nullptr;
        auto* command = new TestCommand(name, m_log);
        command->setProperty("factory", QVariant::fromValue<void*>(this));
        return command;
    }

    int asked = 0;

private:
    const QString m_name;
    CommandLog* const m_log;
};

void* madeBy(Command* command)
{
    return command->property("factory").value<void*>();
}

} // namespace

TEST(CommandManager, aTakenNameKeepsTheFirstCommand)
{
    CommandLog log;
    CommandManager manager;
    TestCommand first(QStringLiteral("Line"), &log);
    TestCommand second(QStringLiteral("Line"), &log);

    EXPECT_TRUE(manager.attachCommand(&first));
    EXPECT_FALSE(manager.attachCommand(&second));
    EXPECT_EQ(manager.command(QStringLiteral("Line")), &first);
    EXPECT_EQ(manager.command(QStringLiteral("line")), nullptr);
}

TEST(CommandManager, detachRemovesWhateverIsRegisteredUnderTheCurrentName)
{
    CommandLog log;
    CommandManager manager;
    TestCommand registered(QStringLiteral("Line"), &log);
    TestCommand namesake(QStringLiteral("Line"), &log);
    manager.attachCommand(&registered);

    EXPECT_TRUE(manager.detachCommand(&namesake));
    EXPECT_EQ(manager.command(QStringLiteral("Line")), nullptr);
    EXPECT_FALSE(manager.detachCommand(&registered));
    EXPECT_EQ(log.destroyed, 0);
}

TEST(CommandManager, aRenamedCommandKeepsItsEntry)
{
    CommandLog log;
    CommandManager manager;
    TestCommand command(QStringLiteral("Line"), &log);
    manager.attachCommand(&command);
    command.setObjectName(QStringLiteral("Arc"));

    EXPECT_EQ(manager.command(QStringLiteral("Arc")), nullptr);
    EXPECT_EQ(manager.command(QStringLiteral("Line")), &command);
    EXPECT_FALSE(manager.detachCommand(&command));

    TestCommand arc(QStringLiteral("Arc"), &log);
    manager.attachCommand(&arc);
    EXPECT_TRUE(manager.detachCommand(&command));
    EXPECT_EQ(manager.command(QStringLiteral("Arc")), nullptr);
}

TEST(CommandManager, factoriesAreAskedInOrderForUnregisteredNames)
{
    CommandLog log;
    CommandManager manager;
    NameFactory none(QString(), &log);
    NameFactory a(QStringLiteral("Line"), &log);
    NameFactory b(QStringLiteral("Line"), &log);
    EXPECT_TRUE(manager.attachCommandFactory(&none));
    EXPECT_TRUE(manager.attachCommandFactory(&a));
    EXPECT_TRUE(manager.attachCommandFactory(&b));

    std::unique_ptr<Command> first(manager.command(QStringLiteral("Line")));
    std::unique_ptr<Command> again(manager.command(QStringLiteral("Line")));
    ASSERT_TRUE(first && again);
    EXPECT_NE(first.get(), again.get());
    EXPECT_EQ(madeBy(first.get()), &a);
    EXPECT_EQ(madeBy(again.get()), &a);
    EXPECT_EQ(none.asked, 2);
    EXPECT_EQ(b.asked, 0);

    TestCommand registered(QStringLiteral("Line"), &log);
    manager.attachCommand(&registered);
    EXPECT_EQ(manager.command(QStringLiteral("Line")), &registered);
    EXPECT_EQ(a.asked, 2);

    EXPECT_EQ(manager.command(QStringLiteral("Arc")), nullptr);
}

TEST(CommandManager, aFactoryIsAttachedOnceAndDetachedAtOnce)
{
    CommandLog log;
    CommandManager manager;
    NameFactory a(QStringLiteral("Line"), &log);

    EXPECT_TRUE(manager.attachCommandFactory(&a));
    EXPECT_FALSE(manager.attachCommandFactory(&a));
    EXPECT_TRUE(manager.detachCommandFactory(&a));
    EXPECT_FALSE(manager.detachCommandFactory(&a));
    EXPECT_EQ(manager.command(QStringLiteral("Line")), nullptr);
}

TEST(CommandManager, withoutFactoriesAnUnknownNameGivesNull)
{
    CommandManager manager;
    EXPECT_EQ(manager.command(QStringLiteral("Line")), nullptr);
}
