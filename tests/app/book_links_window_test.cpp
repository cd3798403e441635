// The book and the examples in the real window: links of the book followed by
// a click, and the way back from an example to its section.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>

#include "app/main_window.h"
#include "book/rtf_reader.h"

namespace vantelo {
namespace {

// Records the links handed to the system's browser instead of starting one.
class BrowserStandIn : public QObject {
  Q_OBJECT
 public:
  QStringList opened;
 public slots:
  void Open(const QUrl& url) { opened << url.toString(); }
};

class BookLinksWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile::remove(beside);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTELO_SAMPLE_BOOK), beside));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void TearDown() override { QFile::remove(beside); }

  void LoadSampleBook() { window.Command1->click(); }
  void LoadRtf(const char* fixture) {
    QFile file(QStringLiteral(RTF_FIXTURES_DIR "/") + QLatin1String(fixture));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ReadRtf(file.readAll(), *window.RichTextBox1->document());
  }

  // Clicks the middle of the first place where the book shows `words`.
  void ClickOn(const QString& words) {
    QTextCursor found = window.RichTextBox1->document()->find(words);
    ASSERT_FALSE(found.isNull()) << words.toStdString();
    QTextCursor at(window.RichTextBox1->document());
    at.setPosition(found.selectionStart() + static_cast<int>(words.size()) / 2);
    window.RichTextBox1->setTextCursor(at);
    window.RichTextBox1->ensureCursorVisible();
    const QPoint point = window.RichTextBox1->cursorRect(at).center();
    QTest::mouseClick(window.RichTextBox1->viewport(), Qt::LeftButton, {}, point);
  }

  // How far below the top of the view the last place showing `words` lies:
  // a section's heading, which comes after its line in the table of contents.
  int OffsetOf(const QString& words) {
    QTextCursor end(window.RichTextBox1->document());
    end.movePosition(QTextCursor::End);
    const QTextCursor found =
        window.RichTextBox1->document()->find(words, end, QTextDocument::FindBackward);
    EXPECT_FALSE(found.isNull()) << words.toStdString();
    return window.RichTextBox1->cursorRect(found).top();
  }

  // Answers the question before a link leaves the viewer with «Открыть»,
  // and keeps its text; then catches the messages that follow.
  QString question;
  void OpenWhenAsked() {
    QTimer::singleShot(0, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        question = box->text();
        for (QAbstractButton* button : box->buttons()) {
          if (button->text() == QStringLiteral("Открыть")) {
            CatchMessages();
            button->click();
          }
        }
      }
    });
  }

  // Presses OK on the message boxes that open meanwhile, and keeps their texts.
  QStringList messages;
  void CatchMessages() {
    QTimer::singleShot(0, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages << box->text();
        box->accept();
      }
    });
  }

  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/vemudz68.oco");
  FormRWindow window;
};

TEST_F(BookLinksWindow, TryLinkOfTheSampleBookSelectsFillsAndStarts) {
  LoadSampleBook();
  ClickOn(QStringLiteral("Попробуйте: угол 30°"));
  EXPECT_EQ(window.List1->currentRow(), 3);
  EXPECT_EQ(window.Text3->text(), QStringLiteral("3"));
  EXPECT_EQ(window.Text4->text(), QStringLiteral("30"));
  EXPECT_TRUE(window.Text2->toPlainText().startsWith(QStringLiteral("В этом примере")));
  EXPECT_TRUE(window.Timer2->isActive());
  EXPECT_EQ(window.Picture1->width(), 400);
  window.Command4->click();
}

// A link started after another example's picture: the link's example is in
// front and its run is recorded for the instruments, as after a click.
TEST_F(BookLinksWindow, LinkBringsItsSurfaceToTheFrontAndRecordsItsRun) {
  LoadSampleBook();
  window.List1->setCurrentRow(5);
  ClickOn(QStringLiteral("Попробуйте: угол 30°"));
  QWidget* front = window.childAt(window.Picture1->geometry().center());
  EXPECT_EQ(front ? front->objectName() : QString(), QStringLiteral("Picture1"));
  window.Command4->click();
  window.Command7->click();
  window.Command7->click();
  EXPECT_EQ(window.History().Rows(), 2);
}

TEST_F(BookLinksWindow, LinksWrittenByLibreOfficeWork) {
  LoadRtf("libreoffice_links.rtf");
  ClickOn(QStringLiteral("Попробуйте: угол 60°"));
  EXPECT_EQ(window.List1->currentRow(), 3);
  EXPECT_EQ(window.Text4->text(), QStringLiteral("60"));
  EXPECT_TRUE(window.Timer2->isActive());
  window.Command4->click();

  // Its table of contents leads to the section's bookmark.
  window.RichTextBox1->verticalScrollBar()->setValue(0);
  ClickOn(QStringLiteral("Пример 3: полёт снаряда"));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BookLinksWindow, BadLinkShowsOneMessageAndChangesNothing) {
  LoadRtf("libreoffice_links.rtf");
  window.List1->setCurrentRow(1);
  const QString text4 = window.Text4->text();
  const QString text2 = window.Text2->toPlainText();
  CatchMessages();
  ClickOn(QStringLiteral("движок 101"));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0],
            QStringLiteral("Ссылка «vantelo:example/3?Alfa0=30&slider=101» не выполнена: "
                           "положение движка «101» — не целое число от 0 до 100."));
  EXPECT_EQ(window.List1->currentRow(), 1);
  EXPECT_EQ(window.Text4->text(), text4);
  EXPECT_EQ(window.Text2->toPlainText(), text2);
  EXPECT_EQ(window.Slider1->value(), 50);
  EXPECT_FALSE(window.Timer2->isActive());
}

TEST_F(BookLinksWindow, WebLinksGoToTheBrowser) {
  BrowserStandIn browser;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
  LoadRtf("libreoffice_links.rtf");
  OpenWhenAsked();
  ClickOn(QStringLiteral("статья о баллистике"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  EXPECT_TRUE(question.contains(QStringLiteral("https://ru.wikipedia.org/wiki/Баллистика")))
      << question.toStdString();
  EXPECT_EQ(browser.opened,
            QStringList{QStringLiteral("https://ru.wikipedia.org/wiki/Баллистика")});
  EXPECT_EQ(window.List1->currentRow(), -1);
}

// Links the desktop would run, and the viewer's own: each shown for what it
// is when pointed at; a hostile one refused with the reason when clicked,
// nothing reaching the desktop and no model window opening.
TEST_F(BookLinksWindow, LinksAreShownWhenPointedAtAndHostileOnesRefused) {
  BrowserStandIn desktop;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "Open");
  int modelLinks = 0;
  window.Navigation().onModelLink = [&modelLinks](const QString&) { ++modelLinks; };
  const QString longModel = QStringLiteral("vantelo:model/") + QString(100000, u'a');
  const struct {
    QString target;
    QString tip;      // how the tooltip starts
    QString refusal;  // a piece of the message when clicked; empty: followed
  } cases[] = {
      {QStringLiteral("file:///usr/bin/xterm"),
       QStringLiteral("file:///usr/bin/xterm\nНе откроется."), QStringLiteral("«file:»")},
      {QStringLiteral("vantelo:model/pendulum?angle=30"),
       QStringLiteral("vantelo:model/pendulum?angle=30\nМодель: модель pendulum; angle = 30"),
       {}},
      {longModel, QStringLiteral("vantelo:model/aaa"), QStringLiteral("2048")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.left(40).toStdString());
    ReadRtf(QByteArray("{\\rtf1\\ansi {\\field{\\*\\fldinst HYPERLINK \"") + c.target.toUtf8() +
                "\"}{\\fldrslt Terminal}}\\par}",
            *window.RichTextBox1->document());
    const QTextCursor found = window.RichTextBox1->document()->find(QStringLiteral("Terminal"));
    const QPoint point = window.RichTextBox1->cursorRect(found).center() - QPoint(10, 0);
    QHelpEvent help(QEvent::ToolTip, point, window.RichTextBox1->viewport()->mapToGlobal(point));
    QApplication::sendEvent(window.RichTextBox1->viewport(), &help);
    EXPECT_TRUE(QToolTip::text().startsWith(c.tip)) << QToolTip::text().toStdString();
    EXPECT_LT(QToolTip::text().size(), 400);

    messages.clear();
    const int followed = modelLinks;
    CatchMessages();
    ClickOn(QStringLiteral("Terminal"));
    if (c.refusal.isEmpty()) {
      EXPECT_EQ(modelLinks, followed + 1);
      EXPECT_TRUE(messages.isEmpty());
    } else {
      EXPECT_EQ(modelLinks, followed);
      ASSERT_EQ(messages.size(), 1);
      EXPECT_TRUE(messages[0].contains(c.refusal)) << messages[0].toStdString();
      EXPECT_LT(messages[0].size(), 600);
    }
  }
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(BookLinksWindow, NoBrowserIsToldInTheWindow) {
  // The offscreen platform has no way to start a browser.
  LoadRtf("libreoffice_links.rtf");
  OpenWhenAsked();
  ClickOn(QStringLiteral("статья о баллистике"));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(
      QStringLiteral("Не удалось открыть ссылку «https://ru.wikipedia.org/wiki/Баллистика»")))
      << messages[0].toStdString();
}

TEST_F(BookLinksWindow, TableOfContentsAndTheWayBack) {
  LoadSampleBook();
  const QString section = QStringLiteral("2.4. Пример 3: полёт снаряда");
  ASSERT_GT(OffsetOf(section), window.RichTextBox1->viewport()->height());

  // The table of contents leads there.
  ClickOn(section);
  EXPECT_GE(OffsetOf(section), -2);
  EXPECT_LT(OffsetOf(section), 40);

  // From an example back to its section: the shortcut of "Открыть в книге".
  // The section starts below the example's picture, which lies over the book.
  window.RichTextBox1->verticalScrollBar()->setValue(0);
  window.List1->setCurrentRow(7);
  ASSERT_EQ(window.Picture1->height(), 400);
  QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
  const int offset = OffsetOf(QStringLiteral("2.8. Пример 7: удар двух шаров"));
  EXPECT_GE(offset, 400);
  EXPECT_LT(offset, 440);

  // The list's context menu offers it for an example with a section, and
  // not for an entry without one.
  QAction* open = window.findChild<QAction*>(QStringLiteral("OpenInBook"));
  ASSERT_NE(open, nullptr);
  for (const auto& [row, enabled] : {std::pair{7, true}, std::pair{9, false}}) {
    window.List1->setCurrentRow(row);
    bool offered = false, wasEnabled = !enabled;
    QTimer::singleShot(0, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        offered = menu->actions().contains(open);
        wasEnabled = open->isEnabled();
        menu->close();
      }
    });
    emit window.List1->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(offered) << row;
    EXPECT_EQ(wasEnabled, enabled) << row;
  }
}

TEST_F(BookLinksWindow, NoWayBackWithoutTheBook) {
  window.List1->setCurrentRow(3);
  bool wasEnabled = true;
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      wasEnabled = menu->actions().last()->isEnabled();
      EXPECT_EQ(menu->actions().last()->text(), QStringLiteral("Открыть в книге"));
      menu->close();
    }
  });
  emit window.Text2->customContextMenuRequested(QPoint(5, 5));
  EXPECT_FALSE(wasEnabled);
}

}  // namespace
}  // namespace vantelo

#include "book_links_window_test.moc"
