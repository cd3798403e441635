/*
 * Tests the viewer's main window on the offscreen platform. They cover every control's place and
 * caption, the timer and pace, the pictures in front, keyboard handling, message boxes and loading
 * the book. Each test builds its own FormRWindow. Modal boxes are answered by callbacks queued
 * with QTimer::singleShot(0, ...). Such a callback runs inside the box's own event loop, so it
 * must be queued before the action that opens the box. The BookLoad fixture copies the sample book
 * beside the test program before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <new>
#include <stdexcept>

#include "app/look.h"
#include "app/main_window.h"
#include "tests/app/readable_layout.h"

namespace vantelo {
namespace {

// One row of the expected layout: the object name, the expected caption and the geometry in window
// pixels at the default 792 x 573 size.
struct Placed {
  const char* name;
  const char* caption;  // nullptr where the control has none
  int left, top, width, height;
};

// Picture rows of 2 x 2 are the surfaces before any example prepares them. The RichTextBox1 row,
// 0,0 687 x 573, covers the text and its command bar together and is compared through BookAreaOf.
const Placed kControls[] = {
    {"Command1", "Загрузить текст", 688, 128, 104, 20},
    {"Command2", "Выход", 742, 72, 49, 17},
    {"ProgressBar1", nullptr, 688, 110, 104, 15},
    {"Text2", nullptr, 688, 392, 104, 113},
    {"Command3", "начать пример", 696, 232, 89, 17},
    {"Command4", "остановить", 696, 256, 89, 17},
    {"Command5", "закрыть пример", 696, 328, 96, 17},
    {"Command6", "продолжить", 696, 280, 89, 17},
    {"Command7", "сделать 1 шаг ", 696, 304, 89, 17},
    {"List1", nullptr, 688, 168, 104, 56},
    {"Text3", "0", 760, 152, 25, 16},
    {"Text4", "45", 748, 505, 44, 19},
    {"Text5", "45", 702, 528, 90, 19},
    {"Text6", "45", 702, 552, 90, 19},
    {"Label1", "№ примера", 696, 152, 65, 17},
    {"Picture1", nullptr, 1, 0, 2, 2},
    {"Label3", "Alfa0, град", 691, 508, 57, 17},
    {"Picture2", nullptr, 2, 0, 9, 2},
    {"Slider1", nullptr, 688, 368, 104, 17},
    {"Label4", "начальная скорость", 688, 352, 104, 17},
    {"Label6", "T=", 688, 528, 17, 17},
    {"Label7", "L=", 688, 552, 17, 17},
    {"RichTextBox1", nullptr, 0, 0, 687, 573},
    {"Picture3", nullptr, 3, 0, 17, 2},
    {"Command8", "Описание", 696, 90, 65, 20},
    {"Image1", nullptr, 696, 0, 89, 89},
};

// Tries buttons, labels and single-line edits in that order. Any other widget, such as a list, bar
// or picture, gives an empty string, so those rows carry nullptr and are not compared.
QString CaptionOf(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    return b->text();
  }
  if (auto* l = qobject_cast<QLabel*>(w)) {
    return l->text();
  }
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    return e->text();
  }
  return {};
}

// The place of a control; for the book, of the whole of its area: the text
// and the bar of the reader's commands along its bottom.
QRect BookAreaOf(FormRWindow& window, QWidget* w) {
  // Only the book gets a united rectangle; every other control is compared by its own geometry.
  if (w != window.RichTextBox1) {
    return w->geometry();
  }
  return w->geometry().united(window.BookArea().Bar()->geometry());
}

// Presses OK on the next modal box and remembers its title and text.
struct ModalCatcher {
  // Both stay empty when no box was caught, which lets a test check that a box did appear.
  QString title, text;
  void Arm() {
    // The zero-time shot fires on the next turn of an event loop, here the modal box's own loop.
    // Each Arm catches at most one box.
    QTimer::singleShot(0, [this] {
      // If no QMessageBox is modal when the shot fires, nothing is recorded and the shot is spent.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
      }
    });
  }
};

// Checks every kControls row before the window is shown. It also checks the start state: timer
// stopped with a 1 ms interval, twelve examples listed and none selected.
TEST(MainWindow, EveryControlAtItsPlaceWithItsCaption) {
  FormRWindow window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Vantelo"));
  EXPECT_EQ(window.size(), QSize(792, 573));
  EXPECT_FALSE(window.windowIcon().isNull());
  for (const Placed& c : kControls) {
    auto* w = window.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(BookAreaOf(window, w), QRect(c.left, c.top, c.width, c.height)) << c.name;
    if (c.caption) {
      EXPECT_EQ(CaptionOf(w), QString::fromUtf8(c.caption)) << c.name;
      // The caption fits its control in the window's font.
      if (qobject_cast<QAbstractButton*>(w)) {
        // Four pixels are left for the button's frame. Command2, 49 wide, must fit its caption in
        // 45 pixels.
        EXPECT_LE(w->fontMetrics().horizontalAdvance(CaptionOf(w)), c.width - 4) << c.name;
      }
    }
  }
  EXPECT_FALSE(window.Timer2->isActive());
  EXPECT_EQ(window.Timer2->interval(), 1);
  EXPECT_EQ(window.List1->count(), 12);
  EXPECT_EQ(window.List1->currentRow(), -1);
}

// Grows the three surfaces so that they overlap the column; Picture1 at 800 wide reaches past x
// 688. The direct child under each listed control's centre must still be that control.
TEST(MainWindow, ButtonsStayAbovePictures) {
  FormRWindow window;
  window.Picture1->surface().SetSize(800, 600);
  window.Picture2->surface().SetSize(440, 440);
  window.Picture3->surface().SetSize(688, 410);
  for (QWidget* w : {static_cast<QWidget*>(window.Command1), static_cast<QWidget*>(window.Command3),
                     static_cast<QWidget*>(window.Command7), static_cast<QWidget*>(window.List1),
                     static_cast<QWidget*>(window.Slider1), static_cast<QWidget*>(window.Text6)}) {
    // childAt gives the deepest widget, so the loop climbs to the window's direct child before
    // comparing.
    QWidget* top = window.childAt(w->geometry().center());
    while (top && top->parentWidget() != &window) {
      top = top->parentWidget();
    }
    EXPECT_EQ(top, w) << w->objectName().toStdString();
  }
}

// Puts the model in a state where a step fails: step 0.01, Y(3) = 2, M2 = 0. It starts the run
// with Command6, then makes one step with Command7 while the timer is active.
TEST(MainWindow, StepFaultShowsTheModelsMessageAndStops) {
  FormRWindow window;
  Dadeza& m = window.Form().Model();
  m.H = 0.01;
  m.Y(3) = 2;
  m.M2 = 0;
  window.Command6->click();
  ASSERT_TRUE(window.Timer2->isActive());
  ModalCatcher catcher;
  catcher.Arm();
  window.Command7->click();
  EXPECT_EQ(catcher.title, QStringLiteral("Ошибка решения уравнений"));
  EXPECT_TRUE(
      catcher.text.startsWith(QStringLiteral("                Несовместимость параметров\n")));
  EXPECT_FALSE(window.Timer2->isActive());
  // The failed step leaves Y(3) at the value it had before.
  EXPECT_EQ(m.Y(3).value(), 2);
}

// Whatever a handler throws, out of memory included, is one message box; the
// window goes on and the running example keeps ticking.
TEST(MainWindow, AnythingAHandlerThrowsIsShownAndTheExampleRunsOn) {
  // A running example keeps the timer active while three throwing handlers go through window.Run.
  // They throw std::bad_alloc, a std::logic_error and a bare int, and each must give its own text
  // under the window's title.
  FormRWindow window;
  window.List1->setCurrentRow(0);
  window.Command3->click();
  ASSERT_TRUE(window.Timer2->isActive());
  const struct {
    std::function<void()> handler;
    QString text;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, QStringLiteral("Не хватило памяти; действие прервано.")},
      {[] { throw std::logic_error("broken"); }, QStringLiteral("Внутренняя ошибка: broken")},
      {[] { throw 42; }, QStringLiteral("Внутренняя ошибка неизвестного рода.")},
  };
  for (const auto& c : cases) {
    ModalCatcher catcher;
    catcher.Arm();
    // The box opens inside this call and is closed by the catcher armed just before it.
    window.Run(c.handler);
    EXPECT_EQ(catcher.text, c.text);
    EXPECT_EQ(catcher.title, QStringLiteral("Vantelo"));
  }
  // After the boxes, model time must still grow within 5 s, which shows that ticks go on.
  const double before = window.Form().Model().T.value();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.Form().Model().T.value() > before; }, 5000));
  EXPECT_TRUE(window.Timer2->isActive());
}

TEST(MainWindow, MottoBoxAndDescriptionWindow) {
  FormRWindow window;
  ModalCatcher catcher;
  catcher.Arm();
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  // The motto box is opened by a button release on Image1; no press is sent.
  QApplication::sendEvent(window.Image1, &release);
  EXPECT_EQ(catcher.text, QStringLiteral("Любите книгу - источник знаний"));
  EXPECT_EQ(catcher.title, QStringLiteral("Vantelo"));

  window.Command8->click();
  Form1* first = window.DescriptionWindow();
  ASSERT_NE(first, nullptr);
  // A second click must reuse the same description window rather than create another.
  window.Command8->click();
  EXPECT_EQ(window.DescriptionWindow(), first);
  EXPECT_EQ(first->windowTitle(), QStringLiteral("Описание просмотрщика Vantelo"));
  EXPECT_EQ(first->size(), QSize(443, 230));
  // The help text is one line with no newlines, and Text1 shows it unchanged.
  EXPECT_FALSE(first->HelpText.contains(QLatin1Char('\n')));
  EXPECT_TRUE(first->HelpText.contains(QStringLiteral("//сделать 1 шаг//.Чтбы начать")));
  auto* text1 = first->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
  ASSERT_NE(text1, nullptr);
  EXPECT_EQ(text1->toPlainText(), first->HelpText);

  window.Command2->click();
  // Exit may either delete or hide the description window; both are accepted.
  EXPECT_TRUE(window.DescriptionWindow() == nullptr || !window.DescriptionWindow()->isVisible());
}

TEST(MainWindow, EveryCaptionAndValueReadableAtTheDefaultSizeAndWhenEnlarged) {
  FormRWindow window;
  window.show();
  ExpectReadableLayout(window);
  // The minimum equals the default size, so the later resize to 700 x 500 is held at 792 x 573.
  EXPECT_EQ(window.minimumSize(), QSize(792, 573));

  // A value wider than its box shows from its sign on.
  window.List1->setCurrentRow(0);
  // Text is set through the form's Ui wrapper. The box keeps its cursor at 0 so the minus sign
  // stays in view, and the whole value goes into the tooltip.
  window.Form().Ui().Text6.SetText(QStringLiteral("-62.9076543210987"));
  EXPECT_EQ(window.Text6->cursorPosition(), 0);
  EXPECT_EQ(window.Text6->toolTip(), QStringLiteral("-62.9076543210987"));

  const QRect picture = window.Picture1->geometry();
  std::map<QWidget*, QRect> before;
  for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    before[w] = w->geometry();
  }
  // The window grows 808 pixels wider. The book goes from 687 to 1495 wide (687 + 808) at the full
  // 1000 height, the column moves right by 808 and Picture1 keeps its place.
  window.resize(1600, 1000);
  QApplication::processEvents();
  ASSERT_EQ(window.size(), QSize(1600, 1000));
  ExpectReadableLayout(window);
  EXPECT_EQ(BookAreaOf(window, window.RichTextBox1), QRect(0, 0, 1495, 1000));
  EXPECT_EQ(window.Picture1->geometry(), picture);
  for (QWidget* w : {static_cast<QWidget*>(window.Command1), static_cast<QWidget*>(window.Text2),
                     static_cast<QWidget*>(window.Text6), static_cast<QWidget*>(window.Image1)}) {
    EXPECT_EQ(w->geometry(), before[w].translated(808, 0)) << w->objectName().toStdString();
  }

  window.resize(700, 500);
  QApplication::processEvents();
  EXPECT_EQ(window.size(), QSize(792, 573));
}

TEST(MainWindow, TheScaleFollowsTheDesktopsTextAndNeverShrinks) {
  // Desktop point sizes with their expected factors. Up to 10 points the factor stays 1; 15 gives
  // 1.5 and 18 gives 1.8. 13.5 gives 1.3 rather than 1.35, and 40 gives 3 rather than 4.
  const struct {
    double points;
    double scale;
  } cases[] = {{7, 1}, {9, 1}, {10, 1}, {13.5, 1.3}, {15, 1.5}, {18, 1.8}, {40, 3}};
  for (const auto& c : cases) {
    const DesktopFont font(c.points);
    EXPECT_DOUBLE_EQ(FontFactor(), c.scale) << c.points;
  }
}

TEST(MainWindow, TheSurfaceOfTheSelectedExampleIsInFront) {
  FormRWindow window;
  window.show();
  auto inFront = [&window] {
    // (200, 200) lies in the book area where all three surfaces overlap, so the widget found there
    // is the one in front.
    QWidget* w = window.childAt(200, 200);
    return w ? w->objectName() : QString();
  };
  // For rows 5 and 7 the selection alone brings the surface forward; row 6 is checked only after
  // Command3.
  window.List1->setCurrentRow(5);
  EXPECT_EQ(inFront(), QStringLiteral("Picture3"));
  window.List1->setCurrentRow(7);
  EXPECT_EQ(inFront(), QStringLiteral("Picture1"));
  window.List1->setCurrentRow(6);
  window.Command3->click();
  EXPECT_EQ(inFront(), QStringLiteral("Picture2"));
  window.Command4->click();
  // Back to example 5 by the number box alone: starting it brings its surface.
  window.List1->setCurrentRow(5);
  window.List1->setCurrentRow(7);
  // The model's number is set to 5 while row 7 stays selected. Starting must follow ExampleNo, not
  // the list row.
  window.Form().Model().ExampleNo = 5;
  window.Command3->click();
  EXPECT_EQ(inFront(), QStringLiteral("Picture3"));
  window.Command4->click();
}

// Moving through the list with the keys, each example started: nothing but
// the selected example's picture lies over the book, whose empty area is the
// window's own background everywhere else.
TEST(MainWindow, OnlyTheSelectedExamplesPictureIsOnScreen) {
  FormRWindow fresh;
  fresh.show();
  // A fresh, unprepared window's image is the background that every pixel is compared against.
  const QImage background = fresh.grab().toImage();
  FormRWindow window;
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.List1->setFocus();
  for (int n = 0; n <= 8; ++n) {
    // From no selection, each Down moves to row n, and ExampleNo must follow the row.
    QTest::keyClick(window.List1, Qt::Key_Down);
    ASSERT_EQ(window.Form().Model().ExampleNo, n);
    window.Command3->click();
    window.Command4->click();
    const QWidget* own = n == 5 ? window.Picture3 : n == 6 ? window.Picture2 : window.Picture1;
    EXPECT_TRUE(own->isVisible()) << n;
    const QImage shot = window.grab().toImage();
    const QRect book = window.RichTextBox1->geometry();
    int stray = 0;
    for (int y = book.top(); y <= book.bottom(); ++y) {
      for (int x = book.left(); x <= book.right(); ++x) {
        // Counts pixels inside the book, but outside the example's own picture, that differ from
        // the fresh window. A picture left over from an earlier example would count.
        stray += !own->geometry().contains(x, y) && shot.pixel(x, y) != background.pixel(x, y);
      }
    }
    EXPECT_EQ(stray, 0) << "example " << n;
  }
}

// "начать пример" without the selection that prepares the picture, at
// program start or after "закрыть пример", prepares it as the selection does.
TEST(MainWindow, StartAfterCloseOrWithoutASelectionDrawsThePicture) {
  FormRWindow window;
  window.show();
  auto drawn = [](PictureBox* picture) {
    const QImage& image = picture->surface().Image();
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // qRgb(250, 250, 250) is taken as the blank surface colour; any other pixel counts as
        // drawn.
        pixels += image.pixel(x, y) != qRgb(250, 250, 250);
      }
    }
    return pixels;
  };
  window.Command3->click();  // "0" in the number box: Achilles and the tortoise
  window.Command4->click();
  // Example 0 prepares Picture1 at 800 x 200 even with no row selected.
  EXPECT_EQ(window.Picture1->size(), QSize(800, 200));
  EXPECT_GT(drawn(window.Picture1), 2000);
  for (int n : {3, 5, 6}) {
    window.List1->setCurrentRow(n);
    if (n == 3) {
      // The angle typed before closing example 3 must survive the close and the restart.
      window.Text4->setText(QStringLiteral("30"));
    }
    // Closing shrinks the surface back to 2 x 2. The next start, without a new selection, must
    // prepare it again, so it grows wider than 2 with over 2000 drawn pixels.
    window.Command5->click();
    PictureBox* own = n == 5 ? window.Picture3 : n == 6 ? window.Picture2 : window.Picture1;
    ASSERT_EQ(own->size(), QSize(2, 2));
    window.Command3->click();
    window.Command4->click();
    EXPECT_GT(own->width(), 2) << n;
    EXPECT_TRUE(own->isVisible()) << n;
    EXPECT_GT(drawn(own), 2000) << n;
    if (n == 3) {
      // The typed value was kept: the projectile flies at 30 degrees.
      EXPECT_EQ(window.Text4->text(), QStringLiteral("30"));
    }
  }
}

TEST(MainWindow, PaceReachesTheTimer) {
  FormRWindow window;
  window.List1->setCurrentRow(3);
  window.Command3->click();
  ASSERT_TRUE(window.Timer2->isActive());
  EXPECT_EQ(window.PacedTimer2().Interval(), 1);
  EXPECT_EQ(window.Timer2->interval(), 16);  // 15.625 ms, rounded up
  // Quarter pace runs four times slower: 4 x 15.625 = 62.5 ms, which becomes 63.
  window.PaceAction(Pace::Quarter)->trigger();
  EXPECT_EQ(window.Timer2->interval(), 63);
  window.PaceAction(Pace::Fastest)->trigger();
  EXPECT_EQ(window.Timer2->interval(), 1);
  // The pace actions are exclusive; only the last one triggered is checked.
  EXPECT_TRUE(window.PaceAction(Pace::Fastest)->isChecked());
  EXPECT_FALSE(window.PaceAction(Pace::Quarter)->isChecked());

  // Normal pace is restored first, so the 62.5 ms below comes from example 2's own interval of 50.
  window.PaceAction(Pace::Normal)->trigger();
  window.List1->setCurrentRow(2);
  window.Command3->click();
  EXPECT_EQ(window.PacedTimer2().Interval(), 50);
  EXPECT_EQ(window.Timer2->interval(), 63);  // 62.5 ms
  window.Command4->click();
}

TEST(MainWindow, KeyboardMovesThroughTheWindowAndPressesButtons) {
  FormRWindow window;
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  // Tab leaves the description box; Ctrl+Tab types a tab into it.
  window.Text2->setFocus();
  const QString hint = window.Text2->toPlainText();
  QTest::keyClick(window.Text2, Qt::Key_Tab, Qt::ControlModifier);
  // The cursor sits at the start of the box, so the tab comes before the existing hint.
  EXPECT_EQ(window.Text2->toPlainText(), QLatin1Char('\t') + hint);
  QTest::keyClick(window.Text2, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.Command3);
  QTest::keyClick(window.Command3, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), window.Text2);

  // Focus coming to the list selects nothing.
  window.Command7->setFocus();
  // Tab goes from Command7 to List1. Focus arriving must not select a row, so Picture1 stays 2 x
  // 2.
  QTest::keyClick(window.Command7, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window.List1);
  EXPECT_EQ(window.List1->currentRow(), -1);
  EXPECT_EQ(window.Picture1->size(), QSize(2, 2));
  // The first Down selects row 0, the second row 1.
  QTest::keyClick(window.List1, Qt::Key_Down);
  QTest::keyClick(window.List1, Qt::Key_Down);
  EXPECT_EQ(window.List1->currentRow(), 1);
  EXPECT_EQ(window.Form().Model().ExampleNo, 1);

  // Enter on the focused "начать пример" starts the selected example.
  window.Command3->setFocus();
  QTest::keyClick(window.Command3, Qt::Key_Return);
  QTRY_VERIFY(window.Timer2->isActive());
  // F6 stops, F8 makes one step and F7 continues. F9 closes the example, putting the surface back
  // to 2 x 2, and F5 starts it again. QTRY_VERIFY polls because the effects may come through
  // queued events.
  QTest::keyClick(&window, Qt::Key_F6);
  QTRY_VERIFY(!window.Timer2->isActive());
  const double t = window.Form().Model().T.value();
  QTest::keyClick(&window, Qt::Key_F8);
  QTRY_VERIFY(window.Form().Model().T.value() > t);
  QTest::keyClick(&window, Qt::Key_F7);
  QTRY_VERIFY(window.Timer2->isActive());
  QTest::keyClick(&window, Qt::Key_F9);
  QTRY_VERIFY(!window.Timer2->isActive());
  EXPECT_EQ(window.Picture1->size(), QSize(2, 2));
  QTest::keyClick(&window, Qt::Key_F5);
  QTRY_VERIFY(window.Timer2->isActive());
  window.Command4->click();

  QTest::keyClick(&window, Qt::Key_BracketRight, Qt::ControlModifier);
  EXPECT_EQ(window.PacedTimer2().CurrentPace(), Pace::Double);
  QTest::keyClick(&window, Qt::Key_BracketLeft, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_BracketLeft, Qt::ControlModifier);
  EXPECT_EQ(window.PacedTimer2().CurrentPace(), Pace::Half);
  QTest::keyClick(&window, Qt::Key_Backslash, Qt::ControlModifier);
  EXPECT_EQ(window.PacedTimer2().CurrentPace(), Pace::Normal);

  // Esc closes the description window.
  window.Command8->click();
  // A QPointer turns null when the object is destroyed, so the last check needs Esc to delete the
  // window, not only hide it.
  QPointer<Form1> description = window.DescriptionWindow();
  ASSERT_TRUE(description);
  ASSERT_TRUE(QTest::qWaitForWindowActive(description));
  QTest::keyClick(description, Qt::Key_Escape);
  QTRY_VERIFY(!description);
}

TEST(MainWindow, ABadValueIsReportedOnceAndItsBoxSelectedForCorrection) {
  FormRWindow window;
  window.List1->setCurrentRow(3);
  window.Text4->setText(QStringLiteral("сорок"));
  int boxes = 0;
  // The loop accepts every box that comes up in turn and counts them, so a second report would
  // push the count above one.
  QTimer::singleShot(0, [&boxes] {
    while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++boxes;
      EXPECT_EQ(box->text(), QStringLiteral("Введите правильно данные"));
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Dadeza"));
      box->accept();
      QApplication::processEvents();
    }
  });
  window.Command3->click();
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(window.Timer2->isActive());
  EXPECT_EQ(window.focusWidget(), window.Text4);
  // After the report, the wrong text is focused and wholly selected, ready to be typed over.
  EXPECT_EQ(window.Text4->selectedText(), QStringLiteral("сорок"));
}

TEST(MainWindow, ClosingTheWindowEndsTheRunAndTheDescriptionWindow) {
  FormRWindow window;
  window.show();
  window.List1->setCurrentRow(1);
  window.Command3->click();
  window.Command8->click();
  QPointer<Form1> description = window.DescriptionWindow();
  ASSERT_TRUE(description && description->isVisible());
  ASSERT_TRUE(window.Timer2->isActive());
  window.close();
  // The timer must stop at once on close; the description window is given time to go, through
  // QTRY_VERIFY.
  EXPECT_FALSE(window.Timer2->isActive());
  QTRY_VERIFY(!description || !description->isVisible());
}

// The sealed sample book beside the test program, as it lies beside the viewer.
class BookLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removes any copy left by an earlier run, since QFile::copy does not overwrite an existing
    // file.
    QFile::remove(beside);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTELO_SAMPLE_BOOK), beside));
  }
  void TearDown() override { QFile::remove(beside); }

  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/vemudz68.oco");
};

TEST_F(BookLoad, ShowsTheBookAgainAndKeepsItWhenALaterLoadFails) {
  FormRWindow window;
  window.Command1->click();
  const QString shown = window.RichTextBox1->toPlainText();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Моделирование физических и технических систем")))
      << shown.left(80).toStdString();
  EXPECT_EQ(window.ProgressBar1->value(), 100);
  // Loading leaves the clipboard empty. The second load must also clear the text the test puts
  // there.
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

  QGuiApplication::clipboard()->setText(QStringLiteral("left over"));
  window.RichTextBox1->clear();
  window.Command1->click();
  EXPECT_EQ(window.RichTextBox1->toPlainText(), shown);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

  // A damaged file: the crypto service's report, and the book stays.
  QFile file(beside);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // Overwriting four bytes at offset 40 damages the file. The report's text comes from the
  // service, so only non-empty text is required.
  file.seek(40);
  file.write(QByteArray("\x01\x02\x03\x04", 4));
  file.close();
  ModalCatcher catcher;
  catcher.Arm();
  window.Command1->click();
  EXPECT_FALSE(catcher.text.isEmpty());
  EXPECT_EQ(window.RichTextBox1->toPlainText(), shown);
  EXPECT_EQ(window.ProgressBar1->value(), 100);

  // A missing file: our own report, and the book stays.
  QFile::remove(beside);
  // Armed again because each arming catches only one box.
  catcher.Arm();
  window.Command1->click();
  EXPECT_TRUE(catcher.text.startsWith(QStringLiteral("Не удалось прочитать файл книги")));
  EXPECT_EQ(window.RichTextBox1->toPlainText(), shown);
}

// The load fails for a missing file while an example is running. The queued callback waits 50 ms
// inside the box's loop, where the timer could fire, before accepting the box.
TEST_F(BookLoad, NoStepRunsWhileALoadMessageIsOpen) {
  FormRWindow window;
  QFile::remove(beside);
  window.List1->setCurrentRow(0);
  window.Command3->click();
  ASSERT_TRUE(window.Timer2->isActive());
  const double before = window.Form().Model().T.value();
  // While the message of the failed load is open, let the timer fire a while.
  QTimer::singleShot(0, [] {
    QTest::qWait(50);
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->accept();
    }
  });
  window.Command1->click();
  // Model time is checked right after the click returns, so equality means no step ran while the
  // box was open.
  EXPECT_EQ(window.Form().Model().T.value(), before);
}

}  // namespace
}  // namespace vantelo

int main(int argc, char** argv) {
  // The platform must be chosen before QApplication is built, since it is read at construction.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // As the viewer names itself.
  QApplication::setApplicationName(QStringLiteral("Vantelo"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
