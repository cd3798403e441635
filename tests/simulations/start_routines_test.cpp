/*
 * Runs the start routines of the examples through the shared form fixture and checks what each one
 * leaves in the model record m and on the controls. Start(n) is used where a complete start is
 * wanted. Select(n) is used where boxes or the slider are changed before Command3_Click. The
 * record is shared by every start within a test, so a value that a routine does not assign
 * survives from the example before it. The cases cover the initial-state table, rejected box text,
 * a slider or number box at zero, example numbers that have no routine, the chute geometry of
 * example 4, the order in which example 8 reads its boxes, and starts that are accepted but fail
 * on the first timer tick.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/window_logic/form_fixture.h"

namespace vantelo {
namespace {

using StartRoutines = FormFixture;

// One row of the table: a pointer to a Real member of Dadeza, the name printed when the row fails,
// the expected value and the absolute tolerance for EXPECT_NEAR. A tolerance of 0 demands an exact
// match.
struct Expected {
  Real Dadeza::*variable;
  const char* name;
  double value;
  double tolerance;
};

// The initial state each start routine sets from the catalogue's values.
TEST_F(StartRoutines, InitialStatesWithTheCatalogueValues) {
  // One example: its number, the Timer2 interval its start must set, and the rows to compare
  // afterwards.
  struct Case {
    int example;
    int interval;
    std::vector<Expected> values;
  } cases[] = {
      {0,
       1,
       {{&Dadeza::VX2, "VX2", 10, 0},
        {&Dadeza::Y1S, "Y1S", 2, 0},
        {&Dadeza::XV1, "XV1", 0.2, 1e-15},
        {&Dadeza::X2S, "X2S", -5, 0},
        {&Dadeza::XV2, "XV2", -3, 0},
        {&Dadeza::H, "H", 0.01, 0}}},
      {2,
       50,
       {{&Dadeza::M1, "M1", 1.974e30, 1e15},
        {&Dadeza::M2, "M2", 6.36e23, 1e8},
        {&Dadeza::X2, "X2", 2.065e11, 1e-4},
        {&Dadeza::VY2, "VY2", 26470, 0},
        {&Dadeza::SC, "SC", 5.1625e10, 1e-4},
        {&Dadeza::SV, "SV", 13235, 0},
        {&Dadeza::F, "F", 1.964e21, 1e18},
        {&Dadeza::XF2, "XF2", 1, 1e-12},
        {&Dadeza::XV2, "XV2", 4, 0},
        {&Dadeza::YV2, "YV2", 2, 0}}},
      {3,
       1,
       {{&Dadeza::ALF, "ALF", 0.7853981635, 1e-10},
        {&Dadeza::VX2, "VX2", 141.42, 0.01},
        {&Dadeza::VY2, "VY2", 141.42, 0.01},
        {&Dadeza::SV, "SV", 100, 0},
        {&Dadeza::XV2, "XV2", -3.586, 0.001},
        {&Dadeza::YV2, "YV2", 1.414, 0.001}}},
      {1,
       1,
       {{&Dadeza::M1, "M1", 1e20, 0},
        {&Dadeza::KF, "KF", 0.1, 0},
        {&Dadeza::Y2S, "Y2S", 0.5, 0},
        {&Dadeza::TPlot, "TPlot", -5, 0}}},
      {8,
       1,
       {{&Dadeza::J1, "J1", 1.5, 0},
        {&Dadeza::J3, "J3", 10, 0},
        {&Dadeza::F0, "F0", 10, 0},
        {&Dadeza::MOMC, "MOMC", 1, 0},
        {&Dadeza::W3, "W3", 2, 0},
        {&Dadeza::W1, "W1", -2.0 / 3, 1e-15},
        {&Dadeza::VY1, "VY1", 1, 0},
        {&Dadeza::X2, "X2", 3, 0}}},
      {7,
       1,
       {{&Dadeza::C, "C", 200, 0},
        {&Dadeza::VY2, "VY2", 10, 0},
        {&Dadeza::YV2, "YV2", -2.707, 1e-12},
        {&Dadeza::XV1, "XV1", -0.907, 1e-12},
        {&Dadeza::H, "H", 0.001, 0}}},
  };
  // The timer is switched off before each start, so the enabled check proves that this start
  // turned it on and not that the previous case left it running.
  for (const Case& k : cases) {
    c.Timer2.SetEnabled(false);
    Start(k.example);
    EXPECT_TRUE(c.Messages.Messages().empty()) << k.example;
    EXPECT_TRUE(c.Timer2.Enabled()) << k.example;
    EXPECT_EQ(c.Timer2.Interval(), k.interval) << k.example;
    for (const Expected& e : k.values) {
      EXPECT_NEAR((m.*e.variable).value(), e.value, e.tolerance) << k.example << " " << e.name;
    }
    // Each start resets the clock to 0, including starts that follow another example within the
    // same test.
    EXPECT_EQ(m.T.value(), 0);
    // The state vector holds the named start values.
    if (k.example != 1) {
      EXPECT_EQ(m.Y(3).value(), m.X2.value()) << k.example;
    }
    if (k.example != 1 && k.example != 8) {
      EXPECT_EQ(m.Y(14).value(), m.VY2.value()) << k.example;
    }
  }
}

// Every kind of bad number in every box these examples read: one message,
// the value read keeps its old value, the timer stays as it was.
TEST_F(StartRoutines, BadInputIsReportedOnceAndStartsNothing) {
  // The target is checked after the click to prove that a rejected box writes nothing.
  struct Box {
    int example;
    TextBox* box;
    Real Dadeza::*target;  // the variable the box would have set
  } boxes[] = {
      {1, &c.Text4, &Dadeza::KF}, {3, &c.Text4, &Dadeza::ALF}, {7, &c.Text4, &Dadeza::C},
      {8, &c.Text5, &Dadeza::J3}, {8, &c.Text6, &Dadeza::F0},  {8, &c.Text4, &Dadeza::MOMC},
  };
  // Empty text, letters, a value beyond double range, nan, inf, and a comma followed by more text:
  // each must be rejected with exactly one message.
  const char* bad[] = {"", "abc", "1e400", "nan", "inf", "0,5.5"};
  for (const Box& b : boxes) {
    // The timer is tried both off and on, because a rejected start must leave it in whichever
    // state it had.
    for (bool running : {false, true}) {
      for (const char* text : bad) {
        Select(b.example);
        m.*b.target = 123;
        m.H = 0;
        b.box->SetText(QString::fromLatin1(text));
        c.Timer2.SetEnabled(running);
        // Recorded messages are cleared so that the size check counts only this click.
        c.Messages.Forget();
        form.Command3_Click();
        ASSERT_EQ(c.Messages.Messages().size(), 1u) << b.example << " \"" << text << "\"";
        EXPECT_EQ(c.Messages.Messages()[0].text, QStringLiteral("Введите правильно данные"));
        EXPECT_EQ(c.Messages.Messages()[0].title, QStringLiteral("Dadeza"));
        EXPECT_EQ(c.Timer2.Enabled(), running);
        EXPECT_EQ((m.*b.target).value(), 123);
        EXPECT_NE(m.H.value(), 0) << "the assignments before the box are done";
      }
    }
  }
}

// In examples 2 and 3 a zero start speed divides zero by zero, so the start must report once and
// leave the timer off. Examples 0 and 7 accept the same slider value.
TEST_F(StartRoutines, SliderAtZero) {
  // Mars and the projectile scale their arrows by the start speed: 0 / 0.
  for (int example : {2, 3}) {
    Select(example);
    c.Slider1.SetValue(0);
    c.Timer2.SetEnabled(false);
    c.Messages.Forget();
    form.Command3_Click();
    EXPECT_EQ(c.Messages.Messages().size(), 1u) << example;
    EXPECT_FALSE(c.Timer2.Enabled()) << example;
  }
  // Zeno and the impact start with the moving body at rest.
  for (int example : {0, 7}) {
    Select(example);
    c.Slider1.SetValue(0);
    c.Messages.Forget();
    form.Command3_Click();
    EXPECT_TRUE(c.Messages.Messages().empty()) << example;
    EXPECT_TRUE(c.Timer2.Enabled()) << example;
    // A sum of zero here is the check that the moving body starts at rest.
    EXPECT_EQ(m.VX2.value() + m.VY2.value(), 0) << example;
  }
}

// With no example selected, a 0 in the number box starts with speed 10. With example 3 selected,
// the same 0 replaces its 200, and VX2 is then 10 · cos ALF.
TEST_F(StartRoutines, ZeroInTheNumberBoxGivesSpeedTen) {
  // Fresh program: nothing selected, the box shows 0, V0 is still 0.
  form.Command3_Click();
  EXPECT_TRUE(c.Timer2.Enabled());
  EXPECT_EQ(m.VX2.value(), 10);

  // With the projectile selected, a 0 typed into the box replaces its 200.
  Select(3);
  c.Text3.SetText(QStringLiteral("0"));
  form.Command3_Click();
  EXPECT_EQ(m.V0.value(), 10);
  EXPECT_NEAR(m.VX2.value(), 10 * std::cos(m.ALF.value()), 1e-12);
}

// A bad number box gives a single message, keeps the timer off and leaves V0 at the catalogue's
// 200.
TEST_F(StartRoutines, NumberBoxThatIsNotANumber) {
  Select(3);
  for (const char* text : {"", "abc", "1e400", "nan"}) {
    c.Text3.SetText(QString::fromLatin1(text));
    c.Timer2.SetEnabled(false);
    c.Messages.Forget();
    form.Command3_Click();
    ASSERT_EQ(c.Messages.Messages().size(), 1u) << text;
    EXPECT_EQ(c.Messages.Messages()[0].title, QStringLiteral("Dadeza"));
    EXPECT_FALSE(c.Timer2.Enabled());
    EXPECT_EQ(m.V0.value(), 200);
  }
}

// ExampleNo is set directly, bypassing Select. Every number without a routine gets the fixed text
// in Text2 and leaves the timer running. Only 9 still assigns values before doing so: M2 = ME, X2
// = RK = 0.5, and KE2 = 9e9 · (1.6e-19)², which is 2.304e-28.
TEST_F(StartRoutines, NumbersWithoutAnExample) {
  for (int number : {9, 10, 11, 12, -3, 300}) {
    m.ExampleNo = static_cast<std::int16_t>(number);
    c.Text2.SetText(QStringLiteral("before"));
    m.M2 = 1;
    m.RB = 0.5;
    m.X2 = 7;
    c.Timer2.SetEnabled(true);
    form.Command3_Click();
    EXPECT_EQ(c.Text2.Text(), QStringLiteral("Нет примера")) << number;
    EXPECT_TRUE(c.Timer2.Enabled()) << number;
    if (number == 9) {
      EXPECT_EQ(m.M2.value(), m.ME.value());
      EXPECT_EQ(m.X2.value(), 0.5);
      EXPECT_EQ(m.RK.value(), 0.5);
      EXPECT_DOUBLE_EQ(m.KE2.value(), 9e9 * 1.6e-19 * 1.6e-19);
    } else {
      EXPECT_EQ(m.M2.value(), 1) << number;
      EXPECT_EQ(m.X2.value(), 7) << number;
    }
  }
  // None of these numbers raises a message box.
  EXPECT_TRUE(c.Messages.Messages().empty());
}

TEST_F(StartRoutines, BrachistochroneChutes) {
  Select(4);
  // Draw calls are forgotten first, so that exactly the 41 made by this start are counted.
  c.recorded1.Forget();
  form.Command3_Click();
  EXPECT_TRUE(c.Timer2.Enabled());
  struct Node {
    int i;
    double x, y, angle;
  } nodes[] = {
      {1, -8.9963, 8.9295, 1.5184},   {2, -8.9706, 8.7198, 1.4486},
      {10, -5.7322, 3.2750, 0.8241},  {19, 7.1907, -2.3795, 0.1177},
      {20, 8.9856, -2.4500, 0.0392},  {21, 10.7805, -2.3795, -0.0392},
      {40, 26.9712, 9.0000, -1.5184},
  };
  // The node table is symmetric about node 20/21: the angles 0.0392 and -0.0392 sit either side of
  // the lowest point, and nodes 1 and 40 mirror each other at ±1.5184.
  for (const Node& n : nodes) {
    EXPECT_NEAR(m.XK(n.i).value(), n.x, 5e-5) << n.i;
    EXPECT_NEAR(m.YK(n.i).value(), n.y, 5e-5) << n.i;
    EXPECT_NEAR(m.ANGK(n.i).value(), n.angle, 5e-5) << n.i;
  }
  // Only nodes 1 to 40 are filled; slots 41 to 60 stay at 0.
  for (int i = 41; i <= 60; ++i) {
    EXPECT_EQ(m.ANGK(i).value(), 0) << i;
  }
  EXPECT_NEAR(m.ALF.value(), 0.56655, 1e-5);
  EXPECT_NEAR(m.RK.value(), 5.725, 1e-12);
  EXPECT_EQ(m.K, 1);
  EXPECT_EQ(m.KOld, 1);
  // At rest at A with the slider where the catalogue leaves it.
  EXPECT_EQ(m.V0.value(), 0);
  EXPECT_EQ(m.XV3.value(), m.X3S.value());

  // The straight chute, then the 40 chords of the curve, in colour 1.
  const QStringList& calls = c.recorded1.Calls();
  // One line for the straight chute and then one per chord of the curve, every one ending in
  // colour #010000.
  ASSERT_EQ(calls.size(), 41);
  EXPECT_EQ(calls[0], QStringLiteral("line -4.5 4.5 4.5 -1.22500002 #010000"));
  EXPECT_TRUE(calls[1].startsWith(QStringLiteral("line -4.5 4.5 -4.49815")));
  for (const QString& call : calls) {
    EXPECT_TRUE(call.endsWith(QStringLiteral("#010000"))) << call.toStdString();
  }

  // With a start speed both balls leave A down their first chord.
  c.Slider1.SetValue(30);
  form.Command3_Click();
  EXPECT_EQ(m.V0.value(), 4);
  EXPECT_NEAR(std::atan2(-m.VY2.value(), m.VX2.value()), m.ALF.value(), 1e-12);
  EXPECT_NEAR(std::atan2(-m.VY3.value(), m.VX3.value()), m.ANGK(1).value(), 1e-12);
  EXPECT_NEAR(std::hypot(m.VX3.value(), m.VY3.value()), 4, 1e-12);
}

// Example 8 reads Text5 into J3, then Text6 into F0, then Text4 into MOMC, and stops at the first
// bad box. Boxes before it are stored, while the bad box and those after it keep their old values.
// In the second row "3" sets J3 = 3, the empty Text6 fails, and F0 and MOMC stay at 12 and 13.
TEST_F(StartRoutines, CrankReadsItsBoxesInOrder) {
  struct Case {
    const char *text5, *text6, *text4;
    double j3, f0, momc;  // after the start
  } cases[] = {
      {"x", "6", "7", 11, 12, 13},
      {"3", "", "7", 3, 12, 13},
      {"3", "6", "1e400", 3, 6, 13},
  };
  for (const Case& k : cases) {
    Select(8);
    m.J3 = 11;
    m.F0 = 12;
    m.MOMC = 13;
    c.Text5.SetText(QString::fromLatin1(k.text5));
    c.Text6.SetText(QString::fromLatin1(k.text6));
    c.Text4.SetText(QString::fromLatin1(k.text4));
    c.Timer2.SetEnabled(false);
    c.Messages.Forget();
    form.Command3_Click();
    EXPECT_EQ(c.Messages.Messages().size(), 1u);
    EXPECT_FALSE(c.Timer2.Enabled());
    EXPECT_EQ(m.J3.value(), k.j3);
    EXPECT_EQ(m.F0.value(), k.f0);
    EXPECT_EQ(m.MOMC.value(), k.momc);
  }
}

// Values the start accepts but the model cannot run with: the start
// succeeds, the first step fails and is reported, and the run stops.
TEST_F(StartRoutines, StartsThatFailAtTheFirstStep) {
  // J3 = 0 for example 8 and KF = 1e300 for example 1 pass the start. The first tick then reports
  // a solving error, stops the timer and leaves T at 0.
  struct Case {
    int example;
    TextBox* box;
    const char* text;
  } cases[] = {{8, &c.Text5, "0"}, {1, &c.Text4, "1e300"}};
  for (const Case& k : cases) {
    Select(k.example);
    k.box->SetText(QString::fromLatin1(k.text));
    c.Messages.Forget();
    form.Command3_Click();
    EXPECT_TRUE(c.Messages.Messages().empty()) << k.example;
    EXPECT_TRUE(c.Timer2.Enabled()) << k.example;
    form.Timer2_Timer();
    ASSERT_EQ(c.Messages.Messages().size(), 1u) << k.example;
    EXPECT_EQ(c.Messages.Messages()[0].title, QStringLiteral("Ошибка решения уравнений"));
    EXPECT_FALSE(c.Timer2.Enabled()) << k.example;
    EXPECT_EQ(m.T.value(), 0) << k.example;
  }
}

// What the last example left stays where a start routine does not set it.
TEST_F(StartRoutines, ValuesNotSetCarryOver) {
  // The stiffness set by example 7 is still present after example 3 starts, while RB reads 0 after
  // example 3.
  Start(7);
  const double stiffness = m.C.value();
  Start(3);
  EXPECT_EQ(m.C.value(), stiffness);
  EXPECT_EQ(m.RB.value(), 0);

  // KD = 50 and F0 = 10 remain after example 4 follows example 8, and chute node 7 from example 4
  // outlives a start of example 0.
  Start(8);
  Start(4);
  EXPECT_EQ(m.KD.value(), 50);
  EXPECT_EQ(m.F0.value(), 10);
  const double chute = m.ANGK(7).value();
  Start(0);
  EXPECT_EQ(m.ANGK(7).value(), chute);
}

}  // namespace
}  // namespace vantelo
