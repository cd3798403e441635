/*
 * Tests FormR's event handlers on FormFixture's headless form. Each test reads the results from
 * the Dadeza model, the controls and the primitives recorded on the first recording surface. The
 * tests cover start-up state, the slider's caption and speed factor, the grid drawn on every tenth
 * tick, the single step against a plain tick, recovery from a failed step, and the close, continue
 * and stop buttons.
 */
#include "window_logic/main_window_logic.h"

#include <gtest/gtest.h>

#include "tests/window_logic/form_fixture.h"

namespace vantelo {
namespace {

using FormRTest = FormFixture;

// The start-up state: twelve list entries with none selected, the default boxes, the slider at 50
// with factor 1, and the model's constants.
TEST_F(FormRTest, StateRightAfterStartUp) {
  EXPECT_EQ(c.List1.Count(), 12);
  EXPECT_EQ(c.List1.Items().front(), QStringLiteral("0-Зенон"));
  EXPECT_EQ(c.List1.ListIndex(), -1);
  EXPECT_EQ(c.Text3.Text(), QStringLiteral("0"));
  EXPECT_EQ(c.Text4.Text(), QStringLiteral("45"));
  EXPECT_EQ(c.Text5.Text(), QStringLiteral("45"));
  EXPECT_EQ(c.Text6.Text(), QStringLiteral("45"));
  EXPECT_TRUE(c.Text2.Text().startsWith(QStringLiteral(" Если в тексте книги")));
  EXPECT_TRUE(c.Text2.Text().contains(QStringLiteral("в  разных")));
  EXPECT_FALSE(c.Timer2.Enabled());
  EXPECT_EQ(c.Slider1.Value(), 50);
  EXPECT_EQ(c.Label4.Text(), QStringLiteral("начальная скорость"));
  EXPECT_EQ(m.SpeedFactor.value(), 1.0);
  EXPECT_EQ(m.PI.value(), 3.141592654);
  EXPECT_DOUBLE_EQ(m.GAM.value(), 66.7e-12);
  EXPECT_DOUBLE_EQ(m.KE2.value(), 9e9 * 1.6e-19 * 1.6e-19);
  EXPECT_EQ(m.M2.value(), 1.0);
  EXPECT_EQ(m.J4.value(), 1.0);
}

// In these cases the speed factor is the position over 50, so 100 gives 2 and 25 gives 0.5. The
// caption shows the result in the locale's form: for example 2, 0.1 times 0.5 gives "0,05". Only
// the example 4 cases change V0 itself.
TEST_F(FormRTest, SliderSetsSpeedFactorAndCaption) {
  struct Case {
    int example;
    double v0;
    int position;
    const char* caption;
    double speedFactor;
    double v0After;
  } cases[] = {
      {1, 10, 100, " V0 = 20 м/с", 2, 10},
      {4, 10, 0, " V0 = -2 м/с", 0, -2},
      {4, 0, 100, " V0 = 18 м/с", 2, 18},
      {2, 0.1, 25, " V0 = 0,05 м/с", 0.5, 0.1},
  };
  for (const Case& k : cases) {
    m.ExampleNo = static_cast<std::int16_t>(k.example);
    m.V0 = k.v0;
    c.Slider1.SetValue(k.position);
    EXPECT_EQ(c.Label4.Text(), QString::fromUtf8(k.caption)) << k.example;
    EXPECT_EQ(m.SpeedFactor.value(), k.speedFactor) << k.example;
    EXPECT_EQ(m.V0.value(), k.v0After) << k.example;
    // Returns the slider to 50 before the next case sets its own example and V0.
    c.Slider1.SetValue(50);
  }
}

TEST_F(FormRTest, TenthTickDrawsTheGridBeforeItsStep) {
  m.H = 0.01;
  m.SC = m.SF = m.SV = 1;
  auto& picture = c.recorded1;
  const QString scale = QStringLiteral("scale -5 5 5 -5");
  for (int tick = 1; tick <= 9; ++tick) {
    form.Timer2_Timer();
  }
  EXPECT_FALSE(picture.Calls().contains(scale));
  EXPECT_EQ(m.TickCount, 9);
  picture.Forget();
  form.Timer2_Timer();
  EXPECT_EQ(m.TickCount, 0);
  ASSERT_GT(picture.Calls().size(), 2 + 242 + 2);
  EXPECT_EQ(picture.Calls()[0], QStringLiteral("position 0 0"));
  EXPECT_EQ(picture.Calls()[1], scale);
  EXPECT_EQ(picture.Calls()[2], QStringLiteral("line 5 -5 -5 -5 #010000"));
  EXPECT_EQ(picture.Calls()[2 + 242 + 1], QStringLiteral("line 0 -5 0 5 #c8c8c8"));
  // Then the step draws.
  EXPECT_EQ(picture.Calls()[2 + 242 + 2], QStringLiteral("circle 0 0 0.100000001 #fafafa"));
  EXPECT_NEAR(m.T.value(), 0.1, 1e-12);

  // A single step neither counts nor draws the grid.
  picture.Forget();
  form.Command7_Click();
  EXPECT_EQ(m.TickCount, 0);
  EXPECT_FALSE(picture.Calls().contains(scale));
  EXPECT_FALSE(picture.Calls().isEmpty());
}

// The twin uses plain HeadlessControls with no recording. Exact equality of Y(0) to Y(21) and T
// shows that the single step and the tick integrate alike whatever surface they draw on.
TEST_F(FormRTest, SingleStepEqualsAPlainTick) {
  HeadlessControls other;
  HeadlessRun twinRun{other};
  FormR& twin = twinRun.Form();
  for (FormR* f : {&form, &twin}) {
    Dadeza& d = f->Model();
    d.H = 0.05;
    d.Y(3) = -2500;
    d.Y(13) = 141.4;
    d.Y(14) = 141.4;
  }
  form.Command7_Click();
  twin.Timer2_Timer();
  for (int i = 0; i <= 21; ++i) {
    EXPECT_EQ(m.Y(i).value(), twin.Model().Y(i).value()) << i;
  }
  EXPECT_EQ(m.T.value(), twin.Model().T.value());
}

// A zero mass makes the step fail. Y, X2, T and TPlot are put back to their values before the
// step, the timer stops, and one message of four lines is shown.
TEST_F(FormRTest, StepFaultStopsRestoresAndReports) {
  m.ExampleNo = 9;  // no forces and no end condition of its own
  m.H = 0.01;
  m.Y(3) = 7;
  m.Y(13) = 2;
  m.T = 1.5;
  m.TPlot = 4;
  m.SC = m.SF = m.SV = 1;
  m.M2 = 0;
  c.Timer2.SetEnabled(true);
  form.Timer2_Timer();
  EXPECT_FALSE(c.Timer2.Enabled());
  EXPECT_EQ(m.Y(3).value(), 7);
  EXPECT_EQ(m.Y(13).value(), 2);
  EXPECT_EQ(m.X2.value(), 7);
  EXPECT_EQ(m.T.value(), 1.5);
  EXPECT_EQ(m.TPlot.value(), 4);
  ASSERT_EQ(c.Messages.Messages().size(), 1u);
  EXPECT_EQ(c.Messages.Messages()[0].title, QStringLiteral("Ошибка решения уравнений"));
  EXPECT_EQ(c.Messages.Messages()[0].text.split(QLatin1Char('\n')).size(), 4);

  // The program goes on: with the mass repaired, continue runs from there.
  m.M2 = 1;
  // Continue turns the timer back on. The next tick moves Y(3) from 7 by 2 times the 0.01 step,
  // giving 7.02.
  form.Command6_Click();
  form.Timer2_Timer();
  EXPECT_TRUE(c.Timer2.Enabled());
  EXPECT_NEAR(m.Y(3).value(), 7.02, 1e-12);
}

TEST_F(FormRTest, SingleStepRightAfterStartUpReportsTheFault) {
  // Nothing was started: the drawing scales are still 0, so the step cannot
  // draw. It is reported once and the state stays as it was.
  form.Command7_Click();
  ASSERT_EQ(c.Messages.Messages().size(), 1u);
  EXPECT_EQ(c.Messages.Messages()[0].title, QStringLiteral("Ошибка решения уравнений"));
  EXPECT_EQ(m.T.value(), 0.0);
  EXPECT_FALSE(c.Timer2.Enabled());
}

// Close shrinks all three surfaces to 2 by 2 and stops the timer. Continue restarts it, and
// Command4 stops it again.
TEST_F(FormRTest, CloseShrinksSurfacesAndStops) {
  c.recorded1.SetSize(400, 400);
  c.recorded2.SetSize(440, 440);
  c.Timer2.SetEnabled(true);
  form.Command5_Click();
  for (const Surface* s : {&c.ui.Picture1, &c.ui.Picture2, &c.ui.Picture3}) {
    EXPECT_EQ(s->Width(), 2);
    EXPECT_EQ(s->Height(), 2);
  }
  EXPECT_FALSE(c.Timer2.Enabled());
  form.Command6_Click();
  EXPECT_TRUE(c.Timer2.Enabled());
  form.Command4_Click();
  EXPECT_FALSE(c.Timer2.Enabled());
}

}  // namespace
}  // namespace vantelo
