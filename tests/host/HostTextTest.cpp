#include "host/HostText.h"

#include <StandInControl.h>

#include <QTextCodec>

#include <gtest/gtest.h>

using namespace Velmora::Tarn;
using Kv::fromHostText;
using Kv::toHostText;

namespace {

QString hostFromText(const char* text)
{
    return QStringLiteral("host:") + QString::fromLatin1(text);
}

QByteArray hostToText(const QString& text)
{
    return "host:" + text.toLatin1();
}

class HostTextTest : public ::testing::Test
{
protected:
    void TearDown() override { StandIn::Control::reset(); }
};

} // namespace

TEST_F(HostTextTest, withoutHostFunctionsUsesTheLocalEncoding)
{
    const QString text = QStringLiteral("Länge");
    EXPECT_EQ(fromHostText(text.toLocal8Bit().constData()), text);
    EXPECT_EQ(toHostText(text), text.toLocal8Bit());

    // Unpaired surrogates anywhere, where encoders differ most.
    const QChar high(0xD800);
    const QChar low(0xDC00);
    const QString texts[] = {QString(), QStringLiteral("Line"), QString::fromUtf8("\xF0\x9D\x84\x9E clef"),
                             QString(high), QString(low), QString(high) + QLatin1Char('a'),
                             QLatin1String("a") + high, QLatin1String("a") + low, QString(low) + high,
                             QString(low) + low, QString(high) + high + low, QString(high) + low + high};
    for (const QString& other : texts)
        EXPECT_EQ(toHostText(other), other.toLocal8Bit()) << other.toUtf8().toHex().constData();
}

TEST_F(HostTextTest, theLocalEncodingIsTheOneInForceAtEachUse)
{
    QTextCodec* const before = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    const QByteArray latin1 = toHostText(QStringLiteral("Länge"));
    QTextCodec::setCodecForLocale(before);
    EXPECT_EQ(latin1, QByteArray("L\xE4nge"));
}

TEST_F(HostTextTest, hostFunctionsAreAskedAtEveryUse)
{
    StandIn::Control::setFunction(Ap::Function::FromHostText, reinterpret_cast<Ap::Function::Pointer>(&hostFromText));
    StandIn::Control::setFunction(Ap::Function::ToHostText, reinterpret_cast<Ap::Function::Pointer>(&hostToText));
    EXPECT_EQ(fromHostText("Line"), QStringLiteral("host:Line"));
    EXPECT_EQ(toHostText(QStringLiteral("Line")), QByteArray("host:Line"));

    StandIn::Control::setFunction(Ap::Function::FromHostText, nullptr);
    StandIn::Control::setFunction(Ap::Function::ToHostText, nullptr);
    EXPECT_EQ(fromHostText("Line"), QStringLiteral("Line"));
    EXPECT_EQ(toHostText(QStringLiteral("Line")), QByteArray("Line"));
}
