#include "instruments/plot_axis.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <tuple>

namespace vantelo {
namespace {

// Zooming about a point, a tenth of the span at a time, down to the
// narrowest span allowed: the labels stay distinct, in order, and as short
// as their step lets them be.
TEST(PlotAxis, LabelsStayDistinctAtEveryZoom) {
  for (double centre : {50.5, 0.0, -3.25e-7, 6.3e11, 2.2e32}) {
    double span = std::max(std::fabs(centre), 1.0) * 4;
    while (span >= MinimumSpan(centre)) {
      const std::vector<AxisTick> ticks = AxisTicks(centre - span / 2, centre + span / 2);
      ASSERT_GE(ticks.size(), 3u) << centre << " " << span;
      QSet<QString> seen;
      for (const AxisTick& t : ticks) {
        EXPECT_FALSE(seen.contains(t.label)) << t.label.toStdString() << " at span " << span;
        seen.insert(t.label);
        EXPECT_LE(t.label.size(), 22) << t.label.toStdString();
      }
      span /= 10;
    }
  }
  // The case that repeated: a span of a few hundred-thousandths at 50.5.
  QStringList labels;
  for (const AxisTick& t : AxisTicks(50.49998, 50.50011)) {
    labels << t.label;
  }
  EXPECT_EQ(labels.join(QLatin1Char(' ')).toStdString(), "50.5 50.50005 50.5001");
}

TEST(PlotAxis, LabelsInTheWindowsNumberForm) {
  QLocale::setDefault(QLocale(QLocale::Russian));
  QStringList labels;
  for (const AxisTick& t : AxisTicks(-0.25, 0.25)) {
    labels << t.label;
  }
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(labels.join(QLatin1Char(' ')).toStdString(), "-0,2 -0,1 0 0,1 0,2");
  EXPECT_TRUE(AxisTicks(1, 1).empty());
  // Whole numbers as they are below a million, the exponent form above.
  for (const auto& [low, high, expected] :
       {std::tuple{-1.0, 34.0, "0 10 20 30"},
        std::tuple{0.0, 1200.0, "0 200 400 600 800 1000 1200"},
        std::tuple{2.0e11, 2.3e11, "2E+11 2.05E+11 2.1E+11 2.15E+11 2.2E+11 2.25E+11 2.3E+11"}}) {
    labels.clear();
    for (const AxisTick& t : AxisTicks(low, high)) {
      labels << t.label;
    }
    EXPECT_EQ(labels.join(QLatin1Char(' ')).toStdString(), expected);
  }
}

}  // namespace
}  // namespace vantelo
