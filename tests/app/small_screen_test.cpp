// The window on a screen smaller than its default size: 1280 x 720 pixels
// at 150 %, 853 x 480 in the window's own pixels, as a laptop has it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "app/main_window.h"
#include "tests/app/offscreen_main.h"
#include "tests/app/readable_layout.h"

namespace vantelo {
namespace {

// The direct child of the window that is on top at `at`.
QWidget* TopAt(QWidget& window, QPoint at) {
  QWidget* top = window.childAt(at);
  while (top && top->parentWidget() != &window) {
    top = top->parentWidget();
  }
  return top;
}

bool Shown(QWidget& window, QWidget* control) {
  return window.rect().contains(control->geometry()) &&
         TopAt(window, control->geometry().center()) == control;
}

// Every control of the column: the ones that take the focus come into view
// when they get it (as by Tab); the rest when the column is scrolled.
void ExpectEveryControlReachable(FormRWindow& window) {
  auto* scroll = window.findChild<QScrollBar*>(QStringLiteral("ColumnScroll"));
  ASSERT_NE(scroll, nullptr);
  ASSERT_TRUE(scroll->isVisible());
  EXPECT_TRUE(Shown(window, scroll));

  const char* names[] = {"Image1",   "Command2", "Command8", "ProgressBar1", "Command1", "Label1",
                         "Text3",    "List1",    "Command3", "Command4",     "Command6", "Command7",
                         "Command5", "Label4",   "Slider1",  "Text2",        "Label3",   "Text4",
                         "Label6",   "Text5",    "Label7",   "Text6"};
  for (const char* name : names) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    if (control->focusPolicy() & Qt::TabFocus) {
      scroll->setValue(control->geometry().top() < window.height() / 2 ? scroll->maximum() : 0);
      control->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      EXPECT_TRUE(Shown(window, control)) << name;
    } else {
      bool seen = false;
      for (int v = 0; !seen && v < scroll->maximum() + 8; v += 8) {
        scroll->setValue(v);
        seen = Shown(window, control);
      }
      EXPECT_TRUE(seen) << name;
    }
  }
}

TEST(SmallScreen, TheWindowTakesTheScreenAndEveryControlCanBeReached) {
  FormRWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  const QRect available = window.screen()->availableGeometry();
  ASSERT_EQ(available.size(), QSize(853, 480));
  EXPECT_TRUE(available.contains(window.frameGeometry()));
  EXPECT_EQ(window.frameGeometry().height(), available.height());
  EXPECT_EQ(window.width(), 792);
  EXPECT_LE(window.minimumHeight(), window.height());

  ExpectEveryControlReachable(window);
  auto* scroll = window.findChild<QScrollBar*>(QStringLiteral("ColumnScroll"));

  // The wheel over the column (a button passes it on) scrolls it.
  scroll->setValue(0);
  const QPoint over = window.Command4->geometry().center();
  QWheelEvent wheel(over, window.mapToGlobal(over), {}, QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&window, &wheel);
  EXPECT_GT(scroll->value(), 0);
}

// With the desktop's text larger the window would grow beyond the screen:
// it takes the screen, and the grown column scrolls.
TEST(SmallScreen, WithLargerTextTooEveryControlCanBeReachedAndIsReadable) {
  const DesktopFont font(QApplication::font().pointSizeF() * 1.5);
  FormRWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  ASSERT_GT(window.Scale(), 1);
  const QRect available = window.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(window.frameGeometry()));
  EXPECT_EQ(window.frameGeometry().size(), available.size());
  ExpectEveryControlReachable(window);
  for (QPushButton* b : window.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 4)
        << b->objectName().toStdString();
  }
}

TEST(SmallScreen, ThePlotWindowFitsWithItsButtons) {
  FormRWindow window;
  window.show();
  window.Instruments().ShowPlot();
  PlotWindow* plot = window.Instruments().Plot();
  ASSERT_NE(plot, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));
  EXPECT_TRUE(plot->screen()->availableGeometry().contains(plot->frameGeometry()));
  for (QPushButton* button : plot->findChildren<QPushButton*>()) {
    EXPECT_TRUE(plot->rect().contains(button->geometry())) << button->text().toStdString();
  }
}

}  // namespace
}  // namespace vantelo

int main(int argc, char** argv) {
  // A screen of 1280 x 720 pixels with frames round the windows, at 150 %.
  qputenv("QT_SCALE_FACTOR", "1.5");
  return vantelo::RunOnOffscreenScreens(
      argc, argv, R"({"windowFrameMargins": true, "screens": [{"name": "laptop", "x": 0, "y": 0,
                    "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96,
                    "dpr": 1}]})");
}
