/*
 * Tests Action through its setters, its signals and the plain QAction clones wired to it, with
 * QSignalSpy objects counting what was sent. The text setters run through tables of function
 * pointers, so one test body covers a whole group of fields. The icon tests depend on a static
 * directory list and on the working directory of the process, so their fixture clears the one and
 * restores the other after each test. The last tests ask which objects come from the pool, and
 * whether larger derived actions keep their data while others are freed and allocated around them.
 */
#include "action/ActionAllocator.h"
#include "support/IconFiles.h"

#include <tarnkv/Action.h>

#include <StandInControl.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace Velmora::Tarn;
using Kv::Action;

namespace {

// Every signal of one action, to tell which of them fired.
struct ActionSignals
{
    // The spies connect here, so what the action sent earlier is not counted. Tests therefore
    // finish their setup, such as setCheckable or the wiring of clones, before they build this.
    explicit ActionSignals(Action* action)
        : enabled(action, &Action::enabledChanged)
        , checked(action, &Action::checkedChanged)
        , visible(action, &Action::visibleChanged)
        , icon(action, &Action::iconChanged)
        , ribbonText(action, &Action::ribbonTextChanged)
        , menuText(action, &Action::menuTextChanged)
        , shortcut(action, &Action::shortcutChanged)
        , triggered(action, &Action::triggered)
    {
    }

    // A sum over the eight signals proves silence elsewhere: once a test has counted one
    // triggered, a total of 1 says that the other seven did not fire.
    int total() const
    {
        return enabled.count() + checked.count() + visible.count() + icon.count() + ribbonText.count()
               + menuText.count() + shortcut.count() + triggered.count();
    }

    QSignalSpy enabled;
    QSignalSpy checked;
    QSignalSpy visible;
    QSignalSpy icon;
    QSignalSpy ribbonText;
    QSignalSpy menuText;
    QSignalSpy shortcut;
    QSignalSpy triggered;
};

// Wires a plain QAction to the action the way a clone is wired.
void connectAsClone(Action* action, QAction* clone)
{
    // These connections are matched by signature text at run time. A renamed slot would still
    // compile, and would show up as a Qt warning and a failing test.
    QObject::connect(action, SIGNAL(checkedChanged(bool)), clone, SLOT(setChecked(bool)));
    QObject::connect(action, SIGNAL(enabledChanged(bool)), clone, SLOT(setEnabled(bool)));
    // changed() carries no argument and stands for a new text as much as for a new checked or
    // enabled state. The receiving slot has to find out for itself what differs.
    QObject::connect(clone, SIGNAL(changed()), action, SLOT(onChanged()));
    QObject::connect(clone, SIGNAL(triggered()), action, SLOT(onTriggered()));
}

QString hostFromText(const char* text)
{
    // The prefix shows which way a text came in: "Line" given as host text arrives as "host:Line",
    // while a QString arrives as it is.
    return QStringLiteral("host:") + QString::fromLatin1(text);
}

// One text property of Action as plain function pointers, which lambdas without captures convert
// to. This lets a table hold setters that are different members.
struct TextField
{
    const char* name;
    // set and setHostText reach two overloads of the same setter, one for QString and one for host
    // text.
    void (*set)(Action&, const QString&);
    void (*setHostText)(Action&, const char*);
    QString (*get)(const Action&);
};

// The parameter type of each lambda picks the overload, and the getter's own name becomes the
// label shown when a test fails.
#define TEXT_FIELD(setter, getter)                                                                                     \
    TextField                                                                                                          \
    {                                                                                                                  \
#getter, [](Action & a, const QString& t) { a.setter(t); }, [](Action & a, const char* t) { a.setter(t); },    \
            [](const Action& a) { return a.getter(); }                                                                 \
    }

// The texts whose setters send no signal of the action's own.
const std::vector<TextField> silentFields = {
    TEXT_FIELD(setName, name),
    TEXT_FIELD(setType, type),
    TEXT_FIELD(setForm, form),
    TEXT_FIELD(setIconName, iconName),
    TEXT_FIELD(setHint, hint),
    TEXT_FIELD(setHelp, help),
    TEXT_FIELD(setDesc, desc),
    TEXT_FIELD(setScript, script),
    TEXT_FIELD(setWidget, widget),
    TEXT_FIELD(setMapper, mapper),
    TEXT_FIELD(setOptions, options),
    TEXT_FIELD(setCondition, condition),
};

// The order matters: the test of reported texts takes index 0 as the ribbon text and index 1 as
// the menu text, and pairs them with their signals.
const std::vector<TextField> signallingFields = {
    TEXT_FIELD(setRibbonText, ribbonText),
    TEXT_FIELD(setMenuText, menuText),
};

#undef TEXT_FIELD

class ActionTextTest : public ::testing::Test
{
protected:
    void TearDown() override { StandIn::Control::reset(); }
};

} // namespace

TEST_F(ActionTextTest, eachSetterFillsItsOwnFieldOnlyAndSendsNothing)
{
    // The cast hides the real signature from the compiler. If hostFromText changes its parameters
    // or return type, nothing here reports the mismatch at build time.
    StandIn::Control::setFunction(Ap::Function::FromHostText, reinterpret_cast<Ap::Function::Pointer>(&hostFromText));
    for (const TextField& field : silentFields) {
        SCOPED_TRACE(field.name);
        // A fresh action for each field keeps a text set in an earlier round from hiding a setter
        // that writes to the wrong place.
        Action action;
        ActionSignals spies(&action);

        field.set(action, QStringLiteral("widget"));
        EXPECT_EQ(field.get(action), QStringLiteral("widget"));
        // Of the twelve silent fields the eleven others must still be empty, which catches a
        // setter or getter bound to its neighbour's member.
        for (const TextField& other : silentFields) {
            if (&other != &field) {
                EXPECT_TRUE(other.get(action).isEmpty()) << other.name;
            }
        }
        EXPECT_TRUE(action.ribbonText().isEmpty());
        EXPECT_TRUE(action.menuText().isEmpty());
        // This matters most in the round for iconName: storing the name must not load an icon.
        EXPECT_TRUE(action.icon().isNull());

        field.setHostText(action, "Line");
        EXPECT_EQ(field.get(action), QStringLiteral("host:Line"));
        // Covers both calls above, the QString one and the host text one, although each of them
        // changed the stored text.
        EXPECT_EQ(spies.total(), 0);
    }
}

TEST_F(ActionTextTest, aNewActionHasNoTextsAndNoMappers)
{
    Action action;
    for (const TextField& field : silentFields)
        EXPECT_TRUE(field.get(action).isEmpty()) << field.name;
    EXPECT_TRUE(action.ribbonText().isEmpty());
    EXPECT_TRUE(action.menuText().isEmpty());
    EXPECT_EQ(action.actionMapper(), nullptr);
    EXPECT_EQ(action.widgetMapper(), nullptr);
}

TEST_F(ActionTextTest, ribbonAndMenuTextsAreReportedOnlyWhenTheyChange)
{
    // Joins a text field to the signal that must report it, so the two texts can share one loop.
    struct ReportedText
    {
        TextField field;
        void (Action::*changed)(const QString&);
    };
    const ReportedText texts[] = {
        {signallingFields[0], &Action::ribbonTextChanged},
        {signallingFields[1], &Action::menuTextChanged},
    };
    StandIn::Control::setFunction(Ap::Function::FromHostText, reinterpret_cast<Ap::Function::Pointer>(&hostFromText));
    for (const ReportedText& text : texts) {
        SCOPED_TRACE(text.field.name);
        Action action;
        ActionSignals spies(&action);
        // A second spy on a signal that spies already watches. Entries are taken out of this one
        // step by step, while spies keeps its entries for the total at the end.
        QSignalSpy spy(&action, text.changed);

        text.field.set(action, QStringLiteral("Line"));
        ASSERT_EQ(spy.count(), 1);
        // takeFirst() also empties the spy, so the next count starts from zero and the repeated
        // call below must leave it there.
        EXPECT_EQ(spy.takeFirst().at(0).toString(), QStringLiteral("Line"));
        text.field.set(action, QStringLiteral("Line"));
        EXPECT_EQ(spy.count(), 0);

        // The comparison is made with the converted text: "host:Line" differs from the stored
        // "Line" and is reported, and the same host text given again is not.
        text.field.setHostText(action, "Line");
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.takeFirst().at(0).toString(), QStringLiteral("host:Line"));
        text.field.setHostText(action, "Line");
        EXPECT_EQ(spy.count(), 0);

        // Clearing a text is a change too. It is the third report after "Line" and "host:Line",
        // which gives the total of 3 below.
        text.field.set(action, QString());
        EXPECT_EQ(spy.count(), 1);
        EXPECT_TRUE(text.field.get(action).isEmpty());
        // The other text and every other signal stay quiet.
        EXPECT_EQ(spies.total(), 3);
    }
}

TEST(ActionTest, aShortcutIsReportedWhenItChangesAndAnEmptyOneAlways)
{
    Action action;
    QSignalSpy spy(&action, &Action::shortcutChanged);
    const QKeySequence ctrlL(QStringLiteral("Ctrl+L"));

    action.setShortcut(ctrlL);
    // The same sequence again sends nothing, so two calls leave one entry in the spy.
    action.setShortcut(ctrlL);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).value<QKeySequence>(), ctrlL);
    EXPECT_EQ(action.shortcut(), ctrlL);

    action.setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(action.shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));

    // The report of Ctrl+K is still in the spy and would otherwise be counted with the empty
    // shortcuts.
    spy.clear();
    action.setShortcut(QKeySequence());
    // The shortcut is already empty here, yet the call is reported. Two empty calls give two
    // reports, where two calls with Ctrl+L gave one.
    action.setShortcut(QKeySequence());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(action.shortcut().isEmpty());
}

TEST(ActionTest, stateSlotsReportEveryCallChangedOrNot)
{
    struct StateSlot
    {
        // Serves as the trace label and as the slot name for invokeMethod, so it has to match the
        // slot's real name exactly.
        const char* name;
        void (Action::*set)(bool);
        void (Action::*changed)(bool);
        // The state is read through QAction's own getter, which shows that the slot of Action has
        // also updated the base class.
        bool (QAction::*get)() const;
    };
    const StateSlot stateSlots[] = {
        {"setChecked", &Action::setChecked, &Action::checkedChanged, &QAction::isChecked},
        {"setEnabled", &Action::setEnabled, &Action::enabledChanged, &QAction::isEnabled},
        {"setVisible", &Action::setVisible, &Action::visibleChanged, &QAction::isVisible},
    };
    for (const StateSlot& slot : stateSlots) {
        SCOPED_TRACE(slot.name);
        Action action;
        // Only a checkable QAction can be checked; without this the setChecked round could not see
        // its state become true.
        action.setCheckable(true);
        QSignalSpy spy(&action, slot.changed);

        (action.*slot.set)(true);
        (action.*slot.set)(true);
        EXPECT_TRUE((action.*slot.get)());
        // Host code reaches the slots by name; they must not fall through to QAction's.
        ASSERT_TRUE(QMetaObject::invokeMethod(&action, slot.name, Q_ARG(bool, false)));
        EXPECT_FALSE((action.*slot.get)());

        // The calls were true, true and false, and each is reported. A new action is already
        // enabled and visible, so in those two rounds even the first true changes nothing and
        // still counts.
        ASSERT_EQ(spy.count(), 3);
        EXPECT_TRUE(spy.at(0).at(0).toBool());
        EXPECT_TRUE(spy.at(1).at(0).toBool());
        EXPECT_FALSE(spy.at(2).at(0).toBool());
    }
}

TEST(ActionTest, triggerSendsOnlyTriggeredAndLeavesTheCheckedStateAlone)
{
    Action action;
    action.setCheckable(true);
    ActionSignals spies(&action);
    // The signature text selects the triggered(bool) of QAction, as opposed to the signal of the
    // same name that Action declares with an Action pointer.
    QSignalSpy qtTriggered(&action, SIGNAL(triggered(bool)));
    QSignalSpy toggled(&action, &QAction::toggled);

    // A plain checkable QAction would toggle here and send toggled and triggered(bool). The
    // expectations below hold that neither happens for an Action.
    action.trigger();

    EXPECT_FALSE(action.isChecked());
    ASSERT_EQ(spies.triggered.count(), 1);
    // The argument is the sender itself, so one receiver connected to several actions can tell
    // them apart.
    EXPECT_EQ(spies.triggered.at(0).at(0).value<Action*>(), &action);
    EXPECT_EQ(spies.total(), 1);
    EXPECT_EQ(qtTriggered.count(), 0);
    EXPECT_EQ(toggled.count(), 0);
}

TEST(ActionFromCloneTest, checkingOneCloneChecksTheActionAndEveryOtherClone)
{
    Action action;
    action.setCheckable(true);
    QAction first;
    QAction second;
    first.setCheckable(true);
    second.setCheckable(true);
    connectAsClone(&action, &first);
    connectAsClone(&action, &second);
    ActionSignals spies(&action);

    // The change travels from first through changed() into onChanged, from there into the action,
    // and through checkedChanged on to second. The echo from second must not add another report,
    // so the count stays at 1.
    first.setChecked(true);

    EXPECT_TRUE(action.isChecked());
    EXPECT_TRUE(second.isChecked());
    ASSERT_EQ(spies.checked.count(), 1);
    EXPECT_TRUE(spies.checked.at(0).at(0).toBool());

    // Started from the other clone, to show that neither of them is special.
    second.setEnabled(false);
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(first.isEnabled());
    EXPECT_EQ(spies.enabled.count(), 1);
    // One checked and one enabled report. A total of 3 would mean that copying the enabled state
    // had sent the checked state again.
    EXPECT_EQ(spies.total(), 2);
}

TEST(ActionFromCloneTest, theEchoOfACopiedStateIsNotCopiedBack)
{
    Action action;
    action.setCheckable(true);
    QAction apart;
    QAction clicked;
    apart.setCheckable(true);
    clicked.setCheckable(true);
    // Disabled before it is wired, so that its state differs from the action's.
    apart.setEnabled(false);
    connectAsClone(&action, &apart);
    connectAsClone(&action, &clicked);
    ActionSignals spies(&action);

    // The action passes the check on to apart, whose changed() then comes back while the copy is
    // still running. If that echo were taken over, apart's disabled state would disable the action
    // and, through it, clicked.
    clicked.setChecked(true);

    EXPECT_TRUE(action.isChecked());
    EXPECT_TRUE(apart.isChecked());
    EXPECT_TRUE(action.isEnabled());
    EXPECT_EQ(spies.checked.count(), 1);
    EXPECT_EQ(spies.enabled.count(), 0);

    // The guard is down again afterwards.
    clicked.setChecked(false);
    // A guard that stayed up would ignore this second change and leave the action checked, with
    // one report instead of two.
    EXPECT_FALSE(action.isChecked());
    EXPECT_FALSE(apart.isChecked());
    EXPECT_EQ(spies.checked.count(), 2);
}

TEST(ActionFromCloneTest, aChangeOfSomethingElseCopiesNothing)
{
    Action action;
    QAction clone;
    connectAsClone(&action, &clone);
    ActionSignals spies(&action);

    // setText sends changed(), so the slot does run. It finds the checked and enabled states equal
    // to the action's and has nothing to copy.
    clone.setText(QStringLiteral("Line"));

    EXPECT_EQ(spies.total(), 0);
}

TEST(ActionFromCloneTest, aDynamicCloneReplacesTheScriptBeforeTheTriggerIsReported)
{
    struct Case
    {
        const char* name;
        // An invalid QVariant stands for a clone on which the property is not set at all, a case
        // of its own beside one that is set to false.
        QVariant dynamic;
        QString expectedScript;
    };
    const Case cases[] = {
        {"no Dynamic", QVariant(), QStringLiteral("Line")},
        {"Dynamic false", QVariant(false), QStringLiteral("Line")},
        {"Dynamic true", QVariant(true), QStringLiteral("Arc")},
        {"Dynamic text true", QVariant(QStringLiteral("true")), QStringLiteral("Arc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Action action;
        action.setScript(QStringLiteral("Line"));
        QAction clone;
        // The command is present in all four cases, so the Dynamic property alone decides whether
        // it replaces the script.
        clone.setProperty("command", QStringLiteral("Arc"));
        if (c.dynamic.isValid())
            clone.setProperty("Dynamic", c.dynamic);
        connectAsClone(&action, &clone);
        // The script is read inside the handler, because the final script would not show the
        // order. "Arc" gets into the list only if the script was replaced before triggered was
        // sent.
        QStringList scriptsSeen;
        QObject::connect(&action, &Action::triggered,
            [&scriptsSeen](Action* triggered) { scriptsSeen.append(triggered->script()); });

        clone.trigger();

        // Comparing the whole list also checks that one trigger of the clone gives one report.
        EXPECT_EQ(scriptsSeen, QStringList{c.expectedScript});
        EXPECT_EQ(action.script(), c.expectedScript);
    }
}

TEST(ActionFromCloneTest, aDynamicScriptLastsForTheOtherClones)
{
    Action action;
    action.setScript(QStringLiteral("Line"));
    QAction dynamic;
    dynamic.setProperty("Dynamic", true);
    dynamic.setProperty("command", QStringLiteral("Arc"));
    QAction plain;
    connectAsClone(&action, &dynamic);
    connectAsClone(&action, &plain);
    QSignalSpy triggered(&action, &Action::triggered);

    dynamic.trigger();
    // The plain clone has no command of its own. It runs with "Arc", because the replaced script
    // is stored in the action they share and is not put back after the trigger.
    plain.trigger();

    EXPECT_EQ(action.script(), QStringLiteral("Arc"));
    EXPECT_EQ(triggered.count(), 2);
}

namespace {

class ActionIconTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the framework skip the test body, so no test looks for icons
        // without its directories.
        ASSERT_TRUE(m_root.isValid());
        m_previousDir = QDir::currentPath();
        // Relative names are looked up in the working directory first.
        ASSERT_TRUE(QDir::setCurrent(directory(QStringLiteral("work"))));
    }

    void TearDown() override
    {
        // The working directory lies inside m_root and is left before that member's destructor
        // deletes the tree. Some systems refuse to remove a directory that is still the current
        // one.
        QDir::setCurrent(m_previousDir);
        // The list is static and outlives both the action and the fixture; paths into the deleted
        // tree would otherwise remain in it.
        Action::setIconDirList(QStringList());
    }

    // Creates the directory if it is not there and returns its full path. mkpath also succeeds for
    // an existing directory, so tests call this again just to name a path they expect.
    QString directory(const QString& relative)
    {
        const QString path = m_root.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    // A small PNG at relative (under the temporary root), whatever its extension.
    QString writeIcon(const QString& relative) { return ::writeIcon(m_root.filePath(relative), Qt::red); }

private:
    QTemporaryDir m_root;
    QString m_previousDir;
};

QString reportedPath(const QSignalSpy& spy, int index = 0)
{
    // The first argument of iconChanged is the path that was found. There is no range check here,
    // so callers assert the count of the spy first.
    return spy.at(index).at(0).toString();
}

} // namespace

TEST_F(ActionIconTest, aNameWithoutDotGetsPngAndIsSearchedThroughTheListInOrder)
{
    const QString a = directory(QStringLiteral("A"));
    writeIcon(QStringLiteral("B/open.png"));
    writeIcon(QStringLiteral("C/open.png"));
    // A exists but holds no icon, while B and C both do. The expected hit in B shows that a
    // directory without the file is passed over and that the first match ends the search.
    Action::setIconDirList({a, directory(QStringLiteral("B")), directory(QStringLiteral("C"))});
    Action action;
    QSignalSpy spy(&action, &Action::iconChanged);

    action.setIcon(QStringLiteral("open"));

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(reportedPath(spy), QDir(directory(QStringLiteral("B"))).filePath(QStringLiteral("open.png")));
    // The name is kept as it was given, without the extension that was added for the search.
    EXPECT_EQ(action.iconName(), QStringLiteral("open"));
    // Asking for a pixmap makes the icon read its image, which proves that the file was usable and
    // not merely found.
    EXPECT_FALSE(action.icon().pixmap(4, 4).isNull());
}

TEST_F(ActionIconTest, aDotInADirectoryNameKeepsPngFromBeingAppended)
{
    writeIcon(QStringLiteral("D/tools.new/open"));
    writeIcon(QStringLiteral("D/tools.new/close.png"));
    Action::setIconDirList({directory(QStringLiteral("D"))});
    Action action;
    QSignalSpy spy(&action, &Action::iconChanged);

    // The dot in "tools.new" counts as if the name had an extension. The search is for a file
    // called exactly "close", and close.png next to it is not a match.
    action.setIcon(QStringLiteral("tools.new/close"));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(action.iconName().isEmpty());

    action.setIcon(QStringLiteral("tools.new/open"));
    ASSERT_EQ(spy.count(), 1);
    // The file without an extension is found under its exact name, so its type cannot have come
    // from the name.
    EXPECT_EQ(reportedPath(spy), QDir(directory(QStringLiteral("D"))).filePath(QStringLiteral("tools.new/open")));
    EXPECT_EQ(action.iconName(), QStringLiteral("tools.new/open"));
}

TEST_F(ActionIconTest, aRegularFileIsTakenBeforeTheList)
{
    writeIcon(QStringLiteral("B/open.png"));
    Action::setIconDirList({directory(QStringLiteral("B"))});
    Action action;
    QSignalSpy spy(&action, &Action::iconChanged);

    const QString absolute = writeIcon(QStringLiteral("E/save.png"));
    // The absolute path is reported and kept as the icon name unchanged, although the list points
    // elsewhere.
    action.setIcon(absolute);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(reportedPath(spy, 0), absolute);
    EXPECT_EQ(action.iconName(), absolute);

    // A directory named open is no icon file: open.png in the working directory is.
    writeIcon(QStringLiteral("work/open.png"));
    directory(QStringLiteral("work/open"));
    action.setIcon(QStringLiteral("open"));
    ASSERT_EQ(spy.count(), 2);
    // The relative path shows where the hit came from: the file in the working directory is taken
    // before B/open.png from the list.
    EXPECT_EQ(reportedPath(spy, 1), QStringLiteral("open.png"));
    EXPECT_EQ(action.iconName(), QStringLiteral("open"));
}

// A directory that exists under the icon's name ends the search as a file
// does; its icon has no pixmap.
TEST_F(ActionIconTest, aDirectoryNamedLikeTheIconEndsTheSearch)
{
    writeIcon(QStringLiteral("B/open.png"));
    // Here open.png is itself a directory, created in A so that it comes before the real file in
    // B.
    const QString folder = directory(QStringLiteral("A/open.png"));
    const QString named = directory(QStringLiteral("F/folder.png"));
    const struct
    {
        const char* what;
        QStringList dirs;
        QString name;
        QString found;
    } cases[] = {
        {"in an icon directory before the file", {directory(QStringLiteral("A")), directory(QStringLiteral("B"))},
            QStringLiteral("open"), folder},
        {"named by the icon itself", {directory(QStringLiteral("B"))}, named, named},
        {"named by the icon itself, no icon directories", {}, named, named},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Action::setIconDirList(c.dirs);
        Action action;
        QSignalSpy spy(&action, &Action::iconChanged);

        action.setIcon(c.name);

        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(reportedPath(spy), c.found);
        EXPECT_EQ(action.iconName(), c.name);
        // The signal and the name behave as for a real icon, so a null pixmap is the one sign that
        // nothing could be drawn.
        EXPECT_TRUE(action.icon().pixmap(4, 4).isNull());
    }
}

TEST_F(ActionIconTest, aNameFoundNowhereChangesNothing)
{
    writeIcon(QStringLiteral("B/open.png"));
    Action::setIconDirList({directory(QStringLiteral("B"))});
    Action action;
    action.setIcon(QStringLiteral("open"));
    // The cache key identifies the icon's contents, so an equal key afterwards shows that the old
    // icon was left in place and not loaded again.
    const qint64 key = action.icon().cacheKey();
    QSignalSpy spy(&action, &Action::iconChanged);

    action.setIcon(QStringLiteral("missing"));
    action.setIcon(QStringLiteral("missing.svg"));
    // An empty name counts as not found and does not clear the icon, unlike an empty ribbon or
    // menu text, which does clear the text.
    action.setIcon(QString());

    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(action.icon().cacheKey(), key);
    EXPECT_EQ(action.iconName(), QStringLiteral("open"));
}

TEST_F(ActionIconTest, anIconNameAloneLoadsNothing)
{
    writeIcon(QStringLiteral("B/open.png"));
    Action::setIconDirList({directory(QStringLiteral("B"))});
    Action action;
    QSignalSpy spy(&action, &Action::iconChanged);

    // This stores the text and nothing more, even though B holds a matching file; searching and
    // loading belong to setIcon.
    action.setIconName(QStringLiteral("open"));

    EXPECT_EQ(action.iconName(), QStringLiteral("open"));
    EXPECT_TRUE(action.icon().isNull());
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(ActionIconTest, theSameIconFoundTwiceIsAppliedTwice)
{
    const QString path = writeIcon(QStringLiteral("B/open.png"));
    Action::setIconDirList({directory(QStringLiteral("B"))});
    Action action;
    QSignalSpy spy(&action, &Action::iconChanged);

    action.setIcon(QStringLiteral("open"));
    // The second call loads a new QIcon from the same file, which gets a different key. Neither an
    // equal name nor an equal path cuts the work short.
    const qint64 first = action.icon().cacheKey();
    action.setIcon(QStringLiteral("open"));

    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(reportedPath(spy, 0), path);
    EXPECT_EQ(reportedPath(spy, 1), path);
    EXPECT_NE(action.icon().cacheKey(), first);
}

namespace {

// A derived action with data of its own, far larger than an Action.
class LargeAction : public Action
{
public:
    explicit LargeAction(QObject* parent = nullptr)
        : Action(parent)
    {
    }

    // Left uninitialised, so a test has to fill it before it reads it. Its size makes a write
    // beyond a block meant for a plain Action reach far into the neighbouring objects.
    char payload[4096];
};

char patternOf(std::size_t index)
{
    // Neighbouring objects get different bytes: index 0 gives 1 and index 1 gives 8. The values
    // repeat after 256 objects, since 256 * 7 + 1 is 1793, which is 1 again in eight bits.
    return static_cast<char>(index * 7 + 1);
}

bool holdsPattern(const LargeAction* action, char pattern)
{
    for (char c : action->payload) {
        if (c != pattern)
            return false;
    }
    return true;
}

} // namespace

TEST(ActionAllocationTest, onlyObjectsOfTheActionSizeComeFromThePool)
{
    std::unique_ptr<Action> plain(new Action);
    // The size of the object decides and not the pointer's type: both are held as Action, and the
    // larger one must stay out of the pool.
    std::unique_ptr<Action> large(new LargeAction);

    EXPECT_TRUE(Kv::isPooledAction(plain.get()));
    EXPECT_FALSE(Kv::isPooledAction(large.get()));
}

// A host's action with the meta-object macro and no data of its own: moc's
// output for it uses the placement forms of Action's allocation.
class MacroAction : public Action
{
    Q_OBJECT

public:
    using Action::Action;
};

TEST(ActionAllocationTest, placementFormsAndClassesWithTheMetaObjectMacro)
{
    // Raw memory of the right size and alignment, so that the action can be built in place without
    // any allocation.
    alignas(Action) unsigned char storage[sizeof(Action)];
    Action* const placed = new (storage) Action;
    EXPECT_EQ(static_cast<void*>(placed), static_cast<void*>(storage));
    EXPECT_FALSE(Kv::isPooledAction(placed));
    placed->setScript(QStringLiteral("Line"));
    EXPECT_EQ(placed->script(), QStringLiteral("Line"));
    // The destructor is called by hand because the storage is on the stack; delete would try to
    // free it.
    placed->~Action();

    std::unique_ptr<Action> host(new MacroAction);
    // MacroAction adds no data and so has the size of an Action, which makes it eligible for the
    // pool although it is a derived class.
    EXPECT_TRUE(Kv::isPooledAction(host.get()));
    EXPECT_NE(qobject_cast<MacroAction*>(host.get()), nullptr);
    // inherits() compares the full class name from the meta-object, so moving Action to another
    // namespace would show up here.
    EXPECT_TRUE(host->inherits("Velmora::Tarn::Kv::Action"));
}

TEST(ActionAllocationTest, derivedActionsWithDataOfTheirOwnKeepIt)
{
    const std::size_t count = 1000;
    QObject parent;
    std::vector<LargeAction*> large;
    std::vector<Action*> plain;
    for (std::size_t i = 0; i < count; ++i) {
        // Plain actions get the parent when i % 3 is 0 and large ones when it is 1, so both kinds
        // exist with and without an owner, mixed in order of allocation.
        plain.push_back(new Action(i % 3 == 0 ? &parent : nullptr));
        plain.back()->setScript(QString::number(i));
        large.push_back(new LargeAction(i % 3 == 1 ? &parent : nullptr));
        std::memset(large.back()->payload, patternOf(i), sizeof(large.back()->payload));
    }
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(holdsPattern(large[i], patternOf(i))) << i;
        ASSERT_EQ(plain[i]->script(), QString::number(i)) << i;
    }

    // Free every other one, through the base class, then fill the gaps anew.
    for (std::size_t i = 0; i < count; i += 2) {
        // Objects owned by the parent stay where they are. At i = 2 both are replaced, at i = 4
        // only the plain one, and at i = 6 only the large one.
        if (plain[i]->parent() != &parent) {
            delete plain[i];
            plain[i] = new Action;
            plain[i]->setScript(QString::number(i));
        }
        if (large[i]->parent() != &parent) {
            // The static type is Action, so freeing has to go by the object's real type and size.
            // A large block must not end up among the pooled ones.
            delete static_cast<Action*>(large[i]);
            large[i] = new LargeAction;
            std::memset(large[i]->payload, patternOf(i), sizeof(large[i]->payload));
        }
    }
    // Checks the survivors and the replacements together: an overlap between a refilled gap and
    // its neighbours would change a pattern or a script.
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(holdsPattern(large[i], patternOf(i))) << i;
        ASSERT_EQ(plain[i]->script(), QString::number(i)) << i;
    }

    for (std::size_t i = 0; i < count; ++i) {
        if (plain[i]->parent() != &parent)
            delete plain[i];
        if (large[i]->parent() != &parent)
            delete large[i];
    }
    // The rest go with their parent.
}

#include "ActionTest.moc"
