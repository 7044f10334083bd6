#include "support/CapturedOutput.h"
#include "support/PeakMemory.h"
#include "support/QtPrinters.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Velmora::Tarn::Kv;

// The readers stream their files: a file of a hundred megabytes costs them a
// few buffers, not its size, as long as what they keep of it is small.

namespace {

const qint64 fileSize = 100 * 1024 * 1024;
// Far below the file's size, far above a reader's buffers.
const long long peakGrowthLimitKiB = 32 * 1024;

bool readsEverything(const QString&)
{
    return false;
}

// Writes head, then unit as often as it takes to reach fileSize, then tail;
// in pieces, so that the test itself does not hold the file in memory.
bool writeLargeFile(const QString& file, const QByteArray& head, const QByteArray& unit, const QByteArray& tail)
{
    QFile device(file);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const int unitsPerPiece = qMax(1, (1 << 20) / unit.size());
    const QByteArray piece = unit.repeated(unitsPerPiece);
    bool written = device.write(head) == head.size();
    for (qint64 size = head.size(); written && size < fileSize; size += piece.size())
        written = device.write(piece) == piece.size();
    return written && device.write(tail) == tail.size();
}

} // namespace

TEST(LargeInputTest, aHundredMegabyteFileIsStreamedInBoundedMemory)
{
    struct Case
    {
        const char* what;
        QByteArray head;
        QByteArray unit;
        QByteArray tail;
        // Reads the file; true when the reading gave what the file holds.
        std::function<bool(const QString&)> read;
    };
    const QByteArray comment = "<!-- " + QByteArray(1000, 'c') + " -->\n";
    const Case cases[] = {
        {"loadTemplate, through comments", "<templates>\n", comment,
            "<template name=\"Last\"><property name=\"echo\">end</property></template>\n</templates>\n",
            [](const QString& file) {
                QList<Template*> templates;
                bool loaded = false;
                loggedBy([&] { loaded = TemplateTools().loadTemplate(file, templates); });
                const bool whole = loaded && templates.size() == 1
                                   && qstrcmp(templates.constFirst()->textProperty("echo"), "end") == 0;
                qDeleteAll(templates);
                return whole;
            }},
        // The validator keeps nothing of what it has checked.
        {"validateTemplate, through templates", "<templates>\n",
            "<template name=\"T\"><property name=\"echo\">Line</property><property name=\"form_id\">3</property>"
            "<parameters><parameter luid=\"1\" type=\"point\" trigger=\"true\"><property name=\"dim\">"
            "<string>a</string><string>b</string></property></parameter></parameters></template>\n",
            "</templates>\n",
            [](const QString& file) {
                bool valid = false;
                printedBy([&] { valid = TemplateTools().validateTemplate(file); });
                return valid;
            }},
        {"loadMap, through comments", "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n", comment,
            "<map key=\"Last\" value=\"last.tcmd\"/>\n</maps>\n",
            [](const QString& file) {
                QHash<QString, QString> map;
                bool loaded = false;
                loggedBy([&] { loaded = TemplateTools().loadMap(file, map); });
                return loaded && map.keys() == QStringList{QStringLiteral("Last")};
            }},
        {"ActionPool::load, through an element it skips", "<Actions>\n<Action name=\"ID_A\">\n<Skipped>\n",
            "<x a=\"1\">text<y/></x>\n", "</Skipped>\n<Script>Line</Script>\n</Action>\n</Actions>\n",
            [](const QString& file) {
                ActionPool::setActionFilter(&readsEverything);
                ActionPool pool;
                bool loaded = false;
                loggedBy([&] { loaded = pool.load(file); });
                ActionPool::setActionFilter(nullptr);
                return loaded && pool.actions().size() == 1 && pool.actions().constFirst()->script() == "Line";
            }},
    };

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("large"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeLargeFile(file, c.head, c.unit, c.tail));
        const long long peakBefore = peakResidentKiB();
        EXPECT_TRUE(c.read(file));
        const long long growth = peakResidentKiB() - peakBefore;
        if (peakMemoryIsMeaningful && peakBefore > 0) {
            EXPECT_LT(growth, peakGrowthLimitKiB) << "KiB more at the peak";
        }
    }
}
