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

#include <memory>

#include <sys/stat.h>

using namespace Velmora::Tarn::Kv;

namespace {

const QString Examples = QStringLiteral(TARNKV_EXAMPLES);

bool readEveryAction(const QString&)
{
    return false;
}

// Compiles ts into qm with the lrelease of the Qt the tests are built with.
void lrelease(const QString& ts, const QString& qm)
{
    QProcess process;
    process.start(QStringLiteral(TARNKV_LRELEASE), {ts, QStringLiteral("-qm"), qm});
    ASSERT_TRUE(process.waitForFinished(60000)) << "lrelease did not finish: " << process.errorString().toStdString();
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Every message of a .ts file by "context|source": its state and translation.
struct Entry
{
    QString type;
    QString translation;
    QString translatorComment;
    int locations = 0;
};

QMap<QString, Entry> entriesOf(const QString& ts)
{
    QMap<QString, Entry> entries;
    QFile file(ts);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ts.toStdString();
    QXmlStreamReader reader(&file);
    QString context;
    QString source;
    Entry entry;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("name")) {
                context = reader.readElementText();
            } else if (reader.name() == QLatin1String("message")) {
                entry = Entry();
            } else if (reader.name() == QLatin1String("location")) {
                ++entry.locations;
            } else if (reader.name() == QLatin1String("source")) {
                source = reader.readElementText();
            } else if (reader.name() == QLatin1String("translatorcomment")) {
                entry.translatorComment = reader.readElementText();
            } else if (reader.name() == QLatin1String("translation")) {
                entry.type = reader.attributes().value(QLatin1String("type")).toString();
                entry.translation = reader.readElementText();
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("message")) {
            entries.insert(context + QLatin1Char('|') + source, entry);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return entries;
}

// The texts the library translated into the actions and templates of files, by
// where each stands, converted back from host text where it is held so.
QMap<QString, QString> loadedTexts(const QStringList& files)
{
    QMap<QString, QString> texts;
    ActionPool::setActionFilter(&readEveryAction);
    ActionPool pool;
    QList<Template*> templates;
    for (const QString& file : files) {
        if (file.endsWith(QLatin1String(".tqrb")))
            EXPECT_TRUE(pool.load(file)) << file.toStdString();
        else
            EXPECT_TRUE(TemplateTools().loadTemplate(file, templates)) << file.toStdString();
    }
    ActionPool::setActionFilter(nullptr);
    for (const Action* action : pool.actions()) {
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
    qDeleteAll(templates);
    return texts;
}

QStringList filesUnder(const QStringList& dirs)
{
    QStringList files;
    for (const QString& dir : dirs) {
        QDirIterator it(
            dir, {QStringLiteral("*.tqrb"), QStringLiteral("*.tcmd")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    return files;
}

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
    write("more/deeper/size.tqrb", WideAction);
    write("more/deeper/size.tcmd", WideTemplate);
    const QStringList sources = {
        Examples + QStringLiteral("/actions"), Examples + QStringLiteral("/templates"), path(QStringLiteral("more"))};
    const KvToolRun run = ts(sources + QStringList{"-o", "all_xx.ts"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QByteArray());
    EXPECT_TRUE(run.err.contains("0 vanished")) << run.err.toStdString();

    // A translator's work: every text gets "xx:" in front.
    QString content = QString::fromUtf8(contentOf(path(QStringLiteral("all_xx.ts"))));
    const QRegularExpression unfinished(
        QStringLiteral("<source>(.*?)</source>(\\s*)<translation type=\"unfinished\"></translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    content.replace(unfinished, QStringLiteral("<source>\\1</source>\\2<translation>xx:\\1</translation>"));
    write("all_xx.ts", content.toUtf8());
    lrelease(path(QStringLiteral("all_xx.ts")), path(QStringLiteral("all_xx.qm")));

    const QStringList files = filesUnder(sources);
    const QMap<QString, QString> original = loadedTexts(files);
    QTranslator translator;
    ASSERT_TRUE(translator.load(path(QStringLiteral("all_xx.qm"))));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const QMap<QString, QString> translated = loadedTexts(files);
    QCoreApplication::removeTranslator(&translator);

    ASSERT_EQ(translated.keys(), original.keys());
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

TEST_F(KvToolTsTest, anUpdateKeepsEveryTranslationMarksWhatIsGoneAndAddsWhatIsNew)
{
    write("a.tqrb", "<Actions><Action name=\"ID_A\"><Text><Ribbon>Kept</Ribbon><Menu>Unconfirmed</Menu></Text>"
                    "<Hint>Brand new</Hint><Desc>Back</Desc></Action></Actions>\n");
    write("a_de.ts",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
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
        "<message><source>Old</source><translation>Alt</translation></message>\n"
        "</context>\n</TS>\n");
    const KvToolRun run = ts({"a.tqrb", "-o", "a_de.ts", "--format=json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject summary = run.json().value(QStringLiteral("summary")).toObject();
    EXPECT_EQ(summary.value(QStringLiteral("found")).toInt(), 4);
    EXPECT_EQ(summary.value(QStringLiteral("new")).toInt(), 1);
    EXPECT_EQ(summary.value(QStringLiteral("vanished")).toInt(), 4);

    struct Expected
    {
        const char* key;
        const char* type;
        const char* translation;
        int locations;
    };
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
    };
    const QMap<QString, Entry> entries = entriesOf(path(QStringLiteral("a_de.ts")));
    EXPECT_EQ(entries.size(), int(std::size(expected)));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.key);
        ASSERT_TRUE(entries.contains(QString::fromUtf8(e.key)));
        const Entry& entry = entries.value(QString::fromUtf8(e.key));
        EXPECT_EQ(entry.type, QLatin1String(e.type));
        EXPECT_EQ(entry.translation, QString::fromUtf8(e.translation));
        EXPECT_EQ(entry.locations, e.locations);
    }
    EXPECT_EQ(entries.value(QStringLiteral("ID_A|Kept")).translatorComment, QStringLiteral("checked"));

    // lrelease takes the finished and unfinished translations, not the gone ones.
    lrelease(path(QStringLiteral("a_de.ts")), path(QStringLiteral("a_de.qm")));
    QTranslator german;
    ASSERT_TRUE(german.load(path(QStringLiteral("a_de.qm"))));
    EXPECT_EQ(german.translate("ID_A", "Kept"), QStringLiteral("Behalten"));
    EXPECT_EQ(german.translate("ID_A", "Unconfirmed"), QString::fromUtf8("Unbest\xC3\xA4tigt"));
    EXPECT_EQ(german.translate("ID_A", "Gone finished"), QString());

    // Without the gone texts; those already gone are not counted again.
    const KvToolRun again = ts({"a.tqrb", "-o", "a_de.ts", "--no-obsolete", "--format=json"});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.json().value(QStringLiteral("summary")).toObject().value(QStringLiteral("vanished")).toInt(), 0);
    EXPECT_EQ(entriesOf(path(QStringLiteral("a_de.ts"))).keys(),
        (QList<QString>{"ID_A|Back", "ID_A|Brand new", "ID_A|Kept", "ID_A|Unconfirmed"}));
}

TEST_F(KvToolTsTest, inputThatCannotBeReadLeavesTheTsFileAsItWasAndAFileWithAnErrorGivesWhatCameBefore)
{
    const QByteArray existing = "<TS version=\"2.1\"><context><name>ID_A</name><message><source>A</source>"
                                "<translation>B</translation></message></context></TS>\n";
    write("t.ts", existing);
    write("notes.txt", "not a source\n");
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
        {"not a ts file", {".", "-o", "notes.txt"}, "notes.txt: error: cannot be updated: "},
        {"broken ts file", {".", "-o", "broken.ts"}, "broken.ts: error: cannot be updated: line 2"},
        // Not opened to wait for a writer that never comes.
        {"pipe as ts file", {"notes.txt", "-o", "pipe.ts"}, "pipe.ts: error: cannot be updated: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KvToolRun run = ts(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE((run.out + run.err).contains(c.error)) << run.out.toStdString() << run.err.toStdString();
        EXPECT_EQ(contentOf(path(QStringLiteral("t.ts"))), existing);
    }

    write("bad.tqrb", "<Actions>\n<Action name=\"ID_A\"><Hint>Read</Hint></Action>\n<Oops/>\n"
                      "<Action name=\"ID_B\"><Hint>Never</Hint></Action>\n</Actions>\n");
    const KvToolRun run = ts({"bad.tqrb", "-o", "t.ts"});
    EXPECT_EQ(run.exitCode, 1);
    // At the misplaced element's start tag.
    EXPECT_EQ(run.out, QByteArray("bad.tqrb:3:1: error: Unexpected element: Oops (the texts after it are not read) "
                                  "[ts-reading-stopped]\n"));
    const QMap<QString, Entry> entries = entriesOf(path(QStringLiteral("t.ts")));
    EXPECT_EQ(entries.keys(), (QList<QString>{"ID_A|A", "ID_A|Read"}));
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
        if (peakMemoryIsMeaningful) {
            EXPECT_LT(run.peakKiB - good.peakKiB, 64 * 1024) << "KiB more at the peak";
        }
    }
}

// The committed translation of the samples is what kvtool makes of them now:
// no text is missing, none is left over, and every one is translated.
TEST_F(KvToolTsTest, theDemoHostsSampleTranslationIsUpToDate)
{
    for (const QString& folder : {QStringLiteral("actions"), QStringLiteral("templates")}) {
        for (const QString& file : filesUnder({Examples + QLatin1Char('/') + folder}))
            write(folder + QLatin1Char('/') + QFileInfo(file).fileName(), contentOf(file));
    }
    const QByteArray committed = contentOf(Examples + QStringLiteral("/demo-host/translations/samples_de.ts"));
    write("demo-host/translations/samples_de.ts", committed);
    const KvToolRun run = kvtool({"ts", "../../actions", "../../templates", "-o", "samples_de.ts"},
        path(QStringLiteral("demo-host/translations")));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(": 0 new, 0 vanished")) << run.err.toStdString();
    EXPECT_EQ(contentOf(path(QStringLiteral("demo-host/translations/samples_de.ts"))), committed);
    EXPECT_FALSE(committed.contains("type=\"unfinished\""));
}
