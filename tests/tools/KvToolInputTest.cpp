/*
 * Runs kvtool on file names and directories that are hard to print or to read: names with control
 * characters, percent signs or bytes that are no text, text with half a surrogate pair, and a
 * directory that may not be listed. Most tests are tables of command lines, each with a piece of
 * output that must appear on either stream. Names that a QString cannot hold are created through
 * POSIX calls and recorded, so that TearDown can remove them before the temporary directory goes.
 * The two tests about unreadable inputs skip themselves where the system would read them after
 * all.
 */
#include "KvToolRun.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
// Plain printable characters: a backslash followed by "x1b", and a backslash followed by "n".
const QByteArray HostileShown = "\\x1b[31m\\n";

// A name with a valid "\u00e9" and a byte that is valid in no UTF-8 text, and how kvtool names it.
const QByteArray BadName = "bad\xc3\xa9\xff";
// Only the byte FF is escaped; the two bytes before it are a valid letter and stay.
const QByteArray BadNameShown = "bad\xc3\xa9\\xff";
// Follows the shown name in each message about such an input, whether it was given or met in a
// directory.
const QByteArray NotInTheLocale = ": error: cannot be read: its name is not valid in the locale's encoding "
                                  "[input-unreadable]\n";

class KvToolInputTest : public KvToolFixture
{
protected:
    // A QString cannot name a file whose name is no text in the locale's
    // encoding: these are made, and removed, by their bytes.
    void writeNamedByBytes(const QByteArray& name, const QByteArray& content)
    {
        // Records the path before the file exists, so TearDown tries to remove it even if a later
        // step here fails.
        const QByteArray path = byteNamed(name);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Ends only this helper and not the test that calls it; the failure is still recorded.
        ASSERT_GE(fd, 0) << path.toStdString();
        EXPECT_EQ(::write(fd, content.constData(), static_cast<size_t>(content.size())), content.size());
        ::close(fd);
    }

    // Has to be empty again by TearDown, since std::remove takes only an empty directory.
    void makeDirectoryNamedByBytes(const QByteArray& name) { ASSERT_EQ(::mkdir(byteNamed(name).constData(), 0755), 0); }

    // What QTemporaryDir cannot remove: a directory that a test locked, entries named by bytes.
    void TearDown() override
    {
        // Tests that lock nothing have no such directory. Its owner needs write and search
        // permission again before the file in it can be deleted.
        if (QFileInfo::exists(dir.filePath(Locked)))
            QFile::setPermissions(
                dir.filePath(Locked), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const QByteArray& path : qAsConst(m_byteNamed))
            std::remove(path.constData());
    }

    // Used by the test that takes the permissions away and by TearDown, which gives them back, so
    // both must mean the same path.
    const QString Locked = QStringLiteral("tpl/locked");

private:
    // Joins bytes to the encoded path of the test's directory, without passing the name through a
    // QString.
    QByteArray byteNamed(const QByteArray& name)
    {
        m_byteNamed.append(QFile::encodeName(dir.path()) + '/' + name);
        return m_byteNamed.last();
    }

    QList<QByteArray> m_byteNamed;
};

} // namespace

TEST_F(KvToolInputTest, controlCharactersOfANameAreEscapedInTextOutput)
{
    // Creates a real file whose name holds an escape sequence and a line end; kvtool then meets it
    // while reading the directory.
    write(QString::fromUtf8("tpl/red" + Hostile + ".tcmd"), MistakenTemplate);
    write(QString::fromUtf8("act/red" + Hostile + ".tqrb"), OneAction);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromUtf8("empty" + Hostile)));
    const QByteArray finding = "tpl/red" + HostileShown
                               + ".tcmd:3:25: error: unknown template property 'levl' of template 'T', did you mean "
                                 "'level'? [tcmd-unknown-property]\n";
    const struct
    {
        // Bytes, so that the constants above can be joined in; they are turned into a QStringList
        // from UTF-8 in the loop.
        QList<QByteArray> arguments;
        // In the case with --color=always the tool's own sequences stay raw around the name while
        // those in the name are escaped.
        QByteArray said;
    } cases[] = {
        {{"validate", "tpl"}, finding},
        {{"check", "tpl"}, finding},
        {{"validate", "--color=always", "tpl"}, "\x1b[1mtpl/red" + HostileShown + ".tcmd:3:25:\x1b[0m "},
        {{"validate", "no" + Hostile + ".tcmd"},
            "no" + HostileShown + ".tcmd: error: no such file or directory [input-not-found]\n"},
        {{"validate", "empty" + Hostile},
            "kvtool: no template file (*.tcmd) in empty" + HostileShown + ": nothing to validate\n"},
        {{"map", "build", "tpl"}, "T\ttpl/red" + HostileShown + ".tcmd\n"},
        {{"show", "tpl", "T"}, "\n  file: tpl/red" + HostileShown + ".tcmd\n"},
        {{"show", "no" + Hostile}, "kvtool: no" + HostileShown + ": no such directory\n"},
        {{"actions", "act"}, "  act/red" + HostileShown + ".tqrb:2:5\n"},
        {{"ts", "tpl", "-o", "out" + Hostile + ".ts"}, "out" + HostileShown + ".ts: found 0 texts in 0 contexts"},
    };
    for (const auto& expected : cases) {
        QStringList arguments;
        for (const QByteArray& argument : expected.arguments)
            arguments.append(QString::fromUtf8(argument));
        // The trace is percent-encoded, with the usual characters of a command line left readable,
        // so that a failing case does not recolour the terminal itself.
        SCOPED_TRACE(arguments.join(' ').toUtf8().toPercentEncoding(" /-=.").toStdString());
        const KvToolRun run = kvtool(arguments, dir.path());
        const QByteArray printed = run.out + run.err;
        EXPECT_TRUE(printed.contains(expected.said)) << printed.toStdString();
        // Looks for the colour sequence with the line end right after it, as it stands in the
        // name. The line ends that the output has anyway do not match.
        EXPECT_FALSE(printed.contains(Hostile)) << printed.toStdString();
    }
}

// A name that holds "%1" is written as it stands, wherever a message takes
// a name and a number.
TEST_F(KvToolInputTest, aPercentSignInANameIsWrittenAsItStands)
{
    // Chained QString::arg calls replace the lowest marker left in the text, one from an inserted
    // name too: with "act/%1%2.tqrb" put in first, a following arg(2) would make it
    // "act/2%2.tqrb".
    const struct
    {
        const char* title;
        // Path and content of each file the case needs, created in this order.
        std::vector<std::pair<const char*, QByteArray>> files;
        QStringList arguments;
        QByteArray said;
    } cases[] = {
        {"an action's place", {{"act/%1%2.tqrb", OneAction}}, {"actions", "act"},
            "\"ID_LINE\"  type \"command\"  act/%1%2.tqrb:2:5\n"},
        {"the action read last", {{"act/a.tqrb", OneAction}, {"act/b%1.tqrb", OneAction}},
            {"actions", "--check", "act"},
            "action 'ID_LINE' is defined again at act/b%1.tqrb:2, and the definition read last wins"},
        {"the definition a request gets",
            {{"tpl/a.tcmd", templateFile({"dup", "a"})}, {"tpl/b%1.tcmd", templateFile({"dup", "b"})}},
            {"check", "tpl"}, "template 'dup' is also defined at tpl/b%1.tcmd:2, where the pool looks for it"},
        {"a template defined twice in its file", {{"tpl/x.tcmd", templateFile({"x%1", "y", "x%1"})}}, {"check", "tpl"},
            "template 'x%1' is defined again at line 6 of this file"},
        {"a luid shared in a template",
            {{"tpl/t.tcmd", "<templates>\n<template name=\"T%1\"><parameters><parameter/><parameter/></parameters>"
                            "</template>\n</templates>\n"}},
            {"validate", "tpl"}, "parameters 1 and 2 of template 'T%1' share luid 1,"},
        {"the Qt Linguist file", {{"tpl/t.tcmd", templateFile({"t"})}}, {"ts", "tpl", "-o", "t%5%6%7.ts"},
            "t%5%6%7.ts: found 0 texts in 0 contexts from 1 file: 0 new, 0 already there; 0 vanished, 0 removed\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        // A directory for each case, removed at the end of its turn. In a shared one, the ID_LINE
        // of the first case would be a further definition in the second.
        QTemporaryDir own;
        for (const auto& file : expected.files)
            writeFile(own.filePath(QString::fromLatin1(file.first)), file.second);
        const KvToolRun run = kvtool(expected.arguments, own.path());
        EXPECT_TRUE((run.out + run.err).contains(expected.said)) << (run.out + run.err).toStdString();
    }
}

// Text read from a UTF-16 file may hold a surrogate without its other half.
TEST_F(KvToolInputTest, aLoneSurrogateIsWrittenToJsonAsTheReplacementCharacter)
{
    // A high half before "b" and a low half before "c", each alone, then a character that is a
    // proper pair and must survive.
    const QString name = QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b") + QChar(0xdc00)
                         + QStringLiteral("c\U0001F600");
    const QString content = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>\n<templates>\n"
                                           "<template name=\"T\"><property name=\"%1\">1</property></template>\n"
                                           "</templates>\n")
                                .arg(name);
    // Writes the string's 16-bit units as they lie in memory, two bytes each, which matches the
    // declared UTF-16LE on a little-endian host.
    write("tpl/t.tcmd", QByteArray(reinterpret_cast<const char*>(content.utf16()), content.size() * 2));
    for (const char* format : {"--format=json", "--format=sarif"}) {
        SCOPED_TRACE(format);
        const KvToolRun run = kvtool({"validate", format, "tpl"}, dir.path());
        EXPECT_EQ(run.exitCode, 1);
        // EF BF BD is the replacement character U+FFFD in UTF-8, once for each lone half; the pair
        // becomes one character of four bytes. The literal is split because the "b" and "c" after
        // an escape would be read as further hex digits.
        EXPECT_TRUE(run.out.contains("unknown template property 'a\xef\xbf\xbd"
                                     "b\xef\xbf\xbd"
                                     "c\xf0\x9f\x98\x80'"))
            << run.out.toStdString();
        // Nor may a half be passed on as a JSON escape, which would start with these characters.
        EXPECT_FALSE(run.out.contains("\\ud")) << run.out.toStdString();
    }
}

TEST_F(KvToolInputTest, aDirectoryThatCannotBeListedIsAnInputError)
{
    // Readable files beside the locked directory, so the exit code 2 below comes from that
    // directory alone.
    write("tpl/a.tcmd", templateFile({"a"}));
    write("tpl/a.tqrb", OneAction);
    write("tpl/locked/b.tcmd", templateFile({"b"}));
    // Done after the file inside is written, as nothing can be created there afterwards.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(Locked), QFileDevice::Permissions()));
    // Kept out of the directory, kvtool cannot find the file in it.
    if (kvtool({"validate", "tpl/locked/b.tcmd"}, dir.path(), FilePermissions::Applied).exitCode == 0)
        GTEST_SKIP() << "file permissions do not apply here";
    const QByteArray said = "tpl/locked: error: cannot be read: Permission denied [input-unreadable]\n";
    // The directory is met below tpl in some cases and given itself in others; the message is the
    // same for both.
    const QStringList cases[] = {
        {"validate", "tpl"},
        {"validate", "tpl/locked"},
        {"check", "tpl"},
        {"actions", "tpl"},
        {"ts", "tpl", "-o", "out.ts"},
        {"map", "build", "tpl/locked"},
        {"map", "show", "tpl/locked"},
        {"show", "tpl/locked"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // Run with the same permissions setting as the probe above, so what the probe found holds
        // for each case.
        const KvToolRun run = kvtool(arguments, dir.path(), FilePermissions::Applied);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE((run.out + run.err).contains(said)) << (run.out + run.err).toStdString();
    }
}

TEST_F(KvToolInputTest, aNameThatIsNotValidInTheLocalesEncodingIsAnInputError)
{
    // Decoding and encoding again gives the same bytes only if the locale's encoding has a
    // character for each. In a UTF-8 locale the byte FF is lost on the way, and the test goes on.
    if (QFile::encodeName(QFile::decodeName(BadName)) == BadName)
        GTEST_SKIP() << "the locale's encoding reads every byte";
    // A good file in each directory, so that reading it does not hide the failure of its
    // neighbour.
    write("tpl/a.tcmd", templateFile({"a"}));
    writeNamedByBytes("tpl/" + BadName + ".tcmd", templateFile({"b"}));
    write("act/a.tqrb", OneAction);
    writeNamedByBytes("act/" + BadName + ".tqrb", OneAction);
    // Given by name in three cases, and met by "check ." as an entry of the current directory.
    makeDirectoryNamedByBytes(BadName);
    const QByteArray inTpl = "tpl/" + BadNameShown + ".tcmd" + NotInTheLocale;
    const struct
    {
        // Passed on as bytes, since a QStringList could not hold these names.
        QList<QByteArray> arguments;
        // In the JSON case the backslash of the shown name is itself escaped, so the output has
        // two before "xff".
        QByteArray said;
    } cases[] = {
        // Met in a directory.
        {{"validate", "tpl"}, inTpl},
        {{"validate", "--format=json", "tpl"}, "\"file\": \"tpl/bad\xc3\xa9\\\\xff.tcmd\""},
        {{"check", "tpl"}, inTpl},
        {{"check", "."}, "./" + BadNameShown + NotInTheLocale},
        {{"actions", "act"}, "act/" + BadNameShown + ".tqrb" + NotInTheLocale},
        {{"ts", "tpl", "-o", "out.ts"}, inTpl},
        {{"map", "build", "tpl"}, inTpl},
        {{"map", "show", "tpl"}, inTpl},
        {{"show", "tpl"}, inTpl},
        // Given.
        {{"validate", "tpl/" + BadName + ".tcmd"}, inTpl},
        {{"actions", "act/" + BadName + ".tqrb"}, "act/" + BadNameShown + ".tqrb" + NotInTheLocale},
        {{"check", BadName}, BadNameShown + NotInTheLocale},
        {{"ts", "tpl/" + BadName + ".tcmd", "-o", "out.ts"}, inTpl},
        {{"map", "build", BadName}, BadNameShown + NotInTheLocale},
        {{"show", BadName}, BadNameShown + NotInTheLocale},
        {{"ts", "tpl/a.tcmd", "-o", BadName + ".ts"},
            BadNameShown
                + ".ts: error: cannot be written: its name is not valid in the locale's encoding "
                  "[ts-unwritable]\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments.join(' ').toPercentEncoding(" /-=.").toStdString());
        const KvToolRun run = kvtoolWithBytes(expected.arguments, dir.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE((run.out + run.err).contains(expected.said)) << (run.out + run.err).toStdString();
    }
    // The inputs are all in subdirectories, so a file here would be an out.ts written in spite of
    // the unreadable input.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}
