#include "KvToolRun.h"

#include <gtest/gtest.h>

namespace {

// A template 'T' with an unknown property at line 3, column 9.
const QByteArray MistakenTemplate = "<templates>\n"
                                    "    <template name=\"T\">\n"
                                    "        <property name=\"levl\">1</property>\n"
                                    "    </template>\n"
                                    "</templates>\n";

const QByteArray OneAction = "<Actions name=\"Tarn\" version=\"1700\">\n"
                             "    <Action name=\"ID_LINE\" type=\"command\">\n"
                             "        <Script>line</Script>\n"
                             "    </Action>\n"
                             "</Actions>\n";

// What a file name holds to recolour a terminal and split a line, and how text output shows it.
const QByteArray Hostile = "\x1b[31m\n";
const QByteArray HostileShown = "\\x1b[31m\\n";

class KvToolInputTest : public KvToolFixture
{
};

} // namespace

TEST_F(KvToolInputTest, controlCharactersOfANameAreEscapedInTextOutput)
{
    write(QString::fromUtf8("tpl/red" + Hostile + ".tcmd"), MistakenTemplate);
    write(QString::fromUtf8("act/red" + Hostile + ".tqrb"), OneAction);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromUtf8("empty" + Hostile)));
    const QByteArray finding = "tpl/red" + HostileShown
                               + ".tcmd:3:9: error: unknown template property 'levl' of template 'T', did you mean "
                                 "'level'? [tcmd-unknown-property]\n";
    const struct {
        QList<QByteArray> arguments;
        QByteArray said;
    } cases[] = {
        {{"validate", "tpl"}, finding},
        {{"check", "tpl"}, finding},
        {{"validate", "--color=always", "tpl"}, "\x1b[1mtpl/red" + HostileShown + ".tcmd:3:9:\x1b[0m "},
        {{"validate", "no" + Hostile + ".tcmd"},
         "no" + HostileShown + ".tcmd: error: no such file or directory [input-not-found]\n"},
        {{"validate", "empty" + Hostile},
         "kvtool: no template file (*.tcmd) in empty" + HostileShown + ": nothing to validate\n"},
        {{"map", "build", "tpl"}, "T\ttpl/red" + HostileShown + ".tcmd\n"},
        {{"show", "tpl", "T"}, "\n  file: tpl/red" + HostileShown + ".tcmd\n"},
        {{"show", "no" + Hostile}, "kvtool: no" + HostileShown + ": no such directory\n"},
        {{"actions", "act"}, "  act/red" + HostileShown + ".tqrb:2:5\n"},
        {{"ts", "tpl", "-o", "out" + Hostile + ".ts"}, "out" + HostileShown + ".ts: 0 texts in 0 contexts"},
    };
    for (const auto& expected : cases) {
        QStringList arguments;
        for (const QByteArray& argument : expected.arguments)
            arguments.append(QString::fromUtf8(argument));
        SCOPED_TRACE(arguments.join(' ').toUtf8().toPercentEncoding(" /-=.").toStdString());
        const KvToolRun run = kvtool(arguments, dir.path());
        const QByteArray printed = run.out + run.err;
        EXPECT_TRUE(printed.contains(expected.said)) << printed.toStdString();
        EXPECT_FALSE(printed.contains(Hostile)) << printed.toStdString();
    }
}

// Text read from a UTF-16 file may hold a surrogate without its other half.
TEST_F(KvToolInputTest, aLoneSurrogateIsWrittenToJsonAsTheReplacementCharacter)
{
    const QString name = QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b") + QChar(0xdc00)
                         + QStringLiteral("c\U0001F600");
    const QString content = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>\n<templates>\n"
                                           "<template name=\"T\"><property name=\"%1\">1</property></template>\n"
                                           "</templates>\n")
                                .arg(name);
    write("tpl/t.tcmd", QByteArray(reinterpret_cast<const char*>(content.utf16()), content.size() * 2));
    for (const char* format : {"--format=json", "--format=sarif"}) {
        SCOPED_TRACE(format);
        const KvToolRun run = kvtool({"validate", format, "tpl"}, dir.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.contains("unknown template property 'a\xef\xbf\xbd" "b\xef\xbf\xbd" "c\xf0\x9f\x98\x80'"))
            << run.out.toStdString();
        EXPECT_FALSE(run.out.contains("\\ud")) << run.out.toStdString();
    }
}
