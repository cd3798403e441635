// The model window as a student uses it: an equation changed and the change
// seen in one key press, an error marked where it is, a run stopped by a
// value that is no longer a number, the model saved, and a book link that
// opens a sample model with its parameters and starts it.

#include <gtest/gtest.h>

#include <cmath>

#include <QDeadlineTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "app/model_opener.h"
#include "app/model_window.h"

namespace vantelo {
namespace {

const char kSpring[] =
    "title = \"Пружина\"\n"
    "[parameters]\n"
    "k = { caption = \"жёсткость\", unit = \"Н/м\", default = 4, min = 0, max = 100 }\n"
    "[state]\n"
    "x = 1\n"
    "v = 0\n"
    "[let]\n"
    "F = \"-k*x\"\n"
    "[derivatives]\n"
    "x = \"v\"\n"
    "v = \"F\"\n"
    "[run]\n"
    "step = 0.01\n"
    "[view]\n"
    "window = [-2, -2, 2, 2]\n"
    "[[view.draw]]\n"
    "kind = \"circle\"\n"
    "x = \"x\"\n"
    "y = 0\n"
    "r = 0.1\n"
    "colour = \"blue\"\n"
    "[readouts]\n"
    "\"x\" = \"x\"\n";

class ModelWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // With the C locale, the boxes write and read numbers such as 4, 9 and 0.01 the same way on
    // any machine.
    QLocale::setDefault(QLocale::c());
    path_ = dir_.filePath(QStringLiteral("spring.toml"));
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kSpring);
    file.close();
    // The window is shown and made active before the file is opened, so that the key clicks in the
    // tests reach the editor and the window's shortcuts.
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    ASSERT_TRUE(window_.OpenFile(path_));
  }
  // x after `steps` single steps from a fresh start.
  double XAfterSteps(int steps) {
    // Start is followed at once by Stop, so that no timer tick adds steps between the single
    // steps. The step count check below confirms that only the single steps ran.
    window_.StartButton()->click();
    window_.Stop();
    const long before = window_.CurrentModel()->Steps();
    for (int i = 0; i < steps; ++i) {
      window_.StepOnce();
    }
    EXPECT_EQ(window_.CurrentModel()->Steps(), before + steps);
    return *window_.CurrentModel()->Value(QStringLiteral("x"));
  }

  QTemporaryDir dir_;
  QString path_;
  ModelWindow window_;
};

TEST_F(ModelWindowTest, AnEquationChangedIsSeenInOneKeyPress) {
  EXPECT_TRUE(window_.ReadoutBox(QStringLiteral("x")) != nullptr);
  EXPECT_EQ(window_.ParameterBox(QStringLiteral("k"))->text(), QStringLiteral("4"));
  // The user's value is kept over the edit.
  window_.ParameterBox(QStringLiteral("k"))->setText(QStringLiteral("9"));
  // k = 9 and t = 0.5 give the expected x = cos(3·0.5) = cos(1.5).
  const double linear = XAfterSteps(50);
  EXPECT_NEAR(linear, std::cos(3 * 0.5), 1e-6);  // x = cos(√k t)

  QString text = window_.Editor()->toPlainText();
  // The closing quote is part of the search text, so only F's expression changes. A cubic force
  // changes x at t = 0.5 by more than 0.1.
  text.replace(QStringLiteral("-k*x\""), QStringLiteral("-k*x^3\""));
  window_.Editor()->setPlainText(text);
  // Ctrl+Return applies the editor's text to the window.
  QTest::keyClick(window_.Editor(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(window_.Running());  // applied and started again
  EXPECT_EQ(window_.ParameterBox(QStringLiteral("k"))->text(), QStringLiteral("9"));
  const double cubic = XAfterSteps(50);
  EXPECT_GT(std::fabs(cubic - linear), 0.1);
  EXPECT_TRUE(window_.ErrorLine()->text().isEmpty());
}

TEST_F(ModelWindowTest, TheRunKeysAreTheMainWindows) {
  // A button's key clicks it a moment later, as a press with the mouse shows.
  auto press = [&](Qt::Key key, bool running) {
    QTest::keyClick(&window_, key);
    QDeadlineTimer deadline(2000);
    while (window_.Running() != running && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    EXPECT_EQ(window_.Running(), running) << key;
  };
  // F5 starts the run, F6 stops it, F7 starts it again and F9 stops it.
  press(Qt::Key_F5, true);
  press(Qt::Key_F6, false);
  press(Qt::Key_F7, true);
  press(Qt::Key_F9, false);
}

TEST_F(ModelWindowTest, AnErrorIsMarkedAtItsLineAndColumnAndTheOldModelStays) {
  const Model* before = window_.CurrentModel();
  QString text = window_.Editor()->toPlainText();
  text.replace(QStringLiteral("\"-k*x\""), QStringLiteral("\"-k*q\""));
  window_.Editor()->setPlainText(text);
  QTest::keyClick(window_.Editor(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(window_.Editor()->MarkedLine(), 8);
  EXPECT_EQ(window_.Editor()->textCursor().blockNumber(), 7);
  EXPECT_EQ(window_.Editor()->textCursor().positionInBlock(), 8);  // column 9: the q
  EXPECT_EQ(window_.ErrorLine()->text(), QStringLiteral("spring.toml:8:9: неизвестное имя «q»"));
  // The same pointer means the failed apply kept the model that was already running.
  EXPECT_EQ(window_.CurrentModel(), before);
  // Typing takes the mark away.
  QTest::keyClick(window_.Editor(), Qt::Key_Space);
  // A marked line of 0 means that no line is marked.
  EXPECT_EQ(window_.Editor()->MarkedLine(), 0);
}

TEST_F(ModelWindowTest, AValueNoLongerANumberStopsTheRunWithItsMessage) {
  QString text = window_.Editor()->toPlainText();
  text.replace(QStringLiteral("\"-k*x\""), QStringLiteral("\"t > 0.1 ? 1/0 : -k*x\""));
  window_.Editor()->setPlainText(text);
  QTest::keyClick(window_.Editor(), Qt::Key_Return, Qt::ControlModifier);
  QDeadlineTimer deadline(10000);
  while (window_.Running() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  EXPECT_FALSE(window_.Running());
  EXPECT_TRUE(window_.Status()->text().startsWith(
      QStringLiteral("Модель остановлена: F (строка 8) = бесконечность при t = ")))
      << window_.Status()->text().toStdString();
}

TEST_F(ModelWindowTest, SaveAsWritesTheEditedText) {
  // The appended line exists only in the editor. The saved file must match the editor text
  // exactly, read as UTF-8, and the title must take the new name.
  window_.Editor()->appendPlainText(QStringLiteral("# правка"));
  const QString copy = dir_.filePath(QStringLiteral("copy.toml"));
  ASSERT_TRUE(window_.SaveAs(copy));
  QFile file(copy);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), window_.Editor()->toPlainText());
  EXPECT_TRUE(window_.windowTitle().contains(QStringLiteral("copy.toml")));
}

TEST(ModelLinkWindow, OpensTheSampleModelBesideTheBookWithItsParametersAndStartsIt) {
  QWidget main;
  // The opener is given a parent and a function that returns the book's path. The sample model is
  // looked up beside that book.
  ModelOpener opener(&main, [] { return QStringLiteral(VANTELO_SAMPLE_BOOK); });
  // The query sets the angle parameter to 30, and start=1 starts the run. Both are checked below.
  opener.FollowLink(QStringLiteral("vantelo:model/pendulum?angle=30&start=1"));
  ModelWindow* window = opener.LastWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ParameterBox(QStringLiteral("angle"))->text(), QStringLiteral("30"));
  EXPECT_TRUE(window->Running());
  EXPECT_TRUE(window->Editor()->toPlainText().startsWith(QStringLiteral("title = \"Маятник\"")));
  window->close();
}

}  // namespace
}  // namespace vantelo
