#include "action/ActionFileScan.h"
#include "support/CapturedOutput.h"
#include "support/ChildProcess.h"
#include "support/FileFixture.h"
#include "support/HostileDocuments.h"
#include "support/PeakMemory.h"
#include "support/QtPrinters.h"
#include "support/QtReaderText.h"
#include "template/TemplateTextScan.h"
#include "xml/ReaderLimits.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>
#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QTextCodec>
#else
#include <QStringEncoder>
#endif
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using namespace Velmora::Tarn::Kv;
using namespace HostileDocuments;

// Every reader of files that people write, given broken, odd and hostile
// files: each answers with its failure result and one message that names the
// file, the place and the reason, or with a sound success where the file is
// in fact valid, and keeps no more than what it read before the error.

namespace {

// What one reader made of one file.
struct Outcome
{
    bool ok = false;
    // The reader's error text, taken from its message (or from the reader
    // itself for the element readers, which report nothing).
    QString error;
    // How many messages it gave, and whether each named the file and a line.
    int messages = 0;
    bool messagesNamePlace = true;
    // The line its message names, from 1; 0 without a message.
    qint64 line = 0;
    // What it kept: names and values, in a form to compare.
    QStringList kept;
};

std::ostream& operator<<(std::ostream& os, const Outcome& outcome)
{
    return os << (outcome.ok ? "ok" : "failed") << ", error \"" << outcome.error.toStdString() << "\", "
              << outcome.messages << " messages, at line " << outcome.line << ", kept {"
              << outcome.kept.join(QStringLiteral(", ")).toStdString() << "}";
}

// The error text of a file-level message when it has the given form and names
// file and a line from 1; a null string otherwise.
QString errorOf(const QString& message, const QRegularExpression& form, const QString& file)
{
    const QRegularExpressionMatch match = form.match(message);
    if (!match.hasMatch() || match.captured(QStringLiteral("file")) != file
        || match.captured(QStringLiteral("line")).toLongLong() < 1)
        return QString();
    return match.captured(QStringLiteral("error"));
}

void takeMessages(Outcome& outcome, const QStringList& messages, const QRegularExpression& form, const QString& file)
{
    outcome.messages = messages.size();
    for (const QString& message : messages) {
        const QString error = errorOf(message, form, file);
        outcome.messagesNamePlace = outcome.messagesNamePlace && !error.isNull();
        outcome.error = error;
        outcome.line = form.match(message).captured(QStringLiteral("line")).toLongLong();
    }
}

const QRegularExpression templateMessage(QStringLiteral(
    R"re(^An error has occurred while loading (?<file>.+) at line (?<line>\d+), column \d+: (?<error>.*)$)re"));
const QRegularExpression actionMessage(QStringLiteral(
    R"re(^An error has occurred while loading  "(?<file>.+)"  at line  (?<line>\d+) , column  \d+ :  "(?<error>.*)"$)re"));

Outcome loadTemplate(const QString& file)
{
    Outcome outcome;
    QList<Template*> templates;
    const QStringList logged = loggedBy([&] { outcome.ok = TemplateTools().loadTemplate(file, templates); });
    takeMessages(outcome, logged, templateMessage, QFileInfo(file).fileName());
    for (const Template* tpl : qAsConst(templates))
        outcome.kept.append(QString::fromUtf8(tpl->name()));
    qDeleteAll(templates);
    return outcome;
}

Outcome validateTemplate(const QString& file)
{
    Outcome outcome;
    TemplateTools tools;
    const QByteArray printed = printedBy([&] { outcome.ok = tools.validateTemplate(file); });
    QStringList lines = QString::fromLocal8Bit(printed).split(QLatin1Char('\n'));
    // Each message is a line of its own.
    if (lines.constLast().isEmpty())
        lines.removeLast();
    else
        outcome.messagesNamePlace = false;
    takeMessages(outcome, lines, templateMessage, QFileInfo(file).fileName());
    if (!outcome.ok && tools.lastViolation().text != outcome.error)
        outcome.messagesNamePlace = false;
    return outcome;
}

QString prompt(const Parameter& parameter)
{
    return QString::fromUtf8(parameter.textProperty("prompt"));
}

// Reads the file with a stream reader up to the first element of that name.
bool readUpTo(QXmlStreamReader& reader, const char* element)
{
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String(element))
            return true;
    }
    return false;
}

Outcome loadTemplateElement(const QString& file)
{
    Outcome outcome;
    QFile device(file);
    // As the library's readers open theirs: text mode would drop carriage returns.
    if (!device.open(QIODevice::ReadOnly))
        return outcome;
    QXmlStreamReader reader(&device);
    if (readUpTo(reader, "template")) {
        Template tpl;
        tpl.load(reader);
        outcome.kept.append(QString::fromUtf8(tpl.name()));
        outcome.kept.append(QString::fromUtf8(tpl.textProperty("echo")));
        for (const Parameter* parameter : tpl.parameters())
            outcome.kept.append(prompt(*parameter));
    }
    outcome.ok = !reader.hasError();
    outcome.error = reader.errorString();
    return outcome;
}

Outcome loadParameterElement(const QString& file)
{
    Outcome outcome;
    QFile device(file);
    // As the library's readers open theirs: text mode would drop carriage returns.
    if (!device.open(QIODevice::ReadOnly))
        return outcome;
    QXmlStreamReader reader(&device);
    if (readUpTo(reader, "parameter")) {
        Template tpl("Context");
        auto* parameter = new Parameter;
        tpl.appendParameter(parameter);
        parameter->load(reader);
        outcome.kept.append(QString::fromLocal8Bit(parameter->description()));
        outcome.kept.append(prompt(*parameter));
    }
    outcome.ok = !reader.hasError();
    outcome.error = reader.errorString();
    return outcome;
}

Outcome loadMap(const QString& file)
{
    Outcome outcome;
    QHash<QString, QString> map;
    const QStringList logged = loggedBy([&] { outcome.ok = TemplateTools().loadMap(file, map); });
    takeMessages(outcome, logged, templateMessage, QFileInfo(file).fileName());
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        outcome.kept.append(entry.key() + QLatin1Char('=') + QFileInfo(entry.value()).fileName());
    outcome.kept.sort();
    return outcome;
}

bool readsEverything(const QString&)
{
    return false;
}

Outcome loadActions(const QString& file)
{
    Outcome outcome;
    ActionPool::setActionFilter(&readsEverything);
    ActionPool pool;
    const QStringList logged = loggedBy([&] { outcome.ok = pool.load(file); });
    ActionPool::setActionFilter(nullptr);
    takeMessages(outcome, logged, actionMessage, QFileInfo(file).fileName());
    for (const Action* action : pool.actions())
        outcome.kept.append(action->name() + QLatin1Char('=') + action->script());
    // No action outside the table: each one read is in it.
    if (pool.children().size() != pool.actions().size())
        outcome.kept.append(QStringLiteral("%1 children").arg(pool.children().size()));
    return outcome;
}

// kvtool's scans, which read as the library reads and report where the
// reading stopped.
Outcome outcomeOf(const ScanOutcome& scan)
{
    Outcome outcome;
    outcome.ok = scan.readable && !scan.hasError;
    outcome.error = scan.errorString;
    outcome.line = scan.errorPlace.line;
    return outcome;
}

Outcome scanTemplates(const QString& file)
{
    return outcomeOf(scanTemplateTexts(file));
}

Outcome scanActions(const QString& file)
{
    return outcomeOf(scanActionFile(file));
}

// A valid file of one format, with names and texts outside ASCII. VALUE marks
// a text that the readers store, INNER a place inside an element whose
// content they read, DOCTYPE the place of a document type declaration.
struct Format
{
    const char* fileName;
    const char* root;
    const char* document;
};

const Format templateFormat = {"kreis.tcmd", "templates", R"(<?xml version="1.0"?>DOCTYPE
<templates>
    <template name="Kreis·中">
        <property name="echo">Ärger</property>
        <parameters>
            <parameter luid="1" type="point" description="Mittelpunkt">
                <property name="prompt">VALUE</property>INNER
            </parameter>
        </parameters>
    </template>
</templates>
)"};

const Format mapFormat = {".map", "maps", R"(<?xml version="1.0"?>DOCTYPE
<maps name="Tarn" version="Tarn 23.00">
    <map key="Kreis·中" value="VALUE"/>INNER
    <map key="Linie" value="linie.tcmd"/>
</maps>
)"};

const Format actionFormat = {"werkzeuge.tqrb", "Actions", R"(<?xml version="1.0"?>DOCTYPE
<Actions name="Tarn" version="1700">
    <Action name="ID_LINIE" type="">
        <Script>Linie</Script>
    </Action>
    <Action name="ID_KREIS·中" type="">
        <Script>VALUE</Script>INNER
    </Action>
</Actions>
)"};

struct Reader
{
    const char* name;
    const Format& format;
    Outcome (*read)(const QString& file);
    // The value at VALUE as it is stored: templates and actions keep texts, maps file names.
    const char* value;
};

const Reader readers[] = {
    {"TemplateTools::loadTemplate", templateFormat, &loadTemplate, "Größe"},
    {"TemplateTools::validateTemplate", templateFormat, &validateTemplate, "Größe"},
    {"Template::load", templateFormat, &loadTemplateElement, "Größe"},
    {"Parameter::load", templateFormat, &loadParameterElement, "Größe"},
    {"TemplateTools::loadMap", mapFormat, &loadMap, "kreis.tcmd"},
    {"ActionPool::load", actionFormat, &loadActions, "Grüße"},
};

const Reader scans[] = {
    {"kvtool's scan of a template file", templateFormat, &scanTemplates, "Größe"},
    {"kvtool's scan of an action file", actionFormat, &scanActions, "Grüße"},
};

bool isElementReader(const Reader& reader)
{
    return reader.read == &loadTemplateElement || reader.read == &loadParameterElement;
}

// The readers that open the file themselves, kvtool's scans among them: each
// bounds what the document makes it read.
QList<const Reader*> fileReaders()
{
    QList<const Reader*> found;
    for (const Reader& reader : readers) {
        if (!isElementReader(reader))
            found.append(&reader);
    }
    for (const Reader& scan : scans)
        found.append(&scan);
    return found;
}

// The element readers and kvtool's scans give no message of their own.
bool givesMessages(const Reader& reader)
{
    return !isElementReader(reader) && reader.read != &scanTemplates && reader.read != &scanActions;
}

// The document of a format with the placeholders filled; VALUE as given,
// with nothing at INNER and no document type.
QString document(const Reader& reader, const QString& value = QString(), const QString& inner = QString(),
    const QString& doctype = QString())
{
    QString text = QString::fromUtf8(reader.format.document);
    text.replace(QLatin1String("VALUE"), value.isNull() ? QString::fromUtf8(reader.value) : value);
    text.replace(QLatin1String("INNER"), inner);
    text.replace(QLatin1String("DOCTYPE"), doctype.isEmpty() ? QString() : QLatin1Char('\n') + doctype);
    return text;
}

// What a reader keeps of the valid document, with value at VALUE if given.
QStringList keptOfValid(const Reader& reader, const QString& given = QString())
{
    const QString value = given.isNull() ? QString::fromUtf8(reader.value) : given;
    if (reader.read == &loadTemplate)
        return {QStringLiteral("Kreis·中")};
    if (reader.read == &loadTemplateElement)
        return {QStringLiteral("Kreis·中"), QStringLiteral("Ärger"), value};
    if (reader.read == &loadParameterElement)
        return {QStringLiteral("Mittelpunkt"), value};
    if (reader.read == &loadMap)
        return {QStringLiteral("Kreis·中=") + value, QStringLiteral("Linie=linie.tcmd")};
    if (reader.read == &loadActions)
        return {QStringLiteral("ID_KREIS·中=") + value, QStringLiteral("ID_LINIE=Linie")};
    return {};
}

// What a reader keeps when the reading fails at VALUE: the element readers
// keep what they read before it, with the property being read left out; the
// action reader keeps the action being read, without the text; the others
// keep nothing of a file that failed before its first entry.
QStringList keptOfFailureAtValue(const Reader& reader)
{
    if (reader.read == &loadTemplateElement)
        return {QStringLiteral("Kreis·中"), QStringLiteral("Ärger"), QString()};
    if (reader.read == &loadParameterElement)
        return {QStringLiteral("Mittelpunkt"), QString()};
    if (reader.read == &loadActions)
        return {QStringLiteral("ID_KREIS·中="), QStringLiteral("ID_LINIE=Linie")};
    return {};
}

// Ten entities of ten references each: expanded in full, the value would be
// ten thousand million characters long.
QString entityBomb(const QString& root)
{
    QString doctype = QStringLiteral("<!DOCTYPE %1 [\n<!ENTITY e0 \"laugh\">\n").arg(root);
    for (int level = 1; level < 10; ++level) {
        doctype += QStringLiteral("<!ENTITY e%1 \"").arg(level);
        for (int reference = 0; reference < 10; ++reference)
            doctype += QStringLiteral("&e%1;").arg(level - 1);
        doctype += QStringLiteral("\">\n");
    }
    return doctype + QStringLiteral("]>");
}

QString deepNesting(int levels)
{
    return QStringLiteral("<deep>").repeated(levels) + QStringLiteral("</deep>").repeated(levels);
}

QByteArray encoded(const QString& text, const char* codec)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QTextEncoder encoder(QTextCodec::codecForName(codec), QTextCodec::IgnoreHeader);
    return encoder.fromUnicode(text);
#else
    QStringEncoder encoder(codec);
    return encoder.encode(text);
#endif
}

class BadInputTest : public ::testing::Test
{
protected:
    QString write(const Reader& reader, const QByteArray& content)
    {
        const QString file = dir.filePath(QString::fromLatin1(reader.format.fileName));
        writeFile(file, content);
        return file;
    }

    // Checks the outcome of a failed reading: the error, one message naming
    // the file and the place (the element readers give none), and what was kept.
    static void expectFailure(
        const Reader& reader, const Outcome& outcome, const QString& error, const QStringList& kept)
    {
        SCOPED_TRACE(reader.name);
        EXPECT_FALSE(outcome.ok) << outcome;
        EXPECT_EQ(outcome.error, error) << outcome;
        EXPECT_EQ(outcome.messages, givesMessages(reader) ? 1 : 0) << outcome;
        EXPECT_TRUE(outcome.messagesNamePlace) << outcome;
        EXPECT_EQ(outcome.kept, kept) << outcome;
    }

    static void expectSuccess(const Reader& reader, const Outcome& outcome)
    {
        SCOPED_TRACE(reader.name);
        EXPECT_TRUE(outcome.ok) << outcome;
        EXPECT_EQ(outcome.messages, 0) << outcome;
        EXPECT_EQ(outcome.kept, keptOfValid(reader)) << outcome;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(BadInputTest, validFilesInEveryEncodingQtDetectsAreRead)
{
    struct Encoding
    {
        const char* what;
        const char* codec;
        QByteArray byteOrderMark;
        // The XML declaration in place of the plain one, if any.
        const char* declaration;
    };
    const Encoding encodings[] = {
        {"UTF-8", "UTF-8", QByteArray(), nullptr},
        {"UTF-8 with a byte-order mark", "UTF-8", "\xef\xbb\xbf", nullptr},
        {"UTF-16LE with a byte-order mark", "UTF-16LE", "\xff\xfe", nullptr},
        {"UTF-16BE with a byte-order mark", "UTF-16BE", "\xfe\xff", nullptr},
        // "<?" in UTF-16 is told apart from UTF-8 without a mark, as XML provides.
        {"UTF-16LE without a byte-order mark", "UTF-16LE", QByteArray(), nullptr},
        {"UTF-16BE without a byte-order mark", "UTF-16BE", QByteArray(), nullptr},
        // The reader decodes again in the declared encoding from the start of its current read.
        {"UTF-16LE declared over two lines", "UTF-16LE", QByteArray(),
            "<?xml version=\"1.0\"\n      encoding=\"UTF-16\"?>"},
        {"ISO-8859-1 as declared", "ISO-8859-1", QByteArray(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"},
        {"ISO-8859-1 declared over two lines", "ISO-8859-1", QByteArray(),
            "<?xml version=\"1.0\"\n      encoding=\"ISO-8859-1\"?>"},
    };
    for (const Encoding& encoding : encodings) {
        SCOPED_TRACE(encoding.what);
        // Latin-1 cannot hold the CJK character.
        const bool latin1 = qstrcmp(encoding.codec, "ISO-8859-1") == 0;
        for (const Reader& reader : readers) {
            QString text = document(reader);
            if (encoding.declaration)
                text.replace(QLatin1String("<?xml version=\"1.0\"?>"), QString::fromLatin1(encoding.declaration));
            QStringList kept = keptOfValid(reader);
            if (latin1) {
                text.replace(QStringLiteral("·中"), QString());
                kept.replaceInStrings(QStringLiteral("·中"), QString());
            }
            const Outcome outcome = reader.read(write(reader, encoding.byteOrderMark + encoded(text, encoding.codec)));
            EXPECT_TRUE(outcome.ok) << reader.name << ": " << outcome;
            EXPECT_EQ(outcome.messages, 0) << reader.name << ": " << outcome;
            EXPECT_EQ(outcome.kept, kept) << reader.name;
        }
    }
}

TEST_F(BadInputTest, brokenDocumentsFailWithTheReadersErrorAndKeepWhatCameBefore)
{
    // Where the reading fails: at VALUE, with what keptOfFailureAtValue() says,
    // or before it, with nothing kept.
    enum Place {
        BeforeValue,
        AtValue,
        // The file readers read by lines and fail on the line of VALUE, which
        // their message names; a reader over the file itself fails on the
        // block that holds it, here the first.
        AtValueInFiles,
    };
    struct Case
    {
        const char* what;
        std::function<QByteArray(const Reader&)> content;
        QString error;
        Place place;
        // The error of the file readers where it differs; they fail before VALUE then.
        QString fileReaderError = QString();
    };
    const Case cases[] = {
        {"an empty file", [](const Reader&) { return QByteArray(); }, QtReaderText::prematureEnd(), BeforeValue},
        {"a document cut off in the middle of VALUE",
            [](const Reader& reader) {
                const QByteArray text = document(reader).toUtf8();
                return text.left(text.indexOf(QByteArray(reader.value)) + 2);
            },
            QtReaderText::prematureEnd(), AtValue},
        {"bytes that are no UTF-8 in VALUE",
            [](const Reader& reader) {
                return document(reader).toUtf8().replace(QByteArray(reader.value).left(2), "\xff\xfe");
            },
            QtReaderText::badlyEncoded(), AtValueInFiles},
        {"an encoding Qt does not know",
            [](const Reader& reader) {
                return document(reader)
                    .replace(QLatin1String("<?xml version=\"1.0\"?>"),
                        QLatin1String("<?xml version=\"1.0\" encoding=\"x-klingon\"?>"))
                    .toUtf8();
            },
            QtReaderText::unsupportedEncoding("x-klingon"), BeforeValue},
        {"entities that would expand beyond any memory",
            [](const Reader& reader) {
                return document(
                    reader, QStringLiteral("&e9;"), QString(), entityBomb(QLatin1String(reader.format.root)))
                    .toUtf8();
            },
            QtReaderText::entityExpansionLimit(), AtValue,
            // The file readers refuse the document before they read any of it.
            QStringLiteral("Entities expand to more characters than the document's expansion limit.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Reader& reader : readers) {
            const bool elementReader = isElementReader(reader);
            const bool ownFileError = !c.fileReaderError.isNull() && !elementReader;
            const bool atValue = !ownFileError && (c.place == AtValue || (c.place == AtValueInFiles && !elementReader));
            const long long peakBefore = peakResidentKiB();
            const Outcome outcome = reader.read(write(reader, c.content(reader)));
            expectFailure(reader, outcome, ownFileError ? c.fileReaderError : c.error,
                atValue ? keptOfFailureAtValue(reader) : QStringList());
            if (c.place == AtValueInFiles && !elementReader) {
                const QString text = document(reader);
                const qint64 valueLine = text.left(text.indexOf(QString::fromUtf8(reader.value))).count('\n') + 1;
                EXPECT_EQ(outcome.line, valueLine) << reader.name;
            }
            if (peakMemoryIsMeaningful && peakBefore > 0) {
                EXPECT_LT(peakResidentKiB() - peakBefore, 64 * 1024) << reader.name << " grew by KiB";
            }
        }
    }
}

TEST_F(BadInputTest, deepNestingIsRejectedOrSkippedWithoutRecursion)
{
    const int levels = 100000;
    for (const Reader& reader : readers) {
        const Outcome outcome = reader.read(write(reader, document(reader, QString(), deepNesting(levels)).toUtf8()));
        if (reader.read == &loadActions) {
            // An element outside the format is skipped with all it holds.
            expectSuccess(reader, outcome);
        } else if (reader.read == &loadMap) {
            expectFailure(
                reader, outcome, QStringLiteral("Unexpected element deep"), {QStringLiteral("Kreis·中=kreis.tcmd")});
        } else {
            // A parameter element holds nothing but properties.
            QStringList kept = keptOfValid(reader);
            if (reader.read == &loadTemplate)
                kept.clear();
            expectFailure(reader, outcome, QStringLiteral("Unexpected element: deep"), kept);
        }
    }

    // Nesting that never closes ends in a clear error too: the template and map
    // readers stop at the first unknown element, the action reader skips it to
    // the end of the file and keeps the action it was reading.
    for (const Reader& reader : readers) {
        if (isElementReader(reader))
            continue;
        QByteArray content = QByteArray("<") + reader.format.root + ">";
        if (reader.read == &loadActions)
            content += "<Action name=\"ID_A\">";
        content += QStringLiteral("<deep>").repeated(levels).toUtf8();
        const Outcome outcome = reader.read(write(reader, content));
        if (reader.read == &loadActions)
            expectFailure(reader, outcome, QtReaderText::prematureEnd(), {QStringLiteral("ID_A=")});
        else
            expectFailure(reader, outcome, QStringLiteral("Unexpected element deep"), {});
    }
}

TEST_F(BadInputTest, aDirectoryIsNoFile)
{
    QFile probe(dir.path());
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
    const QString reason = probe.errorString();
    const QString name = QFileInfo(dir.path()).fileName();
    struct Case
    {
        const char* what;
        std::function<QPair<bool, QStringList>()> read;
        QStringList messages;
    };
    QHash<QString, QString> map;
    QList<Template*> templates;
    ActionPool pool;
    const Case cases[] = {
        {"loadTemplate",
            [&] {
                bool ok = true;
                const QStringList logged = loggedBy([&] { ok = TemplateTools().loadTemplate(dir.path(), templates); });
                return qMakePair(ok, logged);
            },
            {QStringLiteral("Can not read file %1: %2").arg(name, reason)}},
        {"validateTemplate",
            [&] {
                bool ok = true;
                const QByteArray printed = printedBy([&] { ok = TemplateTools().validateTemplate(dir.path()); });
                return qMakePair(ok, QStringList{QString::fromLocal8Bit(printed)});
            },
            {QStringLiteral("Can not read file %1: %2\n").arg(dir.path(), reason)}},
        {"loadMap",
            [&] {
                bool ok = true;
                const QStringList logged = loggedBy([&] { ok = TemplateTools().loadMap(dir.path(), map); });
                return qMakePair(ok, logged);
            },
            {QStringLiteral("Can not read file %1: %2").arg(name, reason)}},
        // Action files that cannot be opened are not reported.
        {"ActionPool::load",
            [&] {
                bool ok = true;
                const QStringList logged = loggedBy([&] { ok = pool.load(dir.path()); });
                return qMakePair(ok, logged);
            },
            {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPair<bool, QStringList> result = c.read();
        EXPECT_FALSE(result.first);
        EXPECT_EQ(result.second, c.messages);
    }
    EXPECT_TRUE(map.isEmpty());
    EXPECT_TRUE(templates.isEmpty());
    EXPECT_TRUE(pool.children().isEmpty());
}

TEST_F(BadInputTest, lineEndsOfEverySystemAndUtf16CarriageReturnsReadAsWithLineFeeds)
{
    const QChar cr(QLatin1Char('\r'));
    const QChar lf(QLatin1Char('\n'));
    struct Case
    {
        const char* what;
        // Added to VALUE.
        QString addedToValue;
        // The line end in place of LF, and the one between attributes.
        QString lineEnd;
        QString attributeSeparator;
        const char* codec;
        QByteArray byteOrderMark;
    };
    const Case cases[] = {
        {"CR LF line ends", QString(), QStringLiteral("\r\n"), QStringLiteral(" "), "UTF-8", QByteArray()},
        {"CR-only line ends", QString(), QStringLiteral("\r"), QStringLiteral(" "), "UTF-8", QByteArray()},
        {"a CR between attributes", QString(), QStringLiteral("\r"), QStringLiteral("\r"), "UTF-8", QByteArray()},
        {"a CR inside a text", QStringLiteral("\r!"), QStringLiteral("\n"), QStringLiteral(" "), "UTF-8", QByteArray()},
        {"UTF-16LE with CR LF line ends", QString(), QStringLiteral("\r\n"), QStringLiteral(" "), "UTF-16LE",
            "\xff\xfe"},
        {"UTF-16BE with CR LF line ends", QString(), QStringLiteral("\r\n"), QStringLiteral(" "), "UTF-16BE",
            "\xfe\xff"},
        // The bytes 0D 0A inside one character.
        {"UTF-16BE with U+0D0A", QString(QChar(0x0D0A)), QStringLiteral("\r\n"), QStringLiteral(" "), "UTF-16BE",
            "\xfe\xff"},
        {"UTF-16LE with U+0A0D before a line end", QString(QChar(0x0A0D)), QStringLiteral("\r\n"), QStringLiteral(" "),
            "UTF-16LE", "\xff\xfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Reader& reader : readers) {
            const QString value = QString::fromUtf8(reader.value) + c.addedToValue;
            QString text = document(reader, value);
            text.replace(QLatin1String(" type="), c.attributeSeparator + QLatin1String("type="));
            text.replace(QLatin1String(" value="), c.attributeSeparator + QLatin1String("value="));
            text.replace(lf, c.lineEnd);
            // XML reads every line end as LF, and an attribute's as a blank.
            QString stored = value;
            stored.replace(cr, reader.read == &loadMap ? QChar(QLatin1Char(' ')) : lf);
            const Outcome outcome = reader.read(write(reader, c.byteOrderMark + encoded(text, c.codec)));
            EXPECT_TRUE(outcome.ok) << reader.name << ": " << outcome;
            EXPECT_EQ(outcome.messages, 0) << reader.name << ": " << outcome;
            EXPECT_EQ(outcome.kept, keptOfValid(reader, stored)) << reader.name;
        }
    }

    // The map builder's line scan sees the lines of LF files in the others too.
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(QByteArray(lineEnd).toHex().toStdString());
        QByteArray content("<templates>\n<template name=\"A\">\n</template>\n  <template name=\"B\"\n"
                           "  >\n</template>\n</templates>\n");
        content.replace("\n", lineEnd);
        const QString file = dir.filePath(QStringLiteral("lines.tcmd"));
        writeFile(file, content);
        EXPECT_EQ(TemplateTools::scanTemplateNames(file), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QHash<QString, QString> map;
        EXPECT_TRUE(TemplateTools().buildMap(dir.path(), map));
        EXPECT_EQ(map.keys().size(), 2);
        ASSERT_TRUE(QFile::remove(file));
    }
}

TEST_F(BadInputTest, whatEntitiesExpandToIsBoundedForTheWholeDocument)
{
    const QString big = QString(4000, QLatin1Char('x'));
    struct Case
    {
        const char* what;
        // The declarations inside the document type, and VALUE.
        QString declarations;
        QString value;
        QString inner;
        // What VALUE reads as when the document passes; null when it fails.
        QString expanded;
    };
    const Case cases[] = {
        {"an entity of 4000 characters referenced 25 thousand times", QStringLiteral("<!ENTITY big \"%1\">").arg(big),
            QStringLiteral("&big;").repeated(25000), QString(), QString()},
        {"the same in a file of 0.9 MB", QStringLiteral("<!ENTITY big \"%1\">").arg(big),
            QStringLiteral("&big;").repeated(180000), QString(), QString()},
        {"an attribute default added to many elements",
            QStringLiteral("<!ENTITY big \"%1\"><!ATTLIST any a CDATA \"&big;&big;&big;&big;\">").arg(big), QString(),
            QStringLiteral("<any/>").repeated(20000), QString()},
        {"references hidden in character references of an entity",
            QStringLiteral("<!ENTITY big \"%1\"><!ENTITY hidden \"&#38;big;\">").arg(big),
            QStringLiteral("&hidden;").repeated(20000), QString(), QString()},
        {"a name used a few times", QStringLiteral("<!ENTITY g \"Gr&#246;&#223;e\">"), QStringLiteral("&g;&g;&g;"),
            QString(), QStringLiteral("GrößeGrößeGröße")},
        {"a name used ten thousand times", QStringLiteral("<!ENTITY g \"Größe\">"),
            QStringLiteral("&g;").repeated(10000), QString(), QStringLiteral("Größe").repeated(10000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Reader& reader : readers) {
            // Readers handed a stream reader by the caller leave the bound to it.
            if (isElementReader(reader))
                continue;
            const QString doctype =
                QStringLiteral("<!DOCTYPE %1 [%2]>").arg(QLatin1String(reader.format.root), c.declarations);
            const long long peakBefore = peakResidentKiB();
            const Outcome outcome = reader.read(write(reader, document(reader, c.value, c.inner, doctype).toUtf8()));
            if (peakMemoryIsMeaningful && peakBefore > 0) {
                EXPECT_LT(peakResidentKiB() - peakBefore, 64 * 1024) << reader.name << " grew by KiB";
            }
            if (c.expanded.isNull()) {
                expectFailure(reader, outcome,
                    QStringLiteral("Entities expand to more characters than the document's expansion limit."), {});
            } else {
                SCOPED_TRACE(reader.name);
                EXPECT_TRUE(outcome.ok) << outcome;
                EXPECT_EQ(outcome.kept, keptOfValid(reader, c.expanded));
            }
        }
    }
}

TEST_F(BadInputTest, entitiesStayWithinTheBoundHoweverTheDocumentTypeIsWritten)
{
    const QString declaration = QStringLiteral("<?xml version=\"1.0\"?>");
    for (int disguise = QuoteInInstruction; disguise <= EveryDisguise; ++disguise) {
        SCOPED_TRACE(disguiseName(disguise).toStdString());
        // Each reading of 10^8 characters costs hundreds of megabytes, which the child's peak shows.
        expectPassInChild([&] {
            for (const Reader* each : fileReaders()) {
                const Reader& reader = *each;
                const QString body = document(reader, QStringLiteral("REFERENCES")).mid(declaration.size() + 1);
                const QString file = write(reader, entityBomb(disguise, QLatin1String(reader.format.root), body));
                const long long peakBefore = peakResidentKiB();
                const Outcome outcome = reader.read(file);
                if (peakMemoryIsMeaningful && peakBefore > 0) {
                    EXPECT_LT(peakResidentKiB() - peakBefore, 64 * 1024) << reader.name << " grew by KiB";
                }
                expectFailure(reader, outcome,
                    QStringLiteral("Entities expand to more characters than the document's expansion limit."), {});
            }
        });
    }
}

TEST_F(BadInputTest, aParameterEntityFailsADocumentOnlyWhereItIsReferenced)
{
    struct Case
    {
        const char* what;
        QString declarations;
        // Null when the document reads as without the declarations.
        QString error;
    };
    const Case cases[] = {
        {"declared and never referenced", QStringLiteral("<!ENTITY % unused \"<!ENTITY big 'x'>\">"), QString()},
        {"declared among comments, instructions and general entities",
            QStringLiteral("<!-- %unused; --><!ENTITY % unused SYSTEM \"none.dtd\"><?pi %unused; ?>"
                           "<!ENTITY g \"100&#37;\"><!ATTLIST unused a CDATA \"%unused;\">"),
            QString()},
        {"referenced, declaring the entity that the document uses",
            QStringLiteral("<!ENTITY % p \"<!ENTITY big 'x'>\">%p;"),
            QStringLiteral("Reference to parameter entity 'p' is not supported.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Reader* each : fileReaders()) {
            const Reader& reader = *each;
            const QString doctype =
                QStringLiteral("<!DOCTYPE %1 [%2]>").arg(QLatin1String(reader.format.root), c.declarations);
            const Outcome outcome = reader.read(
                write(reader, document(reader, QString(), QString(), doctype).toUtf8()));
            if (c.error.isNull())
                expectSuccess(reader, outcome);
            else
                expectFailure(reader, outcome, c.error, {});
        }
    }
}

TEST_F(BadInputTest, anElementWithMoreAttributesThanAnyFormatTakesIsRefusedWhereItStarts)
{
    const QString flood = QStringLiteral("flood");
    for (const Reader* each : fileReaders()) {
        const Reader& reader = *each;
        SCOPED_TRACE(reader.name);
        const auto outcomeWith = [&](const QString& inner) {
            return reader.read(write(reader, document(reader, QString(), inner).toUtf8()));
        };
        // As many as the readers take: read as the same element with one attribute.
        const Outcome one = outcomeWith(elementWithAttributes(flood, 1));
        const Outcome most = outcomeWith(elementWithAttributes(flood, ReaderLimits::MaximumAttributes));
        EXPECT_EQ(most.ok, one.ok) << most;
        EXPECT_EQ(most.error, one.error) << most;
        EXPECT_EQ(most.kept, one.kept) << most;
        // Qt's own error for a duplicate attribute there: what the reader keeps and the line it names.
        const Outcome duplicate = outcomeWith(QStringLiteral("<flood a=\"\" a=\"\"/>"));
        ASSERT_FALSE(duplicate.ok) << duplicate;
        for (const int attributes : {ReaderLimits::MaximumAttributes + 1, 100000}) {
            SCOPED_TRACE(attributes);
            // Qt compares each attribute with every other: 10^5 of them took 16 s.
            expectPassInChild(
                [&] {
                    const QString text = document(reader, QString(), elementWithAttributes(flood, attributes));
                    // Where the element starts, also in bytes that are not its characters.
                    for (const QByteArray& content : {text.toUtf8(), "\xff\xfe" + encoded(text, "UTF-16LE")}) {
                        const Outcome outcome = reader.read(write(reader, content));
                        expectFailure(reader, outcome, QStringLiteral("An element has more than 256 attributes."),
                            duplicate.kept);
                        EXPECT_EQ(outcome.line, duplicate.line) << outcome;
                    }
                },
                10);
        }
    }
}

TEST_F(BadInputTest, aDocumentTypeDeclaringMoreAttributesThanAnElementTakesIsRefused)
{
    const auto definitions = [](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QStringLiteral(" a%1 CDATA #IMPLIED").arg(i);
        return text;
    };
    const auto lists = [](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("<!ATTLIST e%1 a CDATA #IMPLIED>").arg(i);
        return text;
    };
    struct Case
    {
        const char* what;
        QString declarations;
        bool refused;
    };
    const Case cases[] = {
        {"as many as an element takes",
            QStringLiteral("<!ATTLIST unused%1>").arg(definitions(ReaderLimits::MaximumAttributes)), false},
        {"one more", QStringLiteral("<!ATTLIST unused%1>").arg(definitions(ReaderLimits::MaximumAttributes + 1)), true},
        // Qt compares each declared attribute with every one before it: seconds for these.
        {"10^5 for one element", QStringLiteral("<!ATTLIST unused%1>").arg(definitions(100000)), true},
        {"one for each of 10^5 elements", lists(100000), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectPassInChild(
            [&] {
                for (const Reader* each : fileReaders()) {
                    const Reader& reader = *each;
                    const QString doctype =
                        QStringLiteral("<!DOCTYPE %1 [%2]>").arg(QLatin1String(reader.format.root), c.declarations);
                    const Outcome outcome = reader.read(
                        write(reader, document(reader, QString(), QString(), doctype).toUtf8()));
                    if (c.refused) {
                        expectFailure(reader, outcome,
                            QStringLiteral("The document type declares more than 256 attributes."), {});
                    } else {
                        expectSuccess(reader, outcome);
                    }
                }
            },
            30);
    }
}
