// Runs of small models: a value that stops being finite, parameters out of
// their range, and what expressions may and may not do.

#include <gtest/gtest.h>

#include <QLocale>

#include "models/model.h"

namespace vantelo {
namespace {

// Every model here is read from inline text under one fixed file name, so only the text differs
// between cases.
std::unique_ptr<Model> Make(const char* text) {
  return Model::FromText(text, QStringLiteral("m.toml"));
}

TEST(ModelRun, ValueNotFiniteStopsTheRunNamingItsLineAndTime) {
  // The expected message writes the time with a decimal comma, which this default locale gives;
  // the C locale is put back at the end of the test.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  auto m = Make(
      "[state]\n"
      "x = 1\n"
      "v = 0\n"
      "[derivatives]\n"
      "x = \"v\"\n"
      "v = \"t > 2.3 ? ln(0) : 1\"\n"
      "[run]\n"
      "step = 0.25\n");
  // With a step of 0.25, nine steps reach t = 2.25, where the condition t > 2.3 is still false.
  m->Start();
  for (int i = 0; i < 9; ++i) {
    m->Step();
  }
  // Kept so that, after the failing step, x can be compared with its value before that step.
  const double x = *m->Value(QStringLiteral("x"));
  try {
    // The failure comes from an evaluation at t = 2.375, half a step into the tenth step and the
    // first time past 2.3, where ln(0) is minus infinity.
    m->Step();
    FAIL() << "went on at t = " << m->Time();
  } catch (const ModelStopped& stop) {
    EXPECT_EQ(stop.Text(), QStringLiteral("Модель остановлена: производная v (строка 6) = минус "
                                          "бесконечность при t = 2,375 с"));
  }
  // The failed step left the state as it was.
  EXPECT_EQ(m->Time(), 2.25);
  // Exact equality: the state keeps no partial update from the aborted step.
  EXPECT_EQ(*m->Value(QStringLiteral("x")), x);
  QLocale::setDefault(QLocale::c());
}

TEST(ModelRun, OverflowOfAStateAndOfALetAreNamedToo) {
  auto grows = Make("[state]\ny = 1e300\n[derivatives]\ny = \"y * 1e10\"\n[run]\nstep = 1\n");
  grows->Start();
  // The inner try checks the message and then rethrows, so both the message and the exception type
  // are checked.
  EXPECT_THROW(
      {
        try {
          grows->Step();
        } catch (const ModelStopped& stop) {
          EXPECT_TRUE(
              stop.Text().startsWith(QStringLiteral("Модель остановлена: производная y "
                                                    "(строка 4) = бесконечность")))
              << stop.Text().toStdString();
          throw;
        }
      },
      ModelStopped);

  // With x = 0 the let evaluates sqrt(-1), which is not a number, and Start already fails at t =
  // 0.
  auto let = Make(
      "[state]\nx = 0\n[let]\nr = \"sqrt(x - 1)\"\n[derivatives]\nx = \"r\"\n[run]\nstep = 1\n");
  try {
    let->Start();
    FAIL();
  } catch (const ModelStopped& stop) {
    EXPECT_TRUE(stop.Text().contains(QStringLiteral("r (строка 4) = не число при t = 0 с")))
        << stop.Text().toStdString();
  }
}

TEST(ModelRun, ParametersKeepToTheirRange) {
  auto m = Make(
      "[parameters]\nk = { caption = \"k\", default = 1, min = 0, max = 2 }\n[state]\nx = 0\n"
      "[derivatives]\nx = \"k\"\n[run]\nstep = 1\n");
  // SetParameter returns no value on success and an error text otherwise; 2 equals max, so it is
  // accepted.
  EXPECT_EQ(m->SetParameter(QStringLiteral("k"), 2), std::nullopt);
  EXPECT_TRUE(m->SetParameter(QStringLiteral("k"), 2.5)->contains(QStringLiteral("вне пределов")));
  EXPECT_TRUE(m->SetParameter(QStringLiteral("q"), 1)->contains(QStringLiteral("нет параметра")));
  m->Start();
  // The rejected 2.5 left k at 2, so one step of 1 with x' = k gives x = 2.
  m->Step();
  EXPECT_EQ(m->Value(QStringLiteral("x")), 2.0);
}

TEST(ModelRun, ExpressionsHaveTheOperatorsAndFunctionsOfTheFormat) {
  struct Case {
    const char* expr;
    double value;
  };
  // 2^3^2 = 2^9 = 512 shows ^ groups to the right, and -2^2 = -4 shows unary minus binds looser
  // than ^; comparisons and logic give 1 or 0, and sign(-3) + floor(2.7) = -1 + 2 = 1.
  const Case cases[] = {
      {"2^3^2", 512},
      {"-2^2", -4},
      {"7 > 3 && 2 <= 2", 1},
      {"0 || !1", 0},
      {"!(1 == 2)", 1},
      {"3 != 3 ? 1 : 2", 2},
      {"atan2(1, 1) * 4 - pi", 0},
      {"ln(e)", 1},
      {"log10(1000)", 3},
      {"sign(-3) + floor(2.7)", 1},
      {"min(2, 5) + max(2, 5)", 7},
      {"abs(-2) + sqrt(9) + exp(0)", 6},
  };
  for (const Case& c : cases) {
    // Each expression becomes a readout of an otherwise constant model, and it can be read
    // straight after Start with no step.
    const std::string text =
        std::string("[state]\nx = 0\n[derivatives]\nx = 0\n[readouts]\nr = \"") + c.expr +
        "\"\n[run]\nstep = 1\n";
    auto m = Model::FromText(QByteArray::fromStdString(text), QStringLiteral("m"));
    m->Start();
    EXPECT_NEAR(*m->Value(QStringLiteral("r")), c.value, 1e-15) << c.expr;
  }
}

// The first step ends at t = 1, so the event does not fire; the second ends at t = 2, the swap
// gives a = 2 and b = 1, and the stop test a > b, checked after the event, ends the run.
TEST(ModelRun, EventsApplyAfterTheStepWithValuesFromBeforeTheEvent) {
  // Both new values come from the state before the event: a swap.
  auto m = Make(
      "[state]\na = 1\nb = 2\n[derivatives]\na = 0\nb = 0\n[[event]]\nwhen = \"t > 1.5\"\n"
      "set = { a = \"b\", b = \"a\" }\n[run]\nstep = 1\nstop = \"a > b\"\n");
  m->Start();
  m->Step();
  EXPECT_EQ(m->Value(QStringLiteral("a")), 1.0);
  EXPECT_FALSE(m->Finished());
  m->Step();
  EXPECT_EQ(m->Value(QStringLiteral("a")), 2.0);
  EXPECT_EQ(m->Value(QStringLiteral("b")), 1.0);
  EXPECT_TRUE(m->Finished());
}

}  // namespace
}  // namespace vantelo
