/*
 * Checks the scan of an action file against known contents and against the pool that loads the
 * same file. Each test scans a path in a temporary directory and compares places, names and texts;
 * two of them then load the file into an ActionPool and expect the same texts, or a stop at the
 * same action. Those two set a static filter on the pool class, which TearDown clears so that it
 * does not reach other tests.
 */
#include "support/FileFixture.h"
#include "support/QtPrinters.h"

#include "action/ActionFileFormat.h"
#include "action/ActionFileScan.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Velmora::Tarn::Kv;
using namespace Velmora::Tarn::Kv::ActionFileFormat;

namespace {

// The answer false keeps an action in, so with this filter the pool holds every action it reads.
bool readEverything(const QString&)
{
    return false;
}

class ActionFileScanTest : public ::testing::Test
{
protected:
    void TearDown() override { ActionPool::setActionFilter(nullptr); }

    QString write(const QByteArray& content)
    {
        // Every call uses the same path, so a scan or a load has to be done before the next
        // content is written.
        const QString path = m_dir.filePath(QStringLiteral("scan.tqrb"));
        writeFile(path, content);
        return path;
    }

    QTemporaryDir m_dir;
};

// Columns count from 1 and point at the "<" of each start tag.
const QByteArray Sample = R"(<?xml version="1.0"?>
<Actions name="Tarn">
  <Action name="ID_LINE" type="toggle" extra="x">
    <Form>F1</Form> <Form>F2</Form>
    <Text><Ribbon>Line</Ribbon><Tooltip>t</Tooltip>
      <Menu>&amp;Line</Menu></Text>
    <Condition>c</Condition>
    <Checked>true</Checked>
  </Action>
  <Action/>
</Actions>
)";

TEST_F(ActionFileScanTest, everyElementOfEveryActionIsPlacedAndTheReadOnesCarryTheirTexts)
{
    const ActionFileScan scan = scanActionFile(write(Sample));
    ASSERT_TRUE(scan.readable);
    EXPECT_FALSE(scan.hasError) << scan.errorString.toStdString();
    // Has to hold before the two actions are taken by index below.
    ASSERT_EQ(scan.actions.size(), 2);

    const ScannedAction& line = scan.actions.at(0);
    EXPECT_EQ(line.file, scan.file);
    EXPECT_EQ(line.place.line, 3);
    EXPECT_EQ(line.place.column, 3);
    EXPECT_TRUE(line.hasName);
    EXPECT_EQ(line.name, QStringLiteral("ID_LINE"));
    EXPECT_EQ(line.type, ToggleType);
    EXPECT_EQ(line.unknownAttributes, QStringList{QStringLiteral("extra")});

    struct Expected
    {
        const char* name;
        QLatin1String parent;
        qint64 line;
        qint64 column;
        bool known;
        const char* text;
    };
    // In the order of the start tags. The second Form is at column 21: four spaces, 15 characters
    // of the first Form and one space come before it. Tooltip and Condition are unknown here, so
    // their texts "t" and "c" are not kept.
    const Expected expected[] = {
        {"Form", ActionElement, 4, 5, true, "F1"},
        {"Form", ActionElement, 4, 21, true, "F2"},
        {"Text", ActionElement, 5, 5, true, ""},
        {"Ribbon", TextElement, 5, 11, true, "Line"},
        {"Tooltip", TextElement, 5, 32, false, ""},
        {"Menu", TextElement, 6, 7, true, "&Line"},
        {"Condition", ActionElement, 7, 5, false, ""},
        {"Checked", ActionElement, 8, 5, true, "true"},
    };
    // The loop indexes both lists with the same number, so their sizes must agree first.
    ASSERT_EQ(line.elements.size(), int(std::size(expected)));
    for (int i = 0; i < line.elements.size(); ++i) {
        const ScannedElement& element = line.elements.at(i);
        const Expected& want = expected[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(element.name, QLatin1String(want.name));
        EXPECT_EQ(element.parent, want.parent);
        EXPECT_EQ(element.place.line, want.line);
        EXPECT_EQ(element.place.column, want.column);
        EXPECT_EQ(element.isKnown(), want.known);
        EXPECT_EQ(element.text, QString::fromUtf8(want.text));
    }
    // The last of a name counts, as in the pool.
    ASSERT_TRUE(line.element(ActionText::Form));
    EXPECT_EQ(line.element(ActionText::Form)->place.column, 21);
    EXPECT_EQ(line.text(ActionText::Form), QStringLiteral("F2"));
    // The element is in the file, but unknown under this type, so its text reads as missing.
    EXPECT_EQ(line.text(ActionText::Condition), QString());

    // An Action without attributes or children is still listed, with hasName false.
    const ScannedAction& unnamed = scan.actions.at(1);
    EXPECT_FALSE(unnamed.hasName);
    EXPECT_TRUE(unnamed.elements.isEmpty());
}

// The format's table and the pool's reading agree: each text element reaches
// the action property it names, and the scan reads the same text.
TEST_F(ActionFileScanTest, theScanAndThePoolReadEachTextElementAlike)
{
    // Indexed by the value of ActionText, so the entries must stand in the order of that enum. The
    // assertion below checks only their number.
    const std::function<QString(const Action&)> property[] = {&Action::form, &Action::ribbonText, &Action::menuText,
        &Action::iconName, &Action::hint, &Action::help, &Action::desc, &Action::script, &Action::widget,
        &Action::mapper, [](const Action& action) { return action.isChecked() ? QString(TrueValue) : QString(); },
        &Action::options, &Action::condition};
    static_assert(std::size(property) == ActionTextCount, "one property for each text");
    ActionPool::setActionFilter(&readEverything);
    for (const TextElementFormat& format : TextElements) {
        SCOPED_TRACE(format.name.latin1());
        // Icon names only a file that exists; Checked only reads "true".
        const QString value = format.text == ActionText::Icon      ? m_dir.filePath(QStringLiteral("scan.tqrb"))
                              : format.text == ActionText::Checked ? QString(TrueValue)
                                                                   : QStringLiteral("v");
        // An element that belongs to one type is read only under that type; the others get a type
        // that no rule names.
        const QString type = format.onlyForType.isEmpty() ? QStringLiteral("plain") : QString(format.onlyForType);
        QString element = QStringLiteral("<%1>%2</%1>").arg(format.name, value);
        if (format.insideText)
            element = QStringLiteral("<%1>%2</%1>").arg(TextElement, element);
        // Passing all values to one arg() call keeps a percent sign in a value from being taken
        // for a placeholder. Writing the file also makes the path exist that the icon case uses as
        // its value.
        const QString path = write(QStringLiteral("<%1><%2 %3=\"ID_A\" %4=\"%5\">%6</%2></%1>")
                                       .arg(ActionsElement, ActionElement, NameAttribute, TypeAttribute, type, element)
                                       .toUtf8());

        const ActionFileScan scan = scanActionFile(path);
        ASSERT_EQ(scan.actions.size(), 1);
        EXPECT_EQ(scan.actions.first().text(format.text), value);
        ActionPool pool;
        ASSERT_TRUE(pool.load(path));
        const Action* action = pool.action(QStringLiteral("ID_A"));
        ASSERT_TRUE(action);
        EXPECT_EQ(property[int(format.text)](*action), value);
    }
}

TEST_F(ActionFileScanTest, theScanStopsWhereThePoolStopsAndKeepsTheActionBeingRead)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        int actions;
        qint64 line;
    };
    const Case cases[] = {
        {"element in a text",
            "<Actions>\n<Action name=\"ID_A\"><Form>x</Form>\n<Hint><b/></Hint></Action>\n"
            "<Action name=\"ID_B\"/></Actions>",
            1, 3},
        {"wrong child of Actions", "<Actions>\n<Action name=\"ID_A\"/>\n<Menu/></Actions>", 1, 3},
        {"wrong root", "<Action name=\"ID_A\"/>", 0, 1},
        {"malformed", "<Actions><Action name=\"ID_A\">\n</Actions>", 1, 2},
    };
    ActionPool::setActionFilter(&readEverything);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.content);
        const ActionFileScan scan = scanActionFile(path);
        // Readable only says that the file could be opened; errors in its content are told by
        // hasError.
        EXPECT_TRUE(scan.readable);
        EXPECT_TRUE(scan.hasError);
        EXPECT_EQ(scan.actions.size(), c.actions);
        EXPECT_EQ(scan.errorPlace.line, c.line);
        ActionPool pool;
        // The load reports the failure, yet the pool keeps the actions read up to that place.
        EXPECT_FALSE(pool.load(path));
        EXPECT_EQ(pool.actions().size(), c.actions);
    }
}

TEST_F(ActionFileScanTest, aFileThatCannotBeOpenedIsUnreadable)
{
    const ActionFileScan scan = scanActionFile(m_dir.filePath(QStringLiteral("none.tqrb")));
    EXPECT_FALSE(scan.readable);
    // The reason is given in the same field as for a malformed file.
    EXPECT_FALSE(scan.errorString.isEmpty());
    EXPECT_TRUE(scan.actions.isEmpty());
}

} // namespace
