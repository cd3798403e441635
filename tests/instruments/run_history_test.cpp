// The saved data of a run against vantelo-sim's own CSV, and the plot's
// thinned copy of a long run.

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <QDir>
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

// The lines of a saved record: the first and last step and their count.
struct Saved {
  long rows = 0;
  QByteArray first, last;
};
Saved Save(RunHistory& history, const QString& path) {
  EXPECT_TRUE(history.SaveCsv(path)) << history.Error().toStdString();
  const QList<QByteArray> lines = Read(path).trimmed().split('\n');
  return {static_cast<long>(lines.size()) - 1, lines.value(1).split(',').value(0),
          lines.last().split(',').value(0)};
}

// TMPDIR for the life of the object.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const QString& path) : old_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", QFile::encodeName(path));
  }
  ~TemporaryFolder() { qputenv("TMPDIR", old_); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

 private:
  QByteArray old_;
};

TEST(RunHistory, KeepsTheLastStepsUpToItsCap) {
  QTemporaryDir dir;
  RunRig rig(2);
  rig.history = RunHistory(1 << 16, 600);
  rig.Start();
  for (int i = 0; i < 1500; ++i) {
    rig.Tick();
  }
  EXPECT_EQ(rig.history.RecordedRows(), 600);
  EXPECT_EQ(rig.history.RecordBytes(), 600LL * RunColumns::kSaved * 8);
  const Saved saved = Save(rig.history, dir.filePath(QStringLiteral("run.csv")));
  EXPECT_EQ(saved.rows, 600);
  EXPECT_EQ(saved.first, "901");
  EXPECT_EQ(saved.last, "1500");
}

// A folder that is missing: the run is kept for the plot, and the message
// names the folder and the reason.
TEST(RunHistory, AMissingFolderIsNamed) {
  const TemporaryFolder folder(QStringLiteral("/nonexistent/vantelo"));
  RunRig rig(2);
  rig.Start();
  rig.Tick();
  EXPECT_TRUE(rig.history.Error().contains(QStringLiteral("/nonexistent/vantelo")));
  EXPECT_TRUE(rig.history.Error().contains(qt_error_string(ENOENT)));
  EXPECT_EQ(rig.history.KeptRows(), 1);
  EXPECT_FALSE(rig.history.SaveCsv(QStringLiteral("/tmp/never.csv")));
}

// A file system that fills during the run: one message with the folder and
// the system's reason, the run going on, and every step up to there saved.
TEST(RunHistory, AFullDiskStopsTheRecordKeepingItsSteps) {
  QTemporaryDir dir;
  const QString small = dir.filePath(QStringLiteral("small"));
  ASSERT_TRUE(QDir().mkpath(small));
  if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no tmpfs to fill: " << qt_error_string(errno).toStdString();
  }
  {
    const TemporaryFolder folder(small);
    RunRig rig(2);
    rig.Start();
    QStringList messages;
    for (int i = 0; i < 3000; ++i) {
      rig.Tick();
      if (const QString message = rig.history.TakeStopMessage(); !message.isEmpty()) {
        messages << message;
      }
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(small)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(qt_error_string(ENOSPC))) << messages[0].toStdString();
    const long recorded = rig.history.RecordedRows();
    EXPECT_GT(recorded, 64 * 1024 / (RunColumns::kSaved * 8) - 512);
    EXPECT_LT(recorded, 3000);
    EXPECT_EQ(rig.history.Rows(), 3000);
    const Saved saved = Save(rig.history, dir.filePath(QStringLiteral("run.csv")));
    EXPECT_EQ(saved.rows, recorded);
    EXPECT_EQ(saved.first, "1");
    EXPECT_EQ(saved.last, QByteArray::number(recorded));
  }
  ::umount(QFile::encodeName(small).constData());
}

}  // namespace
}  // namespace vantelo
