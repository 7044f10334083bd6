/*
 * Exercises a single command pipe, which has a posted queue and, ahead of it, a queue of held
 * commands. process() picks the held head or else the posted head, asks the escaper about it if
 * there is one, and then drops, runs, holds or leaves it. A posted command runs inside the host's
 * error scope, whose calls are recorded here; a held or directly sent one runs without it. The
 * later tests let the escaper or the scope change or destroy the pipe in mid-call, which process()
 * has to notice before it acts on its candidate.
 */
#include "TestCommand.h"
#include "support/ChildProcess.h"

#include <tarnkv/CommandPipe.h>

#include <StandInControl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Velmora::Tarn;
using namespace Velmora::Tarn::Kv;
using Calls = std::vector<std::string>;

namespace {

// The scope closes in the reverse order of its opening. The command executes after the "exec"
// entry and before "~ErrorFlush", so the first four entries are what it sees.
const Calls errorScopeOfLine = {"attachName(Line)", "attachLabel(0)", "ErrorFlush(0,Line)", "exec", "~ErrorFlush",
    "detachLabel(0)", "detachName(Line)"};

// The host scope that is open at the end of calls, by its name; empty outside every scope.
std::string openScope(const Calls& calls)
{
    // Used as a stack, because scopes nest: after attachName(A), attachName(B) and detachName(B),
    // the open scope is A again.
    std::vector<std::string> open;
    for (const std::string& call : calls) {
        // rfind() with position 0 tests for a prefix. "attachName(" has 11 characters, and the
        // closing bracket makes 12 to leave out: of the 13 in "attachName(A)", substr(11, 1) keeps
        // "A".
        if (call.rfind("attachName(", 0) == 0)
            open.push_back(call.substr(11, call.size() - 12));
        else if (call.rfind("detachName(", 0) == 0 && !open.empty())
            open.pop_back();
    }
    return open.empty() ? std::string() : open.back();
}

class CommandPipeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset first, then record, so that calls() holds nothing but what this test causes.
        StandIn::Control::reset();
        StandIn::Control::setRecording(true);
    }
    void TearDown() override { StandIn::Control::reset(); }

    // A command owned by the test unless deletable.
    TestCommand* make(const QString& name, int flags = 0) { return new TestCommand(name, &log, flags); }

    CommandLog log;
    // The number is the id that process() passes to the escaper, not a capacity.
    CommandPipe pipe{3};
};

} // namespace

TEST_F(CommandPipeTest, anEmptyPipeAsksNoEscaper)
{
    ScriptedEscaper escaper(1);
    // A value to recognise afterwards: topCommand() and popCommand() must leave the argument alone
    // when they return false.
    QString name = QStringLiteral("untouched");

    EXPECT_FALSE(pipe.process(&escaper));
    EXPECT_TRUE(escaper.askedAbout.isEmpty());
    EXPECT_FALSE(pipe.topCommand(name));
    EXPECT_FALSE(pipe.popCommand(name));
    EXPECT_EQ(name, QStringLiteral("untouched"));
    EXPECT_TRUE(StandIn::Control::calls().empty());
}

TEST_F(CommandPipeTest, aPostedCommandRunsInsideTheErrorScope)
{
    TestCommand command(QStringLiteral("Line"), &log);
    Calls callsWhenExecuted;
    // Takes a snapshot in the middle of the run, because the complete list alone would not show at
    // which point the command executed.
    command.onExecute = [&] { callsWhenExecuted = StandIn::Control::calls(); };
    pipe.postCommand(&command);

    // With no escaper to ask, the head runs straight away.
    EXPECT_TRUE(pipe.process(nullptr));
    EXPECT_EQ(log.executed, 1);
    EXPECT_EQ(StandIn::Control::calls(), errorScopeOfLine);
    EXPECT_EQ(callsWhenExecuted, Calls(errorScopeOfLine.begin(), errorScopeOfLine.begin() + 4));
    QString name;
    EXPECT_FALSE(pipe.topCommand(name));
    EXPECT_EQ(log.destroyed, 0);
}

TEST_F(CommandPipeTest, theErrorScopeIsNamedInHostText)
{
    // Replaces the host's text conversion with one that adds a prefix, so a name that skipped the
    // conversion would show. The unary plus turns the lambda into a plain function pointer, which
    // reinterpret_cast needs.
    StandIn::Control::setFunction(
        Ap::Function::ToHostText, reinterpret_cast<Ap::Function::Pointer>(
                                      +[](const QString& text) { return QByteArray("cmd:") + text.toUtf8(); }));
    TestCommand command(QStringLiteral("Line"), &log);
    pipe.postCommand(&command);

    pipe.process(nullptr);
    const Calls calls = StandIn::Control::calls();
    // Stops the test on a wrong count, since front() and back() are undefined on an empty vector.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls.front(), "attachName(cmd:Line)");
    EXPECT_EQ(calls.back(), "detachName(cmd:Line)");
}

// The host text of a name is remembered from run to run: a renamed command, and
// another one run from inside a scope, name their scopes all the same.
TEST_F(CommandPipeTest, eachScopeIsNamedAfterItsOwnCommand)
{
    TestCommand line(QStringLiteral("Line"), &log);
    TestCommand arc(QStringLiteral("Arc"), &log);
    TestCommand point(QStringLiteral("Point"), &log);
    // Arc is off the queue while it executes, so the nested process() finds Point and opens its
    // scope inside Arc's. Arc's detach must still use Arc's name afterwards.
    arc.onExecute = [&] {
        pipe.postCommand(&point);
        pipe.process(nullptr);
    };
    pipe.postCommand(&line);
    pipe.process(nullptr);
    // Same object, new name: text remembered for the object instead of for its name would attach
    // Line once more.
    line.setObjectName(QStringLiteral("Circle"));
    pipe.postCommand(&line);
    pipe.process(nullptr);
    pipe.postCommand(&arc);
    pipe.process(nullptr);

    Calls names;
    for (const std::string& call : StandIn::Control::calls()) {
        // Keeps attachName and detachName and skips the label, flush and exec entries.
        if (call.find("Name(") != std::string::npos)
            names.push_back(call);
    }
    EXPECT_EQ(names, (Calls{"attachName(Line)", "detachName(Line)", "attachName(Circle)", "detachName(Circle)",
                         "attachName(Arc)", "attachName(Point)", "detachName(Point)", "detachName(Arc)"}));
}

TEST_F(CommandPipeTest, theEscaperDecidesWhatHappensToThePostedHead)
{
    struct Row
    {
        int answer;
        bool result;
        int executed;
        bool held;   // the command waits in the held queue afterwards
        bool queued; // the command is still on the pipe afterwards
    };
    // Just the answer 1 gives true. After 2 the command still counts as queued, because
    // topCommand() reports a held head too. 3 and -1 stand for the numbers without a meaning of
    // their own, above and below the range.
    const Row rows[] = {
        {0, false, 0, false, false},
        {1, true, 1, false, false},
        {2, false, 0, true, true},
        {3, false, 0, false, true},
        {-1, false, 0, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "answer " << row.answer);
        // A fresh log and pipe per row, so that counts start at zero and no command is left over
        // from the row before.
        CommandLog rowLog;
        CommandPipe rowPipe(7);
        TestCommand first(QStringLiteral("First"), &rowLog);
        TestCommand second(QStringLiteral("Second"), &rowLog);
        rowPipe.postCommand(&first);
        rowPipe.postCommand(&second);
        ScriptedEscaper escaper(row.answer);

        EXPECT_EQ(rowPipe.process(&escaper), row.result);
        EXPECT_EQ(escaper.askedPipes, QList<int>{7});
        EXPECT_EQ(escaper.askedAbout, QStringList{QStringLiteral("First")});
        EXPECT_EQ(rowLog.executed, row.executed);

        QString name;
        ASSERT_TRUE(rowPipe.topCommand(name));
        // After 0 or 1, First has left the pipe and Second has moved up.
        EXPECT_EQ(name, row.queued ? QStringLiteral("First") : QStringLiteral("Second"));

        // Only a held command runs without the error scope.
        StandIn::Control::reset();
        StandIn::Control::setRecording(true);
        escaper.answer = 1;
        // Runs whatever is the candidate now. In the row for 2 that is the held First, which
        // leaves no host calls; in the others it is a posted command, which opens the scope.
        EXPECT_TRUE(rowPipe.process(&escaper));
        EXPECT_EQ(StandIn::Control::calls().empty(), row.held);
        EXPECT_EQ(rowLog.destroyed, 0);
    }
}

TEST_F(CommandPipeTest, aHeldCommandRunsWithoutErrorScope)
{
    TestCommand* command = make(QStringLiteral("Line"), TestCommand::Deletable);
    pipe.postCommand(command);
    ScriptedEscaper escaper(2);

    EXPECT_FALSE(pipe.process(&escaper));
    // Setting a command aside opens no scope either: the escaper is asked before the host is
    // involved.
    EXPECT_TRUE(StandIn::Control::calls().empty());
    escaper.answer = 1;
    EXPECT_TRUE(pipe.process(&escaper));
    EXPECT_EQ(log.executed, 1);
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_TRUE(StandIn::Control::calls().empty());
}

TEST_F(CommandPipeTest, aWaitingHeldHeadBlocksThePostedQueue)
{
    TestCommand held(QStringLiteral("Held"), &log);
    TestCommand posted(QStringLiteral("Posted"), &log);
    pipe.postCommand(&held);
    ScriptedEscaper escaper(2);
    pipe.process(&escaper);
    pipe.postCommand(&posted);

    // For a held head, 2 and a meaningless number come to the same: it stays where it is, and
    // Posted behind it is not even asked about.
    for (int answer : {2, 5, 2}) {
        escaper.answer = answer;
        EXPECT_FALSE(pipe.process(&escaper));
    }
    EXPECT_EQ(escaper.askedAbout.count(QStringLiteral("Posted")), 0);

    escaper.answer = 0;
    // Dropping the held head ends this call with false. Posted has to wait for the next one,
    // because a call deals with one candidate.
    EXPECT_FALSE(pipe.process(&escaper));
    escaper.answer = 1;
    EXPECT_TRUE(pipe.process(&escaper));
    EXPECT_EQ(escaper.askedAbout.last(), QStringLiteral("Posted"));
    EXPECT_EQ(log.executed, 1);
}

TEST_F(CommandPipeTest, aNonInvokableCommandIsTakenOffWithoutRunning)
{
    pipe.postCommand(make(QStringLiteral("Posted"), TestCommand::Deletable | TestCommand::NotInvokable));
    // True although nothing executed: the result says that the command was dealt with, not that
    // execute() was called. The held path below keeps the same rule.
    EXPECT_TRUE(pipe.process(nullptr));
    EXPECT_EQ(log.executed, 0);
    EXPECT_EQ(log.destroyed, 1);

    ScriptedEscaper escaper(2);
    pipe.postCommand(make(QStringLiteral("Held"), TestCommand::Deletable | TestCommand::NotInvokable));
    pipe.process(&escaper);
    escaper.answer = 1;
    EXPECT_TRUE(pipe.process(&escaper));
    EXPECT_EQ(log.executed, 0);
    EXPECT_EQ(log.destroyed, 2);
}

TEST_F(CommandPipeTest, aFailingErrorScopeReportsFailureAfterTheCommandRan)
{
    StandIn::Control::setExecResult(4);
    pipe.postCommand(make(QStringLiteral("Line"), TestCommand::Deletable));

    // The failure concerns the scope, not the command, which ran, was deleted and left the queue.
    // A false result therefore doesn't mean that it will be tried again.
    EXPECT_FALSE(pipe.process(nullptr));
    EXPECT_EQ(log.executed, 1);
    EXPECT_EQ(log.destroyed, 1);
    QString name;
    EXPECT_FALSE(pipe.topCommand(name));
}

TEST_F(CommandPipeTest, aCommandIsDeletedExactlyWhenDeletable)
{
    ScriptedEscaper drop(0);
    pipe.postCommand(make(QStringLiteral("Dropped"), TestCommand::Deletable));
    TestCommand kept(QStringLiteral("Kept"), &log);
    pipe.postCommand(&kept);

    pipe.process(&drop);
    EXPECT_EQ(log.destroyed, 1);
    // Kept is dropped by this call as well, but the count stays at 1 because it isn't deletable
    // and remains with its owner, here the stack.
    pipe.process(&drop);
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(log.executed, 0);
}

TEST_F(CommandPipeTest, popTakesTheCandidateOffWithoutRunningIt)
{
    TestCommand plain(QStringLiteral("Plain"), &log);
    pipe.postCommand(make(QStringLiteral("Deletable"), TestCommand::Deletable));
    pipe.postCommand(&plain);
    ScriptedEscaper setAside(2);
    // Moves Deletable to the held queue while Plain stays posted, so the pops below show that the
    // held queue is served first.
    pipe.process(&setAside);

    QString name;
    EXPECT_TRUE(pipe.topCommand(name));
    EXPECT_EQ(name, QStringLiteral("Deletable"));
    // Popping deletes a deletable command, as dropping does, so the caller gets its name and never
    // a pointer.
    EXPECT_TRUE(pipe.popCommand(name));
    EXPECT_EQ(name, QStringLiteral("Deletable"));
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_TRUE(pipe.popCommand(name));
    EXPECT_EQ(name, QStringLiteral("Plain"));
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(log.executed, 0);
    EXPECT_FALSE(pipe.popCommand(name));
}

TEST_F(CommandPipeTest, sendRunsAnInvokableCommandAtOnce)
{
    EXPECT_FALSE(pipe.sendCommand(nullptr));

    TestCommand* idle = make(QStringLiteral("Idle"), TestCommand::Deletable | TestCommand::NotInvokable);
    // A refused command isn't deleted, even if it is deletable: after false, the caller still owns
    // it.
    EXPECT_FALSE(pipe.sendCommand(idle));
    EXPECT_EQ(log.destroyed, 0);
    delete idle;

    EXPECT_TRUE(pipe.sendCommand(make(QStringLiteral("Line"), TestCommand::Deletable)));
    EXPECT_EQ(log.executed, 1);
    // One of the two is Idle, deleted by the test itself; the other is Line, deleted by
    // sendCommand() after it ran.
    EXPECT_EQ(log.destroyed, 2);
    EXPECT_TRUE(StandIn::Control::calls().empty());

    TestCommand plain(QStringLiteral("Plain"), &log);
    EXPECT_TRUE(pipe.sendCommand(&plain));
    EXPECT_EQ(log.executed, 2);
    EXPECT_EQ(log.destroyed, 2);
}

TEST_F(CommandPipeTest, postRejectsNullOnly)
{
    TestCommand command(QStringLiteral("Line"), &log);
    EXPECT_FALSE(pipe.postCommand(nullptr));
    EXPECT_TRUE(pipe.postCommand(&command));
    // Duplicates are not filtered: the command takes two places in the queue and executes twice.
    EXPECT_TRUE(pipe.postCommand(&command));
    EXPECT_TRUE(pipe.process(nullptr));
    EXPECT_TRUE(pipe.process(nullptr));
    EXPECT_EQ(log.executed, 2);
}

TEST_F(CommandPipeTest, anExceptionFromAPostedCommandPassesAfterTheDetachPair)
{
    pipe.postCommand(make(QStringLiteral("Line"), TestCommand::Deletable | TestCommand::Throws));

    // The exception reaches the caller only after the scope has closed in full, as the complete
    // call list shows. The command is already off the queue, so the next process() won't run it
    // again.
    EXPECT_THROW(pipe.process(nullptr), std::runtime_error);
    EXPECT_EQ(StandIn::Control::calls(), errorScopeOfLine);
    EXPECT_EQ(log.destroyed, 1);
    QString name;
    EXPECT_FALSE(pipe.topCommand(name));
}

TEST_F(CommandPipeTest, anExceptionLeavesANonDeletableCommandToItsOwner)
{
    TestCommand command(QStringLiteral("Line"), &log, TestCommand::Throws);
    pipe.postCommand(&command);

    EXPECT_THROW(pipe.process(nullptr), std::runtime_error);
    // Off the queue but not destroyed: throwing changes nothing about who owns the command.
    EXPECT_EQ(log.destroyed, 0);
    QString name;
    EXPECT_FALSE(pipe.topCommand(name));
}

TEST_F(CommandPipeTest, anExceptionFromAHeldOrSentCommandDeletesADeletableOne)
{
    ScriptedEscaper escaper(2);
    pipe.postCommand(make(QStringLiteral("Held"), TestCommand::Deletable | TestCommand::Throws));
    pipe.process(&escaper);
    escaper.answer = 1;
    EXPECT_THROW(pipe.process(&escaper), std::runtime_error);
    EXPECT_EQ(log.destroyed, 1);

    EXPECT_THROW(pipe.sendCommand(make(QStringLiteral("Sent"), TestCommand::Deletable | TestCommand::Throws)),
        std::runtime_error);
    EXPECT_EQ(log.destroyed, 2);
    // A command that throws counts as executed, so both the held and the sent one appear here.
    EXPECT_EQ(log.executed, 2);
}

TEST_F(CommandPipeTest, whatAnEscaperChangesMeanwhileLeavesTheCallForNow)
{
    // The escaper, asked about A, takes A off through a nested call; B waits behind it,
    // in the posted queue.
    enum Nested {
        RunsHead,
        PopsHead
    };
    // Twelve combinations: two queues for A, three answers and two ways of taking A off.
    for (bool fromHeld : {false, true}) {
        for (int answer : {0, 1, 2}) {
            for (Nested nested : {RunsHead, PopsHead}) {
                SCOPED_TRACE(
                    testing::Message() << "held " << fromHeld << ", answer " << answer << ", nested " << nested);
                // Each combination expects exactly one destroyed command and an otherwise empty
                // pipe, so it needs the fixture's untouched state, which a child process gives it.
                expectPassInChild([&] {
                    StandIn::Control::reset();
                    StandIn::Control::setRecording(true);
                    std::vector<std::pair<std::string, std::string>> ranIn;
                    auto post = [&](const char* name) {
                        TestCommand* command = make(QString::fromLatin1(name), TestCommand::Deletable);
                        // The name is captured by value, as the lambda runs long after post() has
                        // returned; ranIn outlives the commands and can be captured by reference.
                        command->onExecute = [&ranIn, name] {
                            ranIn.emplace_back(name, openScope(StandIn::Control::calls()));
                        };
                        pipe.postCommand(command);
                    };
                    post("A");
                    ReenteringEscaper escaper;
                    if (fromHeld) {
                        escaper.answer = 2;
                        // Done before the nested action is set, so that this first question merely
                        // moves A to the held queue.
                        pipe.process(&escaper);
                    }
                    post("B");
                    escaper.answer = answer;
                    escaper.meanwhile = [&] {
                        QString name;
                        if (nested == RunsHead)
                            EXPECT_TRUE(pipe.process(nullptr));
                        else
                            EXPECT_TRUE(pipe.popCommand(name));
                    };

                    // The answer was given about A, which is gone. Applied to the new head, 0
                    // would drop B, 1 would run it and 2 would hold it, so the call has to end
                    // with false and leave B alone.
                    EXPECT_FALSE(pipe.process(&escaper));
                    EXPECT_EQ(log.destroyed, 1);
                    QString name;
                    ASSERT_TRUE(pipe.topCommand(name));
                    EXPECT_EQ(name, QStringLiteral("B"));
                    EXPECT_TRUE(pipe.process(nullptr));
                    EXPECT_FALSE(pipe.topCommand(name));

                    // Each ran once, in its own scope, or in none when it was held.
                    const std::string a = fromHeld ? "" : "A";
                    using Ran = std::vector<std::pair<std::string, std::string>>;
                    // With PopsHead, A is deleted without running, which leaves B alone in the
                    // list.
                    const Ran expected = nested == RunsHead ? Ran{{"A", a}, {"B", "B"}} : Ran{{"B", "B"}};
                    EXPECT_EQ(ranIn, expected);
                });
            }
        }
    }
}

TEST_F(CommandPipeTest, whatTheErrorScopeChangesMeanwhileRunsNothingUnderItsName)
{
    std::vector<std::pair<QString, std::string>> ranIn;
    for (const char* name : {"A", "B"}) {
        TestCommand* command = make(QString::fromLatin1(name), TestCommand::Deletable);
        command->onExecute = [&ranIn, command] {
            ranIn.emplace_back(command->objectName(), openScope(StandIn::Control::calls()));
        };
        pipe.postCommand(command);
    }
    // The host's scope of A runs an event loop, in which the pipe is pumped once more.
    bool nested = false;
    StandIn::Control::setBeforeBody([&] {
        // exchange() returns the old value and sets the flag, so the first scope alone pumps the
        // pipe. Otherwise the nested scope would pump it again, and so on.
        if (!std::exchange(nested, true)) {
            EXPECT_TRUE(pipe.process(nullptr));
        }
    });

    // The nested call runs A and takes it off. When the outer body gets its turn, B is the head,
    // but the open scope is named after A, so it runs nothing and reports false.
    EXPECT_FALSE(pipe.process(nullptr));
    ASSERT_EQ(ranIn.size(), 1u);
    EXPECT_EQ(ranIn.front(), std::make_pair(QStringLiteral("A"), std::string("A")));
    const Calls calls = StandIn::Control::calls();
    EXPECT_EQ(calls.front(), "attachName(A)");
    EXPECT_EQ(calls.back(), "detachName(A)");
    // Two scopes were opened, both for A, and yet A ran once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("exec")), 2);

    EXPECT_TRUE(pipe.process(nullptr));
    ASSERT_EQ(ranIn.size(), 2u);
    EXPECT_EQ(ranIn.back(), std::make_pair(QStringLiteral("B"), std::string("B")));
    EXPECT_EQ(log.destroyed, 2);
}

TEST_F(CommandPipeTest, aPipeDestroyedWhileTheEscaperOrTheErrorScopeHasControlEndsTheCall)
{
    enum Holder {
        TheEscaper,
        TheErrorScope
    };
    for (Holder holder : {TheEscaper, TheErrorScope}) {
        SCOPED_TRACE(holder == TheEscaper ? "the escaper" : "the error scope");
        expectPassInChild([&] {
            auto* doomed = new CommandPipe(3);
            TestCommand* command = make(QStringLiteral("Line"), TestCommand::Deletable);
            doomed->postCommand(command);
            ReenteringEscaper escaper;
            // The pipe is deleted from within its own process(), which then has to return without
            // touching a member again.
            if (holder == TheEscaper)
                escaper.meanwhile = [doomed] { delete doomed; };
            else
                StandIn::Control::setBeforeBody([doomed] { delete doomed; });

            EXPECT_FALSE(doomed->process(&escaper));
            // Still queued when the pipe went: neither run nor deleted.
            EXPECT_EQ(log.executed, 0);
            EXPECT_EQ(log.destroyed, 0);
            // The pipe never took the command off, so its deletable flag had no effect and the
            // test has to free it.
            delete command;
        });
    }
}
