#include "template/TemplateIndex.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace Velmora::Tarn::Kv;

namespace {

// Distinct addresses that stand for templates; never dereferenced.
Template* tpl(int n)
{
    static char marks[4096];
    return reinterpret_cast<Template*>(&marks[n]);
}

} // namespace

TEST(TemplateIndexTest, eachOperationAnswersWithWhatTheNameHeld)
{
    enum Operation {
        Insert,
        Take,
        Value
    };
    const struct
    {
        Operation operation;
        const char* name;
        int tpl;    // inserted; -1 for none
        int answer; // -1 for null
        int size;
    } steps[] = {
        {Value, "Line", -1, -1, 0},
        {Take, "Line", -1, -1, 0},
        {Insert, "Line", 1, -1, 1},
        {Value, "Line", -1, 1, 1},
        {Value, "line", -1, -1, 1},
        {Insert, "", 2, -1, 2},
        {Value, "", -1, 2, 2},
        {Insert, "Line", 3, 1, 2},
        {Value, "Line", -1, 3, 2},
        {Take, "Line", -1, 3, 1},
        {Value, "Line", -1, -1, 1},
        {Take, "Line", -1, -1, 1},
        {Insert, "Line", 4, -1, 2},
        {Value, "Line", -1, 4, 2},
        {Take, "", -1, 2, 1},
    };
    TemplateIndex index;
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.operation << " " << step.name);
        const QString name = QString::fromUtf8(step.name);
        Template* answer = nullptr;
        switch (step.operation) {
        case Insert:
            answer = index.insert(name, tpl(step.tpl));
            break;
        case Take:
            answer = index.take(name);
            break;
        case Value:
            answer = index.value(name);
            break;
        }
        EXPECT_EQ(answer, step.answer < 0 ? nullptr : tpl(step.answer));
        EXPECT_EQ(index.size(), step.size);
    }
}

// Growing, and many names taken and put back, keep every answer: the table
// is made anew on the way, with and without removed names.
TEST(TemplateIndexTest, manyInsertionsAndRemovalsKeepEveryAnswer)
{
    TemplateIndex index;
    std::map<QString, int> expected;
    std::mt19937 random(35);
    for (int round = 0; round < 20000; ++round) {
        const int n = int(random() % 3000);
        const QString name = QStringLiteral("Template_%1").arg(n);
        if (random() % 3 == 0) {
            const auto held = expected.find(name);
            EXPECT_EQ(index.take(name), held == expected.end() ? nullptr : tpl(held->second));
            if (held != expected.end())
                expected.erase(held);
        } else {
            const auto held = expected.find(name);
            EXPECT_EQ(index.insert(name, tpl(round % 4096)), held == expected.end() ? nullptr : tpl(held->second));
            expected[name] = round % 4096;
        }
    }
    EXPECT_EQ(index.size(), int(expected.size()));
    for (int n = 0; n < 3000; ++n) {
        const QString name = QStringLiteral("Template_%1").arg(n);
        const auto held = expected.find(name);
        EXPECT_EQ(index.value(name), held == expected.end() ? nullptr : tpl(held->second)) << n;
    }
}
