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
#include <new>
#include <stdexcept>

#include "app/main_window.h"

namespace vantelo {
namespace {

struct Placed {
  const char* name;
  const char* caption;  // nullptr where the control has none
  int left, top, width, height;
};

const Placed kControls[] = {
    {"Command1", "Загрузить текст", 688, 128, 105, 20},
    {"Command2", "Выход", 742, 72, 49, 17},
    {"ProgressBar1", nullptr, 688, 110, 105, 15},
    {"Text2", nullptr, 688, 392, 121, 113},
    {"Command3", "начать пример", 696, 232, 89, 17},
    {"Command4", "остановить", 696, 256, 89, 17},
    {"Command5", "закрыть пример", 696, 328, 97, 17},
    {"Command6", "продолжить", 696, 280, 89, 17},
    {"Command7", "сделать 1 шаг ", 696, 304, 89, 17},
    {"List1", nullptr, 688, 168, 113, 56},
    {"Text3", "0", 760, 152, 25, 19},
    {"Text4", "45", 744, 504, 55, 19},
    {"Text5", "45", 696, 528, 103, 19},
    {"Text6", "45", 696, 552, 103, 19},
    {"Label1", "№ примера", 696, 152, 65, 17},
    {"Picture1", nullptr, 1, 0, 2, 2},
    {"Label3", "Alfa0, град", 691, 508, 57, 17},
    {"Picture2", nullptr, 2, 0, 9, 2},
    {"Slider1", nullptr, 688, 368, 105, 17},
    {"Label4", "начальная скорость", 688, 352, 105, 17},
    {"Label6", "T=", 688, 528, 17, 17},
    {"Label7", "L=", 688, 552, 17, 17},
    {"RichTextBox1", nullptr, 0, 0, 687, 581},
    {"Picture3", nullptr, 3, 0, 17, 2},
    {"Command8", "Описание", 696, 90, 65, 20},
    {"Image1", nullptr, 696, 0, 89, 89},
};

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

// Presses OK on the next modal box and remembers its title and text.
struct ModalCatcher {
  QString title, text;
  void Arm() {
    QTimer::singleShot(0, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
      }
    });
  }
};

TEST(MainWindow, EveryControlAtItsPlaceWithItsCaption) {
  FormRWindow window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Vantelo"));
  EXPECT_EQ(window.size(), QSize(792, 573));
  EXPECT_FALSE(window.windowIcon().isNull());
  for (const Placed& c : kControls) {
    auto* w = window.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(w->geometry(), QRect(c.left, c.top, c.width, c.height)) << c.name;
    if (c.caption) {
      EXPECT_EQ(CaptionOf(w), QString::fromUtf8(c.caption)) << c.name;
      // The caption fits its control in the window's font.
      if (qobject_cast<QAbstractButton*>(w)) {
        EXPECT_LE(w->fontMetrics().horizontalAdvance(CaptionOf(w)), c.width - 4) << c.name;
      }
    }
  }
  EXPECT_FALSE(window.Timer2->isActive());
  EXPECT_EQ(window.Timer2->interval(), 1);
  EXPECT_EQ(window.List1->count(), 12);
  EXPECT_EQ(window.List1->currentRow(), -1);
}

TEST(MainWindow, ButtonsStayAbovePictures) {
  FormRWindow window;
  window.Picture1->surface().SetSize(800, 600);
  window.Picture2->surface().SetSize(440, 440);
  window.Picture3->surface().SetSize(688, 410);
  for (QWidget* w : {static_cast<QWidget*>(window.Command1), static_cast<QWidget*>(window.Command3),
                     static_cast<QWidget*>(window.Command7), static_cast<QWidget*>(window.List1),
                     static_cast<QWidget*>(window.Slider1), static_cast<QWidget*>(window.Text6)}) {
    QWidget* top = window.childAt(w->geometry().center());
    while (top && top->parentWidget() != &window) {
      top = top->parentWidget();
    }
    EXPECT_EQ(top, w) << w->objectName().toStdString();
  }
}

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
  EXPECT_EQ(m.Y(3).value(), 2);
}

// Whatever a handler throws, out of memory included, is one message box; the
// window goes on and the running example keeps ticking.
TEST(MainWindow, AnythingAHandlerThrowsIsShownAndTheExampleRunsOn) {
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
    window.Run(c.handler);
    EXPECT_EQ(catcher.text, c.text);
    EXPECT_EQ(catcher.title, QStringLiteral("Vantelo"));
  }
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
  QApplication::sendEvent(window.Image1, &release);
  EXPECT_EQ(catcher.text, QStringLiteral("Любите книгу - источник знаний"));
  EXPECT_EQ(catcher.title, QString());

  window.Command8->click();
  Form1* first = window.DescriptionWindow();
  ASSERT_NE(first, nullptr);
  window.Command8->click();
  EXPECT_EQ(window.DescriptionWindow(), first);
  EXPECT_EQ(first->windowTitle(), QStringLiteral("Описание просмотрщика Vantelo"));
  EXPECT_EQ(first->size(), QSize(443, 230));
  EXPECT_FALSE(first->HelpText.contains(QLatin1Char('\n')));
  EXPECT_TRUE(first->HelpText.contains(QStringLiteral("//сделать 1 шаг//.Чтбы начать")));
  auto* text1 = first->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
  ASSERT_NE(text1, nullptr);
  EXPECT_EQ(text1->toPlainText(), first->HelpText);

  window.Command2->click();
  EXPECT_TRUE(window.DescriptionWindow() == nullptr || !window.DescriptionWindow()->isVisible());
}

// The sealed sample book beside the test program, as it lies beside the viewer.
class BookLoad : public ::testing::Test {
 protected:
  void SetUp() override {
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
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

  QGuiApplication::clipboard()->setText(QStringLiteral("left over"));
  window.RichTextBox1->clear();
  window.Command1->click();
  EXPECT_EQ(window.RichTextBox1->toPlainText(), shown);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

  // A damaged file: the crypto service's report, and the book stays.
  QFile file(beside);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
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
  catcher.Arm();
  window.Command1->click();
  EXPECT_TRUE(catcher.text.startsWith(QStringLiteral("Не удалось прочитать файл книги")));
  EXPECT_EQ(window.RichTextBox1->toPlainText(), shown);
}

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
  EXPECT_EQ(window.Form().Model().T.value(), before);
}

}  // namespace
}  // namespace vantelo

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
