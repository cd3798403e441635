// Nothing of one example's run reaches the next one's: every example, run
// after every other one (selected in the list, started, run a while), shows
// and records what it shows when it runs alone in a fresh program: the same
// picture pixel for pixel, the same readouts and description, the same
// recorded row.

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <optional>

#include "headless/headless_run.h"
#include "instruments/run_history.h"
#include "simulations/example.h"
#include "surface/image_surface.h"

namespace vantelo {
namespace {

constexpr int kExamples = 9;
constexpr long kTicks = 300;

struct Outcome {
  QImage picture;
  QString text2, text5, text6, label4;
  long rows = 0;
  std::vector<double> row;
  bool running = false;
};

class Program {
 public:
  Program() : controls_(pictures_[0], pictures_[1], pictures_[2]), run_(controls_) {}

  // The example selected, started and run as the window runs it.
  Outcome Run(int example) {
    run_.Select(example);
    run_.Start();
    RunHistory history(64);
    history.Begin(run_.Form().Model());
    run_.Go(kTicks, false,
            [&](long) { history.Record(run_.Form().Model(), run_.Form().Fields()); });
    Outcome o;
    const ExamplePicture picture = FindExample(example).picture;
    if (picture != ExamplePicture::None) {
      o.picture = pictures_[static_cast<int>(picture) - 1].Image();
    }
    o.text2 = controls_.Text2.Text();
    o.text5 = controls_.Text5.Text();
    o.text6 = controls_.Text6.Text();
    o.label4 = controls_.Label4.Text();
    o.rows = history.Rows();
    o.row.assign(history.Last(), history.Last() + history.Columns().Count());
    o.running = controls_.Timer2.Enabled();
    return o;
  }

 private:
  std::array<ImageSurface, 3> pictures_;
  HeadlessControls controls_;
  HeadlessRun run_;
};

void ExpectSame(const Outcome& alone, const Outcome& after, int first, int second) {
  const std::string pair = std::to_string(first) + " then " + std::to_string(second);
  EXPECT_TRUE(after.picture == alone.picture) << pair;
  EXPECT_EQ(after.text2, alone.text2) << pair;
  EXPECT_EQ(after.text5, alone.text5) << pair;
  EXPECT_EQ(after.text6, alone.text6) << pair;
  EXPECT_EQ(after.label4, alone.label4) << pair;
  EXPECT_EQ(after.running, alone.running) << pair;
  EXPECT_EQ(after.rows, alone.rows) << pair;
  ASSERT_EQ(after.row.size(), alone.row.size()) << pair;
  for (std::size_t c = 0; c < alone.row.size(); ++c) {
    // NaN is a figure without a value, the same in both.
    const bool same =
        after.row[c] == alone.row[c] || (std::isnan(after.row[c]) && std::isnan(alone.row[c]));
    EXPECT_TRUE(same) << pair << ", column " << c << ": " << after.row[c] << " against "
                      << alone.row[c];
  }
}

TEST(ExamplePairs, EachRunsAfterAnyOtherAsItRunsAlone) {
  std::vector<Outcome> alone;
  for (int example = 0; example < kExamples; ++example) {
    alone.push_back(Program().Run(example));
  }
  for (int first = 0; first < kExamples; ++first) {
    for (int second = 0; second < kExamples; ++second) {
      Program program;
      program.Run(first);
      ExpectSame(alone[static_cast<std::size_t>(second)], program.Run(second), first, second);
    }
  }
}

}  // namespace
}  // namespace vantelo
