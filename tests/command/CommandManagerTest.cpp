/*
 * Checks how CommandManager turns a name into a command. A registered command is returned as it
 * is; for other names the attached factories are asked in order and the first non-null result
 * wins. Registration goes by the name a command has when attached, detaching by the name it has at
 * that moment, and destruction by the command itself, so renaming makes the three differ. The
 * tests keep ownership of registered commands and of those the factories make.
 */
#include "TestCommand.h"

#include <tarnkv/CommandFactory.h>
#include <tarnkv/CommandManager.h>
#include <tarnkv/CommandPipe.h>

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
        // Counted before the name is looked at, so that refusals show up in the count too.
        ++asked;
        if (m_name.isEmpty() || name != m_name)
            return nullptr;
        auto* command = new TestCommand(name, m_log);
        // Marks the command with the address of its maker, which madeBy reads back to tell apart
        // two factories that serve the same name.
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

TEST(CommandManagerTest, aTakenNameKeepsTheFirstCommand)
{
    CommandLog log;
    CommandManager manager;
    TestCommand first(QStringLiteral("Line"), &log);
    TestCommand second(QStringLiteral("Line"), &log);

    EXPECT_TRUE(manager.attachCommand(&first));
    // The refused command changes nothing: the entry still leads to the first one.
    EXPECT_FALSE(manager.attachCommand(&second));
    EXPECT_EQ(manager.command(QStringLiteral("Line")), &first);
    EXPECT_EQ(manager.command(QStringLiteral("line")), nullptr);
}

TEST(CommandManagerTest, detachRemovesWhateverIsRegisteredUnderTheCurrentName)
{
    CommandLog log;
    CommandManager manager;
    TestCommand registered(QStringLiteral("Line"), &log);
    TestCommand namesake(QStringLiteral("Line"), &log);
    manager.attachCommand(&registered);

    // The namesake was never attached, yet its name alone is enough to remove the other command's
    // entry. The registered command then finds no entry of its own to detach.
    EXPECT_TRUE(manager.detachCommand(&namesake));
    EXPECT_EQ(manager.command(QStringLiteral("Line")), nullptr);
    EXPECT_FALSE(manager.detachCommand(&registered));
    EXPECT_EQ(log.destroyed, 0);
}

TEST(CommandManagerTest, aRenamedCommandKeepsItsEntry)
{
    CommandLog log;
    CommandManager manager;
    TestCommand command(QStringLiteral("Line"), &log);
    manager.attachCommand(&command);
    command.setObjectName(QStringLiteral("Arc"));

    EXPECT_EQ(manager.command(QStringLiteral("Arc")), nullptr);
    EXPECT_EQ(manager.command(QStringLiteral("Line")), &command);
    // The lookup for detaching uses the new name Arc, which has no entry, so the one under Line
    // stays.
    EXPECT_FALSE(manager.detachCommand(&command));

    TestCommand arc(QStringLiteral("Arc"), &log);
    manager.attachCommand(&arc);
    // Now something is registered under Arc, so detaching the renamed command removes the entry of
    // arc instead.
    EXPECT_TRUE(manager.detachCommand(&command));
    EXPECT_EQ(manager.command(QStringLiteral("Arc")), nullptr);
}

TEST(CommandManagerTest, factoriesAreAskedInOrderForUnregisteredNames)
{
    CommandLog log;
    CommandManager manager;
    NameFactory none(QString(), &log);
    NameFactory a(QStringLiteral("Line"), &log);
    NameFactory b(QStringLiteral("Line"), &log);
    EXPECT_TRUE(manager.attachCommandFactory(&none));
    EXPECT_TRUE(manager.attachCommandFactory(&a));
    EXPECT_TRUE(manager.attachCommandFactory(&b));

    // A command made by a factory is not registered, so a second lookup makes another one, and the
    // caller has to delete both.
    std::unique_ptr<Command> first(manager.command(QStringLiteral("Line")));
    std::unique_ptr<Command> again(manager.command(QStringLiteral("Line")));
    ASSERT_TRUE(first && again);
    EXPECT_NE(first.get(), again.get());
    EXPECT_EQ(madeBy(first.get()), &a);
    EXPECT_EQ(madeBy(again.get()), &a);
    // One question per lookup: none is first in line and gives null both times, then a answers, so
    // b is not reached.
    EXPECT_EQ(none.asked, 2);
    EXPECT_EQ(b.asked, 0);

    TestCommand registered(QStringLiteral("Line"), &log);
    manager.attachCommand(&registered);
    EXPECT_EQ(manager.command(QStringLiteral("Line")), &registered);
    // Still 2 from the lookups above, since a registered command is found before any factory is
    // asked.
    EXPECT_EQ(a.asked, 2);

    EXPECT_EQ(manager.command(QStringLiteral("Arc")), nullptr);
}

TEST(CommandManagerTest, aFactoryIsAttachedOnceAndDetachedAtOnce)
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

TEST(CommandManagerTest, withoutFactoriesAnUnknownNameGivesNull)
{
    CommandManager manager;
    EXPECT_EQ(manager.command(QStringLiteral("Line")), nullptr);
}

TEST(CommandManagerTest, aDestroyedCommandLeavesOnlyItsOwnEntry)
{
    CommandLog log;
    CommandManager manager;

    // A one-shot command, deleted by the pipe that ran it; afterwards the factories answer.
    auto* oneShot = new TestCommand(QStringLiteral("Line"), &log, TestCommand::Deletable);
    ASSERT_TRUE(manager.attachCommand(oneShot));
    CommandPipe pipe(0);
    // The pipe runs the command and deletes it, so the lookup afterwards would give a dangling
    // pointer if the entry outlived its command.
    pipe.postCommand(manager.command(QStringLiteral("Line")));
    EXPECT_TRUE(pipe.process(nullptr));
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(manager.command(QStringLiteral("Line")), nullptr);
    NameFactory factory(QStringLiteral("Line"), &log);
    manager.attachCommandFactory(&factory);
    std::unique_ptr<Command> made(manager.command(QStringLiteral("Line")));
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(factory.asked, 1);
    // From here on the lookups can be answered by registered commands alone.
    manager.detachCommandFactory(&factory);

    // Deleted by the host: a renamed one takes its entry with it, a detached one nobody's.
    auto renamed = std::make_unique<TestCommand>(QStringLiteral("Arc"), &log);
    manager.attachCommand(renamed.get());
    // The entry stays under Arc while the command is now called Circle, so clearing it on
    // destruction cannot rely on the current name.
    renamed->setObjectName(QStringLiteral("Circle"));
    auto detached = std::make_unique<TestCommand>(QStringLiteral("Line"), &log);
    manager.attachCommand(detached.get());
    manager.detachCommand(detached.get());
    // Takes the name that detached still bears. If destroying detached removed by name, this entry
    // would be lost.
    TestCommand successor(QStringLiteral("Line"), &log);
    manager.attachCommand(&successor);

    renamed.reset();
    detached.reset();
    EXPECT_EQ(manager.command(QStringLiteral("Arc")), nullptr);
    EXPECT_EQ(manager.command(QStringLiteral("Line")), &successor);
    EXPECT_TRUE(manager.detachCommand(&successor));
}

TEST(CommandManagerTest, aCommandMayOutliveTheManagerThatRegisteredIt)
{
    CommandLog log;
    auto command = std::make_unique<TestCommand>(QStringLiteral("Line"), &log);
    auto manager = std::make_unique<CommandManager>();
    manager->attachCommand(command.get());

    // The manager goes first, so the command's later destruction must not reach back into it. The
    // single destruction counted below also shows that the manager did not delete the command.
    manager.reset();
    command.reset();
    EXPECT_EQ(log.destroyed, 1);
}
