#include "KvToolRun.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(KvToolTest, everyCommandExplainsItselfOnTheStandardOutput)
{
    const QStringList commands[] = {
        {"validate"}, {"check"}, {"map"}, {"map", "build"}, {"map", "show"}, {"show"}, {"actions"}, {"rules"}};
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        for (const char* help : {"--help", "-h"}) {
            const KvToolRun run = kvtool(command + QStringList{help});
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_TRUE(run.out.startsWith("Usage: kvtool " + command.join(' ').toUtf8() + " "))
                << run.out.toStdString();
            EXPECT_TRUE(run.out.contains("Exit status: 0 when nothing was found"));
            EXPECT_EQ(run.err, "");
        }
    }
    const KvToolRun overview = kvtool({"--help"});
    EXPECT_EQ(overview.exitCode, 0);
    for (const char* command : {"validate", "check", "map", "show", "actions", "rules"})
        EXPECT_TRUE(overview.out.contains(QByteArray("\n  ") + command)) << command;
    EXPECT_EQ(kvtool({"help", "check"}).out, kvtool({"check", "--help"}).out);
}

TEST(KvToolTest, theVersionIsTheProjects)
{
    for (const QStringList& arguments : {QStringList{"--version"}, QStringList{"validate", "--version"}}) {
        const KvToolRun run = kvtool(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, "kvtool " KVTOOL_VERSION "\n");
    }
}

TEST(KvToolTest, usageErrorsExitWithTwoAndLeaveTheStandardOutputEmpty)
{
    const struct
    {
        QStringList arguments;
        QByteArray said;
    } cases[] = {
        {{}, "kvtool: missing command\n"},
        {{"frob"}, "kvtool: unknown command \"frob\"\n"},
        {{"validate"}, "kvtool: missing PATH\n"},
        {{"show"}, "kvtool: missing DIR\n"},
        {{"valdate", "x"}, "kvtool: unknown command \"valdate\", did you mean \"validate\"?\n"},
        {{"Check", "x"}, "kvtool: unknown command \"Check\", did you mean \"check\"?\n"},
        {{"validate", "--frob", "x"}, "kvtool: unknown option \"--frob\"\n"},
        {{"validate", "--fromat=json", "x"}, "kvtool: unknown option \"--fromat\", did you mean \"--format\"?\n"},
        {{"check", "--format=xml", "x"}, "kvtool: unknown format \"xml\": use \"text\", \"json\", \"sarif\"\n"},
        {{"check", "--format=sarf", "x"}, "kvtool: unknown format \"sarf\", did you mean \"sarif\"?\n"},
        {{"show", "--format=sarif", "x"}, "kvtool: unknown format \"sarif\": use \"text\", \"json\"\n"},
        {{"validate", "--disable", "tcmd-unknown-propety", "x"},
            "kvtool: --disable tcmd-unknown-propety: unknown rule, did you mean 'tcmd-unknown-property'?\n"},
        {{"check", "--enable", "everything", "x"},
            "kvtool: --enable everything: unknown rule; \"kvtool rules\" lists them\n"},
        {{"validate", "--jobs", "0", "x"}, "kvtool: --jobs 0: expected a number of threads, 1 or more\n"},
        {{"validate", "--color=sometimes", "x"}, "kvtool: --color: use \"auto\", \"always\" or \"never\"\n"},
        {{"map"}, "kvtool: missing command: build or show\n"},
        {{"map", "rebuild", "x"}, "kvtool: unknown command \"rebuild\", did you mean \"build\"?\n"},
        {{"map", "write", "x"}, "kvtool: unknown command \"write\"\n"},
        {{"map", "bild", "x"}, "kvtool: unknown command \"bild\", did you mean \"build\"?\n"},
        {{"map", "build", "a", "b"}, "kvtool: one directory only\n"},
        {{"actions", "--icons", "/no/such/dir", "x"}, "kvtool: --icons /no/such/dir: no such directory\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments.join(' ').toStdString());
        const KvToolRun run = kvtool(expected.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.startsWith(expected.said)) << run.err.toStdString();
    }
}

TEST(KvToolTest, rulesListsEveryRuleWithItsSeverityAndWhatItFinds)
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
        EXPECT_TRUE(QRegularExpression("^(input|tcmd|map|tqrb|ts)(-[a-z0-9]+)+$").match(name).hasMatch());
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
