/*
 * Runs kvtool's validate command on small template files and checks what it records in a baseline,
 * what it then leaves unreported, and when it refuses one. The runs share the fixture's directory:
 * a test writes its files there, records a baseline with one run, and gives it to later runs or
 * reads it back as JSON. Recording therefore has to come before comparing. The expectations rest
 * on three exit codes: 0 when no error is reported, 1 when findings fail the run, and 2 when input
 * or arguments cannot be used.
 */
#include "KvToolRun.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// A template with an unknown property; what goes before the template's line.
QByteArray unknownProperty(const QByteArray& name, const QByteArray& before = "")
{
    return "<templates>\n" + before + "    <template name=\"T\">\n        <property name=\"" + name
           + "\">1</property>\n    </template>\n</templates>\n";
}

class KvToolBaselineTest : public KvToolFixture
{
protected:
    KvToolRun validate(const QStringList& arguments) { return run("validate", arguments); }
};

TEST_F(KvToolBaselineTest, aBaselineHidesTheFindingsItRecordedWhereverTheirLinesMove)
{
    write("tpl/t.tcmd", unknownProperty("levl"));
    // The tool does not create the directory of a baseline; a missing one is a usage error, as a
    // later test shows.
    ASSERT_TRUE(QDir(dir.path()).mkpath("ci"));
    const KvToolRun written = validate({"--write-baseline", "ci/baseline.json", "tpl"});
    EXPECT_EQ(written.exitCode, 0);
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(
        written.err, "1 finding written to the baseline ci/baseline.json\n1 file checked: 0 errors, 0 warnings\n");
    const QJsonObject baseline = QJsonDocument::fromJson(contentOf(dir.filePath("ci/baseline.json"))).object();
    const QJsonObject entry = baseline.value("findings").toArray().at(0).toObject();
    EXPECT_EQ(entry.value("file"), "../tpl/t.tcmd");
    EXPECT_EQ(entry.value("rule"), "tcmd-unknown-property");
    // The count limits how many equal findings the entry hides. With 1 recorded, a second `levl`
    // in the same template is one too many and gets reported.
    EXPECT_EQ(entry.value("count"), 1);

    const struct
    {
        const char* name;
        QByteArray file;
        // Findings that the baseline does not cover. Renaming `levl` to `lvel` gives 1, because
        // the recorded entry belongs to the old name.
        int newFindings;
    } cases[] = {
        {"as it was", unknownProperty("levl"), 0},
        {"moved down by lines and a comment", unknownProperty("levl", "\n\n    <!-- shapes -->\n"), 0},
        {"another name", unknownProperty("lvel"), 1},
        {"once more", unknownProperty("levl").replace("</template>", "<property name=\"levl\">2</property></template>"),
            1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        write("tpl/t.tcmd", expected.file);
        const KvToolRun run = validate({"--baseline", "ci/baseline.json", "tpl"});
        EXPECT_EQ(run.out.count("[tcmd-unknown-property]"), expected.newFindings) << run.out.toStdString();
        // A run whose findings are all hidden ends like one without findings, with 0.
        EXPECT_EQ(run.exitCode, expected.newFindings > 0 ? 1 : 0);
    }
    // Its files are relative to the baseline, so the run may start elsewhere.
    write("tpl/t.tcmd", unknownProperty("levl"));
    EXPECT_EQ(kvtool({"validate", "--baseline", "../ci/baseline.json", "t.tcmd"}, dir.filePath("tpl")).exitCode, 0);
}

// A baseline that held what cannot be read would let a run that reads less pass.
TEST_F(KvToolBaselineTest, inputsThatCannotBeReadAreNeverRecorded)
{
    const KvToolRun written = validate({"--write-baseline", "b.json", "missing.tcmd"});
    EXPECT_EQ(written.exitCode, 2);
    EXPECT_TRUE(written.out.contains("[input-not-found]"));
    EXPECT_EQ(
        QJsonDocument::fromJson(contentOf(dir.filePath("b.json"))).object().value("findings").toArray().size(), 0);
}

TEST_F(KvToolBaselineTest, aBaselineThatCannotBeUsedIsAUsageError)
{
    // The file holds an error, so a run that went on to judge it would print a finding and exit
    // with 1. Status 2 with empty output shows that the arguments stopped it first.
    write("t.tcmd", unknownProperty("levl"));
    write("other.json", "{\"findings\": []}");
    const struct
    {
        QStringList arguments;
        QByteArray said;
    } cases[] = {
        {{"--baseline", "none.json"}, "kvtool: --baseline none.json: no such file\n"},
        {{"--baseline", "other.json"}, "kvtool: --baseline other.json: is no kvtool baseline (version 1)\n"},
        {{"--baseline", "other.json", "--write-baseline", "b.json"},
            "kvtool: --baseline and --write-baseline: give one of them\n"},
        {{"--write-baseline", "no/dir/b.json"},
            "kvtool: --write-baseline no/dir/b.json: the directory does not exist\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments.join(' ').toStdString());
        const KvToolRun run = validate(expected.arguments + QStringList{"t.tcmd"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.startsWith(expected.said)) << run.err.toStdString();
    }
}

// Code-scanning dashboards follow a finding across commits by the same fingerprint.
TEST_F(KvToolBaselineTest, theSarifLogCarriesTheBaselinesFingerprints)
{
    // Both runs read the same unchanged file, so the two fingerprints describe one finding.
    write("t.tcmd", unknownProperty("levl"));
    validate({"--write-baseline", "b.json", "t.tcmd"});
    const QString fingerprint = QJsonDocument::fromJson(contentOf(dir.filePath("b.json")))
                                    .object()
                                    .value("findings")
                                    .toArray()
                                    .at(0)
                                    .toObject()
                                    .value("fingerprint")
                                    .toString();
    // The length check also keeps the comparison below meaningful: a failed lookup gives an empty
    // string, and two empty strings would be equal.
    EXPECT_EQ(fingerprint.size(), 16);
    const QJsonObject result = validate({"--format=sarif", "t.tcmd"})
                                   .json()
                                   .value("runs")
                                   .toArray()
                                   .at(0)
                                   .toObject()
                                   .value("results")
                                   .toArray()
                                   .at(0)
                                   .toObject();
    EXPECT_EQ(result.value("partialFingerprints").toObject().value("kvtool/v1").toString(), fingerprint);
}

} // namespace
