/*
 * Tests kvtool ts, which collects the texts of action and template files into a Qt Linguist .ts
 * file and updates an existing one. A typical test writes sources, runs ts(), lets
 * translateUnfinished() play the translator, and reads the file back with entriesOf() or
 * statesOf(); some go on through lrelease to a QTranslator to see what a program would get. Where
 * Qt's lupdate or lconvert is installed, kvtool's result is compared with theirs, otherwise those
 * parts are left out. The order of steps matters, since an update starts from the .ts file that
 * the step before left behind.
 */
#include "KvToolRun.h"
#include "support/HostileDocuments.h"
#include "support/PeakMemory.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>
#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <sys/stat.h>

using namespace Velmora::Tarn::Kv;

namespace {

// Root of the sample files, a path that the build passes in. The tests read its actions, templates
// and demo-host directories and write their results elsewhere.
const QString Examples = QStringLiteral(TARNKV_EXAMPLES);

// Set as the pool's action filter while loadedTexts() loads. It gives the same answer for each
// name, so that no action is treated differently from the others.
bool readEveryAction(const QString&)
{
    return false;
}

// Compiles ts into qm with the lrelease of the Qt the tests are built with.
void lrelease(const QString& ts, const QString& qm)
{
    QProcess process;
    process.start(QStringLiteral(TARNKV_LRELEASE), {ts, QStringLiteral("-qm"), qm});
    // A failed ASSERT leaves only this function, not the test that called it; the callers
    // therefore check next that the .qm file loads. The wait also fails when the program cannot be
    // started, and errorString() then says why.
    ASSERT_TRUE(process.waitForFinished(60000)) << "lrelease did not finish: " << process.errorString().toStdString();
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// One of Qt's Linguist tools of the Qt the tests are built with; empty when
// that Qt has none.
QString qtTool(const char* path)
{
    // An empty path and a path without an executable there come to the same, so a caller has one
    // test for a missing tool.
    const QString tool = QString::fromUtf8(path);
    return !tool.isEmpty() && QFileInfo(tool).isExecutable() ? tool : QString();
}

KvToolRun runTool(const QString& tool, const QStringList& arguments, const QString& workingDirectory)
{
    // EXPECT is used since ASSERT cannot stand in a function that returns a value; the caller gets
    // the run even after a failure.
    const KvToolRun run = runUntilDeadline(tool, arguments, workingDirectory, FilePermissions::AsInherited);
    EXPECT_EQ(run.exitCode, 0) << tool.toStdString() << ": " << run.out.toStdString() << run.err.toStdString();
    return run;
}

// A translator's work: every unfinished text without a translation gets its
// source with "xx:" in front, finished.
void translateUnfinished(const QString& ts)
{
    QString content = QString::fromUtf8(contentOf(ts));
    // The middle group steps over what stands between source and translation, but not past the end
    // of the message; otherwise the source of a finished message would be joined to the next
    // unfinished one. Translations that already hold text or numerus forms do not match and stay
    // as they are.
    const QRegularExpression unfinished(QStringLiteral("<source>([^<]*)</source>((?:(?!</message>).)*?)"
                                                       "<translation type=\"unfinished\"></translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    // The source is copied in its escaped form, so "&amp;Line" becomes "xx:&amp;Line" and the file
    // stays well formed. Without the type attribute the translation counts as finished.
    content.replace(unfinished, QStringLiteral("<source>\\1</source>\\2<translation>xx:\\1</translation>"));
    writeFile(ts, content.toUtf8());
}

// Every message of a .ts file by "context|source": its state and translation.
struct Entry
{
    // Empty for a finished translation, else "unfinished", "vanished" or "obsolete" as the file
    // says.
    QString type;
    QString translation;
    // The former text, kept beside a translation taken over from a similar one.
    QString oldSource;
    QString extraComment;
    QString translatorComment;
    // Only how many there are; file names and lines are not kept, so messages from a .cpp file can
    // be compared with those from an action file.
    int locations = 0;
};

// One pass over the XML: the last name read is the context, and a message is put together from its
// children and stored at its end tag.
QMap<QString, Entry> entriesOf(const QString& ts)
{
    QMap<QString, Entry> entries;
    QFile file(ts);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ts.toStdString();
    QXmlStreamReader reader(&file);
    QString context;
    QString source;
    Entry entry;
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("name")) {
                context = reader.readElementText();
            } else if (reader.name() == QLatin1String("message")) {
                // Starts each message afresh, so that a comment or old source of the message
                // before does not carry over.
                entry = Entry();
                numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (reader.name() == QLatin1String("location")) {
                ++entry.locations;
            } else if (reader.name() == QLatin1String("source")) {
                source = reader.readElementText();
            } else if (reader.name() == QLatin1String("oldsource")) {
                entry.oldSource = reader.readElementText();
            } else if (reader.name() == QLatin1String("extracomment")) {
                entry.extraComment = reader.readElementText();
            } else if (reader.name() == QLatin1String("translatorcomment")) {
                entry.translatorComment = reader.readElementText();
            } else if (reader.name() == QLatin1String("translation")) {
                entry.type = reader.attributes().value(QLatin1String("type")).toString();
                // Length variants and numerus forms are child elements; by default
                // readElementText() would stop with an error at the first of them.
                entry.translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                // The forms without the white space between them.
                if (numerus)
                    entry.translation = entry.translation.simplified();
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("message")) {
            // Stored only now because the translation follows the source. Two messages with equal
            // context and source, told apart only by a disambiguation, share one key, and the
            // later one replaces the earlier.
            entries.insert(context + QLatin1Char('|') + source, entry);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return entries;
}

// What lupdate and kvtool both decide of each message, as text.
std::map<std::string, std::string> statesOf(const QString& ts)
{
    // Comments are not part of the text, as kvtool writes descriptions that lupdate has no reason
    // to write for the C++ source. gtest prints standard maps and strings readably when two files
    // differ.
    std::map<std::string, std::string> states;
    const QMap<QString, Entry> entries = entriesOf(ts);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        states[it.key().toStdString()] = QStringLiteral("type=%1 translation=%2 oldsource=%3 locations=%4")
                                             .arg(it->type, it->translation, it->oldSource)
                                             .arg(it->locations)
                                             .toStdString();
    }
    return states;
}

QString languageOf(const QString& ts)
{
    QFile file(ts);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ts.toStdString();
    QXmlStreamReader reader(&file);
    // The first start element is the TS root; without a language attribute the result is empty.
    EXPECT_TRUE(reader.readNextStartElement()) << ts.toStdString();
    return reader.attributes().value(QLatin1String("language")).toString();
}

// The texts the library translated into the actions and templates of files, by
// where each stands, converted back from host text where it is held so.
QMap<QString, QString> loadedTexts(const QStringList& files)
{
    QMap<QString, QString> texts;
    // The filter is a static setting that outlives this pool, so it is removed as soon as the
    // files are loaded.
    ActionPool::setActionFilter(&readEveryAction);
    ActionPool pool;
    // loadTemplate() adds the templates it reads to this list of plain pointers, which this
    // function has to free.
    QList<Template*> templates;
    // Texts are translated while loading, so the translator installed at the moment of this call
    // decides what comes back.
    for (const QString& file : files) {
        if (file.endsWith(QLatin1String(".tqrb")))
            EXPECT_TRUE(pool.load(file)) << file.toStdString();
        else
            EXPECT_TRUE(TemplateTools().loadTemplate(file, templates)) << file.toStdString();
    }
    ActionPool::setActionFilter(nullptr);
    for (const Action* action : pool.actions()) {
        // An action's texts get keys such as "ID_A/ribbon", a parameter's such as
        // "Circle/7/prompt" with the luid in the middle, so equal texts in different places stay
        // apart.
        const QPair<const char*, QString> fields[] = {{"ribbon", action->ribbonText()}, {"menu", action->menuText()},
            {"hint", action->hint()}, {"desc", action->desc()}};
        for (const auto& field : fields)
            texts.insert(action->name() + QLatin1Char('/') + QLatin1String(field.first), field.second);
    }
    for (const Template* tpl : qAsConst(templates)) {
        const QString name = QString::fromUtf8(tpl->name());
        for (const Parameter* parameter : tpl->parameters()) {
            const QString at = QStringLiteral("%1/%2/").arg(name).arg(parameter->luid());
            texts.insert(at + QStringLiteral("description"), QString::fromLocal8Bit(parameter->description()));
            for (const char* property : {"prompt", "format"})
                texts.insert(at + QLatin1String(property), QString::fromLocal8Bit(parameter->textProperty(property)));
        }
    }
    // The map holds its own strings by now, so the templates may go.
    qDeleteAll(templates);
    return texts;
}

QStringList filesUnder(const QStringList& dirs)
{
    QStringList files;
    for (const QString& dir : dirs) {
        // The files come in whatever order the iterator gives, without sorting, so a caller must
        // not count on their order.
        QDirIterator it(
            dir, {QStringLiteral("*.tqrb"), QStringLiteral("*.tcmd")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    return files;
}

// Each test gets its own directory, in which kvtool runs, so relative names in arguments and in
// messages are names within it. The directory goes with the fixture.
class KvToolTsTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& content) { writeFile(path(name), content); }
    KvToolRun ts(const QStringList& arguments) { return kvtool(QStringList{"ts"} + arguments, dir.path()); }

    QTemporaryDir dir;
};

// Names and texts outside ASCII, one directory down, beside the samples.
const QByteArray WideAction = "<Actions name=\"Tarn\" version=\"1700\">\n"
                              "  <Action name=\"ID_GR\xC3\x96SSE\" type=\"command\">\n"
                              "    <Text><Ribbon>Gr\xC3\xB6\xC3\x9F"
                              "e</Ribbon><Menu>&amp;Size &lt;x&gt;</Menu></Text>\n"
                              "    <Hint>One \"quoted\" hint</Hint><Hint>The later hint</Hint>\n"
                              "    <Desc>Two\nlines</Desc><Script>Size</Script>\n"
                              "  </Action>\n"
                              "</Actions>\n";
// The literals break after \x9F because a hex escape takes in all hex digits that follow, and the
// "e" of the word is one. The bytes are the UTF-8 form of the letters.
const QByteArray WideTemplate = "<templates>\n"
                                "<template name=\"Gr\xC3\xB6\xC3\x9F"
                                "e\">\n"
                                "  <parameters>\n"
                                "    <parameter luid=\"1\" type=\"distance\" description=\"Gr\xC3\xB6\xC3\x9F"
                                "e\">\n"
                                "      <property name=\"prompt\">Enter the size &amp; press Enter</property>\n"
                                "      <property name=\"format\">%.2f</property>\n"
                                "    </parameter>\n"
                                "  </parameters>\n"
                                "</template>\n"
                                "</templates>\n";

} // namespace

TEST_F(KvToolTsTest, everyTextExtractedAndTranslatedReachesTheActionsAndTemplatesThatTheLibraryLoads)
{
    // Two levels down, which only a search through subdirectories finds, and beside the samples in
    // one run.
    write("more/deeper/size.tqrb", WideAction);
    write("more/deeper/size.tcmd", WideTemplate);
    const QStringList sources = {
        Examples + QStringLiteral("/actions"), Examples + QStringLiteral("/templates"), path(QStringLiteral("more"))};
    const KvToolRun run = ts(sources + QStringList{"-o", "all_xx.ts"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QByteArray());
    // The output file is new, so there is nothing that could be gone.
    EXPECT_TRUE(run.err.contains("0 vanished")) << run.err.toStdString();

    // The texts have to be finished before lrelease, which leaves untranslated ones out of the .qm
    // file.
    translateUnfinished(path(QStringLiteral("all_xx.ts")));
    lrelease(path(QStringLiteral("all_xx.ts")), path(QStringLiteral("all_xx.qm")));

    const QStringList files = filesUnder(sources);
    // Loaded before the translator is installed, for the texts as they stand in the files.
    const QMap<QString, QString> original = loadedTexts(files);
    QTranslator translator;
    ASSERT_TRUE(translator.load(path(QStringLiteral("all_xx.qm"))));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const QMap<QString, QString> translated = loadedTexts(files);
    // Removed at once, so that the rest of the program's tests do not see "xx:" texts.
    QCoreApplication::removeTranslator(&translator);

    // Both maps must have the same places; a place missing from one would otherwise be compared
    // with an empty string.
    ASSERT_EQ(translated.keys(), original.keys());
    // Counts the comparisons, so that the loop cannot pass by having nothing to compare.
    int checked = 0;
    for (auto it = original.cbegin(); it != original.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        EXPECT_EQ(translated.value(it.key()), QStringLiteral("xx:") + it.value()) << it.key().toStdString();
        ++checked;
    }
    // Every sample text and the six of the fixture: the later hint only.
    EXPECT_GT(checked, 250);
    EXPECT_EQ(translated.value(QString::fromUtf8("ID_GR\xC3\x96SSE/hint")), QStringLiteral("xx:The later hint"));
}

TEST_F(KvToolTsTest, anUpdateKeepsEveryTranslationMarksWhatIsGoneAddsWhatIsNewAndLeavesOtherContextsAlone)
{
    // Four texts: Kept, Unconfirmed and Back are in the .ts file below in three different states,
    // Brand new is not.
    write("a.tqrb", "<Actions><Action name=\"ID_A\"><Text><Ribbon>Kept</Ribbon><Menu>Unconfirmed</Menu></Text>"
                    "<Hint>Brand new</Hint><Desc>Back</Desc></Action></Actions>\n");
    // ID_OLD stood in a.tqrb; Circle stands in a template file that this
    // run does not read, MainWindow in C++ that lupdate reads, NoPlace
    // nowhere anyone could tell.
    write("a_de.ts",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
        "<context><name>Circle</name>\n"
        "<message><location filename=\"templates/circle.tcmd\" line=\"4\"/><source>Radius</source>"
        "<translation type=\"unfinished\"></translation></message>\n"
        "</context>\n"
        "<context><name>ID_A</name>\n"
        "<message><location filename=\"old.tqrb\" line=\"9\"/><source>Kept</source>"
        "<translatorcomment>checked</translatorcomment><translation>Behalten</translation></message>\n"
        "<message><source>Unconfirmed</source>"
        "<translation type=\"unfinished\">Unbest\xC3\xA4tigt</translation></message>\n"
        "<message><source>Back</source><translation type=\"vanished\">Zur\xC3\xBC"
        "ck</translation></message>\n"
        "<message><source>Gone finished</source><translation>Weg</translation></message>\n"
        "<message><source>Gone unfinished</source><translation type=\"unfinished\">Halb</translation></message>\n"
        "<message><source>Gone untranslated</source><translation type=\"unfinished\"></translation></message>\n"
        "</context>\n"
        "<context><name>ID_OLD</name>\n"
        "<message><location filename=\"a.tqrb\" line=\"3\"/><source>Old</source><translation>Alt</translation>"
        "</message>\n"
        "</context>\n"
        "<context><name>MainWindow</name>\n"
        "<message><location filename=\"main.cpp\" line=\"12\"/><source>&amp;File</source>"
        "<translation>&amp;Datei</translation></message>\n"
        "<message><source>Closed</source><translation type=\"vanished\">Zu</translation></message>\n"
        "</context>\n"
        "<context><name>NoPlace</name>\n"
        "<message><source>Somewhere</source><translation type=\"unfinished\"></translation></message>\n"
        "</context>\n</TS>\n");
    const KvToolRun run = ts({"a.tqrb", "-o", "a_de.ts", "--format=json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject summary = run.json().value(QStringLiteral("summary")).toObject();
    // Found are the four texts of a.tqrb; Brand new is new, and Back counts as existing although
    // it was vanished. Gone finished, Gone unfinished and Old vanish; Gone untranslated is
    // removed, as it has no translation to keep. Circle, MainWindow and NoPlace are the other
    // contexts.
    const std::map<std::string, int> counts = {{"found", 4}, {"contexts", 1}, {"new", 1}, {"similar", 0},
        {"existing", 3}, {"vanished", 3}, {"removed", 1}, {"otherContexts", 3}};
    for (const auto& count : counts)
        EXPECT_EQ(summary.value(QString::fromStdString(count.first)).toInt(), count.second) << count.first;
    EXPECT_EQ(summary.value(QStringLiteral("text")).toString(),
        QStringLiteral("a_de.ts: found 4 texts in 1 context from 1 file: 1 new, 3 already there; 3 vanished, "
                       "1 removed; 3 other contexts left alone"));

    struct Expected
    {
        const char* key;
        const char* type;
        const char* translation;
        int locations;
    };
    // ID_OLD belongs to this run because its location names a.tqrb, though no such action is left.
    // A gone text loses its locations; with a finished translation it becomes vanished, with an
    // unfinished one obsolete. Back is finished again with its old translation. Kept has one
    // location, not two: the place found now is not added to the one in old.tqrb.
    const Expected expected[] = {
        {"ID_A|Kept", "", "Behalten", 1},
        {"ID_A|Unconfirmed", "unfinished", "Unbest\xC3\xA4tigt", 1},
        {"ID_A|Brand new", "unfinished", "", 1},
        {"ID_A|Back", "",
            "Zur\xC3\xBC"
            "ck",
            1},
        {"ID_A|Gone finished", "vanished", "Weg", 0},
        {"ID_A|Gone unfinished", "obsolete", "Halb", 0},
        {"ID_OLD|Old", "vanished", "Alt", 0},
        // As they were, untranslated ones too.
        {"Circle|Radius", "unfinished", "", 1},
        {"MainWindow|&File", "", "&Datei", 1},
        {"MainWindow|Closed", "vanished", "Zu", 0},
        {"NoPlace|Somewhere", "unfinished", "", 0},
    };
    const QMap<QString, Entry> entries = entriesOf(path(QStringLiteral("a_de.ts")));
    // Together with the rows below this rules out extra messages, such as Gone untranslated.
    EXPECT_EQ(entries.size(), int(std::size(expected)));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.key);
        // value() returns an empty entry for a missing key, which would pass for some fields.
        ASSERT_TRUE(entries.contains(QString::fromUtf8(e.key)));
        const Entry& entry = entries.value(QString::fromUtf8(e.key));
        EXPECT_EQ(entry.type, QLatin1String(e.type));
        EXPECT_EQ(entry.translation, QString::fromUtf8(e.translation));
        EXPECT_EQ(entry.locations, e.locations);
    }
    EXPECT_EQ(entries.value(QStringLiteral("ID_A|Kept")).translatorComment, QStringLiteral("checked"));
    EXPECT_EQ(languageOf(path(QStringLiteral("a_de.ts"))), QStringLiteral("de"));

    // lrelease takes the finished and unfinished translations, not the gone ones.
    lrelease(path(QStringLiteral("a_de.ts")), path(QStringLiteral("a_de.qm")));
    QTranslator german;
    ASSERT_TRUE(german.load(path(QStringLiteral("a_de.qm"))));
    EXPECT_EQ(german.translate("ID_A", "Kept"), QStringLiteral("Behalten"));
    EXPECT_EQ(german.translate("ID_A", "Unconfirmed"), QString::fromUtf8("Unbest\xC3\xA4tigt"));
    // A text that is not in the catalogue translates to an empty string.
    EXPECT_EQ(german.translate("ID_A", "Gone finished"), QString());
    EXPECT_EQ(german.translate("MainWindow", "&File"), QStringLiteral("&Datei"));

    // Without the gone texts, those of other contexts too; the ones gone
    // before are counted as they go.
    const KvToolRun again = ts({"a.tqrb", "-o", "a_de.ts", "--no-obsolete", "--format=json"});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    const QJsonObject dropped = again.json().value(QStringLiteral("summary")).toObject();
    EXPECT_EQ(dropped.value(QStringLiteral("vanished")).toInt(), 0);
    // Gone finished, Gone unfinished and Old from kvtool's contexts, and Closed from MainWindow,
    // which it otherwise leaves alone.
    EXPECT_EQ(dropped.value(QStringLiteral("removed")).toInt(), 4);
    EXPECT_EQ(entriesOf(path(QStringLiteral("a_de.ts"))).keys(),
        (QList<QString>{"Circle|Radius", "ID_A|Back", "ID_A|Brand new", "ID_A|Kept", "ID_A|Unconfirmed",
            "MainWindow|&File", "NoPlace|Somewhere"}));
}

TEST_F(KvToolTsTest, inputThatCannotBeReadLeavesTheTsFileAsItWasAndAFileWithAnErrorGivesWhatCameBefore)
{
    // The one text of this file appears in none of the sources, so the last part can watch it
    // vanish.
    const QByteArray existing = "<TS version=\"2.1\"><context><name>ID_A</name><message><source>A</source>"
                                "<translation>B</translation></message></context></TS>\n";
    write("t.ts", existing);
    write("notes.txt", "not a source\n");
    write("plain.ts", "not a Linguist file\n");
    write("broken.ts", "<TS><context>\n");
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("pipe.ts"))).constData(), 0600), 0);
    struct Case
    {
        const char* name;
        QStringList arguments;
        const char* error;
    };
    const Case cases[] = {
        {"no output", {"."}, "kvtool: missing -o FILE.ts"},
        {"missing path", {"nowhere", "-o", "t.ts"}, "nowhere: error: no such file or directory"},
        {"neither kind", {"notes.txt", "-o", "t.ts"}, "notes.txt: error: neither an action file"},
        {"not a ts file", {".", "-o", "plain.ts"}, "plain.ts: error: cannot be updated: "},
        {"broken ts file", {".", "-o", "broken.ts"}, "broken.ts: error: cannot be updated: line 2"},
        // Not opened to wait for a writer that never comes.
        {"pipe as ts file", {"notes.txt", "-o", "pipe.ts"}, "pipe.ts: error: cannot be updated: "},
        {"another format", {".", "-o", "t.po"},
            "kvtool: t.po is no Qt Linguist file: kvtool ts writes only \".ts\" files; convert one with Qt's "
            "lconvert: lconvert -i t.ts -o t.po\n"},
        {"no extension", {".", "-o", "t"}, "lconvert -i t.ts -o t\n"},
        {"missing directory", {".", "-o", "nowhere/t_de.ts"},
            "nowhere/t_de.ts: error: cannot be written: the directory 'nowhere' does not exist [ts-unwritable]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KvToolRun run = ts(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE((run.out + run.err).contains(c.error)) << run.out.toStdString() << run.err.toStdString();
        // Checked in each case, also in those that name another output file.
        EXPECT_EQ(contentOf(path(QStringLiteral("t.ts"))), existing);
    }
    // A refused output leaves no file behind, and the missing directory is not made.
    for (const char* written : {"t.po", "t", "nowhere"})
        EXPECT_FALSE(QFileInfo::exists(path(QLatin1String(written)))) << written;

    write("bad.tqrb", "<Actions>\n<Action name=\"ID_A\"><Hint>Read</Hint></Action>\n<Oops/>\n"
                      "<Action name=\"ID_B\"><Hint>Never</Hint></Action>\n</Actions>\n");
    const KvToolRun run = ts({"bad.tqrb", "-o", "t.ts"});
    // 1, not 2: the .ts file is still written, with the part that was read.
    EXPECT_EQ(run.exitCode, 1);
    // At the misplaced element's start tag.
    EXPECT_EQ(run.out, QByteArray("bad.tqrb:3:1: error: Unexpected element: Oops (the texts after it are not read) "
                                  "[ts-reading-stopped]\n"));
    const QMap<QString, Entry> entries = entriesOf(path(QStringLiteral("t.ts")));
    EXPECT_EQ(entries.keys(), (QList<QString>{"ID_A|A", "ID_A|Read"}));
    // A is not among the texts read before the error, and that is enough for it to be marked
    // vanished.
    EXPECT_EQ(entries.value(QStringLiteral("ID_A|A")).type, QStringLiteral("vanished"));
}

// An existing .ts file is read as the library reads its own files: one that
// would expand to 10^8 characters, in any disguise, or that holds an element
// Qt would take seconds over, gives exit 2 quickly, in bounded memory, and is
// left byte for byte as it was.
TEST_F(KvToolTsTest, anExistingTsFileThatCannotBeReadInBoundsIsLeftAsItWas)
{
    using namespace HostileDocuments;
    write("in.tcmd", WideTemplate);
    const QString body = QStringLiteral("<TS version=\"2.1\"><context><name>REFERENCES</name></context></TS>\n");
    struct Case
    {
        QString what;
        QByteArray ts;
        QByteArray error;
    };
    QList<Case> cases;
    for (const int disguise : {Plain, QuoteInInstruction, LongCharacterReference, Utf7}) {
        cases.append({disguiseName(disguise), entityBomb(disguise, QStringLiteral("TS"), body),
            "Entities expand to more characters than the document's expansion limit."});
    }
    // Qt compares each attribute with every other: 10^5 of them took 16 s.
    cases.append({QStringLiteral("10^5 attributes"),
        "<TS version=\"2.1\">" + elementWithAttributes(QStringLiteral("context"), 100000).toUtf8() + "</TS>\n",
        "An element has more than 256 attributes."});
    // A small .ts file with the same source gives the base for the memory comparison.
    write("good.ts", "<TS version=\"2.1\"></TS>\n");
    const MeasuredRun good = measuredKvtool({"ts", "in.tcmd", "-o", "good.ts"}, dir.path());
    EXPECT_EQ(good.exitCode, 0) << good.output.toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        write("bad.ts", c.ts);
        const MeasuredRun run = measuredKvtool({"ts", "in.tcmd", "-o", "bad.ts"}, dir.path(), std::chrono::seconds(10));
        EXPECT_EQ(run.exitCode, 2) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("bad.ts: error: cannot be updated: ")) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(c.error)) << run.output.toStdString();
        EXPECT_EQ(contentOf(path(QStringLiteral("bad.ts"))), c.ts);
        // Only the difference to the good run counts, which leaves out what the program and its
        // libraries take anyway. The limit is 64 MiB; 10^8 expanded characters at two bytes each
        // would need about 190 MiB.
        if (peakMemoryIsMeaningful) {
            EXPECT_LT(run.peakKiB - good.peakKiB, 64 * 1024) << "KiB more at the peak";
        }
    }
}

// The committed translation of the samples is what kvtool makes of them now:
// no text is missing, none is left over, and every one is translated.
TEST_F(KvToolTsTest, theDemoHostsSampleTranslationIsUpToDate)
{
    // The copies keep the places of the folders relative to each other, because the .ts file names
    // its sources by relative paths. fileName() drops any subdirectory below actions or templates.
    for (const QString& folder : {QStringLiteral("actions"), QStringLiteral("templates")}) {
        for (const QString& file : filesUnder({Examples + QLatin1Char('/') + folder}))
            write(folder + QLatin1Char('/') + QFileInfo(file).fileName(), contentOf(file));
    }
    const QByteArray committed = contentOf(Examples + QStringLiteral("/demo-host/translations/samples_de.ts"));
    write("demo-host/translations/samples_de.ts", committed);
    // Run from the directory of the .ts file, with the paths that lead to the samples from there.
    const KvToolRun run = kvtool({"ts", "../../actions", "../../templates", "-o", "samples_de.ts"},
        path(QStringLiteral("demo-host/translations")));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(": 0 new, ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("; 0 vanished, 0 removed\n")) << run.err.toStdString();
    // Compared byte for byte, so a sample whose lines move makes the committed file outdated too,
    // as its locations carry line numbers.
    EXPECT_EQ(contentOf(path(QStringLiteral("demo-host/translations/samples_de.ts"))), committed);
    EXPECT_FALSE(committed.contains("type=\"unfinished\""));
}

namespace {

// A text changed in place, in a context of its own, one to a line.
struct Change
{
    const char* before;
    const char* after;
    // Whether the translation of before is carried over to after.
    bool similar;
};
// Row i is context ID_i and stands on line i + 2 of both generated sources. Five rows are similar,
// four are not and one is unchanged; the counts expected below follow from that, so a new row
// changes them.
const Change Changes[] = {
    {"Draw straight lines", "Draw straight line segments", true},
    {"Pick the start point", "Pick the end point", true},
    {"Enter the chamfer distance", "Enter the fillet radius", true},
    {"&Line", "&Lines", true},
    {"Ok", "OK", true},
    {"Start point", "Center", false},
    {"Radius", "Diameter", false},
    {"Open", "Close", false},
    {"Rotate", "Rotate the selection around a point by an angle", false},
    {"Kept as it is", "Kept as it is", false},
};

QString changed(const Change& change, bool after)
{
    return QString::fromUtf8(after ? change.after : change.before);
}

// The texts as hints of actions, line 2 on.
QByteArray changesAsActions(bool after)
{
    QString content = QStringLiteral("<Actions>\n");
    for (int i = 0; i < int(std::size(Changes)); ++i) {
        // The text is escaped, as a bare "&Line" is not well-formed XML. It is filled in last, so
        // nothing in it is taken for a placeholder.
        content += QStringLiteral("<Action name=\"ID_%1\"><Hint>%2</Hint></Action>\n")
                       .arg(i)
                       .arg(changed(Changes[i], after).toHtmlEscaped());
    }
    return (content + QStringLiteral("</Actions>\n")).toUtf8();
}

// The same texts where lupdate finds them, with the same contexts and lines.
QByteArray changesAsCpp(bool after)
{
    QString content = QStringLiteral("#include <QCoreApplication>\n");
    for (int i = 0; i < int(std::size(Changes)); ++i) {
        // The texts go into the literal as they are, so a row of Changes must not hold a quote or
        // a backslash. The first argument fills both places of %1.
        content += QStringLiteral("void text%1() { QCoreApplication::translate(\"ID_%1\", \"%2\"); }\n")
                       .arg(i)
                       .arg(changed(Changes[i], after));
    }
    return content.toUtf8();
}

// The numbers that lupdate prints, by kvtool's names for them.
std::map<std::string, int> lupdateCounts(const QByteArray& output)
{
    const QString text = QString::fromUtf8(output);
    // Zero stands for a line that lupdate did not print.
    std::map<std::string, int> counts = {{"found", 0}, {"new", 0}, {"existing", 0}, {"vanished", 0}, {"similar", 0}};
    // "Found 10 source text(s) (9 new and 1 already existing)" gives found 10, new 9 and existing
    // 1.
    const QRegularExpressionMatch found = QRegularExpression(
        QStringLiteral("Found (\\d+) source text\\(s\\) \\((\\d+) new and (\\d+) already existing"))
                                              .match(text);
    if (found.hasMatch()) {
        counts["found"] = found.captured(1).toInt();
        counts["new"] = found.captured(2).toInt();
        counts["existing"] = found.captured(3).toInt();
    }
    const QRegularExpressionMatch kept = QRegularExpression(QStringLiteral("Kept (\\d+) obsolete")).match(text);
    counts["vanished"] = kept.hasMatch() ? kept.captured(1).toInt() : 0;
    const QRegularExpressionMatch similar =
        QRegularExpression(QStringLiteral("Similar-text heuristic provided (\\d+)")).match(text);
    counts["similar"] = similar.hasMatch() ? similar.captured(1).toInt() : 0;
    return counts;
}

std::map<std::string, int> summaryCounts(const KvToolRun& run)
{
    const QJsonObject summary = run.json().value(QStringLiteral("summary")).toObject();
    std::map<std::string, int> counts;
    // Only the counts that are read from lupdate's output too; the summary's removed and contexts
    // are left out.
    for (const char* name : {"found", "new", "existing", "vanished", "similar"})
        counts[name] = summary.value(QLatin1String(name)).toInt();
    return counts;
}

} // namespace

// What a translator gets for a text changed a little: its old translation,
// unfinished, with the old text beside it; for one changed a lot, nothing.
TEST_F(KvToolTsTest, aTextChangedInPlaceKeepsItsTranslationWhenSimilarAsLupdateDoes)
{
    // The old texts are extracted and translated first, then the same file name gets the new texts
    // on the same lines: context and place have to match for a similar text to be recognised.
    write("a.tqrb", changesAsActions(false));
    ASSERT_EQ(ts({"a.tqrb", "-o", "kv_de.ts"}).exitCode, 0);
    translateUnfinished(path(QStringLiteral("kv_de.ts")));
    write("a.tqrb", changesAsActions(true));
    const KvToolRun run = ts({"a.tqrb", "-o", "kv_de.ts", "--format=json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const QMap<QString, Entry> entries = entriesOf(path(QStringLiteral("kv_de.ts")));
    for (int i = 0; i < int(std::size(Changes)); ++i) {
        const Change& change = Changes[i];
        SCOPED_TRACE(change.after);
        const QString context = QStringLiteral("ID_%1|").arg(i);
        const QString before = changed(change, false);
        const Entry now = entries.value(context + changed(change, true));
        if (before == changed(change, true)) {
            EXPECT_EQ(now.type, QString());
            EXPECT_EQ(now.translation, QStringLiteral("xx:") + before);
        } else if (change.similar) {
            // The old translation is kept but has to be confirmed, as it was made for the text in
            // oldSource.
            EXPECT_EQ(now.type, QStringLiteral("unfinished"));
            EXPECT_EQ(now.translation, QStringLiteral("xx:") + before);
            EXPECT_EQ(now.oldSource, before);
            // The old message has turned into the new one instead of staying beside it as
            // vanished.
            EXPECT_FALSE(entries.contains(context + before));
        } else {
            // Too different: the new text starts without a translation, and the old one stays as a
            // message of its own.
            EXPECT_EQ(now.type, QStringLiteral("unfinished"));
            EXPECT_EQ(now.translation, QString());
            EXPECT_EQ(now.oldSource, QString());
            EXPECT_EQ(entries.value(context + before).type, QStringLiteral("vanished"));
        }
    }
    // The nine changed rows are all new, the five similar ones among them; four old texts are left
    // to vanish and one row existed.
    EXPECT_EQ(summaryCounts(run),
        (std::map<std::string, int>{{"found", 10}, {"new", 9}, {"existing", 1}, {"vanished", 4}, {"similar", 5}}));

    const QString lupdate = qtTool(TARNKV_LUPDATE);
    // Skipped only here, after kvtool's own results have been checked.
    if (lupdate.isEmpty())
        GTEST_SKIP() << "no lupdate to compare with";
    // The same steps with lupdate, so that both .ts files have the same history.
    write("a.cpp", changesAsCpp(false));
    runTool(lupdate, {"a.cpp", "-ts", "lu_de.ts"}, dir.path());
    translateUnfinished(path(QStringLiteral("lu_de.ts")));
    write("a.cpp", changesAsCpp(true));
    const KvToolRun lupdated = runTool(lupdate, {"a.cpp", "-ts", "lu_de.ts"}, dir.path());
    EXPECT_EQ(statesOf(path(QStringLiteral("kv_de.ts"))), statesOf(path(QStringLiteral("lu_de.ts"))));
    EXPECT_EQ(summaryCounts(run), lupdateCounts(lupdated.out)) << lupdated.out.toStdString();
}

// Several texts on one line: each takes the translation of the one most
// like it; a similar text elsewhere takes none.
TEST_F(KvToolTsTest, similarTextsPairAtTheirOwnPlaceTheMostSimilarFirst)
{
    write("a.tqrb", "<Actions>\n<Action name=\"ID_A\"><Text><Ribbon>Line</Ribbon><Menu>&amp;Line</Menu></Text>\n"
                    "<Hint>Draw straight lines</Hint></Action>\n</Actions>\n");
    ASSERT_EQ(ts({"a.tqrb", "-o", "a_de.ts"}).exitCode, 0);
    translateUnfinished(path(QStringLiteral("a_de.ts")));
    write("a.tqrb", "<Actions>\n<Action name=\"ID_A\"><Text><Menu>&amp;Lines</Menu><Ribbon>Lines</Ribbon></Text>\n\n"
                    "<Hint>Draw straight line segments</Hint></Action>\n</Actions>\n");
    const KvToolRun run = ts({"a.tqrb", "-o", "a_de.ts"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(": 3 new (2 with the translation of a similar text), 0 already there; 1 vanished"))
        << run.err.toStdString();

    const QMap<QString, Entry> entries = entriesOf(path(QStringLiteral("a_de.ts")));
    // Each goes to its nearest text although the order has changed: Lines to Line, &Lines to
    // &Line.
    EXPECT_EQ(entries.value(QStringLiteral("ID_A|Lines")).translation, QStringLiteral("xx:Line"));
    EXPECT_EQ(entries.value(QStringLiteral("ID_A|&Lines")).translation, QStringLiteral("xx:&Line"));
    EXPECT_EQ(entries.value(QStringLiteral("ID_A|&Lines")).oldSource, QStringLiteral("&Line"));
    // This pair is similar enough when it stays in place, as the first row of Changes shows; here
    // the new line alone prevents the match.
    EXPECT_EQ(entries.value(QStringLiteral("ID_A|Draw straight line segments")).translation, QString());
    EXPECT_EQ(entries.value(QStringLiteral("ID_A|Draw straight lines")).type, QStringLiteral("vanished"));
}

// Each text says what it is; where it is several things, it says each once.
// The translator's comments stay, the old descriptions go.
TEST_F(KvToolTsTest, everyTextSaysWhatItIsAndTheTranslatorsCommentsStay)
{
    // Hint and description are the same text in one context and so make one message.
    write("a.tqrb", "<Actions><Action name=\"ID_A\"><Text><Ribbon>Line</Ribbon><Menu>&amp;Line</Menu></Text>"
                    "<Hint>Draws lines</Hint><Desc>Draws lines</Desc></Action></Actions>\n");
    // The luid 7 sets two ways of numbering apart: the descriptions count parameters by position,
    // so Center belongs to parameter 1. The format of two parameters is again one message with two
    // descriptions.
    write("c.tcmd", "<templates><template name=\"Circle\"><parameters>\n"
                    "<parameter luid=\"7\" type=\"point\" description=\"Center\">"
                    "<property name=\"prompt\">Pick the center</property></parameter>\n"
                    "<parameter description=\"Radius\" type=\"distance\"><property name=\"prompt\">Radius</property>"
                    "<property name=\"format\">%.2f</property></parameter>\n"
                    "<parameter type=\"angle\"><property name=\"format\">%.2f</property></parameter>\n"
                    "</parameters></template></templates>\n");
    // Center has a translator's comment that must stay, Radius an old description that must be
    // replaced.
    write("a_de.ts", "<TS version=\"2.1\"><context><name>Circle</name>"
                     "<message><source>Center</source><translatorcomment>the middle</translatorcomment>"
                     "<translation>Mitte</translation></message>"
                     "<message><source>Radius</source><extracomment>stale</extracomment>"
                     "<translation>Radius</translation></message></context></TS>\n");
    ASSERT_EQ(ts({"a.tqrb", "c.tcmd", "-o", "a_de.ts"}).exitCode, 0);

    const QMap<QString, Entry> entries = entriesOf(path(QStringLiteral("a_de.ts")));
    const std::map<std::string, std::string> expected = {
        {"ID_A|Line", "Ribbon text of the action"},
        {"ID_A|&Line", "Menu text of the action"},
        {"ID_A|Draws lines", "Hint of the action\n----------\nDescription of the action"},
        {"Circle|Center", "Description of parameter 1 (point)"},
        {"Circle|Pick the center", "Prompt of parameter 1 (point)"},
        {"Circle|Radius", "Description of parameter 2 (distance)\n----------\nPrompt of parameter 2 (distance)"},
        {"Circle|%.2f", "Format of parameter 2 (distance)\n----------\nFormat of parameter 3 (angle)"},
    };
    // All messages are collected, so that one without a description or one too many also shows up.
    std::map<std::string, std::string> comments;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        comments[it.key().toStdString()] = it->extraComment.toStdString();
    EXPECT_EQ(comments, expected);
    EXPECT_EQ(entries.value(QStringLiteral("Circle|Center")).translatorComment, QStringLiteral("the middle"));
    EXPECT_EQ(entries.value(QStringLiteral("Circle|Center")).translation, QStringLiteral("Mitte"));
}

TEST_F(KvToolTsTest, aNewFileTakesItsLanguageFromItsNameAsLupdateGivesItAndAnExistingOneKeepsItsOwn)
{
    write("a.tqrb", "<Actions><Action name=\"ID_A\"><Hint>Hint</Hint></Action></Actions>\n");
    write("a.cpp", "#include <QCoreApplication>\nvoid f() { QCoreApplication::translate(\"ID_A\", \"Hint\"); }\n");
    struct Case
    {
        const char* file;
        const char* language;
    };
    // The language is read from what follows an underscore: "de" gets its usual country, "pt_BR"
    // and "de_CH" keep the one given, and "my_app_de" shows that only the end counts. A name
    // without an underscore gives none, nor does xx, which is no language.
    const Case cases[] = {
        {"app_de.ts", "de_DE"},
        {"app_pt_BR.ts", "pt_BR"},
        {"my_app_de.ts", "de_DE"},
        {"app_de_CH.ts", "de_CH"},
        {"app.ts", ""},
        {"de.ts", ""},
        {"app_xx.ts", ""},
    };
    // Without lupdate the expected languages are still checked; only the comparison is left out.
    const QString lupdate = qtTool(TARNKV_LUPDATE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QLatin1String("kv/") + QLatin1String(c.file);
        // The directory has to exist, as kvtool refuses to write into a missing one. mkpath() also
        // succeeds when it is already there, as from the second case on.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("kv")));
        ASSERT_EQ(ts({"a.tqrb", "-o", file}).exitCode, 0);
        EXPECT_EQ(languageOf(path(file)), QLatin1String(c.language));
        if (!lupdate.isEmpty()) {
            const QString theirs = QLatin1String("lu/") + QLatin1String(c.file);
            ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("lu")));
            runTool(lupdate, {"a.cpp", "-ts", theirs}, dir.path());
            EXPECT_EQ(languageOf(path(file)), languageOf(path(theirs)));
        }
    }

    // An existing file keeps its language, or its lack of one; --language sets it.
    write("fr_de.ts", "<TS version=\"2.1\" language=\"fr\"></TS>\n");
    // The name ends in _de, but an existing file without a language is not given one.
    write("none_de.ts", "<TS version=\"2.1\"></TS>\n");
    write("set_de.ts", "<TS version=\"2.1\" language=\"fr\"></TS>\n");
    ASSERT_EQ(ts({"a.tqrb", "-o", "fr_de.ts"}).exitCode, 0);
    ASSERT_EQ(ts({"a.tqrb", "-o", "none_de.ts"}).exitCode, 0);
    ASSERT_EQ(ts({"a.tqrb", "-o", "set_de.ts", "--language", "pt_BR"}).exitCode, 0);
    EXPECT_EQ(languageOf(path(QStringLiteral("fr_de.ts"))), QStringLiteral("fr"));
    EXPECT_EQ(languageOf(path(QStringLiteral("none_de.ts"))), QString());
    EXPECT_EQ(languageOf(path(QStringLiteral("set_de.ts"))), QStringLiteral("pt_BR"));
}

namespace {

// What a file says of the messages of one context, by "context|source".
std::map<std::string, std::string> statesIn(const QString& ts, const char* context)
{
    std::map<std::string, std::string> states = statesOf(ts);
    // rfind() at position 0 tests for the prefix, and the bar in it keeps out a context whose name
    // merely starts the same. erase() returns the element after the erased one, so the loop can go
    // on from there.
    for (auto it = states.begin(); it != states.end();)
        it = it->first.rfind(std::string(context) + '|', 0) == 0 ? std::next(it) : states.erase(it);
    return states;
}

} // namespace

// One file for both tools, kvtool run after lupdate: kvtool leaves lupdate's
// contexts as they are and brings back its own texts, which lupdate marks
// vanished; lrelease makes one catalogue of it.
TEST_F(KvToolTsTest, oneFileServesLupdateAndKvtoolInTurn)
{
    const QString lupdate = qtTool(TARNKV_LUPDATE);
    // Each step below needs lupdate, so the whole test is skipped.
    if (lupdate.isEmpty())
        GTEST_SKIP() << "no lupdate to share a file with";
    // Three messages of different kinds: a plain one, one with a disambiguation and a comment, and
    // one with numerus forms.
    const QByteArray window = "#include <QCoreApplication>\n"
                              "class MainWindow\n"
                              "{\n"
                              "    Q_DECLARE_TR_FUNCTIONS(MainWindow)\n"
                              "public:\n"
                              "    void texts(int n)\n"
                              "    {\n"
                              "        tr(\"&File\");\n"
                              "        //: The window's title\n"
                              "        tr(\"Drawing\", \"title\");\n"
                              "        tr(\"%n shape(s)\", \"\", n);\n"
                              "    }\n"
                              "};\n";
    write("src/window.cpp", window);
    write("actions/a.tqrb",
        "<Actions><Action name=\"ID_A\"><Text><Ribbon>Line</Ribbon><Menu>&amp;Line</Menu></Text></Action></Actions>\n");
    const QString file = path(QStringLiteral("app_de.ts"));
    runTool(lupdate, {"src", "-ts", "app_de.ts"}, dir.path());
    // What lupdate wrote, to compare with after kvtool has run on the same file.
    const std::map<std::string, std::string> fromLupdate = statesIn(file, "MainWindow");
    ASSERT_EQ(fromLupdate.size(), 3u);

    KvToolRun run = ts({"actions", "-o", "app_de.ts"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // MainWindow is the other context: kvtool does not mark its messages vanished, although its
    // own sources do not hold them.
    EXPECT_TRUE(run.err.contains("; 0 vanished, 0 removed; 1 other context left alone\n")) << run.err.toStdString();
    EXPECT_EQ(statesIn(file, "MainWindow"), fromLupdate);

    translateUnfinished(file);
    // Taken after the translation, as the state that has to survive both tools.
    const std::map<std::string, std::string> translated = statesIn(file, "MainWindow");
    // lupdate, run again, takes kvtool's texts for gone; kvtool brings them back.
    runTool(lupdate, {"src", "-ts", "app_de.ts"}, dir.path());
    EXPECT_EQ(entriesOf(file).value(QStringLiteral("ID_A|Line")).type, QStringLiteral("vanished"));
    run = ts({"actions", "-o", "app_de.ts"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Finished again, with no work for the translator.
    EXPECT_EQ(entriesOf(file).value(QStringLiteral("ID_A|Line")).type, QString());
    EXPECT_EQ(statesIn(file, "MainWindow"), translated);

    lrelease(file, path(QStringLiteral("app_de.qm")));
    QTranslator german;
    ASSERT_TRUE(german.load(path(QStringLiteral("app_de.qm"))));
    EXPECT_EQ(german.translate("MainWindow", "&File"), QStringLiteral("xx:&File"));
    EXPECT_EQ(german.translate("ID_A", "Line"), QStringLiteral("xx:Line"));

    // --no-obsolete drops what lupdate marked vanished, and nothing else of its.
    write("src/window.cpp", QByteArray(window).replace("tr(\"&File\");", ""));
    // lupdate has to mark the text vanished first; kvtool does not judge C++ texts itself.
    runTool(lupdate, {"src", "-ts", "app_de.ts"}, dir.path());
    ASSERT_EQ(entriesOf(file).value(QStringLiteral("MainWindow|&File")).type, QStringLiteral("vanished"));
    run = ts({"actions", "-o", "app_de.ts", "--no-obsolete"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QMap<QString, Entry> entries = entriesOf(file);
    EXPECT_FALSE(entries.contains(QStringLiteral("MainWindow|&File")));
    EXPECT_EQ(entries.value(QStringLiteral("MainWindow|Drawing")).translation, QStringLiteral("xx:Drawing"));
    EXPECT_EQ(entries.value(QStringLiteral("ID_A|Line")).translation, QStringLiteral("xx:Line"));
}

// What kvtool does not use of a message comes back as it was read: ids,
// disambiguations, comments, numerus forms, length variants, other tools'
// elements, locations in lupdate's relative form (written as lines).
TEST_F(KvToolTsTest, theMessagesOfAFileComeBackWithEverythingTheyHold)
{
    const QString lconvert = qtTool(TARNKV_LCONVERT);
    if (lconvert.isEmpty())
        GTEST_SKIP() << "no lconvert to compare with";
    // The hint is already in the file below with the same place and description, so this run has
    // nothing to add to it.
    write("z.tqrb", "<Actions>\n<Action name=\"ID_Z\"><Hint>Zoom</Hint></Action>\n</Actions>\n");
    // Relative lines count on within each source file, across messages and contexts: for
    // src/window.cpp +8 and +12 give 8 and 20, -2 gives 18, and the +1 in Zeta gives 19.
    // src/other.cpp has its own count, which starts at 4.
    const QByteArray file =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
        "<TS version=\"2.1\" language=\"de_DE\" sourcelanguage=\"en\">\n"
        "<context><name>ID_Z</name>\n"
        "<message><location filename=\"z.tqrb\" line=\"2\"/><source>Zoom</source>"
        "<extracomment>Hint of the action</extracomment><translation variants=\"yes\">"
        "<lengthvariant>Vergr\xC3\xB6\xC3\x9F"
        "ern</lengthvariant><lengthvariant>Zoom</lengthvariant></translation></message>\n"
        "</context>\n"
        "<context><name>MainWindow</name>\n"
        "<message id=\"file_menu\"><location filename=\"src/window.cpp\" line=\"+8\"/><location line=\"+12\"/>"
        "<source>&amp;File</source><comment>menu</comment><oldcomment>the menu</oldcomment>"
        "<extracomment>The first menu</extracomment><translatorcomment>short</translatorcomment>"
        "<translation>&amp;Datei</translation><extra-po-flags>c-format</extra-po-flags><userdata>mine</userdata>"
        "</message>\n"
        "<message numerus=\"yes\"><location line=\"-2\"/><source>%n shape(s)</source>"
        "<translation type=\"unfinished\"><numerusform>%n Form</numerusform><numerusform variants=\"yes\">"
        "<lengthvariant>%n Formen</lengthvariant><lengthvariant>%n F.</lengthvariant></numerusform></translation>"
        "</message>\n"
        "<message><location filename=\"src/other.cpp\" line=\"+4\"/><source>Gone</source><oldsource>Went</oldsource>"
        "<translation type=\"vanished\">Weg</translation></message>\n"
        "</context>\n"
        "<context><name>Zeta</name>\n"
        "<message><location filename=\"src/window.cpp\" line=\"+1\"/><source>Next in its file</source>"
        "<translation>Weiter</translation></message>\n"
        "</context>\n</TS>\n";
    // One copy is left as it is, the other goes through kvtool.
    write("theirs_de.ts", file);
    write("ours_de.ts", file);
    const KvToolRun run = ts({"z.tqrb", "-o", "ours_de.ts"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(": 0 new, 1 already there; 0 vanished, 0 removed; 2 other contexts left alone\n"))
        << run.err.toStdString();

    // Both files pass through lconvert, which gives them one layout and absolute line numbers;
    // what still differs is then a difference in content.
    for (const char* name : {"theirs", "ours"}) {
        runTool(lconvert,
            {"-i", QLatin1String(name) + QLatin1String("_de.ts"), "-o", QLatin1String(name) + QLatin1String("_lc.ts"),
                "-locations", "absolute"},
            dir.path());
    }
    EXPECT_EQ(contentOf(path(QStringLiteral("ours_lc.ts"))), contentOf(path(QStringLiteral("theirs_lc.ts"))));
}
