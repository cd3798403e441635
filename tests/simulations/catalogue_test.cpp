#include "simulations/example.h"

#include <gtest/gtest.h>

#include "tests/window_logic/form_fixture.h"

namespace vantelo {
namespace {

using Catalogue = FormFixture;

TEST_F(Catalogue, SelectionShowsNumberDescriptionAndDefaults) {
  Select(1);
  EXPECT_EQ(m.ExampleNo, 1);
  EXPECT_EQ(c.Text3.Text(), QStringLiteral("1"));
  EXPECT_EQ(c.Text4.Text(), QStringLiteral("0,1"));
  EXPECT_TRUE(c.Text2.Text().startsWith(QStringLiteral("В этом примере изменяется скорость")));
  EXPECT_EQ(m.V0.value(), 10);

  // A box not in the row keeps what the last selection wrote.
  Select(0);
  EXPECT_EQ(c.Text4.Text(), QStringLiteral("0,1"));
  Select(3);
  EXPECT_EQ(c.Text4.Text(), QStringLiteral("45"));

  Select(8);
  EXPECT_EQ(c.Text4.Text(), QStringLiteral("1"));
  EXPECT_EQ(c.Text5.Text(), QStringLiteral("10"));
  EXPECT_EQ(c.Text6.Text(), QStringLiteral("10"));
  EXPECT_EQ(c.Label4.Text(), QStringLiteral(" V0 = 2 м/с"));
  EXPECT_EQ(c.Slider1.Value(), 50);
  EXPECT_EQ(m.SpeedFactor.value(), 1);

  Select(6);
  EXPECT_EQ(c.Text4.Text(), QStringLiteral("271"));
  EXPECT_EQ(c.Text5.Text(), QStringLiteral("50"));
  EXPECT_EQ(c.Text6.Text(), QStringLiteral("75"));
  EXPECT_EQ(m.V0.value(), 2);
}

TEST_F(Catalogue, BrachistochroneEndsWithTheSliderAtTen) {
  for (int before : {50, 10}) {
    c.Slider1.SetValue(before);
    Select(4);
    EXPECT_EQ(c.Slider1.Value(), 10);
    EXPECT_EQ(m.V0.value(), 0);
    EXPECT_EQ(m.SpeedFactor.value(), 0.2);
    EXPECT_EQ(c.Label4.Text(), QStringLiteral(" V0 = 0 м/с"));
  }
  // Leaving it brings the slider back to 50.
  Select(7);
  EXPECT_EQ(c.Slider1.Value(), 50);
  EXPECT_EQ(m.SpeedFactor.value(), 1);
}

TEST_F(Catalogue, NoExampleChangesOnlyNumberAndSlider) {
  Select(2);
  const QString description = c.Text2.Text();
  c.recorded1.Forget();
  for (int number : {9, 10, 11}) {
    c.Slider1.SetValue(70);
    Select(number);
    EXPECT_EQ(m.ExampleNo, number);
    EXPECT_EQ(c.Text3.Text(), QString::number(number));
    EXPECT_EQ(c.Text2.Text(), description);
    EXPECT_EQ(m.V0.value(), 26470);
    EXPECT_EQ(m.SpeedFactor.value(), 1);
    EXPECT_EQ(c.Label4.Text(), QStringLiteral(" V0 = 26470 м/с"));
  }
  EXPECT_TRUE(c.recorded1.Calls().isEmpty());
}

TEST_F(Catalogue, SurfaceIsSizedClearedAndGridded) {
  Select(0);
  const QStringList& calls = c.recorded1.Calls();
  ASSERT_GE(calls.size(), 5);
  EXPECT_EQ(calls[0], QStringLiteral("size 800 200"));
  EXPECT_EQ(calls[1], QStringLiteral("clear"));
  EXPECT_EQ(calls[2], QStringLiteral("position 0 0"));
  EXPECT_EQ(calls[3], QStringLiteral("scale -5 5 5 -5"));
  EXPECT_EQ(calls.size(), 4 + 242 + 2);

  // The self-stepping examples have surfaces of their own.
  c.recorded1.Forget();
  Select(5);
  Select(6);
  EXPECT_TRUE(c.recorded1.Calls().isEmpty());
}

TEST_F(Catalogue, SelectingWhileRunningKeepsTheTimer) {
  Start(7);
  Select(2);
  EXPECT_TRUE(c.Timer2.Enabled());
  EXPECT_EQ(m.ExampleNo, 2);
}

TEST(Descriptions, OnlyTheAnalogChainsBreakLines) {
  for (int n = 0; n <= 8; ++n) {
    const QString text = FindExample(n).description().join(QString());
    EXPECT_TRUE(text.startsWith(QStringLiteral("В этом примере"))) << n;
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), n == 5 ? 6 : 0) << n;
    EXPECT_FALSE(text.contains(QLatin1Char('\n')) && n != 5) << n;
  }
  // Lines join with nothing in between, blanks kept as they are.
  EXPECT_TRUE(FindExample(7).description().join(QString()).contains(QStringLiteral("C/2.Синие")));
  EXPECT_TRUE(
      FindExample(8).description().join(QString()).contains(QStringLiteral("двухтактный,  т.е.")));
  EXPECT_TRUE(FindExample(5).description().join(QString()).contains(
      QStringLiteral("\r\n1- q(0) =10   U(3)\r\n2- q(0) =10    0\r\n")));
  EXPECT_TRUE(FindExample(9).description().isEmpty());
}

}  // namespace
}  // namespace vantelo
