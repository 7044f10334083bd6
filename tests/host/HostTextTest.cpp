#include "host/HostText.h"

#include <StandInControl.h>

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
