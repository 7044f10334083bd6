#include "KvToolRun.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList ruleNames()
{
    QStringList names;
    for (const QJsonValue& rule : kvtool({"rules", "--format=json"}).json().value("rules").toArray())
        names.append(rule.toObject().value("name").toString());
    return names;
}

// Every rule's page, as "kvtool rules --format=json NAME..." gives them, by name.
QHash<QString, QJsonObject> rulePages()
{
    QHash<QString, QJsonObject> pages;
    const KvToolRun run = kvtool(QStringList{"rules", "--format=json"} + ruleNames());
    EXPECT_EQ(run.exitCode, 0);
    for (const QJsonValue& page : run.json().value("rules").toArray())
        pages.insert(page.toObject().value("name").toString(), page.toObject());
    return pages;
}

// What the example's commands print, run in a folder of their own that holds its
// files; none when a command is not kvtool's (chmod, a locale that the
// machine may lack). A command is split at its blanks; a word in single
// quotes, as a shell takes it, loses them.
std::optional<QByteArray> printedBy(const QJsonObject& example)
{
    QList<QStringList> runs;
    for (const QJsonValue& command : example.value("commands").toArray()) {
        QStringList words = command.toString().split(' ', Qt::SkipEmptyParts);
        if (words.value(0) != "kvtool")
            return std::nullopt;
        for (QString& word : words) {
            if (word.size() > 1 && word.startsWith('\'') && word.endsWith('\''))
                word = word.mid(1, word.size() - 2);
        }
        runs.append(words.mid(1));
    }
    QTemporaryDir dir;
    for (const QJsonValue& file : example.value("files").toArray())
        writeFile(
            dir.filePath(file.toObject().value("path").toString()), file.toObject().value("text").toString().toUtf8());
    QByteArray printed;
    for (const QStringList& arguments : qAsConst(runs)) {
        const KvToolRun run = kvtool(arguments, dir.path());
        printed += run.out + run.err;
    }
    return printed;
}

} // namespace

TEST(KvToolRulesTest, rulesListsEveryRuleWithItsSeverityAndWhatItFinds)
{
    const KvToolRun text = kvtool({"rules"});
    EXPECT_EQ(text.exitCode, 0);
    const KvToolRun json = kvtool({"rules", "--format=json"});
    EXPECT_EQ(json.exitCode, 0);
    const QJsonArray rules = json.json().value("rules").toArray();
    EXPECT_GE(rules.size(), 30);
    QStringList names;
    for (const QJsonValue& value : rules) {
        const QJsonObject rule = value.toObject();
        const QString name = rule.value("name").toString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(names.contains(name));
        names.append(name);
        EXPECT_TRUE(QRegularExpression("^(input|tcmd|map|tqrb|ts|suppression)(-[a-z0-9]+)+$").match(name).hasMatch());
        EXPECT_TRUE(rule.value("severity") == "error" || rule.value("severity") == "warning");
        EXPECT_FALSE(rule.value("summary").toString().isEmpty());
        // One line each in the text form, the name first.
        EXPECT_TRUE(text.out.contains("\n" + name.toUtf8() + " ") || text.out.startsWith(name.toUtf8() + " "));
    }
    for (const char* name : {"tcmd-unknown-property", "map-stale-entry", "tqrb-unknown-type", "tcmd-duplicate-luid"})
        EXPECT_TRUE(names.contains(name)) << name;
    // Only the command check is off by default.
    for (const QJsonValue& value : rules) {
        const QJsonObject rule = value.toObject();
        EXPECT_EQ(rule.value("enabled").toBool(), rule.value("name") != "tqrb-unknown-command");
    }
    EXPECT_EQ(text.out.count('\n'), rules.size());
}

TEST(KvToolRulesTest, everyRuleHasAPageWithItsExamplesAndHowToFixWhatItFinds)
{
    for (const QString& name : ruleNames()) {
        SCOPED_TRACE(name.toStdString());
        const KvToolRun run = kvtool({"rules", name});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out.startsWith(name.toUtf8() + "\n")) << run.out.toStdString();
        for (const char* part : {"\nWrong:\n    $ ", "\nRight:\n    $ ", "\nHow to fix it: "})
            EXPECT_TRUE(run.out.contains(part)) << part;
    }
    const KvToolRun two = kvtool({"rules", "tcmd-unknown-property", "map-stale-entry"});
    EXPECT_EQ(
        two.out, kvtool({"rules", "tcmd-unknown-property"}).out + "\n" + kvtool({"rules", "map-stale-entry"}).out);
}

// The examples are what an author would run: the wrong one gives a finding
// of its rule, the right one none.
TEST(KvToolRulesTest, eachRulesWrongExampleIsFoundAndItsRightOneIsNot)
{
    const QHash<QString, QJsonObject> pages = rulePages();
    ASSERT_EQ(pages.size(), ruleNames().size());
    int run = 0;
    for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
        SCOPED_TRACE(page.key().toStdString());
        const QByteArray tag = "[" + page.key().toUtf8() + "]";
        if (const std::optional<QByteArray> wrong = printedBy(page->value("wrong").toObject())) {
            EXPECT_TRUE(wrong->contains(tag)) << wrong->toStdString();
            ++run;
        }
        if (const std::optional<QByteArray> right = printedBy(page->value("right").toObject())) {
            EXPECT_FALSE(right->contains(tag)) << right->toStdString();
            ++run;
        }
    }
    // All but five, which need what a file cannot hold: permissions, another
    // locale, a directory made before kvtool runs.
    EXPECT_GE(run, 2 * pages.size() - 5);
}

// The committed page is what kvtool writes of its rules now.
TEST(KvToolRulesTest, theRulesPageIsUpToDate)
{
    const KvToolRun run = kvtool({"rules", "--format=markdown"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out == contentOf(QStringLiteral(KVTOOL_RULES_PAGE)))
        << "docs/kvtool-rules.md is stale: cmake --build build --target kvtool-rules-page";
    EXPECT_TRUE(run.out.startsWith("# kvtool rules\n"));
}

// Code-scanning dashboards show a rule's help beside its alerts.
TEST(KvToolRulesTest, theSarifLogCarriesEachRulesPageAsItsHelp)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("tpl/line.tcmd"), templateFile({"line"}));
    const QJsonArray rules = kvtool({"validate", "--format=sarif", "tpl"}, dir.path())
                                 .json()
                                 .value("runs")
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value("tool")
                                 .toObject()
                                 .value("driver")
                                 .toObject()
                                 .value("rules")
                                 .toArray();
    const QHash<QString, QJsonObject> pages = rulePages();
    ASSERT_EQ(rules.size(), pages.size());
    for (const QJsonValue& value : rules) {
        const QJsonObject rule = value.toObject();
        const QString name = rule.value("id").toString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(rule.value("fullDescription").toObject().value("text"), pages.value(name).value("description"));
        const QJsonObject help = rule.value("help").toObject();
        EXPECT_EQ(help.value("text").toString().toUtf8() + "\n", kvtool({"rules", name}).out);
        EXPECT_EQ("## " + name.toUtf8() + "\n\n" + help.value("markdown").toString().toUtf8(),
            kvtool({"rules", "--format=markdown", name}).out);
    }
}
