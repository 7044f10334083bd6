#include "xml/DocumentCheck.h"
#include "support/ReaderOutput.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Velmora::Tarn::Kv;

namespace {

// The count of the check is at most what may be read: it must not fall
// below what the reader hands on, also where references stand that the
// reader keeps as written.
TEST(DocumentCheckTest, theCountIsNeverBelowWhatTheReaderHandsOn)
{
    const QByteArray longValue(160, 'x');
    const struct
    {
        const char* title;
        QByteArray document;
    } cases[] = {
        {"a predefined entity declared again, referenced in its own value",
            "<!DOCTYPE r [<!ENTITY amp '&amp;&amp;" + longValue + "'>]><r></r>"},
        {"an empty entity referenced in another's value",
            "<!DOCTYPE r [<!ENTITY e ''><!ENTITY v '&e;&e;&e;&e;" + longValue + "'>]><r></r>"},
        {"references that shrink in the content", "<!DOCTYPE r [<!ENTITY e ''>]><r>&e;&e;&amp;&lt;</r>"},
        {"an entity that grows", "<!DOCTYPE r [<!ENTITY g '" + longValue + "'>]><r>&g;&g;</r>"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        QByteArray bytes = expected.document;
        QBuffer file(&bytes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const DocumentCheck check = checkDocument(file);
        ASSERT_NE(check.verdict, DocumentCheck::Verdict::Refuse);
        QXmlStreamReader reader(expected.document);
        EXPECT_GE(check.characters, ReaderOutput::toTheEnd(reader));
    }
}

} // namespace
