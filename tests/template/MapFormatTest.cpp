/*
 * Runs pairs of template names and file name through isFoundByFileName, which holds only for a
 * list of one name equal to the file name before .tcmd.
 */
#include "support/QtPrinters.h"

#include "template/MapFormat.h"

#include <gtest/gtest.h>

using namespace Velmora::Tarn::Kv;

namespace {

TEST(MapFormatTest, onlyASingleTemplateNamedExactlyLikeItsFileIsLeftToTheFileName)
{
    struct Case
    {
        QStringList names;
        const char* fileName;
        bool found;
    };
    // The false rows differ in the case of the name, the case of the extension, a further suffix,
    // a repeated name, a second name and no name.
    const Case cases[] = {
        {{QStringLiteral("line")}, "line.tcmd", true},
        {{QStringLiteral("Line")}, "line.tcmd", false},
        {{QStringLiteral("line")}, "line.TCMD", false},
        {{QStringLiteral("line")}, "line.tcmd.bak", false},
        {{QStringLiteral("line"), QStringLiteral("line")}, "line.tcmd", false},
        {{QStringLiteral("line"), QStringLiteral("arc")}, "line.tcmd", false},
        {{}, ".tcmd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(MapFormat::isFoundByFileName(c.names, QString::fromUtf8(c.fileName)), c.found)
            << c.names.join(QLatin1Char(',')).toStdString();
    }
}

} // namespace
