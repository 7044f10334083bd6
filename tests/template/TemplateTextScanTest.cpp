/*
 * Checks the scan that lists the translatable texts of a template file without loading it into
 * templates. The expected list gives context, source, field and line by hand, and the same file is
 * then loaded through TemplateTools while a TestTranslator records what is asked. Both lists must
 * agree in content and order, so a change to what the loader translates has to be made in the scan
 * as well. Files with an error or that cannot be read are covered too.
 */
#include "TestTranslator.h"
#include "support/FileFixture.h"
#include "support/QtPrinters.h"

#include "template/TemplateTextScan.h"

#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora::Tarn::Kv;

namespace {

class TemplateTextScanTest : public ::testing::Test
{
protected:
    // There is one file name for the whole fixture, so a second write in a test replaces the first
    // file.
    QString write(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("texts.tcmd"));
        writeFile(path, content);
        return path;
    }

    // What loading the file through the loader asks of the catalogue, as "context|source".
    std::vector<std::string> askedByLoading(const QString& file)
    {
        // Lives only for this load, so the record holds nothing from outside it.
        const TestTranslator translator;
        QList<Template*> templates;
        TemplateTools().loadTemplate(file, templates);
        // The loaded templates belong to the caller; only the record of questions is needed.
        qDeleteAll(templates);
        return translator.asked;
    }

    QTemporaryDir m_dir;
};

struct Expected
{
    const char* context;
    const char* source;
    const char* field;
    qint64 line;
};

TEST_F(TemplateTextScanTest, listsWhatTheLoaderTranslatesWithItsFieldAndLine)
{
    const QString file = write("<templates>\n"
                               "<template name=\"Größe\">\n"
                               "  <property name=\"echo\">not translated</property>\n"
                               "  <parameters>\n"
                               "    <parameter luid=\"1\" type=\"point\" description=\"Start\">\n"
                               "      <property name=\"prompt\">Pick <!-- a note --> the start</property>\n"
                               "      <property name=\"format\">%.2f</property>\n"
                               "      <property name=\"prompt\">true</property>\n"
                               "      <property name=\"prompt\"></property>\n"
                               "    </parameter>\n"
                               "    <parameter description=\"\"\n"
                               "        luid=\"2\"><property name=\"prompt\">\n"
                               "      Two lines</property></parameter>\n"
                               "  </parameters>\n"
                               "</template>\n"
                               "<template><parameters><parameter description=\"No name\"/></parameters></template>\n"
                               "</templates>\n");
    const TemplateTextScan scan = scanTemplateTexts(file);
    EXPECT_TRUE(scan.readable);
    EXPECT_FALSE(scan.hasError);

    // The context is expected in the local 8-bit encoding. This array must outlive the table
    // below, which keeps pointers into it.
    const QByteArray local = QStringLiteral("Größe").toLocal8Bit();
    const Expected expected[] = {
        {local.constData(), "Start", "description", 5},
        {local.constData(), " the start", "prompt", 6},
        {local.constData(), "%.2f", "format", 7},
        {local.constData(), "", "description", 12},
        {local.constData(), "\n      Two lines", "prompt", 13},
        {"", "No name", "description", 16},
    };
    // The loop reads the table by the index of the scan's list, so the sizes must agree first.
    ASSERT_EQ(scan.texts.size(), int(std::size(expected)));
    std::vector<std::string> listed;
    for (int i = 0; i < scan.texts.size(); ++i) {
        SCOPED_TRACE(expected[i].source);
        const TranslatedText& text = scan.texts.at(i);
        EXPECT_EQ(text.context, QByteArray(expected[i].context));
        EXPECT_EQ(text.source, QByteArray(expected[i].source));
        EXPECT_EQ(text.field, QLatin1String(expected[i].field));
        EXPECT_EQ(text.line, expected[i].line);
        listed.push_back((text.context + '|' + text.source).toStdString());
    }
    EXPECT_EQ(listed, askedByLoading(file));
}

TEST_F(TemplateTextScanTest, aFileWithAnErrorGivesTheTextsBeforeItAndWhereTheLoadingStopped)
{
    const QString file = write("<templates>\n"
                               "<template name=\"a\"><parameters>\n"
                               "  <parameter description=\"Kept\"/>\n"
                               "  <parameter description=\"Also\" bad=\"x\"/>\n"
                               "  <parameter description=\"Never\"/>\n"
                               "</parameters></template>\n"
                               "</templates>\n");
    const TemplateTextScan scan = scanTemplateTexts(file);
    ASSERT_EQ(scan.texts.size(), 2);
    EXPECT_EQ(scan.texts.at(0).source, QByteArray("Kept"));
    EXPECT_EQ(scan.texts.at(1).source, QByteArray("Also"));
    EXPECT_TRUE(scan.hasError);
    EXPECT_EQ(scan.errorString, QStringLiteral("Unexpected attribute: bad"));
    EXPECT_EQ(scan.errorPlace.line, 4);

    // A missing file is told apart by readable being false; the reason is in errorString and the
    // list is empty.
    const TemplateTextScan missing = scanTemplateTexts(m_dir.filePath(QStringLiteral("none.tcmd")));
    EXPECT_FALSE(missing.readable);
    EXPECT_FALSE(missing.errorString.isEmpty());
    EXPECT_TRUE(missing.texts.isEmpty());
}

} // namespace
