/*
 * Checks what a clone of an action shows, which later changes of the action reach it, and what
 * triggering or disabling the clone does to the action and its other clones. The plain clones are
 * tested from both sides: a test changes the action and reads the clone, or acts on the clone and
 * counts the action's signals. The widget tests go through a factory that has to be registered
 * before the first clone is made; its records tell which widgets and mappers were asked for, how
 * often and with which parent.
 */
#include "support/ChildProcess.h"
#include "support/IconFiles.h"

#include "action/ActionFileFormat.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionMapper.h>
#include <tarnkv/Builder.h>
#include <tarnkv/Factory.h>
#include <tarnkv/WidgetMapper.h>

#include <QAction>
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVariant>
#include <QWidget>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <memory>

using namespace Velmora::Tarn;
using Kv::Action;

namespace {

const QKeySequence ctrlL(QStringLiteral("Ctrl+L"));
const QKeySequence ctrlK(QStringLiteral("Ctrl+K"));

// An action with both texts and a script, as an action file gives it.
class ClonedAction : public Action
{
public:
    // The two texts differ, so the text of a clone tells which of them it took.
    ClonedAction()
    {
        setName(QStringLiteral("ID_LINE"));
        setScript(QStringLiteral("Line"));
        setMenuText(QStringLiteral("Menu"));
        setRibbonText(QStringLiteral("Ribbon"));
    }
};

} // namespace

// Type 0 picks the menu text, 1 and -3 the ribbon text. For type -3 the clone starts with "Ribbon"
// and reads "Ribbon 2" once both texts have changed.
TEST(ActionCloneTest, menuAndRibbonClonesShowAndFollowOnlyTheirOwnText)
{
    struct Case
    {
        int type;
        QString shown;
        QString followed;
    };
    const Case cases[] = {
        {0, QStringLiteral("Menu"), QStringLiteral("Menu 2")},
        {1, QStringLiteral("Ribbon"), QStringLiteral("Ribbon 2")},
        {-3, QStringLiteral("Ribbon"), QStringLiteral("Ribbon 2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        ClonedAction action;
        QAction* clone = action.clone(nullptr, c.type);
        // An assertion, not an expectation: it leaves the test before a null clone is used below.
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->text(), c.shown);
        // The type is kept as it was given; -3 is not turned into 1.
        EXPECT_EQ(clone->property("TqKvActionType"), QVariant(c.type));

        // Both texts change in every case. A menu clone that wrongly followed the ribbon text too
        // would end with "Ribbon 2", since that one is set last.
        action.setMenuText(QStringLiteral("Menu 2"));
        action.setRibbonText(QStringLiteral("Ribbon 2"));
        EXPECT_EQ(clone->text(), c.followed);
    }
}

TEST(ActionCloneTest, aCloneMadeWithATextKeepsItButTakesUpShortcuts)
{
    ClonedAction action;
    // The null icon stands for no icon of its own, so only the text gets a mark.
    QAction* clone = action.clone(nullptr, QIcon(), QStringLiteral("Own"), 0);

    action.setMenuText(QStringLiteral("Menu 2"));
    action.setRibbonText(QStringLiteral("Ribbon 2"));
    action.setShortcut(ctrlL);

    EXPECT_EQ(clone->text(), QStringLiteral("Own"));
    EXPECT_EQ(clone->property("TqKvCustomizedText"), QVariant(true));
    // The mark has to be absent, not just false, because the mapper goes by its presence alone.
    EXPECT_FALSE(clone->property("TqKvCustomizedIcon").isValid());
    EXPECT_EQ(clone->shortcut(), ctrlL);
}

TEST(ActionCloneTest, aCloneMadeWithAnIconKeepsItAndTakesUpNoShortcut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each file has a colour of its own, so the colour of an icon tells which file it came from.
    const QString red = writeIcon(dir.filePath(QStringLiteral("red.png")), Qt::red);
    const QString green = writeIcon(dir.filePath(QStringLiteral("green.png")), Qt::green);
    const QString blue = writeIcon(dir.filePath(QStringLiteral("blue.png")), Qt::blue);
    ClonedAction action;
    action.setIcon(red);
    // The plain clone is the control: it shows that the action did pass on the changes that the
    // other clone must ignore.
    QAction* plain = action.clone(nullptr, 1);
    // The empty text is not a text of its own, so this clone still takes the ribbon text.
    QAction* own = action.clone(nullptr, QIcon(green), QString(), 1);
    // Equal cache keys mean that the clone holds a copy of the action's icon and not one loaded
    // again from the file.
    EXPECT_EQ(plain->icon().cacheKey(), action.icon().cacheKey());
    EXPECT_EQ(colourOf(own->icon()), QColor(Qt::green));
    EXPECT_EQ(own->property("TqKvCustomizedIcon"), QVariant(true));
    EXPECT_FALSE(own->property("TqKvCustomizedText").isValid());

    action.setIcon(blue);
    action.setShortcut(ctrlL);
    action.setRibbonText(QStringLiteral("Ribbon 2"));

    EXPECT_EQ(colourOf(plain->icon()), QColor(Qt::blue));
    EXPECT_EQ(plain->shortcut(), ctrlL);
    EXPECT_EQ(colourOf(own->icon()), QColor(Qt::green));
    // The icon mark holds back the shortcut as well as the icon.
    EXPECT_TRUE(own->shortcut().isEmpty());
    // Only the text mark holds the text back.
    EXPECT_EQ(own->text(), QStringLiteral("Ribbon 2"));
}

TEST(ActionCloneTest, aNewCloneIsVisibleAndHasNoShortcutUntilTheActionChangesThem)
{
    ClonedAction action;
    // Both are set before the cloning, to show that clone() copies neither of them.
    action.setVisible(false);
    action.setShortcut(ctrlL);
    QAction* clone = action.clone(nullptr, 0);

    EXPECT_TRUE(clone->isVisible());
    EXPECT_TRUE(clone->shortcut().isEmpty());

    // The same sequence again is no change, so the clone hears nothing of it.
    action.setShortcut(ctrlL);
    EXPECT_TRUE(clone->shortcut().isEmpty());
    // Only a different sequence is reported to the clones, here Ctrl+K after Ctrl+L.
    action.setShortcut(ctrlK);
    EXPECT_EQ(clone->shortcut(), ctrlK);
    // The action has been invisible since before the cloning. Unlike a repeated shortcut, a
    // repeated setVisible(false) still reaches the clone.
    action.setVisible(false);
    EXPECT_FALSE(clone->isVisible());
}

TEST(ActionCloneTest, aCloneCarriesTheNameTheScriptAndTheStatesOfTheAction)
{
    struct Case
    {
        const char* name;
        bool checkable;
        bool checked;
        bool enabled;
    };
    const Case cases[] = {
        {"plain", false, false, true},
        {"checked", true, true, true},
        {"checkable, disabled", true, false, false},
        {"checked, disabled", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClonedAction action;
        action.setCheckable(c.checkable);
        action.setChecked(c.checked);
        action.setEnabled(c.enabled);
        // Declared after the action and so destroyed before it: each clone goes with its owner
        // while the action still exists.
        QObject owner;
        QAction* clone = action.clone(&owner, 1);

        EXPECT_EQ(clone->parent(), &owner);
        EXPECT_EQ(clone->objectName(), QStringLiteral("ID_LINE"));
        EXPECT_EQ(clone->property("command"), QVariant(QStringLiteral("Line")));
        EXPECT_EQ(clone->isCheckable(), c.checkable);
        EXPECT_EQ(clone->isChecked(), c.checked);
        EXPECT_EQ(clone->isEnabled(), c.enabled);
        // The mapper that brings the action's changes to the clone is a child of the clone and so
        // lives no longer than it.
        EXPECT_EQ(clone->findChildren<Kv::ActionMapper*>().size(), 1);
    }
}

// A change made on one clone travels to the action and from there to the other clone. The counts
// of 1 show that it does not come back as a second change.
TEST(ActionCloneTest, togglingOneCloneKeepsTheActionAndEveryCloneInStep)
{
    ClonedAction action;
    action.setCheckable(true);
    QAction* menu = action.clone(nullptr, 0);
    QAction* ribbon = action.clone(nullptr, 1);
    // The spies are made after the set-up, so they count only what the steps below cause.
    QSignalSpy checked(&action, &Action::checkedChanged);
    QSignalSpy enabled(&action, &Action::enabledChanged);
    QSignalSpy triggered(&action, &Action::triggered);

    // Triggering a checkable clone first toggles it, so this one call has to give both a
    // checkedChanged and a triggered.
    ribbon->trigger();

    EXPECT_TRUE(ribbon->isChecked());
    EXPECT_TRUE(action.isChecked());
    EXPECT_TRUE(menu->isChecked());
    ASSERT_EQ(checked.count(), 1);
    EXPECT_TRUE(checked.at(0).at(0).toBool());
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0).at(0).value<Action*>(), &action);

    // The enabled state also travels from a clone up to the action, not only down from it.
    menu->setEnabled(false);
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(ribbon->isEnabled());
    EXPECT_EQ(enabled.count(), 1);

    // Now the other way: the action changes and both clones follow.
    action.setEnabled(true);
    action.setChecked(false);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(ribbon->isEnabled());
    EXPECT_FALSE(menu->isChecked());
    EXPECT_FALSE(ribbon->isChecked());
}

// A clone with an owner outlives the action for a moment: its deletion is only posted when the
// action goes. Code that holds such a clone must expect it to vanish at a later turn of the event
// loop.
TEST(ActionCloneTest, clonesAreDeletedOnceEventsRunAfterTheActionIsDestroyed)
{
    QObject owner;
    auto* action = new ClonedAction;
    QPointer<QAction> owned = action->clone(&owner, 0);
    QPointer<QAction> orphan = action->clone(nullptr, 1);
    EXPECT_EQ(orphan->parent(), action);

    delete action;
    // A clone without parent of its own is the action's child and goes with it.
    EXPECT_TRUE(orphan.isNull());
    // Still there, since no posted event has been delivered yet.
    ASSERT_FALSE(owned.isNull());

    // No event loop runs in the test, so the posted deletion has to be delivered by hand, and by
    // its type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(owned.isNull());
}

// The clone is made while the script is "Line", then the action's script becomes "Arc". A trigger
// reports "Arc", unless the clone has "Dynamic" set: then the "Line" kept in the clone is put back
// into the action.
TEST(ActionCloneTest, triggeringACloneReportsTheActionWithTheScriptItChose)
{
    struct Case
    {
        const char* name;
        QVariant dynamic;
        QString script;
    };
    // A clone keeps the script of its cloning in "command".
    const Case cases[] = {
        {"not dynamic", QVariant(), QStringLiteral("Arc")},
        {"dynamic", QVariant(true), QStringLiteral("Line")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClonedAction action;
        QAction* clone = action.clone(nullptr, 1);
        action.setScript(QStringLiteral("Arc"));
        // For the first case this is an invalid QVariant, which leaves the clone without the
        // property.
        clone->setProperty("Dynamic", c.dynamic);
        QStringList scripts;
        // The script is read while the signal is being delivered, so it must be in place before
        // triggered is sent.
        QObject::connect(
            &action, &Action::triggered, [&scripts](Action* triggered) { scripts.append(triggered->script()); });

        clone->trigger();

        EXPECT_EQ(scripts, QStringList{c.script});
        // The script chosen by a dynamic clone stays in the action after the trigger.
        EXPECT_EQ(action.script(), c.script);
    }
}

// A QAction on its own only warns about an ambiguous shortcut and does not trigger; a clone has to
// trigger all the same.
TEST(ActionCloneTest, aShortcutIsConsumedAndTriggersOnlyAnEnabledClone)
{
    struct Case
    {
        bool enabled;
        bool ambiguous;
        int triggered;
    };
    const Case cases[] = {
        {true, false, 1},
        {true, true, 1},
        {false, false, 0},
        {false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << ", ambiguous " << c.ambiguous);
        ClonedAction action;
        action.setCheckable(true);
        QAction* clone = action.clone(nullptr, 1);
        action.setShortcut(ctrlL);
        clone->setEnabled(c.enabled);
        QSignalSpy triggered(&action, &Action::triggered);

        // Sent straight to the clone, so neither a window nor the keyboard focus plays a part.
        QShortcutEvent event(ctrlL, 0, c.ambiguous);
        // A disabled clone accepts the event too, though it does nothing with it.
        EXPECT_TRUE(QCoreApplication::sendEvent(clone, &event));

        EXPECT_EQ(triggered.count(), c.triggered);
        // This also catches a double trigger, which would toggle the clone back to unchecked.
        EXPECT_EQ(clone->isChecked(), c.triggered == 1);
        EXPECT_EQ(action.isChecked(), c.triggered == 1);
    }
}

namespace {

// A host's mapper class: it sees every widget that it is given.
class CountingMapper : public Kv::WidgetMapper
{
public:
    using WidgetMapper::WidgetMapper;

    // Counts the calls themselves, so a widget mapped twice would show even if the list held it
    // once.
    void map(QWidget* widget) override
    {
        ++mapped;
        WidgetMapper::map(widget);
    }

    int mapped = 0;
};

// Makes the widget "edit" and the mapper "mapper"; the mapper "object" is of
// another class. Records what it is asked.
class WidgetFactory : public Kv::Factory
{
public:
    QWidget* createWidget(const QString& name, QWidget* parent) override
    {
        // Recorded before the name is looked at, so the list also holds requests that end in null.
        widgetParents.append(parent);
        return name == QLatin1String("edit") ? new QWidget(parent) : nullptr;
    }
    QObject* createMapper(const QString& name, QObject* parent) override
    {
        ++mappersAsked;
        if (name == QLatin1String("mapper"))
            return new CountingMapper(parent);
        // A plain QObject is no WidgetMapper: this lets a test hand the action a mapper that it
        // cannot use.
        if (name == QLatin1String("object"))
            return new QObject(parent);
        return nullptr;
    }
    QObject* createObject(const QString&, QObject*) override { return nullptr; }

    QList<QWidget*> widgetParents;
    int mappersAsked = 0;
};

// The registry is process-wide: the factory leaves it with the test.
class WidgetCloneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Kv::Builder::appendFactory(factory));
        action.setType(Kv::ActionFileFormat::WidgetType);
        action.setWidget(QStringLiteral("edit"));
        action.setMapper(QStringLiteral("mapper"));
    }
    // Runs before the members are destroyed, so the action goes when the factory is no longer
    // registered.
    void TearDown() override { Kv::Builder::removeFactory(factory); }

    WidgetFactory* const factory = new WidgetFactory;
    ClonedAction action;
};

} // namespace

// A widget action ignores the icon, the text and the type given to clone(): "Own" and type 1 are
// passed, yet it shows the menu text.
TEST_F(WidgetCloneTest, aWidgetActionShowsAWidgetFromTheFactories)
{
    QWidget host;
    QAction* clone = action.clone(&host, QIcon(), QStringLiteral("Own"), 1);

    auto* widgetAction = qobject_cast<QWidgetAction*>(clone);
    ASSERT_NE(widgetAction, nullptr);
    EXPECT_EQ(widgetAction->parent(), &host);
    EXPECT_EQ(widgetAction->objectName(), QStringLiteral("ID_LINE"));
    EXPECT_EQ(widgetAction->text(), QStringLiteral("Menu"));
    QWidget* widget = widgetAction->defaultWidget();
    ASSERT_NE(widget, nullptr);
    // The host is a widget, so it is passed to the factory as the parent of the new widget.
    EXPECT_EQ(factory->widgetParents, QList<QWidget*>{&host});
    EXPECT_EQ(widget->property("action"), QVariant(QStringLiteral("ID_LINE")));
    EXPECT_EQ(widget->toolTip(), QStringLiteral("Menu"));

    // CountingMapper has no Q_OBJECT macro, so only dynamic_cast can tell it from its base class.
    auto* mapper = dynamic_cast<CountingMapper*>(action.widgetMapper());
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(mapper->parent(), &action);
    EXPECT_EQ(mapper->widgets(), QList<QWidget*>{widget});
    EXPECT_EQ(mapper->mapped, 1);

    // It does not follow the action.
    action.setMenuText(QStringLiteral("Menu 2"));
    EXPECT_EQ(widgetAction->text(), QStringLiteral("Menu"));
    EXPECT_EQ(widget->toolTip(), QStringLiteral("Menu"));
}

TEST_F(WidgetCloneTest, theMapperIsMadeOnceAndOnlyWidgetsGetAWidgetParent)
{
    QObject owner;
    // Without a parent a widget action stays without one, where a plain clone becomes the action's
    // child. The caller owns it, hence the unique_ptr.
    std::unique_ptr<QAction> orphan(action.clone(nullptr, 0));
    QAction* owned = action.clone(&owner, 0);
    ASSERT_NE(orphan, nullptr);
    ASSERT_NE(owned, nullptr);

    EXPECT_EQ(orphan->parent(), nullptr);
    EXPECT_EQ(owned->parent(), &owner);
    // A plain QObject cannot be the parent of a widget, so the factory gets null for the owned
    // clone too.
    EXPECT_EQ(factory->widgetParents, (QList<QWidget*>{nullptr, nullptr}));
    EXPECT_EQ(factory->mappersAsked, 1);
    // A later mapper name does not replace the mapper.
    Kv::WidgetMapper* mapper = action.widgetMapper();
    action.setMapper(QStringLiteral("object"));
    ASSERT_NE(action.clone(&owner, 0), nullptr);
    EXPECT_EQ(action.widgetMapper(), mapper);
    // One widget for each of the three clones, all in the one mapper.
    EXPECT_EQ(mapper->widgets().size(), 3);
}

TEST_F(WidgetCloneTest, theWidgetActionOwnsItsWidget)
{
    auto* widgetAction = qobject_cast<QWidgetAction*>(action.clone(nullptr, 0));
    ASSERT_NE(widgetAction, nullptr);
    QPointer<QWidget> widget = widgetAction->defaultWidget();

    delete widgetAction;

    EXPECT_TRUE(widget.isNull());
    // The mapper outlives the widget and must no longer list it.
    EXPECT_TRUE(action.widgetMapper()->widgets().isEmpty());
}

// The mapper is asked for before the widget, so a missing or unusable mapper ends the cloning
// before a widget is made. "unknown" gives no object at all, "object" one of the wrong class.
TEST_F(WidgetCloneTest, withoutAWidgetMapperNoWidgetIsMade)
{
    for (const QString& mapperName : {QStringLiteral("unknown"), QStringLiteral("object")}) {
        SCOPED_TRACE(mapperName.toStdString());
        action.setMapper(mapperName);
        // Both rounds share the factory, so its count starts again.
        factory->mappersAsked = 0;

        EXPECT_EQ(action.clone(nullptr, 0), nullptr);
        EXPECT_EQ(action.clone(nullptr, 0), nullptr);

        EXPECT_EQ(action.widgetMapper(), nullptr);
        // The failure is not remembered: each clone() asks the factories anew.
        EXPECT_EQ(factory->mappersAsked, 2);
        EXPECT_TRUE(factory->widgetParents.isEmpty());
    }
}

TEST_F(WidgetCloneTest, withoutAWidgetThereIsNoCloneButTheMapperStays)
{
    action.setWidget(QStringLiteral("unknown"));

    EXPECT_EQ(action.clone(nullptr, 0), nullptr);
    Kv::WidgetMapper* mapper = action.widgetMapper();
    // The mapper was made before the widget was found missing, and the action keeps it for the
    // next clone.
    ASSERT_NE(mapper, nullptr);
    EXPECT_TRUE(mapper->widgets().isEmpty());

    action.setWidget(QStringLiteral("edit"));
    std::unique_ptr<QAction> clone(action.clone(nullptr, 0));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(action.widgetMapper(), mapper);
    EXPECT_EQ(factory->mappersAsked, 1);
}

TEST_F(WidgetCloneTest, onlyTheExactTypeNameMakesAWidget)
{
    // Differs from the name of the widget type, so the action is cloned like a plain one, although
    // it still names a widget and a mapper.
    action.setType(QStringLiteral("Widget"));

    QAction* clone = action.clone(nullptr, 0);

    EXPECT_EQ(qobject_cast<QWidgetAction*>(clone), nullptr);
    EXPECT_EQ(clone->text(), QStringLiteral("Menu"));
    EXPECT_EQ(factory->mappersAsked, 0);
    EXPECT_TRUE(factory->widgetParents.isEmpty());
}

TEST_F(WidgetCloneTest, aDeletedMapperIsReplacedAtTheNextClone)
{
    // The child runs this test from its start, SetUp included, so it has its own factory and
    // action. Using the deleted mapper would crash the child alone.
    expectPassInChild([this] {
        std::unique_ptr<QAction> first(action.clone(nullptr, 0));
        delete action.widgetMapper();
        EXPECT_EQ(action.widgetMapper(), nullptr);

        std::unique_ptr<QAction> second(action.clone(nullptr, 0));
        // A failed assertion only leaves the lambda; the child then finds the failure and exits
        // with 1.
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(factory->mappersAsked, 2);
        ASSERT_NE(action.widgetMapper(), nullptr);
        auto* widgetAction = qobject_cast<QWidgetAction*>(second.get());
        // The new mapper knows only the second widget. The first still exists but is not mapped
        // again.
        EXPECT_EQ(action.widgetMapper()->widgets(), QList<QWidget*>{widgetAction->defaultWidget()});
    });
}
