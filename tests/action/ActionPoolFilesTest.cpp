/*
 * Runs ActionPool's load(), save() and fromFolder() on real files in a temporary directory and
 * checks what the pool holds, what is logged and which bytes end up on disk. The fixture installs
 * an action filter that lets everything through, because the filter is static state and load()
 * reads no action without one. Load tests write a document, load it and reduce the resulting
 * actions to string lists that are compared with literals; save tests read the written bytes or
 * load them into a second pool. A Unix part adds devices, pipes, size limits and files that are
 * written in place.
 */
#include "support/AwkwardTexts.h"
#include "support/CapturedOutput.h"
#include "support/ChildProcess.h"
#include "support/FileFixture.h"
#include "support/QtPrinters.h"

#include "action/ActionFileFormat.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <StandInControl.h>

#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include "support/FileSizeLimit.h"

#include <sys/stat.h>
#endif

#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace Velmora::Tarn;
using Kv::Action;
using Kv::ActionPool;

using namespace Kv::ActionFileFormat;

namespace {

// A filter answers true for an id that is to be skipped, so a constant false lets every action
// through.
bool readEverything(const QString&)
{
    return false;
}

// The filter is a plain function pointer and cannot capture anything, so skipLine() records into
// this static list. It outlives a test and has to be cleared before use.
QStringList& askedIds()
{
    static QStringList ids;
    return ids;
}

// Notes each id as it was asked and rejects exactly "LINE". The id comes without the first three
// characters of the name, so ID_LINE and IDxLINE are both rejected, while ID_ARC is asked as "ARC"
// and kept.
bool skipLine(const QString& id)
{
    askedIds().append(id);
    return id == QLatin1String("LINE");
}

// Everything an action holds that a file can give it.
QStringList snapshot(const Action* action)
{
    // The expected lists below depend on these 16 positions, for example the condition at index
    // 13. The two states come last, as a word or as an empty string. Adding a property or moving
    // one means changing those lists too.
    return {action->name(), action->type(), action->form(), action->ribbonText(), action->menuText(),
        action->iconName(), action->hint(), action->help(), action->desc(), action->script(), action->widget(),
        action->mapper(), action->options(), action->condition(),
        action->isCheckable() ? QStringLiteral("checkable") : QString(),
        action->isChecked() ? QStringLiteral("checked") : QString()};
}

// Follows the table, which is ordered by name, so the result does not depend on the order of the
// actions in the file.
QList<QStringList> snapshots(const ActionPool& pool)
{
    QList<QStringList> all;
    for (const Action* action : pool.actions())
        all.append(snapshot(action));
    return all;
}

// Both values go into the markup unescaped, so callers must pass text that is free of XML's
// special characters.
QByteArray oneAction(const char* name, const char* script)
{
    return QStringLiteral(R"(<Actions><Action name="%1"><Script>%2</Script></Action></Actions>)")
        .arg(QLatin1String(name), QLatin1String(script))
        .toUtf8();
}

// "name=script" of every action in the table.
QStringList scripts(const ActionPool& pool)
{
    // An action that was replaced under its name is missing here, although it is still a child of
    // the pool.
    QStringList entries;
    for (const Action* action : pool.actions())
        entries.append(action->name() + QLatin1Char('=') + action->script());
    return entries;
}

// Hears the checkedChanged() of the actions that load() makes. An action is
// whole, and can be connected to, once its name is set.
class WatchedPool : public ActionPool
{
public:
    // The reported states in the order of the signals. An empty list means that no signal came,
    // which differs from a list that holds false.
    QList<bool> checkedSignals;

protected:
    void childEvent(QChildEvent* event) override
    {
        // Qt may send this event while the child is still under construction, when a cast to
        // Action would fail. The cast therefore waits for the change of name.
        if (event->added()) {
            QObject* child = event->child();
            // This signal belongs to QObject and can be connected that early. A second change of
            // name would connect again, and each check would then be recorded twice.
            connect(child, &QObject::objectNameChanged, this, [this, child] {
                if (auto* action = qobject_cast<Action*>(child)) {
                    connect(action, &Action::checkedChanged, this,
                        [this](bool checked) { checkedSignals.append(checked); });
                }
            });
        }
        ActionPool::childEvent(event);
    }
};

// Translates every text to "[context] source" and records how it was asked.
class RecordingTranslator : public QTranslator
{
public:
    // Asked for "Line" in the context ID_LINE with no disambiguation and n = -1, this records
    // "ID_LINE|Line||-1" and returns "[ID_LINE] Line". The context in the answer lets a test see
    // which one load() used.
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        calls.append(QStringLiteral("%1|%2|%3|%4")
                         .arg(QString::fromLocal8Bit(context), QString::fromUtf8(sourceText),
                             disambiguation ? QStringLiteral("disambiguation") : QString(), QString::number(n)));
        return QStringLiteral("[%1] %2").arg(QString::fromLocal8Bit(context), QString::fromUtf8(sourceText));
    }

    // A QTranslator that has loaded no file calls itself empty, and installTranslator() does not
    // accept an empty one. This one computes its answers and has to say otherwise.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in QTranslator and still has to record.
    mutable QStringList calls;
};

// Holds the directory for inHostDirectory(), which is installed as a plain function pointer and so
// cannot capture the fixture's path. It must be set before the conversion is used.
QString& hostDirectory()
{
    static QString dir;
    return dir;
}

// Turns "host.tqrb" into a path in hostDirectory(). The result differs visibly from the argument,
// so a file found there proves that the conversion took place.
QString inHostDirectory(const char* text)
{
    return hostDirectory() + QLatin1Char('/') + QString::fromLatin1(text);
}

class ActionPoolFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // directory.
        ASSERT_TRUE(dir.isValid());
        ActionPool::setActionFilter(&readEverything);
    }

    void TearDown() override
    {
        // Both settings are static and would carry over into later tests of the same process.
        // ActionPoolTest's filter test, for one, begins by expecting no filter.
        ActionPool::setActionFilter(nullptr);
        Action::setIconDirList({});
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Returns the path, so that the call can stand directly as the argument of load().
    QString write(const char* name, const QByteArray& content) const
    {
        writeFile(path(name), content);
        return path(name);
    }

    // Made anew for each test and removed with its content when the fixture is destroyed.
    QTemporaryDir dir;
};

// One action of each kind: without a type, toggle, widget and check box. They are not in name
// order, ID_GRID has Menu before Ribbon, and ID_ORTHO carries Checked, Options and Widget elements
// that a check box does not take over. ID_LINE has escaped characters and a non-ASCII letter.
const char tools[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="">
        <Form>Draw</Form>
        <Text>
            <Ribbon>Line</Ribbon>
            <Menu>&amp;Line</Menu>
        </Text>
        <Icon>open</Icon>
        <Hint>Draws a line</Hint>
        <Help>line.html</Help>
        <Desc>From &lt;p1&gt; to "p2", Ø 2</Desc>
        <Script>Line</Script>
        <condition>hasDocument</condition>
    </Action>
    <Action name="ID_GRID" type="toggle">
        <Text><Menu>Grid</Menu><Ribbon>Grid</Ribbon></Text>
        <Script>Grid</Script>
        <Checked>true</Checked>
        <Options>snap 10</Options>
    </Action>
    <Action name="ID_LAYER" type="widget">
        <Script>Layer</Script>
        <Widget>LayerBox</Widget>
        <Mapper>LayerMapper</Mapper>
    </Action>
    <Action name="ID_ORTHO" type="check_box">
        <Script>Ortho</Script>
        <Checked>true</Checked>
        <Options>ignored</Options>
        <Widget>ignored</Widget>
    </Action>
</Actions>
)";

} // namespace

TEST_F(ActionPoolFilesTest, aSavedPoolReadsBackAsItWasExceptForTheCondition)
{
    // The document names its icon "open", without a suffix. An image open.png in a listed
    // directory gives icon() something to find.
    QImage icon(1, 1, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(path("open.png")));
    Action::setIconDirList({dir.path()});
    // In name order, not in the order of the document. ID_ORTHO is checkable through its type
    // alone: its Checked, Options and Widget values leave no trace.
    QList<QStringList> expected = {
        {"ID_GRID", "toggle", "", "Grid", "Grid", "", "", "", "", "Grid", "", "", "snap 10", "", "checkable",
            "checked"},
        {"ID_LAYER", "widget", "", "", "", "", "", "", "", "Layer", "LayerBox", "LayerMapper", "", "", "", ""},
        {"ID_LINE", "", "Draw", "Line", "&Line", "open", "Draws a line", "line.html",
            QString::fromUtf8("From <p1> to \"p2\", \u00d8 2"), "Line", "", "", "", "hasDocument", "", ""},
        {"ID_ORTHO", "check_box", "", "", "", "", "", "", "", "Ortho", "", "", "", "", "checkable", ""},
    };

    ActionPool pool;
    ASSERT_TRUE(pool.load(write("tools.tqrb", tools)));
    EXPECT_EQ(snapshots(pool), expected);
    EXPECT_FALSE(pool.action(QStringLiteral("ID_LINE"))->icon().isNull());

    ASSERT_TRUE(pool.save(path("copy.tqrb")));
    ActionPool copy;
    ASSERT_TRUE(copy.load(path("copy.tqrb")));
    // Row 2 is ID_LINE in name order, and 13 is the condition's position in snapshot(). save()
    // writes no condition, so the copy comes back without one while the rest stays equal.
    expected[2][13].clear(); // the condition of ID_LINE
    EXPECT_EQ(snapshots(copy), expected);
}

// Each text in every element that a save writes: in a widget action and a
// toggle, which between them have every element, and in their names. A lone
// surrogate is refused, see aFailedSaveLeavesThePreviousFileAsItWas.
TEST_F(ActionPoolFilesTest, awkwardTextsReadBackAsTheyWereSaved)
{
    using Setter = void (Action::*)(const QString&);
    const Setter common[] = {&Action::setForm, &Action::setRibbonText, &Action::setMenuText, &Action::setHint,
        &Action::setHelp, &Action::setDesc, &Action::setScript};
    // Widget and Mapper are written for widget actions and Options for toggles, so each kind
    // brings the setters that the common list leaves out.
    const struct
    {
        const char* type;
        std::vector<Setter> own;
    } kinds[] = {{"widget", {&Action::setWidget, &Action::setMapper}}, {"toggle", {&Action::setOptions}}};
    ActionPool pool;
    const QStringList texts = awkwardTexts();
    for (int i = 0; i < texts.size(); ++i) {
        const QString& text = texts.at(i);
        for (const auto& kind : kinds) {
            // The prefix keeps the names distinct, such as "ID_toggle3 " before the fourth text,
            // so no entry replaces another. The text is appended after both arg() calls, which
            // would otherwise substitute a %1 inside it.
            Action* action = pool.insertAction(QStringLiteral("ID_%1%2 ").arg(kind.type).arg(i) + text);
            action->setType(QLatin1String(kind.type));
            // load() makes a toggle checkable by itself. A pool built by hand must match that, or
            // the two snapshots would differ at the checkable entry.
            action->setCheckable(action->type() == QLatin1String("toggle"));
            for (const Setter setText : common)
                (action->*setText)(text);
            for (const Setter setText : kind.own)
                (action->*setText)(text);
        }
    }
    ASSERT_TRUE(pool.save(path("texts.tqrb")));
    // An XML reader turns a raw carriage return into a line feed. One that belongs to a text
    // survives only if it is written in escaped form, so the raw byte must not occur in the file.
    EXPECT_FALSE(contentOf(path("texts.tqrb")).contains('\r'));

    ActionPool copy;
    ASSERT_TRUE(copy.load(path("texts.tqrb")));
    EXPECT_EQ(snapshots(copy), snapshots(pool));
}

TEST_F(ActionPoolFilesTest, theWrittenDocumentHasAFixedLayout)
{
    // Without actions the root element is closed in its own tag, while empty elements inside an
    // action get a start tag and an end tag.
    ActionPool empty;
    ASSERT_TRUE(empty.save(path("empty.tqrb")));
    EXPECT_EQ(contentOf(path("empty.tqrb")),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Actions name=\"Tarn\" version=\"1700\"/>\n");

    ActionPool pool;
    Action* toggle = pool.insertAction(QStringLiteral("ID_B"));
    toggle->setType(ToggleType);
    toggle->setForm(QStringLiteral("View"));
    toggle->setRibbonText(QStringLiteral("Grid"));
    toggle->setScript(QStringLiteral("Grid"));
    toggle->setOptions(QStringLiteral("snap"));
    // This value, the condition below and the options of ID_A are set although save() does not
    // write them for these actions. The expected text shows that they are left out.
    toggle->setWidget(QStringLiteral("not for a toggle"));
    toggle->setCondition(QStringLiteral("never written"));
    // Comes before setChecked(), because a QAction has a checked state only while it is checkable.
    toggle->setCheckable(true);
    toggle->setChecked(true);
    Action* widget = pool.insertAction(QStringLiteral("ID_A"));
    widget->setType(WidgetType);
    widget->setMenuText(QStringLiteral("Layer & <more>"));
    widget->setWidget(QStringLiteral("LayerBox"));
    widget->setMapper(QStringLiteral("LayerMapper"));
    widget->setOptions(QStringLiteral("not for a widget"));
    // Checked like the toggle, yet its expected text has no Checked element: that state is written
    // for toggles alone.
    Action* checkBox = pool.insertAction(QStringLiteral("ID_C"));
    checkBox->setType(CheckBoxType);
    checkBox->setCheckable(true);
    checkBox->setChecked(true);
    // A toggle that was never made checkable still gets its Checked element, with the value false,
    // and an empty Options element.
    pool.insertAction(QStringLiteral("ID_D"))->setType(ToggleType);

    ASSERT_TRUE(pool.save(path("pool.tqrb")));
    // Inserted as B, A, C, D and written as A to D, since save() follows the table's name order.
    EXPECT_EQ(contentOf(path("pool.tqrb")), R"(<?xml version="1.0" encoding="UTF-8"?>
<Actions name="Tarn" version="1700">
    <Action name="ID_A" type="widget">
        <Form></Form>
        <Text>
            <Ribbon></Ribbon>
            <Menu>Layer &amp; &lt;more&gt;</Menu>
        </Text>
        <Icon></Icon>
        <Hint></Hint>
        <Help></Help>
        <Desc></Desc>
        <Script></Script>
        <Widget>LayerBox</Widget>
        <Mapper>LayerMapper</Mapper>
    </Action>
    <Action name="ID_B" type="toggle">
        <Form>View</Form>
        <Text>
            <Ribbon>Grid</Ribbon>
            <Menu></Menu>
        </Text>
        <Icon></Icon>
        <Hint></Hint>
        <Help></Help>
        <Desc></Desc>
        <Script>Grid</Script>
        <Checked>true</Checked>
        <Options>snap</Options>
    </Action>
    <Action name="ID_C" type="check_box">
        <Form></Form>
        <Text>
            <Ribbon></Ribbon>
            <Menu></Menu>
        </Text>
        <Icon></Icon>
        <Hint></Hint>
        <Help></Help>
        <Desc></Desc>
        <Script></Script>
    </Action>
    <Action name="ID_D" type="toggle">
        <Form></Form>
        <Text>
            <Ribbon></Ribbon>
            <Menu></Menu>
        </Text>
        <Icon></Icon>
        <Hint></Hint>
        <Help></Help>
        <Desc></Desc>
        <Script></Script>
        <Checked>false</Checked>
        <Options></Options>
    </Action>
</Actions>
)");
}

TEST_F(ActionPoolFilesTest, userTextsAreTranslatedInTheContextOfTheActionName)
{
    // Ribbon, Menu, Hint and Desc are shown to users and get translated. Help, Form and Script
    // have to arrive unchanged, as a translated script would no longer be the same command.
    const QString file = write("texts.tqrb", R"(<Actions>
    <Action name="ID_LINE">
        <Text><Ribbon>Line</Ribbon><Menu>Line menu</Menu></Text>
        <Hint>Draws</Hint>
        <Desc>Kreis Ø</Desc>
        <Help>help</Help>
        <Form>form</Form>
        <Script>script</Script>
    </Action>
    <Action name="ID_ARC">
        <Text><Ribbon>Arc</Ribbon><Menu>Arc menu</Menu></Text>
        <Hint>Bends</Hint>
        <Desc>Bogen</Desc>
    </Action>
</Actions>)");
    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Installing a translator sends a language change to the application, which may lead to
    // lookups of its own. From here on the list holds what load() asks.
    translator.calls.clear();
    ActionPool pool;

    const bool loaded = pool.load(file);
    // Removed before the first fatal assertion, which could leave the test early, and before
    // anything else could ask for a translation.
    QCoreApplication::removeTranslator(&translator);

    ASSERT_TRUE(loaded);
    Action* line = pool.action(QStringLiteral("ID_LINE"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ribbonText(), QStringLiteral("[ID_LINE] Line"));
    EXPECT_EQ(line->menuText(), QStringLiteral("[ID_LINE] Line menu"));
    EXPECT_EQ(line->hint(), QStringLiteral("[ID_LINE] Draws"));
    EXPECT_EQ(line->desc(), QString::fromUtf8("[ID_LINE] Kreis \u00d8"));
    EXPECT_EQ(line->help(), QStringLiteral("help"));
    EXPECT_EQ(line->form(), QStringLiteral("form"));
    EXPECT_EQ(line->script(), QStringLiteral("script"));
    EXPECT_EQ(pool.action(QStringLiteral("ID_ARC"))->hint(), QStringLiteral("[ID_ARC] Bends"));

    QStringList calls = translator.calls;
    // Sorted on both sides, so the order in which load() asks for the texts is not fixed by this
    // test.
    calls.sort();
    // Four texts for each of the two actions. The empty third field says that no disambiguation
    // was passed, and -1 that there is no plural count. Help, form and script do not appear, so
    // they were not looked up at all.
    QStringList expected = {
        "ID_ARC|Arc menu||-1",
        "ID_ARC|Arc||-1",
        "ID_ARC|Bends||-1",
        "ID_ARC|Bogen||-1",
        "ID_LINE|Draws||-1",
        "ID_LINE|Line menu||-1",
        "ID_LINE|Line||-1",
        QString::fromUtf8("ID_LINE|Kreis \u00d8||-1"),
    };
    expected.sort();
    EXPECT_EQ(calls, expected);
}

TEST_F(ActionPoolFilesTest, withoutAFilterNoActionIsRead)
{
    ActionPool::setActionFilter(nullptr);
    ActionPool pool;
    // Starts with the opposite of the expected result, so a call that never ran would be noticed.
    // Other tests here set their flags in the same way.
    bool loaded = false;

    const QStringList log = loggedBy([&] { loaded = pool.load(write("tools.tqrb", tools)); });

    EXPECT_TRUE(loaded);
    EXPECT_TRUE(pool.actions().isEmpty());
    // The table alone could hide actions that were created and then dropped. Without a child none
    // was created, and the load still counts as a success without a message.
    EXPECT_TRUE(pool.children().isEmpty());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ActionPoolFilesTest, theFilterIsAskedWithoutTheFirstThreeCharactersAndSkipsWhatItRejects)
{
    ActionPool::setActionFilter(&skipLine);
    askedIds().clear();
    // The rejected ID_LINE holds an element inside Script, which would be a read error if it were
    // read, so it has to be skipped whole. IDxLINE shows that the first three characters are cut
    // off without being compared. AB is shorter than that and is asked as an empty id.
    const QString file = write("filtered.tqrb", R"(<Actions>
    <Action name="ID_LINE"><Script>skipped <b>with what it holds</b></Script></Action>
    <Action name="IDxLINE"><Script>skipped</Script></Action>
    <Action name="ID_ARC"><Script>Arc</Script></Action>
    <Action name="AB"><Script>Short</Script></Action>
</Actions>)");
    ActionPool pool;

    EXPECT_TRUE(pool.load(file));

    // The questions come in document order, one for each action and including the repeated "LINE",
    // while the table below is in name order.
    EXPECT_EQ(askedIds(), (QStringList{"LINE", "LINE", "ARC", ""}));
    EXPECT_EQ(scripts(pool), (QStringList{"AB=Short", "ID_ARC=Arc"}));
    EXPECT_EQ(pool.children().size(), 2);
}

TEST_F(ActionPoolFilesTest, onlyATogglesExactTrueChecksItAndOnlyTogglesAndCheckBoxesAreCheckable)
{
    struct Case
    {
        const char* type;
        const char* checked;
        bool checkable;
        bool isChecked;
        // A toggle reports its state once even when that state is false. The other types report
        // nothing, so their lists are empty.
        QList<bool> checkedSignals;
        const char* options;
    };
    // The comparison is exact on both sides: "True" and "1" leave a toggle unchecked, and the type
    // "Toggle" is not a toggle. Options are kept for toggles and dropped for the rest.
    const Case cases[] = {
        {ToggleType.latin1(), "true", true, true, {true}, "snap"},
        {ToggleType.latin1(), "True", true, false, {false}, "snap"},
        {ToggleType.latin1(), "1", true, false, {false}, "snap"},
        {CheckBoxType.latin1(), "true", true, false, {}, ""},
        {"", "true", false, false, {}, ""},
        {"Toggle", "true", false, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.checked);
        const QString file = write("kind.tqrb", QStringLiteral(R"(<Actions><Action name="ID_A" type="%1">
            <Checked>%2</Checked><Options>snap</Options></Action></Actions>)")
                                                    .arg(QString::fromLatin1(c.type), QString::fromLatin1(c.checked))
                                                    .toUtf8());
        WatchedPool pool;

        ASSERT_TRUE(pool.load(file));

        const Action* action = pool.action(QStringLiteral("ID_A"));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isCheckable(), c.checkable);
        EXPECT_EQ(action->isChecked(), c.isChecked);
        EXPECT_EQ(pool.checkedSignals, c.checkedSignals);
        EXPECT_EQ(action->options(), QString::fromLatin1(c.options));
    }
}

TEST_F(ActionPoolFilesTest, elementsOutsideTheFormatAreSkippedWithWhatTheyHold)
{
    // Elements that are not expected at their place are passed over: Condition in upper case,
    // Ribbon outside Text, Extra with its nested Script, and Tip and Icon inside Text. The element
    // inside Extra's Hint is no error, because Hint is skipped along with Extra. Of a repeated
    // element the last one counts, and the root's name and version are not checked.
    const QString file = write("extra.tqrb", R"(<?xml version="1.0"?>
<!-- a comment -->
<Actions name="Other" version="1">
    text between actions
    <Action name="ID_A" type="widget" extra="x">
        <Condition>upper case</Condition>
        <condition>first</condition>
        <Ribbon>not inside Text</Ribbon>
        <Extra><Script>nested</Script><Hint>with <b/> an element</Hint></Extra>
        <Text><Tip>t</Tip><Ribbon>first</Ribbon><Ribbon>Ribbon</Ribbon><Icon>inside Text</Icon></Text>
        <Script>Layer</Script>
        <condition>last</condition>
    </Action>
    <Action/>
</Actions>)");
    ActionPool pool;
    bool loaded = false;

    const QStringList log = loggedBy([&] { loaded = pool.load(file); });

    EXPECT_TRUE(loaded);
    EXPECT_TRUE(log.isEmpty());
    // The bare Action element yields an action with an empty name, which sorts before ID_A.
    const QList<QStringList> expected = {
        {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
        {"ID_A", "widget", "", "Ribbon", "", "", "", "", "", "Layer", "", "", "", "last", "", ""},
    };
    EXPECT_EQ(snapshots(pool), expected);
}

TEST_F(ActionPoolFilesTest, theWrongRootIsAnErrorReportedOnceWithThePlaceAndTheFileName)
{
    const QString file = write("wrong.tqrb", R"(<?xml version="1.0"?>
<Action name="ID_A"><Script>Line</Script></Action>
)");
    ActionPool pool;
    bool loaded = true;

    const QStringList log = loggedBy([&] { loaded = pool.load(file); });

    EXPECT_FALSE(loaded);
    EXPECT_TRUE(pool.children().isEmpty());
    const QString message = QStringLiteral(R"(An error has occurred while loading  "wrong.tqrb"  at line  2 , )"
                                           R"(column  20 :  "Unexpected element: Action")");
    EXPECT_EQ(log, QStringList{message});
}

TEST_F(ActionPoolFilesTest, aReadErrorStopsTheLoadAndKeepsWhatWasReadUpToIt)
{
    struct Case
    {
        const char* what;
        const char* content;
        QStringList actions;
        // Null where the wording of the error is not checked; the start of the message is compared
        // in either case.
        const char* error;
    };
    // An unknown element is skipped inside an action but is an error directly below the root. In
    // the second case Script was read before the faulty Hint and stays, while Form and ID_B are
    // not reached.
    const Case cases[] = {
        {"another element among the actions",
            R"(<Actions><Action name="ID_A"><Script>Line</Script></Action><Command/><Action name="ID_B"/></Actions>)",
            {"ID_A=Line"}, "Unexpected element: Command"},
        {"an element inside a text element",
            R"(<Actions><Action name="ID_A"><Script>Line</Script><Hint>a<b/>c</Hint><Form>f</Form></Action>
            <Action name="ID_B"/></Actions>)",
            {"ID_A=Line"}, nullptr},
        {"an element inside Ribbon",
            R"(<Actions><Action name="ID_A"><Script>Arc</Script><Text><Ribbon>R<i/></Ribbon></Text></Action></Actions>)",
            {"ID_A=Arc"}, nullptr},
        {"a malformed document", R"(<Actions><Action name="ID_A"><Script>Line</Script></Actions>)", {"ID_A=Line"},
            nullptr},
        {"an empty file", "", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionPool pool;
        const QString file = write("broken.tqrb", c.content);
        bool loaded = true;

        const QStringList log = loggedBy([&] { loaded = pool.load(file); });

        EXPECT_FALSE(loaded);
        EXPECT_EQ(scripts(pool), c.actions);
        // The action that was being read when the error came is kept as well, both as a table
        // entry and as a child.
        EXPECT_EQ(pool.children().size(), c.actions.size());
        ASSERT_EQ(log.size(), 1);
        const QString message = log.constFirst();
        // Ends before the line number, which differs from case to case.
        const QLatin1String place(R"(An error has occurred while loading  "broken.tqrb"  at line  )");
        EXPECT_TRUE(message.startsWith(place)) << message.toStdString();
        if (c.error) {
            EXPECT_TRUE(message.endsWith(QStringLiteral(":  \"%1\"").arg(QLatin1String(c.error))))
                << message.toStdString();
        }
    }
}

TEST_F(ActionPoolFilesTest, aNameDefinedAgainKeepsBothActionsAndTheTableTheLastOne)
{
    ActionPool pool;
    // Loading adds to what the pool already holds, so the second file meets the ID_A of the first.
    ASSERT_TRUE(pool.load(write("first.tqrb", oneAction("ID_A", "first"))));
    ASSERT_TRUE(pool.load(write("again.tqrb", oneAction("ID_A", "again"))));

    EXPECT_EQ(scripts(pool), QStringList{"ID_A=again"});
    // Direct children are listed in the order of their creation, so index 0 is the action that
    // lost its table entry. It keeps its name and script and lives as long as the pool.
    const QList<Action*> children = pool.findChildren<Action*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children.at(0)->script(), QStringLiteral("first"));
    EXPECT_EQ(children.at(0)->name(), QStringLiteral("ID_A"));
}

TEST_F(ActionPoolFilesTest, aFolderIsReadFileByFileInNameOrderIgnoringCase)
{
    // A directory whose name ends like an action file, to be passed over. The call also creates
    // the folder that the files below go into.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("folder/sub.tqrb")));
    // Both B.tqrb and a.tqrb define ID_X, and the file read last wins. Ignoring case, B comes
    // after a and a2, so ID_X ends up as "B"; by character code B would come first and the result
    // would be "a".
    write("folder/B.tqrb", oneAction("ID_X", "B"));
    write("folder/a.tqrb", oneAction("ID_X", "a"));
    // Fails after its first action. ID_BROKEN stays, and the files after it are still read.
    write("folder/a2.tqrb", R"(<Actions><Action name="ID_BROKEN"><Script>b</Script></Action><Command/></Actions>)");
    // The suffix is matched without regard to case, so this file counts. The hidden file and the
    // one ending in .xml do not.
    write("folder/c.TQRB", oneAction("ID_C", "c"));
    write("folder/.hidden.tqrb", oneAction("ID_HIDDEN", "h"));
    write("folder/notes.xml", oneAction("ID_NOTES", "n"));
    std::unique_ptr<ActionPool> pool;

    // The new pool has no parent, so the caller owns it and has to delete it.
    const QStringList log = loggedBy([&] { pool.reset(ActionPool::fromFolder(path("folder"))); });

    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->parent(), nullptr);
    EXPECT_EQ(scripts(*pool), (QStringList{"ID_BROKEN=b", "ID_C=c", "ID_X=B"}));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.constFirst().contains(QLatin1String("\"a2.tqrb\""))) << log.constFirst().toStdString();

    // A missing folder gives an empty pool rather than null, and it too belongs to the caller.
    const std::unique_ptr<ActionPool> none(ActionPool::fromFolder(path("missing")));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->actions().isEmpty());
}

TEST_F(ActionPoolFilesTest, aFailedSaveLeavesThePreviousFileAsItWas)
{
    const QByteArray previous = "<Actions><Action name=\"ID_OLD\"/></Actions>";
    const QString file = write("tools.tqrb", previous);
    // The listing includes hidden entries, so a temporary file left behind by a failed save would
    // show up.
    const auto expectPreviousFileOnly = [&] {
        EXPECT_EQ(contentOf(file), previous);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"tools.tqrb"});
    };

    {
        SCOPED_TRACE("text the writer cannot encode");
        ActionPool pool;
        // U+D800 is one half of a surrogate pair. Alone it has no UTF-8 form, so the save must
        // fail for a reason that lies in the text and not in the file.
        pool.insertAction(QStringLiteral("ID_A"))->setScript(QString(QChar(0xd800)));
        EXPECT_FALSE(pool.save(file));
        expectPreviousFileOnly();
    }
#ifdef Q_OS_UNIX
    {
        SCOPED_TRACE("a device that fails to take the whole document");
        ActionPool pool;
        pool.insertAction(QStringLiteral("ID_A"))->setScript(QString(1000, QLatin1Char('x')));
        bool saved = true;
        {
            // The script alone has 1000 characters and cannot fit into 200 bytes. The inner block
            // confines the limit to the save, so the checks and their output run without it.
            const FileSizeLimit limit(200);
            saved = pool.save(file);
        }
        EXPECT_FALSE(saved);
        expectPreviousFileOnly();
    }
#endif

    // A save that succeeds at the end shows that the file could be replaced all along and that the
    // failures above came from their own causes.
    ActionPool pool;
    pool.insertAction(QStringLiteral("ID_NEW"));
    EXPECT_TRUE(pool.save(file));
    EXPECT_TRUE(contentOf(file).contains("<Action name=\"ID_NEW\" type=\"\">"));
}

#ifdef Q_OS_UNIX
// Where the file is written in place (a file shared through a second name,
// or in a directory that takes no new file), a failed save leaves it byte
// for byte as it was.
TEST_F(ActionPoolFilesTest, aFailedSaveInPlaceLeavesTheFileAsItWas)
{
    const QString file = write("shared.tqrb", tools);
    const QByteArray previous = contentOf(file);
    const struct
    {
        const char* what;
        QString text;
        rlim_t sizeLimit; // none when 0
    } cases[] = {
        {"text the writer cannot encode", QString(QChar(0xd800)), 0},
        {"a file-size limit that the document outgrows", QString(1000, QLatin1Char('x')), 200},
    };
    // Each way forces a write into the existing file, where a finished copy cannot simply take its
    // place.
    for (const InPlaceWay way : {InPlaceWay::SecondName, InPlaceWay::ClosedDirectory}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(test.what);
            ActionPool pool;
            // Loading the current file first means that the document to be saved contains the old
            // actions as well as the one that fails.
            ASSERT_TRUE(pool.load(file));
            pool.insertAction(QStringLiteral("ID_A"))->setHint(test.text);
            bool saved = true;
            const bool applied = whileSavedInPlace(way, file, [&] {
                // Built inside the callback and only for a case with a limit, so it ends right
                // after the save.
                std::optional<FileSizeLimit> limit;
                if (test.sizeLimit)
                    limit.emplace(test.sizeLimit);
                saved = pool.save(file);
            });
            if (!applied) {
                std::cout << "(file permissions do not apply here: no closed directory is tried)\n";
                // Leaves the cases of this way, since the others would meet the same permissions.
                // Nothing was saved under the intended conditions, so there is no result to check.
                break;
            }
            EXPECT_FALSE(saved);
            EXPECT_EQ(contentOf(file), previous);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"shared.tqrb"});
        }
    }
}

// A device is written as it is, never replaced.
TEST_F(ActionPoolFilesTest, aFullDeviceFailsWithoutAMessageAndStaysADevice)
{
    ActionPool pool;
    // 500 scripts of 100 characters make more than 50,000 bytes, so the document is too large to
    // wait in a small buffer until the file is closed.
    for (int i = 0; i < 500; ++i)
        pool.insertAction(QStringLiteral("ID_A%1").arg(i))->setScript(QString(100, QLatin1Char('x')));
    bool saved = true;

    // Writing to /dev/full fails for lack of space. The return value is the only report of it; the
    // log has to stay empty.
    const QStringList log = loggedBy([&] { saved = pool.save(QStringLiteral("/dev/full")); });

    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    struct stat status;
    ASSERT_EQ(stat("/dev/full", &status), 0);
    // A save that renamed a temporary file onto the path would have left a regular file here.
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// The standard output taken by a pipe gets the document that a file gets;
// a pipe that nobody reads fails at once instead of waiting for a reader.
TEST_F(ActionPoolFilesTest, theNullDeviceTheStandardOutputAndPipesAreWrittenAsTheyAre)
{
    ActionPool pool;
    pool.insertAction(QStringLiteral("ID_A"))->setScript(QStringLiteral("Line"));
    // This regular file provides the bytes that the pipe has to deliver later.
    ASSERT_TRUE(pool.save(path("copy.tqrb")));
    const QByteArray document = contentOf(path("copy.tqrb"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("unread")).constData(), 0600), 0);

    // A child process has its own descriptors, so redirecting its standard output leaves that of
    // the test run alone.
    expectPassInChild(
        [&] {
            EXPECT_TRUE(pool.save(QStringLiteral("/dev/null")));
            // Opening a FIFO for writing normally blocks until someone opens it for reading. This
            // one has no reader, so the save has to report failure right away.
            EXPECT_FALSE(pool.save(path("unread")));

            // The document is smaller than what a pipe holds, so it is read after the save.
            int output[2];
            ASSERT_EQ(pipe(output), 0);
            // Keeps the real standard output so that it can be put back once the save is done.
            const int standardOutput = dup(STDOUT_FILENO);
            dup2(output[1], STDOUT_FILENO);
            // Descriptor 1 now refers to the write end as well. Another open copy would keep the
            // reader from seeing the end of the data.
            close(output[1]);
            const bool saved = pool.save(QStringLiteral("/dev/stdout"));
            // Also closes the last write end of the pipe. Without that, readAll() would wait for
            // more data instead of ending.
            dup2(standardOutput, STDOUT_FILENO);
            close(standardOutput);
            QFile received;
            ASSERT_TRUE(received.open(output[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
            // Checked only now, because a failure message printed earlier would have gone into the
            // pipe.
            EXPECT_TRUE(saved);
            EXPECT_EQ(received.readAll(), document);
        },
        10);
    struct stat status;
    ASSERT_EQ(stat(QFile::encodeName(path("unread")).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}
#endif

TEST_F(ActionPoolFilesTest, aDirectoryReplacedByAFileTakesNoFileAndTheOldFileStays)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ui")));
    const QByteArray previous = oneAction("ID_OLD", "old");
    write("ui/tools.tqrb", previous);
    // The directory moves away and a plain file takes its name, so the path ui/tools.tqrb now
    // leads through something that is not a directory. The save must neither replace that file nor
    // reach the old one under its new name.
    ASSERT_TRUE(QDir(dir.path()).rename(QStringLiteral("ui"), QStringLiteral("moved")));
    write("ui", "a file now");
    ActionPool pool;
    pool.insertAction(QStringLiteral("ID_NEW"));

    EXPECT_FALSE(pool.save(path("ui/tools.tqrb")));

    EXPECT_EQ(contentOf(path("ui")), "a file now");
    EXPECT_EQ(contentOf(path("moved/tools.tqrb")), previous);
    EXPECT_EQ(QDir(path("moved")).entryList(QDir::Files | QDir::Hidden), QStringList{"tools.tqrb"});
}

TEST_F(ActionPoolFilesTest, unopenableFilesFailWithoutAMessage)
{
    write("plain", "a file, not a directory");
    ActionPool pool;
    QList<bool> results;

    const QStringList log = loggedBy([&] {
        // In order: a file that does not exist, a directory read as a file, a directory as the
        // target, a target below a plain file, and one in a missing directory. Unlike a read error
        // inside a document, none of them is logged.
        results << pool.load(path("missing.tqrb")) << pool.load(dir.path()) << pool.save(dir.path())
                << pool.save(path("plain/tools.tqrb")) << pool.save(path("missing/tools.tqrb"));
    });

    EXPECT_EQ(results, (QList<bool>{false, false, false, false, false}));
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contentOf(path("plain")), "a file, not a directory");
}

TEST_F(ActionPoolFilesTest, hostTextFileNamesAreConverted)
{
    hostDirectory() = dir.path();
    // The control takes a generic function pointer, so the compiler does not compare the
    // signature. It has to match the way FromHostText is called.
    StandIn::Control::setFunction(
        Ap::Function::FromHostText, reinterpret_cast<Ap::Function::Pointer>(&inHostDirectory));
    ActionPool pool;
    pool.insertAction(QStringLiteral("ID_A"))->setScript(QStringLiteral("Line"));

    // A plain string literal selects the overload for host text, which converts the name. load()
    // below goes through the same conversion and so finds the same file.
    const bool saved = pool.save("host.tqrb");
    ActionPool copy;
    const bool loaded = copy.load("host.tqrb");
    // Reset before the checks, so that the replaced function does not remain for later tests
    // whatever they find.
    StandIn::Control::reset();

    EXPECT_TRUE(saved);
    // path() builds the name without the conversion and thus confirms independently where the file
    // went.
    EXPECT_TRUE(QFile::exists(path("host.tqrb")));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(scripts(copy), QStringList{"ID_A=Line"});
}
