/*
 * Checks how kvtool's check command judges whole template directories: whether a request for a
 * template by name would reach its definition, through the map or through the file name. Tests
 * write template files, and sometimes a saved .map, run the command on the directory and compare
 * its output, mostly to the letter. Paths in the expected text are relative to the directory that
 * the run starts in, so files and working directory have to agree. Errors give exit code 1,
 * warnings alone give 0, and input that is missing, unreadable or of the wrong kind gives 2.
 */
#include "KvToolRun.h"
#include "support/QtReaderText.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Spliced into several expected messages below, so a change to the tool's wording is followed here
// once. It states the builder's three demands on a start tag: one line, beginning with `<template
// `, with the name as the first double-quoted value.
const QByteArray Invisible = "its start tag is invisible to the map builder, which needs it on one line that begins "
                             "with \"<template \" and has the name as the line's first double-quoted value";

class KvToolCheckTest : public KvToolFixture
{
protected:
    KvToolRun check(const QStringList& arguments) { return run("check", arguments); }
};

} // namespace

TEST_F(KvToolCheckTest, aDirectoryWithoutSurprisesIsClean)
{
    write("tpl/line.tcmd", templateFile({"line"}));
    // Neither name matches the file name, so these two are found through the map alone, while
    // `line` is found by its file name. The directory has no saved .map, and that is no finding.
    write("tpl/shapes.tcmd", templateFile({"circle", "arc"}));

    const KvToolRun run = check({"tpl"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "2 files in 1 directory checked: 0 errors, 0 warnings\n");
}

TEST_F(KvToolCheckTest, everyWayOfMissingATemplateIsFound)
{
    const QByteArray splitTag = "<templates>\n    <template\n        name=\"arc\">\n    </template>\n</templates>\n";
    // The first case mixes upper and lower case on purpose. Ignoring case, B.tcmd comes after
    // a.tcmd and its `dup` wins; in plain byte order `B` would come before `a` and the result
    // would turn round. The second case shows the other precedence: the map's entry for `dup`
    // leads to all.tcmd although a file dup.tcmd exists.
    const struct
    {
        // Names the situation in the failure trace. Compare the two cases with a split start tag:
        // in shapes.tcmd nothing leads to `arc`, which is an error, while in arc.tcmd the file
        // name still finds it, which is a warning.
        const char* title;
        std::vector<std::pair<const char*, QByteArray>> files;
        // The complete standard output. Two cases differ in a way that is easy to miss: `"7"` in a
        // comment gives the builder a wrong name and the scan goes on, whereas a line without a
        // double-quoted value ends the scan. That is why `after` is lost although its own start
        // tag is well formed, and why `first`, which comes earlier, is not reported.
        QByteArray found;
    } cases[] = {
        {"a name in two files: the later one in name order ignoring case wins",
            {{"a.tcmd", templateFile({"dup", "a2"})}, {"B.tcmd", templateFile({"dup", "b2"})}},
            "tpl/a.tcmd:2:5: warning: template 'dup' is also defined at tpl/B.tcmd:2, where the pool looks for it "
            "(tpl/B.tcmd comes later in name order, ignoring case); this definition counts only when its file "
            "happens to be read first [tcmd-redefined-elsewhere]\n"
            "tpl/B.tcmd:2:5: note: the definition of 'dup' that a request gets\n"},
        {"the map goes before the file name",
            {{"dup.tcmd", templateFile({"dup"})}, {"all.tcmd", templateFile({"dup", "other"})}},
            "tpl/dup.tcmd:2:5: warning: template 'dup' is also defined at tpl/all.tcmd:2, where the pool looks for it "
            "(the map, which has it from tpl/all.tcmd, goes before the file name); this definition counts only when "
            "its file happens to be read first [tcmd-redefined-elsewhere]\n"
            "tpl/all.tcmd:2:5: note: the definition of 'dup' that a request gets\n"},
        {"a name twice in one file: the later one wins", {{"f.tcmd", templateFile({"x", "y", "x"})}},
            "tpl/f.tcmd:2:5: warning: template 'x' is defined again at line 6 of this file, and the later definition "
            "replaces this one [tcmd-redefined-in-file]\n"
            "tpl/f.tcmd:6:5: note: the later definition of 'x'\n"},
        {"a start tag over two lines beside another template",
            {{"shapes.tcmd", templateFile({"circle"}).replace("</templates>\n", "") + splitTag.mid(12)}},
            "tpl/shapes.tcmd:4:5: error: template 'arc' cannot be found: " + Invisible
                + ", and no file is named \"arc.tcmd\" [tcmd-unfindable]\n"},
        {"a start tag over two lines in the file named after it", {{"arc.tcmd", splitTag}},
            "tpl/arc.tcmd:2:5: warning: template 'arc' is found only by its file name: " + Invisible
                + " [tcmd-found-by-file-name-only]\n"},
        {"a hidden definition whose start tag the map builder cannot see",
            {{"arcs.tcmd", splitTag}, {"b.tcmd", templateFile({"arc", "b"})}},
            "tpl/arcs.tcmd:2:5: warning: template 'arc' is also defined at tpl/b.tcmd:2, where the pool looks for it "
            "(this one's start tag is invisible to the map builder); this definition counts only when its file "
            "happens to be read first [tcmd-redefined-elsewhere]\n"
            "tpl/b.tcmd:2:5: note: the definition of 'arc' that a request gets\n"},
        {"a line whose first quoted text is not the name",
            {{"q.tcmd", "<templates>\n    <template name='N'><!-- \"7\" -->\n    </template>\n</templates>\n"}},
            "tpl/q.tcmd: warning: the map builder reads the name '7' from a template line of this file, but no "
            "template here bears it: the name must be the line's first double-quoted value [tcmd-misread-name]\n"
            "tpl/q.tcmd:2:5: error: template 'N' cannot be found: "
                + Invisible + ", and no file is named \"N.tcmd\" [tcmd-unfindable]\n"},
        {"a name in single quotes stops the scan, and the templates after it go unmapped",
            {{"sq.tcmd", "<templates>\n    <template name=\"first\">\n    </template>\n    <template name='Single'>\n"
                         "    </template>\n    <template name=\"after\">\n    </template>\n</templates>\n"}},
            "tpl/sq.tcmd:4:5: error: template 'Single' cannot be found: " + Invisible
                + ", and no file is named \"Single.tcmd\" [tcmd-unfindable]\n"
                  "tpl/sq.tcmd:4:5: warning: the map builder's scan of this file stops at this template line "
                  "(\"template name is not defined\"): it needs a name as the line's first double-quoted value, so "
                  "the templates after it are not mapped: 'after' [tcmd-scan-stopped]\n"
                  "tpl/sq.tcmd:6:5: error: template 'after' cannot be found: the map builder's scan of this file stops "
                  "at line 4, before its start tag, and no file is named \"after.tcmd\" [tcmd-unfindable]\n"},
        {"a comment line that looks like a start tag stops the scan before the only template",
            {{"arc.tcmd", "<templates>\n<!--\n  <template lines are kept whole\n-->\n    <template name=\"arc\">\n"
                          "    </template>\n</templates>\n"}},
            "tpl/arc.tcmd:3: warning: the map builder's scan of this file stops at this template line (\"template "
            "name is not defined\"): it needs a name as the line's first double-quoted value, so the templates after "
            "it are not mapped: 'arc' [tcmd-scan-stopped]\n"
            "tpl/arc.tcmd:5:5: warning: template 'arc' is found only by its file name: the map builder's scan of this "
            "file stops at line 3, before its start tag [tcmd-found-by-file-name-only]\n"},
        {"references stay undecoded on a template line", {{"r.tcmd", templateFile({"a&amp;b", "c"})}},
            "tpl/r.tcmd: warning: the map builder reads the name 'a&amp;b' from a template line of this file, but no "
            "template here bears it: the name must be the line's first double-quoted value [tcmd-misread-name]\n"
            "tpl/r.tcmd:2:5: error: template 'a&b' cannot be found: "
                + Invisible + ", and no file is named \"a&b.tcmd\" [tcmd-unfindable]\n"},
        {"a file named after a template it does not define",
            {{"line.tcmd", templateFile({"arc"})}, {"other.tcmd", templateFile({"line", "z"})}},
            "tpl/line.tcmd: warning: the file is named after template 'line', which it does not define: 'line' is in "
            "tpl/other.tcmd [tcmd-file-name-mismatch]\n"
            "tpl/other.tcmd:2:5: note: template 'line' is defined here\n"},
        {"a name that differs from the file name in case only", {{"Box.tcmd", templateFile({"box"})}},
            "tpl/Box.tcmd:2:5: warning: template 'box' differs from the file name only in letter case, so the file "
            "name does not find it, only the map does [tcmd-file-name-case]\n"},
        {"a file the loader rejects", {{"broken.tcmd", "<templates>\n    <template name=\"q\"><bogus/>\n"}},
            "tpl/broken.tcmd: error: the loader rejects this file, so a pool takes none of its templates "
            "[tcmd-loader-rejects]\n"
            "tpl/broken.tcmd:2:24: error: element 'bogus' is not allowed in template 'q': it takes 'property' and "
            "'parameters' [tcmd-unexpected-element]\n"
            "tpl/broken.tcmd:3:1: error: the file is not well-formed XML: "
                + QtReaderText::prematureEnd().toUtf8() + " [tcmd-malformed]\n"},
        {"a map entry to a file that cannot be loaded hides a good definition",
            {{"a.tcmd", templateFile({"m", "a"})}, {"b.tcmd", templateFile({"m", "b"}) + "<bogus/>\n"}},
            "tpl/a.tcmd:2:5: error: template 'm' cannot be found: the map sends a request for it to tpl/b.tcmd, which "
            "the loader rejects [tcmd-unfindable]\n"
            "tpl/b.tcmd: error: the loader rejects this file, so a pool takes none of its templates "
            "[tcmd-loader-rejects]\n"
            "tpl/b.tcmd:7:9: error: the file is not well-formed XML: "
                + QtReaderText::extraContent().toUtf8() + " [tcmd-malformed]\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        // A new directory for each case, because check judges all templates of a directory
        // together. With files left from an earlier case, names such as `dup` or `arc` would clash
        // and add findings.
        QTemporaryDir own;
        for (const auto& file : expected.files)
            writeFile(own.filePath(QStringLiteral("tpl/") + file.first), file.second);
        // The run starts in the case's own directory, so the paths come out as `tpl/...` and match
        // the expected text.
        const KvToolRun run = kvtool({"check", "tpl"}, own.path());
        // Warnings alone leave the exit status 0.
        EXPECT_EQ(run.exitCode, expected.found.contains(": error: ") ? 1 : 0);
        // Comparing the whole text also fixes the order of the findings and rules out extra ones.
        EXPECT_EQ(run.out, expected.found);
    }
}

TEST_F(KvToolCheckTest, aFileGivenForADirectoryIsToldWhatItIsAndWhichCommandJudgesIt)
{
    write("tpl/line.tcmd", templateFile({"line"}));
    write("tpl/.map", "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n</maps>\n");
    write("act/draw.tqrb", "<Actions name=\"Tarn\" version=\"1700\">\n</Actions>\n");
    write("notes.txt", "not a template");
    // The answer depends on what the path turns out to be: three kinds are sent to the command
    // that judges them, an ordinary text file gets the general sentence, and a path that does not
    // exist gets a rule of its own, input-not-found.
    const struct
    {
        const char* path;
        QByteArray found;
    } cases[] = {
        {"tpl/line.tcmd", "tpl/line.tcmd: error: is no directory: check takes template directories; this is a template "
                          "file, which \"kvtool validate\" judges, and \"kvtool check tpl\" checks its directory "
                          "[input-wrong-kind]\n"},
        {"tpl/.map", "tpl/.map: error: is no directory: check takes template directories; this is a template map, "
                     "which \"kvtool check\" judges with the templates of its directory: \"kvtool check tpl\" "
                     "[input-wrong-kind]\n"},
        {"act/draw.tqrb", "act/draw.tqrb: error: is no directory: check takes template directories; this is an action "
                          "definition file, which \"kvtool actions --check\" judges [input-wrong-kind]\n"},
        {"notes.txt", "notes.txt: error: is no directory: check takes template directories [input-wrong-kind]\n"},
        {"missing", "missing: error: no such directory [input-not-found]\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.path);
        const KvToolRun run = check({expected.path});
        // The first four paths exist, yet they count as unusable input and give 2, not the 1 of a
        // finding inside a template.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, expected.found);
    }
}

TEST_F(KvToolCheckTest, aSavedMapIsComparedWithAFreshScan)
{
    write("tpl/a.tcmd", templateFile({"a1", "a2"}));
    write("tpl/b.tcmd", templateFile({"b1", "b2"}));
    // `c` shares its name with its file, so a fresh scan needs no map entry for it. The names in
    // the other two files differ from their file names and do need entries.
    write("tpl/c.tcmd", templateFile({"c"}));
    write("tpl/.map", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n"
                      "    <map key=\"a1\" value=\"a.tcmd\"/>\n"
                      "    <map key=\"a2\" value=\"b.tcmd\"/>\n"
                      "    <map key=\"b2\" value=\"b.tcmd\"/>\n"
                      "    <map key=\"c\" value=\"c.tcmd\"/>\n"
                      "    <map key=\"gone\" value=\"gone.tcmd\"/>\n"
                      "    <map key=\"lost\" value=\"a.tcmd\"/>\n"
                      "</maps>\n");

    const KvToolRun run = check({"tpl"});
    EXPECT_EQ(run.exitCode, 1);
    // The missing entry has no line in the map to point at, so it is reported for the file as a
    // whole and comes first. The others follow in the order of their lines.
    EXPECT_EQ(run.out,
        "tpl/.map: error: missing map entry 'b1': a fresh scan maps it to tpl/b.tcmd [map-missing-entry]\n"
        "tpl/b.tcmd:2:5: note: a fresh scan finds 'b1' here\n"
        "tpl/.map:4:5: error: moved map entry 'a2': it points to tpl/b.tcmd, but a fresh scan maps it "
        "to tpl/a.tcmd [map-moved-entry]\n"
        "tpl/a.tcmd:4:5: note: a fresh scan finds 'a2' here\n"
        "tpl/.map:6:5: warning: stale map entry 'c': not needed, as the file name finds tpl/c.tcmd "
        "[map-unneeded-entry]\n"
        "tpl/.map:7:5: error: stale map entry 'gone': tpl/gone.tcmd does not exist [map-stale-entry]\n"
        "tpl/.map:8:5: error: stale map entry 'lost': tpl/a.tcmd does not define it [map-stale-entry]\n");
    // Errors are b1, a2, gone and lost, and the warning is c. The two notes belong to findings and
    // are not counted.
    EXPECT_EQ(run.err, "3 files in 1 directory checked: 4 errors, 1 warning\n");

    // Replaces the saved map with one that breaks off at its third line. Column 11 in the message
    // is the end of `<oops/>`: four spaces and seven characters.
    write("tpl/.map", "<maps>\n    <map key=\"a1\" value=\"a.tcmd\"/>\n    <oops/>\n</maps>\n");
    const KvToolRun broken = check({"tpl"});
    EXPECT_EQ(broken.exitCode, 1);
    // Just the beginning is compared, which leaves open what else is reported about the names that
    // the shortened map lacks.
    EXPECT_TRUE(broken.out.startsWith(
        "tpl/.map: error: a pool cannot read this map, and takes only the entries before the error: An error has "
        "occurred while loading .map at line 3, column 11: Unexpected element oops [map-unreadable]\n"))
        << broken.out.toStdString();
}

// A hand-written map may send names to a folder that several directories
// share; the pool follows it, and only a rebuilt map would lose it.
TEST_F(KvToolCheckTest, aMapEntryOutsideTheDirectoryIsFollowedAsThePoolFollowsIt)
{
    write("tpl/a.tcmd", templateFile({"a"}));
    // The shared file defines `Up` and not `Down`. Two entries that lead to the same place thus
    // part: the first is followed with a warning, the second is stale and an error, which makes
    // the exit code 1.
    write("common/Up.tcmd", templateFile({"Up"}));
    write("tpl/.map", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n"
                      "    <map key=\"Up\" value=\"../common/Up.tcmd\"/>\n"
                      "    <map key=\"Down\" value=\"../common/Up.tcmd\"/>\n"
                      "</maps>\n");

    // The tool prints this path absolute and resolved, unlike those inside the directory. If the
    // test's directory is reached through a symbolic link, the unresolved path would not match.
    const QByteArray shared = QFileInfo(dir.filePath("common/Up.tcmd")).canonicalFilePath().toUtf8();
    const KvToolRun run = check({"tpl"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "tpl/.map:3:5: warning: map entry 'Up' points to " + shared
                           + ", which is none of the directory's template files: a pool follows it, but a rebuilt "
                             "map loses it [map-entry-elsewhere]\n"
                             "tpl/.map:4:5: error: stale map entry 'Down': "
                           + shared + " does not define it [map-stale-entry]\n");
}

TEST_F(KvToolCheckTest, aFileThatCannotBeReadExitsWithTwoAndStopsTheMapBuilder)
{
    write("tpl/a.tcmd", templateFile({"a"}));
    // Neither name is the file's name, so both templates depend on the map. a.tcmd comes first in
    // name order, and when the builder stops there, b.tcmd is never mapped.
    write("tpl/b.tcmd", templateFile({"b1", "b2"}));
    // An empty set of permissions takes away reading for everyone, the owner included.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("tpl/a.tcmd"), QFileDevice::Permissions()));

    const KvToolRun run = kvtool({"check", "tpl"}, dir.path(), FilePermissions::Applied);
    // Exit code 0 means that a.tcmd was read after all, as happens for a user whom permissions do
    // not bind. The map is then complete and there is nothing to test.
    if (run.exitCode == 0)
        GTEST_SKIP() << "file permissions do not apply here";
    // The unfindable templates alone would give 1; the unreadable input takes precedence.
    EXPECT_EQ(run.exitCode, 2);
    const QByteArray stopped = "cannot be found: the map builder stops at a file that it cannot read before it "
                               "reaches this one [tcmd-unfindable]\n";
    EXPECT_EQ(run.out, "tpl/a.tcmd: error: cannot be read: Permission denied [input-unreadable]\n"
                       "tpl/b.tcmd:2:5: error: template 'b1' "
                           + stopped + "tpl/b.tcmd:4:5: error: template 'b2' " + stopped);
}

TEST_F(KvToolCheckTest, jsonHasTheDirectoriesTheFindingsAndTheSummary)
{
    write("tpl/f.tcmd", templateFile({"x", "x"}));
    // Puts an unclosed template in front of the good one. The good one is then nested where no
    // template may stand, and the root's end tag meets the template still open. With `<bad/>` that
    // makes three violations in one file.
    write("tpl/g.tcmd", templateFile({"g"}).replace("<templates>", "<templates>\n<template name=\"g\"><bad/>"));

    const KvToolRun run = check({"--format", "json", "tpl", "nodir"});
    EXPECT_EQ(run.exitCode, 2);
    // In JSON format the summary is part of the document, so nothing goes to standard error.
    EXPECT_EQ(run.err, "");
    const QJsonObject document = run.json();
    EXPECT_EQ(document.value("command").toString(), "check");
    EXPECT_EQ(document.value("version").toString(), KVTOOL_VERSION);
    // The missing directory is absent here. It appears as a finding and through the exit code
    // instead.
    EXPECT_EQ(document.value("directories").toArray(),
        (QJsonArray{QJsonObject{{"directory", "tpl"}, {"files", 2}, {"templates", 2}, {"savedMap", false}}}));
    const QJsonArray findings = document.value("findings").toArray();
    // The six are the missing directory, the repeated `x`, the rejection of g.tcmd and its three
    // violations. The checks below go by position, so a different number ends the test here.
    ASSERT_EQ(findings.size(), 6);
    EXPECT_EQ(findings.at(0).toObject(), (QJsonObject{{"file", "nodir"}, {"severity", "error"},
                                             {"rule", "input-not-found"}, {"message", "no such directory"}}));
    // The range covers `<template`, nine characters from column 5 to 13; endColumn is the column
    // after the last one.
    EXPECT_EQ(findings.at(1).toObject(),
        (QJsonObject{{"file", "tpl/f.tcmd"}, {"line", 2}, {"column", 5}, {"endLine", 2}, {"endColumn", 14},
            {"severity", "warning"}, {"rule", "tcmd-redefined-in-file"},
            {"message", "template 'x' is defined again at line 4 of this file, and the later definition replaces "
                        "this one"},
            {"related", QJsonArray{QJsonObject{{"file", "tpl/f.tcmd"}, {"line", 4}, {"column", 5},
                            {"message", "the later definition of 'x'"}}}}}));
    EXPECT_EQ(findings.at(2).toObject().value("message").toString(),
        "the loader rejects this file, so a pool takes none of its templates");
    // Every violation of the file, the library's words beside the tool's.
    const QStringList rules{"tcmd-unexpected-element", "tcmd-unexpected-element", "tcmd-malformed"};
    const QStringList libraryTexts{
        "Unexpected element: bad", "Unexpected element: template", QtReaderText::tagMismatch()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(findings.at(3 + i).toObject().value("rule").toString(), rules.at(i));
        EXPECT_EQ(
            findings.at(3 + i).toObject().value("library").toObject().value("text").toString(), libraryTexts.at(i));
    }
    const QJsonObject summary = document.value("summary").toObject();
    EXPECT_EQ(summary.value("directories").toInt(), 1);
    EXPECT_EQ(summary.value("files").toInt(), 2);
    // All findings but the repeated `x` are errors: the missing directory, the rejected file and
    // its three violations.
    EXPECT_EQ(summary.value("errors").toInt(), 5);
    EXPECT_EQ(summary.value("warnings").toInt(), 1);
}

TEST_F(KvToolCheckTest, optionsApplyToTheValidationAsInValidate)
{
    // The options text `a|b` is matched as one piece. Against `[a-z]`, which stands for a single
    // letter, its three characters fail, although `a` and `b` would each pass. Without a pattern
    // the file is accepted.
    write("tpl/o.tcmd",
        "<templates>\n<template name=\"o\"><parameters><parameter type=\"option\">"
        "<property name=\"options\">a|b</property></parameter></parameters></template>\n</templates>\n");
    EXPECT_EQ(check({"tpl"}).exitCode, 0);
    const KvToolRun run = check({"--options", "option=[a-z]", "tpl"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.out.endsWith(": it must match \"[a-z]\" as a whole (--options option=...) [tcmd-options-rejected]\n"))
        << run.out.toStdString();
    // An unknown parameter type in the option makes the command line itself wrong, hence 2 and not
    // 1.
    EXPECT_EQ(check({"--options", "nosuchtype=x", "tpl"}).exitCode, 2);
}

TEST_F(KvToolCheckTest, directoriesBelowAreCheckedEachOnItsOwnAndOnlyEmptyInputIsAUsageError)
{
    write("tree/a/line.tcmd", templateFile({"line"}));
    // The template and its file differ in letter case alone, which gives the one warning that the
    // exit codes below depend on.
    write("tree/a/deeper/Box.tcmd", templateFile({"box"}));
    QDir(dir.path()).mkpath("tree/empty");

    const KvToolRun run = check({"tree"});
    // The case warning alone leaves the exit status 0; with --warnings-as-errors it is 1.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith("tree/a/deeper/Box.tcmd:2:5: warning: ")) << run.out.toStdString();
    EXPECT_EQ(run.err, "2 files in 3 directories checked: 0 errors, 1 warning\n");
    EXPECT_EQ(check({"--warnings-as-errors", "tree"}).exitCode, 1);
    // The rule switched off gave the sole warning, so nothing is left for --warnings-as-errors to
    // raise.
    EXPECT_EQ(check({"--warnings-as-errors", "--disable", "tcmd-file-name-case", "tree"}).exitCode, 0);

    // The template files are all in subdirectories. Without recursion none is left to check, and
    // that is a usage error, not a clean result.
    const KvToolRun flat = check({"--no-recurse", "tree"});
    EXPECT_EQ(flat.exitCode, 2);
    EXPECT_EQ(flat.out, "");
    EXPECT_TRUE(flat.err.startsWith("kvtool: no template file (*.tcmd) in tree: nothing to check\n"))
        << flat.err.toStdString();
}
