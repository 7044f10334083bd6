/*
 * Checks that a pool warmed up in advance ends in the same state as one that loads its templates
 * on request. The fixture writes two directories of small template files, and the helpers turn
 * templates and pools into text, so that pools with different objects can be compared by content
 * and order. One test asks a lazy pool for names in a fixed order, then compares held templates,
 * messages and answers with freshly warmed pools; the other follows one pointer through a warm-up.
 * Both pass a pool through prepare before they ask it for anything.
 */
#include "support/CapturedOutput.h"
#include "support/FileFixture.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplatePool.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velmora::Tarn;
using Kv::Parameter;
using Kv::Template;
using Kv::TemplatePool;

namespace {

// The mark goes into a property and into the parameter's prompt, so two templates of one name,
// such as the twins, still differ as text.
QByteArray templateElement(const char* name, const char* mark)
{
    return QByteArray("    <template name=\"") + name + "\">\n        <property name=\"mark\">" + mark
           + "</property>\n        <property name=\"form_id\">7</property>\n        <parameters>\n"
           + "            <parameter luid=\"2\" type=\"option\" description=\"Pick " + name
           + "\" trigger=\"true\">\n                <property name=\"prompt\">Which " + mark
           + "?</property>\n                <property name=\"switch\">3,Yes</property>\n"
           + "            </parameter>\n        </parameters>\n    </template>\n";
}

QByteArray templateFile(std::initializer_list<std::pair<const char*, const char*>> templates)
{
    QByteArray content("<templates>\n");
    for (const auto& [name, mark] : templates)
        content += templateElement(name, mark);
    return content + "</templates>\n";
}

// Everything a template holds, as text.
QString describe(const QObject& object)
{
    QStringList parts;
    // The order that dynamicPropertyNames gives is kept, so the same values listed in another
    // order count as a difference.
    for (const QByteArray& name : object.dynamicPropertyNames())
        parts.append(QString::fromUtf8(name) + QLatin1Char('=') + object.property(name.constData()).toString());
    return parts.join(QLatin1Char(','));
}

QString describe(const Template* tpl)
{
    // Null gets a text of its own: a name that one pool finds and the other does not then shows as
    // a plain difference.
    if (!tpl)
        return QStringLiteral("null");
    QString text = QString::fromUtf8(tpl->name()) + QLatin1Char('{') + describe(static_cast<const QObject&>(*tpl));
    for (const Parameter* parameter : tpl->parameters()) {
        // Each arg call fills the lowest-numbered marker left, so the calls must stand in marker
        // order. A value that held a marker itself, such as "%7", would be filled by a later call.
        text += QStringLiteral(" [%1 %2 %3 %4 %5 %6 %7]")
                    .arg(parameter->luid())
                    .arg(parameter->type())
                    .arg(QString::fromLocal8Bit(parameter->description()))
                    .arg(parameter->isTrigger())
                    .arg(parameter->isChecker())
                    .arg(parameter->switchid())
                    .arg(describe(static_cast<const QObject&>(*parameter)));
    }
    return text + QLatin1Char('}');
}

// The templates a pool holds, in the order it took them.
QStringList heldBy(const TemplatePool& pool)
{
    QStringList held;
    // The pool is the QObject parent of its templates. Comparing two such lists also compares
    // order and number, and a template taken twice shows up twice.
    for (const Template* tpl : pool.findChildren<Template*>(QString(), Qt::FindDirectChildrenOnly))
        held.append(describe(tpl));
    return held;
}

// Two directories, the first loaded (its templates found through its map),
// the second only appended; with a file that fails, one named after nothing
// it defines, twins in two files and in two directories, and a file whose
// extension is in capitals.
class TemplatePoolWarmUpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // directory that could not be made.
        ASSERT_TRUE(root.isValid());
        const QString mapped = root.filePath(QStringLiteral("mapped"));
        const QString listed = root.filePath(QStringLiteral("listed"));
        writeFile(mapped + "/pair.tcmd", templateFile({{"Arc", "arc"}, {"Bend", "bend"}}));
        writeFile(mapped + "/Circle.tcmd", templateFile({{"Circle", "circle"}}));
        writeFile(mapped + "/group.tcmd", templateFile({{"Grouped", "grouped"}}));
        writeFile(mapped + "/twin1.tcmd", templateFile({{"Twin", "first twin"}, {"Aside", "aside"}}));
        writeFile(mapped + "/twin2.tcmd", templateFile({{"Twin", "second twin"}}));
        // Replacing the end tag adds a second template with an unknown element and leaves the root
        // open. Whole is complete before the error, Torn is not.
        writeFile(mapped + "/broken.tcmd",
            templateFile({{"Whole", "whole"}}).replace("</templates>", "<template name=\"Torn\"><x/></template>\n"));
        writeFile(mapped + "/Same.tcmd", templateFile({{"Same", "mapped same"}}));
        writeFile(listed + "/Same.tcmd", templateFile({{"Same", "listed same"}}));
        writeFile(listed + "/Door.tcmd", templateFile({{"Door", "door"}, {"Edge", "edge"}}));
        writeFile(listed + "/Upper.TCMD", templateFile({{"Upper", "upper"}}));
        directories = QStringList{mapped, listed};
        // Besides template names the list holds file names that no template has (group, twin1,
        // broken) and Nothing, which is neither.
        allNames = QStringList{"Arc", "Bend", "Circle", "group", "Grouped", "Twin", "Aside", "twin1", "broken", "Whole",
            "Torn", "Same", "Door", "Edge", "Upper", "Nothing"};
    }

    // A pool with the directories, the first loaded.
    void prepare(TemplatePool& pool)
    {
        pool.appendDirectoryList(directories);
        printedBy([&] { pool.load(directories.first()); });
    }

    QTemporaryDir root;
    QStringList directories;
    QStringList allNames;
};

} // namespace

// The lazy pool is asked for the names that a warm-up asks for, in its order:
// both then hold the same templates, taken in the same order, and answer alike.
TEST_F(TemplatePoolWarmUpTest, theWarmedUpPoolAnswersAsTheLazyPoolAskedForEveryName)
{
    TemplatePool lazy;
    prepare(lazy);
    // These are the names a map of the first directory holds, sorted. Circle and Same are not
    // among them, because each is the single template of a file with its name.
    QStringList order{"Arc", "Aside", "Bend", "Grouped", "Torn", "Twin", "Whole"};
    for (const QString& dir : directories) {
        // QDir name filters ignore case unless told otherwise, so Upper.TCMD is listed too.
        for (const QString& file : QDir(dir).entryList({"*.tcmd"}, QDir::Files, QDir::Name | QDir::IgnoreCase))
            order.append(QFileInfo(file).completeBaseName());
    }
    // Same is a file in both directories; the first mention stays, so 7 + 7 + 3 names become 16.
    order.removeDuplicates();
    const QList<LoggedMessage> lazyMessages = messagesLoggedBy([&] {
        for (const QString& name : order)
            lazy.getTemplate(name);
    });
    const QStringList lazyHeld = heldBy(lazy);
    // Two empty lists would be equal and prove nothing.
    ASSERT_FALSE(lazyHeld.isEmpty());

    for (const int jobs : {1, 2, 4, 0}) {
        SCOPED_TRACE(jobs);
        // A new pool for each job count, as a pool that is already warm would have nothing left to
        // show.
        TemplatePool warm;
        prepare(warm);
        const QList<LoggedMessage> warmMessages = messagesLoggedBy([&] { warm.warmUp(jobs); });
        EXPECT_EQ(heldBy(warm), lazyHeld);
        // The sizes must match before the loop below reads both lists by one index.
        ASSERT_EQ(warmMessages.size(), lazyMessages.size());
        for (int i = 0; i < warmMessages.size(); ++i)
            EXPECT_EQ(warmMessages.at(i).text, lazyMessages.at(i).text);
        for (const QString& name : allNames) {
            QString warmAnswer;
            QString lazyAnswer;
            messagesLoggedBy([&] {
                // The pools own different objects, so the answers are compared as text, not as
                // pointers.
                warmAnswer = describe(warm.getTemplate(name));
                lazyAnswer = describe(lazy.getTemplate(name));
            });
            EXPECT_EQ(warmAnswer, lazyAnswer) << name.toStdString();
        }
    }
}

TEST_F(TemplatePoolWarmUpTest, aWarmUpTakesWhatThePoolHoldsAlreadyAsItIs)
{
    TemplatePool pool;
    prepare(pool);
    Template* const held = pool.getTemplate("Bend");
    ASSERT_NE(held, nullptr);
    messagesLoggedBy([&] { pool.warmUp(); });
    EXPECT_EQ(pool.getTemplate("Bend"), held);
    // A warm-up that read Bend a second time would raise this count.
    EXPECT_EQ(pool.findChildren<Template*>(QString(), Qt::FindDirectChildrenOnly).size(), 9);
}
