/*
 * Calls the slots of ActionMapper directly, with no Action behind them, and reads the effect on
 * the QAction that is the mapper's parent. Properties on that QAction decide which changes it
 * takes. The icon tests build a temporary tree with one colour for each file, so the colour shown
 * tells which file was found. They also change the working directory and the static list of icon
 * directories; TearDown restores the first and empties the second.
 */
#include "support/IconFiles.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionMapper.h>

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Velmora::Tarn;
using Kv::ActionMapper;

TEST(ActionMapperTest, listsTheMappedActionsThatStillExist)
{
    ActionMapper mapper(nullptr);
    QAction first;
    // On the heap, so that it can be deleted while the mapper still lists it.
    auto* gone = new QAction;
    QAction last;

    mapper.map(&first);
    mapper.map(gone);
    mapper.map(&last);
    EXPECT_EQ(mapper.actions(), (QList<QAction*>{&first, gone, &last}));

    // Nobody tells the mapper; it has to notice the deletion itself and keep the order of the
    // rest.
    delete gone;
    EXPECT_EQ(mapper.actions(), (QList<QAction*>{&first, &last}));
}

// Type 0 follows the menu text, 1 and 2 the ribbon text, and a clone without a type neither. The
// text mark stops both texts but not the shortcut; the icon mark stops the shortcut but not the
// texts.
TEST(ActionMapperTest, theMarksOfTheCloneChooseWhatItFollows)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, QVariant>> marks;
        bool followsMenu;
        bool followsRibbon;
        bool followsShortcut;
    };
    // A mark counts by being there, whatever its value; the type counts by value.
    const Case cases[] = {
        {"no type", {}, false, false, true},
        {"menu", {{"TqKvActionType", 0}}, true, false, true},
        {"ribbon", {{"TqKvActionType", 2}}, false, true, true},
        {"own text", {{"TqKvActionType", 0}, {"TqKvCustomizedText", false}}, false, false, true},
        {"own icon", {{"TqKvActionType", 1}, {"TqKvCustomizedIcon", false}}, false, true, false},
    };
    const QKeySequence ctrlL(QStringLiteral("Ctrl+L"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction clone(QStringLiteral("Own"));
        for (const auto& mark : c.marks)
            clone.setProperty(mark.first, mark.second);
        // Owned by the clone, which deletes it at the end of each round.
        auto* mapper = new ActionMapper(&clone);

        mapper->onMenuTextChanged(QStringLiteral("Menu"));
        EXPECT_EQ(clone.text(), c.followsMenu ? QStringLiteral("Menu") : QStringLiteral("Own"));
        // Puts the text back, or a clone that took "Menu" would still show it and fail the ribbon
        // check.
        clone.setText(QStringLiteral("Own"));
        mapper->onRibbonTextChanged(QStringLiteral("Ribbon"));
        EXPECT_EQ(clone.text(), c.followsRibbon ? QStringLiteral("Ribbon") : QStringLiteral("Own"));
        mapper->onShortcutChanged(ctrlL);
        EXPECT_EQ(clone.shortcut(), c.followsShortcut ? ctrlL : QKeySequence());
    }
}

TEST(ActionMapperTest, aMapperWithoutACloneChangesNothing)
{
    // A plain QObject as parent: the mapper has to find out that it is no QAction and leave every
    // call without effect.
    QObject parent;
    parent.setObjectName(QStringLiteral("Own"));
    ActionMapper mapper(&parent);

    mapper.onMenuTextChanged(QStringLiteral("Menu"));
    mapper.onRibbonTextChanged(QStringLiteral("Ribbon"));
    mapper.onIconChanged(QStringLiteral("missing.png"));
    mapper.onShortcutChanged(QKeySequence(QStringLiteral("Ctrl+L")));

    EXPECT_EQ(parent.objectName(), QStringLiteral("Own"));
    EXPECT_EQ(ActionMapper(nullptr).actions(), QList<QAction*>());
}

namespace {

class ActionMapperIconTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // Has to be read before the working directory changes below.
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("work"))));
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("A"))));
        // A relative icon name that no directory holds is then looked up here, where open.png is
        // red.
        ASSERT_TRUE(QDir::setCurrent(path(QStringLiteral("work"))));
        writeIcon(path(QStringLiteral("work/open.png")), Qt::red);
        writeIcon(path(QStringLiteral("B/open.png")), Qt::blue);
        writeIcon(path(QStringLiteral("C/save.png")), Qt::green);
        // A directory where an icon file would be expected.
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("D/save.png"))));
    }

    void TearDown() override
    {
        // Leaves the temporary tree before m_root removes it.
        QDir::setCurrent(m_previousDir);
        Kv::Action::setIconDirList(QStringList());
    }

    QString path(const QString& relative) const { return m_root.filePath(relative); }

    // What a clone shows before the mapper gives it another icon.
    static QIcon yellowIcon()
    {
        // No file in the tree is yellow, so this colour means that the icon was not replaced.
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::yellow);
        return QIcon(pixmap);
    }

private:
    QTemporaryDir m_root;
    QString m_previousDir;
};

} // namespace

TEST_F(ActionMapperIconTest, theIconIsSearchedThroughTheDirectoriesThenTakenAsItIs)
{
    struct Case
    {
        const char* name;
        QStringList dirs;
        QString icon;
        QColor shown;
    };
    // In the first case A holds no open.png, so the search goes on to B and finds the blue one,
    // ahead of the red one in the working directory. In the second only A is searched, so the bare
    // name is used and gives red. An icon found nowhere replaces the yellow one by an empty icon,
    // whose colour is invalid.
    const Case cases[] = {
        {"found in a directory", {path(QStringLiteral("A")), path(QStringLiteral("B"))}, QStringLiteral("open.png"),
            Qt::blue},
        {"in no directory", {path(QStringLiteral("A"))}, QStringLiteral("open.png"), Qt::red},
        {"no directories", {}, QStringLiteral("open.png"), Qt::red},
        {"absolute", {path(QStringLiteral("B"))}, path(QStringLiteral("C/save.png")), Qt::green},
        {"found nowhere", {path(QStringLiteral("B"))}, QStringLiteral("missing.png"), QColor()},
        // A directory named like the icon ends the search; it has no pixmap.
        {"a directory before the file", {path(QStringLiteral("D")), path(QStringLiteral("C"))},
            QStringLiteral("save.png"), QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is static and would carry over from the case before, so each case sets it, even
        // to an empty one.
        Kv::Action::setIconDirList(c.dirs);
        QAction clone(yellowIcon(), QString());
        ActionMapper* mapper = new ActionMapper(&clone);

        mapper->onIconChanged(c.icon);

        EXPECT_EQ(colourOf(clone.icon()), c.shown);
    }
}

TEST_F(ActionMapperIconTest, aCloneWithAnIconOfItsOwnKeepsIt)
{
    QAction clone(yellowIcon(), QString());
    clone.setProperty("TqKvCustomizedIcon", true);
    ActionMapper* mapper = new ActionMapper(&clone);

    // The path is absolute and the file exists, so only the mark can keep the yellow icon in
    // place.
    mapper->onIconChanged(path(QStringLiteral("C/save.png")));

    EXPECT_EQ(colourOf(clone.icon()), QColor(Qt::yellow));
}
