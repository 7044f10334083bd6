/*
 * Checks that a pipe answers with the escaper posted last, that one posted earlier can take over
 * again, and that posting null is refused and leaves the current one in force.
 */
#include <tarnkv/Escaper.h>
#include <tarnkv/EscaperPipe.h>

#include <gtest/gtest.h>

using namespace Velmora::Tarn::Kv;

namespace {

class NullEscaper : public Escaper
{
public:
    int escape(int, Command*) override { return 1; }
};

} // namespace

TEST(EscaperPipeTest, theEscaperPostedLastIsInForce)
{
    EscaperPipe pipe;
    NullEscaper a;
    NullEscaper b;
    EXPECT_EQ(pipe.escaper(), nullptr);

    EXPECT_TRUE(pipe.postEscaper(&a));
    EXPECT_TRUE(pipe.postEscaper(&b));
    EXPECT_EQ(pipe.escaper(), &b);
    EXPECT_TRUE(pipe.postEscaper(&a));
    EXPECT_EQ(pipe.escaper(), &a);

    EXPECT_FALSE(pipe.postEscaper(nullptr));
    EXPECT_EQ(pipe.escaper(), &a);
}
