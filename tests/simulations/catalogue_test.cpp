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
    // No start speed to show: the slider's own caption.
    EXPECT_EQ(c.Label4.Text(), QStringLiteral("начальная скорость"));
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

// Another example ends the run: its first tick would step it on the running
// example's state before it was started. The same example runs on.
TEST_F(Catalogue, SelectingAnotherExampleEndsTheRun) {
  Start(7);
  Select(7);
  EXPECT_TRUE(c.Timer2.Enabled());
  Select(2);
  EXPECT_FALSE(c.Timer2.Enabled());
  EXPECT_EQ(m.ExampleNo, 2);
}

// The readouts of the example shown before are cleared where the selected
// one writes no default; the slider's caption is the selected example's.
TEST_F(Catalogue, ReadoutsAndCaptionAreTheSelectedExamples) {
  const struct {
    int example;
    const char *text5, *text6, *label4;
  } cases[] = {
      {4, "", "", " V0 = 0 м/с"},        {8, "10", "10", " V0 = 2 м/с"},
      {2, "", "", " V0 = 26470 м/с"},    {6, "50", "75", " V0 = 2 м/с"},
      {5, "", "", "начальная скорость"}, {10, "", "", "начальная скорость"},
  };
  for (const auto& k : cases) {
    c.Text5.SetText(QStringLiteral("2,856"));
    c.Text6.SetText(QStringLiteral("-9"));
    Select(k.example);
    if (k.example == 10) {
      // No example: the boxes stay as they are.
      EXPECT_EQ(c.Text5.Text(), QStringLiteral("2,856"));
    } else {
      EXPECT_EQ(c.Text5.Text(), QString::fromUtf8(k.text5)) << k.example;
      EXPECT_EQ(c.Text6.Text(), QString::fromUtf8(k.text6)) << k.example;
    }
    EXPECT_EQ(c.Label4.Text(), QString::fromUtf8(k.label4)) << k.example;
  }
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
