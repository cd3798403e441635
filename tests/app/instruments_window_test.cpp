// The instruments in the real window: the context menu of the pictures, the
// readouts on the clipboard, the live plot with its accuracy figures, and
// the readouts that reach the screen although they are written lazily.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "app/save_path.h"

namespace vantelo {
namespace {

// Lets the window run until `done` or two seconds have passed.
template <typename Done>
void WaitFor(Done done) {
  QDeadlineTimer deadline(2000);
  while (!done() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
}

// Runs the projectile until it lands, at the window's own pace (QTest's
// waits sleep between rounds of events and would slow the timer down).
void Fly(FormRWindow& window) {
  window.show();
  window.List1->setCurrentRow(3);
  window.Command3->click();
  QDeadlineTimer deadline(30000);
  while (window.Timer2->isActive() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  }
  ASSERT_FALSE(window.Timer2->isActive());
}

TEST(Instruments, PictureMenuAndShortcuts) {
  FormRWindow window;
  QMenu menu;
  window.Instruments().AddTo(menu, window.Picture1);
  QStringList items;
  for (const QAction* action : menu.actions()) {
    items << action->text() + QLatin1Char(' ') + action->shortcut().toString();
  }
  EXPECT_EQ(items.join(QLatin1Char('|')).toStdString(),
            "Сохранить рисунок… Ctrl+S|Сохранить данные… Ctrl+Shift+S|"
            "Копировать значения Ctrl+Shift+C|График… Ctrl+G| |" +
                window.Instruments().RecordSummary().toStdString() + " ");
  EXPECT_TRUE(window.Instruments().RecordSummary().contains(RunHistory::Folder()));
  EXPECT_EQ(window.Picture1->contextMenuPolicy(), Qt::CustomContextMenu);
  // The shortcuts work wherever the focus is in the window.
  for (QAction* action : window.Instruments().Actions()) {
    EXPECT_TRUE(window.actions().contains(action)) << action->text().toStdString();
  }
}

// A save dialog proposes the user's own folder, then the one saved to last,
// and a name made of the example and the time.
TEST(Instruments, SaveDialogsProposeAFolderAndAName) {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QFileInfo first(
      SuggestedPath(QStandardPaths::PicturesLocation, QStringLiteral("3-Снаряд"), "png"));
  EXPECT_EQ(first.absolutePath(), QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^3-Снаряд \\d{4}-\\d\\d-\\d\\d "
                                                "\\d\\d-\\d\\d-\\d\\d\\.png$"))
                  .match(first.fileName())
                  .hasMatch())
      << first.fileName().toStdString();

  QTemporaryDir chosen;
  RememberFolder(chosen.filePath(QStringLiteral("run.csv")));
  EXPECT_EQ(QFileInfo(SuggestedPath(QStandardPaths::DocumentsLocation, "2-Марс", "csv")).path(),
            chosen.path());
}

TEST(Instruments, ReadoutsReachTheBoxesAndTheClipboard) {
  FormRWindow window;
  Fly(window);
  // The boxes are written at most once a frame: the last value arrives.
  WaitFor([&] { return window.Text5->text() == QStringLiteral("28.8500000000003"); });
  EXPECT_EQ(window.Text5->text().toStdString(), "28.8500000000003");
  EXPECT_EQ(window.History().Rows(), 578);
  window.Instruments().CopyValues();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("T=28.8500000000003\nL=4087.07719483914\n"));
}

TEST(Instruments, PlotFollowsTheRunWithItsAccuracy) {
  FormRWindow window;
  window.show();
  window.Instruments().ShowPlot();
  PlotWindow* plot = window.Instruments().Plot();
  ASSERT_NE(plot, nullptr);
  Fly(window);
  // Time against the first accuracy figure, the position error.
  EXPECT_EQ(plot->XBox()->currentText(), QStringLiteral("t, с"));
  EXPECT_EQ(plot->YBox()->currentText(), QStringLiteral("ошибка положения, м"));
  WaitFor([&] { return plot->Accuracy()->text().contains(QStringLiteral("шагов: 578")); });
  EXPECT_TRUE(plot->Accuracy()->text().contains(QStringLiteral("шагов: 578")))
      << plot->Accuracy()->text().toStdString();
  EXPECT_TRUE(plot->Accuracy()->text().contains(QStringLiteral("ошибка дальности, м: ")));

  // The choice is kept for the next run of another example where it exists.
  plot->YBox()->setCurrentText(QStringLiteral("y, м"));
  window.List1->setCurrentRow(2);
  window.Command3->click();
  EXPECT_EQ(plot->YBox()->currentText(), QStringLiteral("y, м"));
  WaitFor([&] { return plot->Accuracy()->text().contains(QStringLiteral("дрейф энергии: ")); });
  EXPECT_TRUE(plot->Accuracy()->text().contains(QStringLiteral("дрейф энергии: ")))
      << plot->Accuracy()->text().toStdString();
  window.Command4->click();
}

// The plot offers what the example records, by the names the book gives,
// and shows first what is best seen first.
TEST(Instruments, PlotOffersWhatTheExampleRecords) {
  const struct {
    int row;
    const char* items;
    const char* x;
    const char* y;
  } cases[] = {
      {5,
       "t, с|напряжение U(1), В|напряжение U(2), В|напряжение U(3), В|уровень h(1), м|"
       "уровень h(2), м|уровень h(3), м|напряжение U(0), В|уровень h(0), м",
       "t, с", "напряжение U(1), В"},
      {6, "x, м|y, м|курс, °|угол поворота руля, °|номер правила|t, с", "x, м", "y, м"},
  };
  for (const auto& k : cases) {
    FormRWindow window;
    window.show();
    window.Instruments().ShowPlot();
    PlotWindow* plot = window.Instruments().Plot();
    window.List1->setCurrentRow(k.row);
    window.Command3->click();
    QStringList items;
    for (int i = 0; i < plot->YBox()->count(); ++i) {
      items << plot->YBox()->itemText(i);
    }
    EXPECT_EQ(items.join(QLatin1Char('|')).toStdString(), k.items);
    EXPECT_EQ(plot->XBox()->currentText().toStdString(), k.x);
    EXPECT_EQ(plot->YBox()->currentText().toStdString(), k.y);
    WaitFor([&] { return window.History().Rows() >= 3; });
    EXPECT_GE(window.History().Rows(), 3);
    window.Command4->click();
  }
}

}  // namespace
}  // namespace vantelo
