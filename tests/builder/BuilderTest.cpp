/*
 * Checks the process-wide factory registry behind Builder: adding, removing, the order of asking,
 * and changes made while a creation is walking through it. A TestFactory names what it makes after
 * itself, so the result tells who answered and the asked counter tells who was tried. A table of
 * the three creation calls repeats many of the checks for widgets, mappers and objects. The
 * fixture removes what a test registered so that the next one starts empty, and the last test runs
 * a separate program to see what is deleted at its end.
 */
#include <tarnkv/Builder.h>
#include <tarnkv/Factory.h>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Velmora::Tarn::Kv;

namespace {

// The values are single bits, so that one name can be taught for several kinds at once; AnyKind is
// 1 | 2 | 4, or 7.
enum Kind {
    Widget = 1,
    Mapper = 2,
    Object = 4,
    AnyKind = Widget | Mapper | Object
};

// Makes the names it was taught, of the kinds taught, as objects named after
// itself. Counts how often it is asked and runs onAsked before it answers.
class TestFactory : public Factory
{
public:
    explicit TestFactory(const QString& tag) { setObjectName(tag); }

    // Returns the factory so that calls can be chained after registered(). Teaching the same name
    // again replaces its kinds and does not add to them.
    TestFactory* makes(const QString& name, int kinds)
    {
        m_kinds.insert(name, kinds);
        return this;
    }

    QWidget* createWidget(const QString& name, QWidget* parent) override
    {
        return knows(Widget, name) ? tagged(new QWidget(parent)) : nullptr;
    }
    QObject* createMapper(const QString& name, QObject* parent) override
    {
        return knows(Mapper, name) ? tagged(new QObject(parent)) : nullptr;
    }
    QObject* createObject(const QString& name, QObject* parent) override
    {
        return knows(Object, name) ? tagged(new QObject(parent)) : nullptr;
    }

    std::function<void()> onAsked;
    int asked = 0;

private:
    bool knows(Kind kind, const QString& name)
    {
        // Counted before the hook runs, so a hook sees 1 on the first asking and can act on that
        // one alone.
        ++asked;
        if (onAsked)
            onAsked();
        // Read after the hook, which may have removed this very factory, so the factory has to
        // outlive the call. A name it was not taught yields 0 and matches no kind.
        return m_kinds.value(name) & kind;
    }

    template<typename Made>
    Made* tagged(Made* made)
    {
        made->setObjectName(objectName());
        return made;
    }

    QHash<QString, int> m_kinds;
};

// This wrapper and the two below give the creation calls one signature, with QObject as the common
// result, so that a table can hold them.
QObject* widget(const QString& name, QWidget* parent)
{
    return Builder::createWidget(name, parent);
}

QObject* mapper(const QString& name, QWidget* parent)
{
    return Builder::createMapper(name, parent);
}

QObject* object(const QString& name, QWidget* parent)
{
    return Builder::createObject(name, parent);
}

struct Creation
{
    Kind kind;
    const char* label;
    QObject* (*create)(const QString& name, QWidget* parent);
};

const Creation creations[] = {
    {Widget, "createWidget", widget},
    {Mapper, "createMapper", mapper},
    {Object, "createObject", object},
};

// The registry is process-wide: every test removes what it registered.
class BuilderTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // A factory already deleted by the test leaves a null pointer in the list, and removing
        // null merely returns false.
        for (const QPointer<TestFactory>& factory : qAsConst(m_registered))
            Builder::removeFactory(factory);
    }

    TestFactory* registered(const QString& tag)
    {
        // The registry takes the factory over, and removing it also deletes it. The returned
        // pointer is good for use only until then.
        auto* factory = new TestFactory(tag);
        EXPECT_TRUE(Builder::appendFactory(factory));
        m_registered.append(factory);
        return factory;
    }

    // Objects made by the tests become children of this widget and are deleted with it.
    QWidget parent;

private:
    QList<QPointer<TestFactory>> m_registered;
};

} // namespace

TEST_F(BuilderTest, anEmptyRegistryMakesNothingAndTakesNoNull)
{
    EXPECT_FALSE(Builder::appendFactory(nullptr));
    EXPECT_FALSE(Builder::removeFactory(nullptr));
    for (const Creation& creation : creations)
        EXPECT_EQ(creation.create(QStringLiteral("Line"), &parent), nullptr) << creation.label;
}

TEST_F(BuilderTest, aFactoryIsRegisteredOnce)
{
    TestFactory* factory = registered(QStringLiteral("A"));
    QPointer<TestFactory> watch(factory);

    EXPECT_FALSE(Builder::appendFactory(factory));
    EXPECT_EQ(Builder::createObject(QStringLiteral("Line"), &parent), nullptr);
    // A second entry for the same factory would have been asked too, and the count would be 2.
    EXPECT_EQ(factory->asked, 1);

    EXPECT_TRUE(Builder::removeFactory(factory));
    EXPECT_TRUE(watch.isNull());
    // The factory is gone by now, so the pointer is no more than an address that matches no entry.
    EXPECT_FALSE(Builder::removeFactory(factory));
}

TEST_F(BuilderTest, removingDeletesTheFactoryAndStopsAskingIt)
{
    QPointer<TestFactory> first = registered(QStringLiteral("A"))->makes(QStringLiteral("Line"), AnyKind);
    TestFactory* second = registered(QStringLiteral("B"))->makes(QStringLiteral("Line"), AnyKind);

    EXPECT_TRUE(Builder::removeFactory(first));
    EXPECT_TRUE(first.isNull());
    for (const Creation& creation : creations) {
        QObject* made = creation.create(QStringLiteral("Line"), &parent);
        ASSERT_NE(made, nullptr) << creation.label;
        EXPECT_EQ(made->objectName(), QStringLiteral("B")) << creation.label;
    }
    // One asking for each of the three creations, all made after the first factory was removed.
    EXPECT_EQ(second->asked, 3);
}

TEST_F(BuilderTest, aFactoryNeverRegisteredIsLeftAlone)
{
    registered(QStringLiteral("A"));
    // Lives on the stack, so a registry that deleted it would break the program and not just the
    // expectation.
    TestFactory stranger(QStringLiteral("S"));
    QPointer<TestFactory> watch(&stranger);

    EXPECT_FALSE(Builder::removeFactory(&stranger));
    EXPECT_FALSE(watch.isNull());
}

TEST_F(BuilderTest, theFirstRegisteredFactoryThatMakesTheNameWins)
{
    TestFactory* first = registered(QStringLiteral("A"))->makes(QStringLiteral("Line"), AnyKind);
    TestFactory* second = registered(QStringLiteral("B"))->makes(QStringLiteral("Line"), AnyKind);
    second->makes(QStringLiteral("Arc"), AnyKind);

    for (const Creation& creation : creations) {
        const int askedBefore = second->asked;
        QObject* line = creation.create(QStringLiteral("Line"), &parent);
        ASSERT_NE(line, nullptr) << creation.label;
        EXPECT_EQ(line->objectName(), QStringLiteral("A")) << creation.label;
        EXPECT_EQ(line->parent(), &parent) << creation.label;
        // The walk ended with the answer from A, so B was not asked for "Line" at all.
        EXPECT_EQ(second->asked, askedBefore) << creation.label;

        // A is asked first here as well, but was not taught "Arc" and answers null, which sends
        // the walk on to B.
        QObject* arc = creation.create(QStringLiteral("Arc"), &parent);
        ASSERT_NE(arc, nullptr) << creation.label;
        EXPECT_EQ(arc->objectName(), QStringLiteral("B")) << creation.label;
        EXPECT_EQ(arc->parent(), &parent) << creation.label;
    }
    // Three creations with two names each come to 6; being first, A is asked every time.
    EXPECT_EQ(first->asked, 6);
}

TEST_F(BuilderTest, eachCreationAsksOnlyItsOwnKind)
{
    for (const Creation& known : creations) {
        TestFactory* factory = registered(known.label)->makes(QStringLiteral("Arc"), known.kind);
        for (const Creation& creation : creations) {
            QObject* made = creation.create(QStringLiteral("Arc"), &parent);
            // Nine pairs in all, of which the three with equal kinds must make an object.
            EXPECT_EQ(made != nullptr, creation.kind == known.kind)
                << known.label << " only, asked through " << creation.label;
        }
        // Removed before the next round, or this factory would go on answering for its kind there.
        EXPECT_TRUE(Builder::removeFactory(factory));
    }
}

TEST_F(BuilderTest, aFactoryRemovingItselfLivesUntilItHasAnswered)
{
    TestFactory* factory = registered(QStringLiteral("A"))->makes(QStringLiteral("Line"), AnyKind);
    QPointer<TestFactory> watch(factory);
    bool removed = false;
    // The removal happens in the middle of the factory's own call, which still has to look up the
    // name and build the object. Deletion therefore has to wait until the answer is back.
    factory->onAsked = [&] { removed = Builder::removeFactory(factory); };

    QObject* made = Builder::createObject(QStringLiteral("Line"), &parent);

    EXPECT_TRUE(removed);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->objectName(), QStringLiteral("A"));
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(Builder::createObject(QStringLiteral("Line"), &parent), nullptr);
}

TEST_F(BuilderTest, aWalkAsksTheFactoriesRegisteredWhenItStarted)
{
    TestFactory* first = registered(QStringLiteral("A"));
    QPointer<TestFactory> second = registered(QStringLiteral("B"))->makes(QStringLiteral("Line"), AnyKind);
    TestFactory* appended = nullptr;
    bool secondAliveWhenAsked = false;
    first->onAsked = [&] {
        // The hook changes the registry on the first asking only; the second creation below asks
        // this factory again.
        if (first->asked > 1)
            return;
        // The walk has begun with A and B. B is removed but still asked, and alive when asked,
        // while C is registered too late for this walk.
        EXPECT_TRUE(Builder::removeFactory(second));
        appended = registered(QStringLiteral("C"))->makes(QStringLiteral("Line"), AnyKind);
    };
    second->onAsked = [&] { secondAliveWhenAsked = !second.isNull(); };

    QObject* made = Builder::createObject(QStringLiteral("Line"), &parent);

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->objectName(), QStringLiteral("B"));
    EXPECT_TRUE(secondAliveWhenAsked);
    EXPECT_TRUE(second.isNull());
    ASSERT_NE(appended, nullptr);
    EXPECT_EQ(appended->asked, 0);

    // The new walk sees the changed registry: A makes nothing, B is gone, and C answers.
    made = Builder::createObject(QStringLiteral("Line"), &parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->objectName(), QStringLiteral("C"));
}

TEST_F(BuilderTest, aFactoryRemovedAndAppendedAgainDuringAWalkStaysRegistered)
{
    TestFactory* factory = registered(QStringLiteral("A"));
    QPointer<TestFactory> watch(factory);
    factory->onAsked = [&] {
        if (factory->asked > 1)
            return;
        // Removal marks the factory for deletion while it is in use, and appending it again must
        // cancel that. Otherwise the registry would hold a deleted object once the walk is over.
        EXPECT_TRUE(Builder::removeFactory(factory));
        EXPECT_TRUE(Builder::appendFactory(factory));
    };

    EXPECT_EQ(Builder::createObject(QStringLiteral("Line"), &parent), nullptr);

    ASSERT_FALSE(watch.isNull());
    EXPECT_EQ(Builder::createObject(QStringLiteral("Line"), &parent), nullptr);
    // One asking per walk, so the factory was registered again once and not twice.
    EXPECT_EQ(factory->asked, 2);
    EXPECT_TRUE(Builder::removeFactory(factory));
    EXPECT_TRUE(watch.isNull());
}

TEST(BuilderUnloadTest, theFactoriesStillRegisteredGoLastRegisteredFirst)
{
    QProcess host;
    // The macro holds the path of the helper program and comes from the build. A process of its
    // own is needed because the effect shows only when a process ends.
    host.start(QStringLiteral(TARNKV_UNLOAD_HOST), QStringList());

    ASSERT_TRUE(host.waitForFinished(30000)) << host.errorString().toStdString();
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0);
    // B goes while main is still running. The rest go after the application object, in the order
    // D, C, A, the reverse of their registration; the whole output is compared, so an extra line
    // fails as well.
    EXPECT_EQ(host.readAllStandardOutput().toStdString(), "deleted B\n"
                                                          "leaving main\n"
                                                          "deleted D after the application\n"
                                                          "deleted C after the application\n"
                                                          "deleted A after the application\n");
}
