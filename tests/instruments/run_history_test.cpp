// The saved data of a run against vantelo-sim's own CSV, and the plot's
// thinned copy of a long run.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/instruments/run_rig.h"

namespace vantelo {
namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

class SavedData : public ::testing::TestWithParam<int> {};

// Examples whose readouts the step sets (0, 3, 7) and one whose boxes keep
// what was typed (2).
INSTANTIATE_TEST_SUITE_P(Examples, SavedData, ::testing::Values(0, 2, 3, 7));

TEST_P(SavedData, EqualsTheHeadlessRunnersCsv) {
  constexpr int kTicks = 150;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  RunRig rig(GetParam());
  rig.Start();
  for (int i = 0; i < kTicks; ++i) {
    rig.Tick();
  }
  const QString saved = dir.filePath(QStringLiteral("saved.csv"));
  ASSERT_TRUE(rig.history.SaveCsv(saved)) << rig.history.Error().toStdString();

  QStringList names;
  for (int i = 0; i < RunColumns::kSaved; ++i) {
    names << rig.history.Columns().Columns()[static_cast<std::size_t>(i)].name;
  }
  const QString expected = dir.filePath(QStringLiteral("sim.csv"));
  QProcess sim;
  sim.start(
      QStringLiteral(VANTELO_SIM),
      {QString::number(GetParam()), QStringLiteral("--ticks"), QString::number(kTicks),
       QStringLiteral("--print"), names.join(QLatin1Char(',')), QStringLiteral("--csv"), expected});
  ASSERT_TRUE(sim.waitForFinished(60000));
  ASSERT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().toStdString();

  const QByteArray ours = Read(saved), theirs = Read(expected);
  EXPECT_EQ(ours.count('\n'), kTicks + 1);
  EXPECT_EQ(ours.toStdString(), theirs.toStdString());
}

TEST(RunHistory, KeepsALongRunThinnedFromStartToEnd) {
  RunRig rig(2);
  rig.history = RunHistory(100);
  rig.Start();
  constexpr int kTicks = 1000;
  for (int i = 0; i < kTicks; ++i) {
    rig.Tick();
  }
  const long kept = rig.history.KeptRows();
  EXPECT_GE(kept, 50);
  EXPECT_LE(kept, 100);
  // Evenly spaced steps from the first on, the last within one spacing of
  // the end.
  const int width = rig.history.Columns().Count();
  const double h = rig.form.Model().H.value();
  const std::vector<double>& rows = rig.history.Kept();
  const double spacing = rows[static_cast<std::size_t>(width)] - rows[0];
  EXPECT_DOUBLE_EQ(rows[0], h);
  EXPECT_EQ(std::fmod(spacing / h, 1.0), 0.0);
  for (long r = 1; r < kept; ++r) {
    EXPECT_NEAR(
        rows[static_cast<std::size_t>(r * width)] - rows[static_cast<std::size_t>((r - 1) * width)],
        spacing, spacing * 1e-9);
  }
  EXPECT_GT(rows[static_cast<std::size_t>((kept - 1) * width)], kTicks * h - spacing - h / 2);
  EXPECT_EQ(rig.history.Rows(), kTicks);
}

TEST(RunHistory, SavingSaysWhyItFails) {
  RunHistory history;
  EXPECT_FALSE(history.SaveCsv(QStringLiteral("/tmp/never.csv")));
  EXPECT_FALSE(history.Error().isEmpty());

  RunRig rig(3);
  rig.Start();
  rig.Tick();
  EXPECT_FALSE(rig.history.SaveCsv(QStringLiteral("/nonexistent/dir/run.csv")));
  EXPECT_FALSE(rig.history.Error().isEmpty());
}

}  // namespace
}  // namespace vantelo
