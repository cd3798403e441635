// The saved data of a run against vantelo-sim's own values, and the plot's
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

// A run's saved columns as vantelo-sim names the model's variables, one
// per column; "tick" is the runner's count of ticks, "-" a quantity the
// model keeps under no name of its own.
struct SavedCase {
  int example;
  const char* names;
};

class SavedData : public ::testing::TestWithParam<SavedCase> {};

// The integrated examples, the analog chains and the truck (which stops
// itself after 54 decisions).
INSTANTIATE_TEST_SUITE_P(
    Examples, SavedData,
    ::testing::Values(SavedCase{0, "T,X2,X1"}, SavedCase{2, "T,-,X2,Y2,-,VX2,VY2,-"},
                      SavedCase{3, "T,-,Y2,-,VX2,VY2"},
                      SavedCase{5, "TPlot,DY(1),DY(2),DY(3),Y0(1),Y0(2),Y0(3),DY(0),Y0(0)"},
                      SavedCase{6, "XT,YT,Alfa,Steer,Rule,tick"},
                      SavedCase{7, "T,V1,V2,-,X1,Y1,X2,Y2,VX1,VY1,VX2,VY2"}));

// Every saved value is the runner's own value of the variable, after the
// same step, to the last digit.
TEST_P(SavedData, HoldsTheModelsValuesAsTheHeadlessRunnerPrintsThem) {
  constexpr int kTicks = 150;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  RunRig rig(GetParam().example);
  rig.Start();
  for (int i = 0; i < kTicks && rig.c.Timer2.Enabled(); ++i) {
    rig.Tick();
  }
  const QString saved = dir.filePath(QStringLiteral("saved.csv"));
  ASSERT_TRUE(rig.history.SaveCsv(saved)) << rig.history.Error().toStdString();

  const QStringList names = QString::fromLatin1(GetParam().names).split(QLatin1Char(','));
  ASSERT_EQ(names.size(), rig.history.Columns().Saved());
  QStringList printed;
  for (const QString& name : names) {
    if (name != QLatin1String("-") && name != QLatin1String("tick")) {
      printed << name;
    }
  }
  const QString expected = dir.filePath(QStringLiteral("sim.csv"));
  QProcess sim;
  sim.start(QStringLiteral(VANTELO_SIM),
            {QString::number(GetParam().example), QStringLiteral("--ticks"),
             QString::number(kTicks), QStringLiteral("--print"), printed.join(QLatin1Char(',')),
             QStringLiteral("--csv"), expected});
  ASSERT_TRUE(sim.waitForFinished(60000));
  ASSERT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().toStdString();

  const QList<QByteArray> ours = Read(saved).trimmed().split('\n');
  const QList<QByteArray> theirs = Read(expected).trimmed().split('\n');
  ASSERT_EQ(ours.size(), theirs.size());
  ASSERT_GT(ours.size(), 50);
  for (qsizetype line = 1; line < ours.size(); ++line) {
    const QList<QByteArray> row = ours[line].split(','), sims = theirs[line].split(',');
    ASSERT_EQ(row.size(), names.size() + 1) << "line " << line;
    EXPECT_EQ(row[0], sims[0]) << "line " << line;
    for (qsizetype c = 0, p = 1; c < names.size(); ++c) {
      if (names[c] == QLatin1String("tick")) {
        EXPECT_EQ(row[c + 1], sims[0]) << "line " << line;
      } else if (names[c] != QLatin1String("-")) {
        EXPECT_EQ(row[c + 1], sims[p++]) << names[c].toStdString() << ", line " << line;
      }
    }
  }
}

// The header names each saved column as the book does, with its unit.
TEST(RunHistory, SavedHeaderNamesTheQuantitiesWithTheirUnits) {
  QTemporaryDir dir;
  RunRig rig(5);
  rig.Start();
  rig.Tick();
  const QString path = dir.filePath(QStringLiteral("run.csv"));
  ASSERT_TRUE(rig.history.SaveCsv(path)) << rig.history.Error().toStdString();
  EXPECT_EQ(Read(path).split('\n').value(0).toStdString(),
            "tick,\"t, с\",\"напряжение U(1), В\",\"напряжение U(2), В\",\"напряжение U(3), В\","
            "\"уровень h(1), м\",\"уровень h(2), м\",\"уровень h(3), м\","
            "\"напряжение U(0), В\",\"уровень h(0), м\"");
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
  EXPECT_EQ(rig.history.RecordBytes(), 600LL * rig.history.Columns().Saved() * 8);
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
    EXPECT_GT(recorded, 64 * 1024 / (rig.history.Columns().Saved() * 8) - 512);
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
