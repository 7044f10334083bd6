/*
 * Checks how text is converted between QString and the host's 8-bit form. Functions installed
 * through StandIn::Control do the work when present, and the local encoding does it otherwise.
 * Both settings are global to the process, so the fixture resets the functions after each test,
 * while tests that change the codec or locale put it back themselves. The tests of
 * RememberedHostText check when a stored conversion may be used again, by counting calls or by
 * changing the codec.
 */
#include "host/HostText.h"

#include <StandInControl.h>

#include <QtGlobal>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QTextCodec>
#endif

#include <clocale>
#include <string>

#include <gtest/gtest.h>

using namespace Velmora::Tarn;
using Kv::fromHostText;
using Kv::toHostText;

namespace {

// The prefix shows in the result that the host's function ran and not the local encoding.
QString hostFromText(const char* text)
{
    return QStringLiteral("host:") + QString::fromLatin1(text);
}

QByteArray hostToText(const QString& text)
{
    return "host:" + text.toLatin1();
}

// Two conversions of the host's that count their calls.
int hostConversions = 0;

QByteArray hostToTextA(const QString& text)
{
    ++hostConversions;
    return "A:" + text.toLatin1();
}

// Differs from hostToTextA only in its prefix, so the result tells which of the two made it.
QByteArray hostToTextB(const QString& text)
{
    ++hostConversions;
    return "B:" + text.toLatin1();
}

class HostTextTest : public ::testing::Test
{
protected:
    // Installed functions outlast the test that set them; without the reset, tests that expect the
    // local encoding would depend on the order of the run.
    void TearDown() override { StandIn::Control::reset(); }
};

} // namespace

TEST_F(HostTextTest, withoutHostFunctionsUsesTheLocalEncoding)
{
    const QString text = QStringLiteral("Länge");
    EXPECT_EQ(fromHostText(text.toLocal8Bit().constData()), text);
    EXPECT_EQ(toHostText(text), text.toLocal8Bit());

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Unpaired surrogates anywhere, where encoders differ most. Qt 6's own
    // toLocal8Bit() writes U+FFFD for them; the next test holds the bytes of both.
    const QChar high(0xD800);
    const QChar low(0xDC00);
    // Covers the empty string, plain ASCII, a proper pair, and single surrogates at the start, in
    // the middle and at the end.
    const QString texts[] = {QString(), QStringLiteral("Line"), QString::fromUtf8("\xF0\x9D\x84\x9E clef"),
        QString(high), QString(low), QString(high) + QLatin1Char('a'), QLatin1String("a") + high,
        QLatin1String("a") + low, QString(low) + high, QString(low) + low, QString(high) + high + low,
        QString(high) + low + high};
    for (const QString& other : texts)
        EXPECT_EQ(toHostText(other), other.toLocal8Bit()) << other.toUtf8().toHex().constData();
#endif
}

// The bytes a UTF-8 locale gives, the same on Qt 5 and Qt 6.
TEST_F(HostTextTest, aUtf8LocaleGivesTheSameBytesOnEitherQt)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5 keeps one locale codec for the whole process, so it is saved here and restored at the
    // end.
    QTextCodec* const before = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
#endif
    const QChar high(0xD800);
    const QChar low(0xDC00);
    const struct
    {
        QString text;
        // Lower-case digits, as toHex() writes them.
        QByteArray hex;
    } cases[] = {
        {QString(), ""},
        {QStringLiteral("Länge"), "4cc3a46e6765"},
        {QString::fromUtf8("\xF0\x9D\x84\x9E clef"), "f09d849e20636c6566"},
        // An unpaired surrogate is '?', except a last one, which is dropped.
        {QString(high), ""},
        {QString(low), ""},
        {QString(high) + QLatin1Char('a'), "3f61"},
        {QLatin1String("a") + high, "61"},
        {QLatin1String("a") + low, "61"},
        {QString(low) + high, "3f"},
        {QString(low) + low, "3f"},
        {QString(high) + high + low, "3ff0908080"},
        {QString(high) + low + high, "f0908080"},
    };
    // In the case of high, high, low, the first surrogate has no partner and becomes 3f, while the
    // other two form U+10000, which is f0 90 80 80.
    for (const auto& c : cases)
        EXPECT_EQ(toHostText(c.text).toHex(), c.hex) << c.text.toUtf8().toHex().constData();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QTextCodec::setCodecForLocale(before);
#endif
}

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// A converter that kept the codec from an earlier call would give the two bytes C3 A4 under a
// UTF-8 locale, where ISO-8859-1 has the single byte E4.
TEST_F(HostTextTest, theLocalEncodingIsTheOneInForceAtEachUse)
{
    QTextCodec* const before = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    const QByteArray latin1 = toHostText(QStringLiteral("Länge"));
    QTextCodec::setCodecForLocale(before);
    EXPECT_EQ(latin1, QByteArray("L\xE4nge"));
}
#else
// Qt 6 has no other local 8-bit encoding on Unix.
TEST_F(HostTextTest, theLocalEncodingIsUtf8WhateverTheLocale)
{
    // Copied into a string because the next setlocale() call may overwrite the buffer that the
    // returned pointer refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const QByteArray text = toHostText(QStringLiteral("Länge"));
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(text, QByteArray("L\xC3\xA4nge"));
}
#endif

TEST_F(HostTextTest, hostFunctionsAreAskedAtEveryUse)
{
    // Functions of every kind are installed through one general pointer type, so the compiler does
    // not check the signature; it has to match what the caller casts back to.
    StandIn::Control::setFunction(Ap::Function::FromHostText, reinterpret_cast<Ap::Function::Pointer>(&hostFromText));
    StandIn::Control::setFunction(Ap::Function::ToHostText, reinterpret_cast<Ap::Function::Pointer>(&hostToText));
    EXPECT_EQ(fromHostText("Line"), QStringLiteral("host:Line"));
    EXPECT_EQ(toHostText(QStringLiteral("Line")), QByteArray("host:Line"));

    // Null takes the functions out again, and the very next conversion must come without the
    // prefix.
    StandIn::Control::setFunction(Ap::Function::FromHostText, nullptr);
    StandIn::Control::setFunction(Ap::Function::ToHostText, nullptr);
    EXPECT_EQ(fromHostText("Line"), QStringLiteral("Line"));
    EXPECT_EQ(toHostText(QStringLiteral("Line")), QByteArray("Line"));
}

TEST_F(HostTextTest, aRememberedTextIsConvertedAgainWhenItOrTheConversionChanges)
{
    using Convert = QByteArray (*)(const QString&);
    // The counts are running totals. Step 2 repeats step 1 and adds no call; a new text or another
    // function adds one. Step 5 has no host function, so the total stays at 3. Step 6 asks for
    // "A:Arc", already made in step 3, and still converts: only the latest result is remembered.
    const struct
    {
        const char* text;
        Convert convert;
        const char* hostText;
        int conversions;
    } steps[] = {
        {"Line", &hostToTextA, "A:Line", 1},
        {"Line", &hostToTextA, "A:Line", 1},
        {"Arc", &hostToTextA, "A:Arc", 2},
        {"Arc", &hostToTextB, "B:Arc", 3},
        {"Arc", nullptr, "Arc", 3},
        {"Arc", &hostToTextA, "A:Arc", 4},
        {"Arc", &hostToTextA, "A:Arc", 4},
    };
    // The counter is global and may hold calls from before, while the table counts from zero.
    hostConversions = 0;
    // One object serves all steps, since what it remembers from the step before is what is being
    // tested.
    Kv::RememberedHostText remembered;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.hostText);
        StandIn::Control::setFunction(Ap::Function::ToHostText, reinterpret_cast<Ap::Function::Pointer>(step.convert));
        // A text of its own each time: the same characters, not the same string.
        EXPECT_EQ(remembered.of(QString::fromLatin1(step.text)), QByteArray(step.hostText));
        EXPECT_EQ(hostConversions, step.conversions);
    }
}

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// The same text is asked for twice and only the codec changes in between, so the result remembered
// from the first call, with its single byte E4, must not be returned for the second.
TEST_F(HostTextTest, aRememberedTextFollowsTheLocalEncoding)
{
    QTextCodec* const before = QTextCodec::codecForLocale();
    Kv::RememberedHostText remembered;
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    const QByteArray latin1 = remembered.of(QStringLiteral("Länge"));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    const QByteArray utf8 = remembered.of(QStringLiteral("Länge"));
    // Put back before the comparisons, which need only the two stored results.
    QTextCodec::setCodecForLocale(before);
    EXPECT_EQ(latin1, QByteArray("L\xE4nge"));
    EXPECT_EQ(utf8, QByteArray("L\xC3\xA4nge"));
}
#endif
