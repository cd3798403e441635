// The book as a reader uses it, in the real window: find, zoom, contents,
// back and forward, a dropped book, print to PDF, and what is kept between
// runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <map>

#include "app/main_window.h"
#include "book/book_outline.h"
#include "book/rtf_reader.h"

namespace vantelo {
namespace {

// The trailing slash lets fixture file names be appended directly.
const QString kFixtures = QStringLiteral(RTF_FIXTURES_DIR "/");

class ReaderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is removed
    // first.
    QFile::remove(beside);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTELO_SAMPLE_BOOK), beside));
    // The window is made only after the book copy exists beside the executable. Command1 loads
    // that copy.
    window = std::make_unique<FormRWindow>();
    Show(*window);
  }
  void TearDown() override { QFile::remove(beside); }

  // Waiting until the window is exposed, then active, lets key clicks reach the focus widget and
  // fire the window's shortcuts.
  static void Show(FormRWindow& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  QTextBrowser* Book() const { return window->RichTextBox1; }
  int ScrollValue() const { return Book()->verticalScrollBar()->value(); }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    // Keys go to the widget with focus, or to the window when no widget has it, as a real key
    // press would.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                    static_cast<Qt::Key>(key), modifiers);
  }
  // The size of the letters of the book's first heading.
  double HeadingSize() const {
    // Finds the first block with heading level 1 and returns the point size of its first fragment.
    // It returns 0 when the book has no such heading.
    for (QTextBlock b = Book()->document()->begin(); b.isValid(); b = b.next()) {
      if (b.blockFormat().headingLevel() == 1) {
        return b.begin().fragment().charFormat().fontPointSize();
      }
    }
    return 0;
  }

  // The book's copy. Its file name is the one the window title must show.
  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/vemudz68.oco");
  std::unique_ptr<FormRWindow> window;
};

TEST_F(ReaderWindow, FindCountsAndHighlightsIgnoringCaseAndYo) {
  window->Command1->click();
  Key(Qt::Key_F, Qt::ControlModifier);
  FindBar* find = window->BookArea().Find();
  ASSERT_TRUE(find->isVisible());
  ASSERT_TRUE(find->Edit()->hasFocus());
  // The book always writes «расчёт» with «ё».
  const QString text = Book()->document()->toPlainText();
  // The book never spells the word with е. So a typed "РАСЧЕТ" that finds every «расчёт» proves
  // the search ignores case and treats е and ё alike.
  ASSERT_EQ(text.count(QStringLiteral("расчет"), Qt::CaseInsensitive), 0);
  const int times = static_cast<int>(text.count(QStringLiteral("расчёт"), Qt::CaseInsensitive));
  ASSERT_GE(times, 4);
  // Typed a letter at a time (QTest types only ASCII keys).
  for (const QChar c : QStringLiteral("РАСЧЕТ")) {
    find->Edit()->insert(c);
  }
  EXPECT_EQ(find->Count(), times);
  EXPECT_EQ(find->Status()->text(), QStringLiteral("1 из %1").arg(times));
  // Only the matches in view are highlighted, so there may be fewer marks than matches, but at
  // least two.
  const auto marks = Book()->extraSelections();
  ASSERT_GE(marks.size(), 2);
  std::map<QRgb, int> colours;
  for (const QTextEdit::ExtraSelection& mark : marks) {
    EXPECT_EQ(mark.cursor.selectedText().toLower(), QStringLiteral("расчёт"));
    ++colours[mark.format.background().color().rgb()];
  }
  // One colour for the current match, another for the rest in view.
  ASSERT_EQ(colours.size(), 2u);
  // Exactly one mark has its own colour: the current match.
  EXPECT_EQ(std::min(colours.begin()->second, colours.rbegin()->second), 1);

  // Return moves from 1 to 2 and F3 from 2 to 3. Shift+Return goes back to 2 and Shift+F3 back to
  // 1. Shift+Return from 1 wraps to the last match.
  Key(Qt::Key_Return);
  EXPECT_EQ(find->Status()->text(), QStringLiteral("2 из %1").arg(times));
  Key(Qt::Key_F3);
  EXPECT_EQ(find->Current(), 3);
  Key(Qt::Key_Return, Qt::ShiftModifier);
  Key(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(find->Current(), 1);
  Key(Qt::Key_Return, Qt::ShiftModifier);  // round to the last
  EXPECT_EQ(find->Current(), times);

  // Escape must close the bar and clear the highlights without scrolling. The current match stays
  // selected in the text cursor.
  const int place = ScrollValue();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(find->isVisible());
  EXPECT_TRUE(Book()->extraSelections().isEmpty());
  EXPECT_EQ(ScrollValue(), place);
  EXPECT_EQ(Book()->textCursor().selectedText(), QStringLiteral("расчёт"));

  Key(Qt::Key_F, Qt::ControlModifier);
  // A word that is not in the book gives "Не найдено" and a count of 0.
  find->Edit()->setText(QStringLiteral("нет такого слова"));
  EXPECT_EQ(find->Status()->text(), QStringLiteral("Не найдено"));
  EXPECT_EQ(find->Count(), 0);
}

TEST_F(ReaderWindow, ZoomKeysScaleTheBookAndPaceKeysStillSetThePace) {
  window->Command1->click();
  const double normal = HeadingSize();
  ASSERT_GT(normal, 0);
  BookView& view = window->BookArea();
  Key(Qt::Key_Plus, Qt::ControlModifier);
  // Each zoom key moves the zoom by 10: 100 becomes 110. Twenty more presses stop at the upper
  // limit, 300.
  EXPECT_EQ(view.Zoom(), 110);
  EXPECT_DOUBLE_EQ(HeadingSize(), normal * 1.1);
  for (int i = 0; i < 20; ++i) {
    Key(Qt::Key_Equal, Qt::ControlModifier);
  }
  EXPECT_EQ(view.Zoom(), 300);
  EXPECT_DOUBLE_EQ(HeadingSize(), normal * 3);
  Key(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(view.Zoom(), 100);
  EXPECT_EQ(HeadingSize(), normal);  // exactly: scaled from the size read
  for (int i = 0; i < 20; ++i) {
    Key(Qt::Key_Minus, Qt::ControlModifier);
  }
  // Twenty presses down from 100 stop at the lower limit, 50.
  EXPECT_EQ(view.Zoom(), 50);
  EXPECT_DOUBLE_EQ(HeadingSize(), normal / 2);

  // Ctrl and the wheel over the book.
  const QPoint middle = Book()->viewport()->rect().center();
  // An angle delta of 240 is two standard wheel notches of 120. With Ctrl held, they take the zoom
  // from 50 to 80.
  QWheelEvent wheel(middle, Book()->viewport()->mapToGlobal(middle), {}, QPoint(0, 240),
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Book()->viewport(), &wheel);
  EXPECT_EQ(view.Zoom(), 80);

  // The pace has keys of its own now.
  EXPECT_EQ(window->PacedTimer2().CurrentPace(), Pace::Normal);
  Key(Qt::Key_BracketRight, Qt::ControlModifier);
  EXPECT_EQ(window->PacedTimer2().CurrentPace(), Pace::Double);
  Key(Qt::Key_BracketLeft, Qt::ControlModifier);
  Key(Qt::Key_BracketLeft, Qt::ControlModifier);
  EXPECT_EQ(window->PacedTimer2().CurrentPace(), Pace::Half);
  Key(Qt::Key_Backslash, Qt::ControlModifier);
  EXPECT_EQ(window->PacedTimer2().CurrentPace(), Pace::Normal);
  // The zoom is still 80, so the pace keys leave the book's zoom alone.
  EXPECT_EQ(view.Zoom(), 80);
}

TEST_F(ReaderWindow, ContentsGoToAHeadingAndMarkTheSectionRead) {
  window->Command1->click();
  BookView& view = window->BookArea();
  // Ctrl+T shows the contents pane.
  Key(Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(view.ContentsShown());
  ContentsPane* pane = view.Contents();
  ASSERT_TRUE(pane->isVisible());
  // The pane lies beside the text, within the book's part of the window.
  EXPECT_LE(Book()->geometry().right(), pane->geometry().left());
  EXPECT_LE(pane->geometry().right(), window->Command1->geometry().left());

  const auto& headings = pane->Headings();
  ASSERT_GE(headings.size(), 10u);
  EXPECT_EQ(headings[0].text, QStringLiteral("Предисловие"));
  QTreeWidget* tree = pane->Tree();
  // The preface, the chapters, the conclusion.
  int chapters = 0;
  for (const BookHeading& h : headings) {
    chapters += h.level == 1 ? 1 : 0;
  }
  EXPECT_EQ(tree->topLevelItemCount(), chapters);
  EXPECT_EQ(tree->topLevelItem(chapters - 1)->text(0), QStringLiteral("Заключение"));
  // The third top-level item holds the examples, and its fourth child is example 3.
  QTreeWidgetItem* examples = tree->topLevelItem(2);
  ASSERT_GE(examples->childCount(), 9);
  QTreeWidgetItem* projectile = examples->child(3);
  EXPECT_EQ(projectile->text(0), QStringLiteral("2.4. Пример 3: полёт снаряда"));

  const QRect row = tree->visualItemRect(projectile);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
  QTextCursor at(Book()->document());
  // Each tree item stores its index into Headings() under Qt::UserRole. A click scrolls that
  // heading's position to the top of the view, within 2 pixels.
  const int index = projectile->data(0, Qt::UserRole).toInt();
  at.setPosition(headings[static_cast<std::size_t>(index)].position);
  EXPECT_LE(std::abs(Book()->cursorRect(at).top()), 2);
  EXPECT_EQ(pane->Marked(), index);

  // Reading on into the next section marks it.
  QTextCursor next(Book()->document());
  next.setPosition(headings[static_cast<std::size_t>(index) + 1].position);
  // Scrolling so that the next heading sits 5 pixels above the top of the view moves the mark, and
  // the tree's current item, on to the next section.
  Book()->verticalScrollBar()->setValue(ScrollValue() + Book()->cursorRect(next).top() + 5);
  EXPECT_EQ(pane->Marked(), index + 1);
  EXPECT_EQ(tree->currentItem(), examples->child(4));

  // A book without headings says so.
  ASSERT_TRUE(view.OpenFile(kFixtures + QStringLiteral("table.rtf")));
  EXPECT_TRUE(pane->Headings().empty());
  EXPECT_TRUE(pane->findChild<QLabel*>(QStringLiteral("ContentsEmpty"))->isVisible());
}

TEST_F(ReaderWindow, BackAndForwardReturnThroughThePlacesLeft) {
  window->Command1->click();
  BookView& view = window->BookArea();
  EXPECT_FALSE(view.History().CanGoBack());
  // A line of the table of contents: a link to its section.
  const QTextCursor entry =
      Book()->document()->find(QStringLiteral("2.4. Пример 3: полёт снаряда"));
  ASSERT_FALSE(entry.isNull());
  // The link is placed 30 pixels below the top of the view. Clicking it jumps more than 100 pixels
  // further on.
  Book()->verticalScrollBar()->setValue(Book()->cursorRect(entry).top() - 30);
  const int start = ScrollValue();
  QTest::mouseClick(Book()->viewport(), Qt::LeftButton, {}, Book()->cursorRect(entry).center());
  const int section = ScrollValue();
  ASSERT_GT(section, start + 100);

  Key(Qt::Key_Left, Qt::AltModifier);
  // Going back allows 25 pixels of slack for where the place is restored, while going forward must
  // land within 2.
  EXPECT_NEAR(ScrollValue(), start, 25);
  Key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_NEAR(ScrollValue(), section, 2);
  // The mouse's back button too.
  QTest::mouseClick(Book()->viewport(), Qt::BackButton, {}, QPoint(10, 10));
  EXPECT_NEAR(ScrollValue(), start, 25);

  // "Открыть в книге" and a find are places left as well.
  window->List1->setCurrentRow(7);
  // The view is at start after the mouse's back button. The new place is recorded from there, so
  // one step back returns to start and a step forward is possible again.
  window->Command5->click();
  Key(Qt::Key_B, Qt::ControlModifier);
  const int example = ScrollValue();
  EXPECT_GT(example, section);
  Key(Qt::Key_Left, Qt::AltModifier);
  EXPECT_NEAR(ScrollValue(), start, 25);
  EXPECT_TRUE(view.History().CanGoForward());
}

TEST_F(ReaderWindow, ADroppedRtfFileOpensAndTheTitleSaysWhichBook) {
  window->Command1->click();
  // The title names the book's file, here the copy beside the executable.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("vemudz68.oco — Vantelo"));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(kFixtures + QStringLiteral("libreoffice_links.rtf"))});
  const QPoint at = Book()->viewport()->rect().center();
  // The drag must be accepted on enter, or the drop that follows would not be delivered to the
  // viewer.
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(Book()->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(Book()->viewport(), &drop);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("libreoffice_links.rtf — Vantelo"));
  EXPECT_TRUE(Book()->toPlainText().contains(QStringLiteral("Попробуйте: угол 60°")));

  // A file that is no book: one message, and the book shown stays.
  QStringList messages;
  // The zero-delay timer fires inside the message box's own event loop. It records the text and
  // accepts the box, so the blocking call can return.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      messages << box->text();
      box->accept();
    }
  });
  // A missing file must fail with one message and leave the dropped book in view.
  EXPECT_FALSE(window->OpenBookFile(QStringLiteral(VANTELO_SAMPLE_BOOK ".missing")));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Не удалось открыть книгу")))
      << messages[0].toStdString();
  EXPECT_TRUE(Book()->toPlainText().contains(QStringLiteral("Попробуйте: угол 60°")));
  // "Загрузить текст" brings back the book beside the viewer.
  window->Command1->click();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("vemudz68.oco — Vantelo"));
}

TEST_F(ReaderWindow, SavesThePdfWholeOrNotAtAll) {
  window->Command1->click();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("book.pdf"));
  ASSERT_TRUE(window->BookArea().SaveAsPdf(path));
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
  // The sample book runs to a few dozen pages.
  EXPECT_GT(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 5);

  QStringList messages;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      messages << box->text();
      box->accept();
    }
  });
  // A path into a folder that does not exist must fail and show exactly one message.
  EXPECT_FALSE(window->BookArea().SaveAsPdf(dir.filePath(QStringLiteral("no/such/folder.pdf"))));
  EXPECT_EQ(messages.size(), 1);
}

TEST_F(ReaderWindow, SettingsRestoredAfterARestartAndADamagedFileIgnored) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("vantelo.conf"));
  const QString book = beside;
  int place = 0;
  {
    FormRWindow first;
    // The settings are given before the window is shown. RestoreBook, called after Show in the
    // later windows, reopens the book and its place.
    first.RestoreSettings(std::make_unique<ViewerSettings>(path));
    Show(first);
    ASSERT_TRUE(first.OpenBookFile(book));
    first.BookArea().SetZoom(150);
    first.BookArea().ShowContents(true);
    first.PaceAction(Pace::Fourfold)->trigger();
    first.HighContrastAction()->setChecked(true);
    first.resize(900, 640);
    QApplication::processEvents();
    QTextDocument* text = first.RichTextBox1->document();
    // Goes to the block at the middle of the text, so the saved place is well past the start.
    first.BookArea().GoToPlace(text->findBlock(text->characterCount() / 2).position());
    place = first.BookArea().PlaceInView();
    ASSERT_GT(place, 0);
    first.close();
  }
  {
    FormRWindow second;
    second.RestoreSettings(std::make_unique<ViewerSettings>(path));
    Show(second);
    second.RestoreBook();
    // Every value set in the first window, kept when it closed, must come back in a fresh window
    // that reads the same file.
    EXPECT_EQ(second.size(), QSize(900, 640));
    EXPECT_EQ(second.BookArea().BookPath(), QFileInfo(book).absoluteFilePath());
    EXPECT_EQ(second.BookArea().Zoom(), 150);
    EXPECT_TRUE(second.BookArea().ContentsShown());
    EXPECT_EQ(second.PacedTimer2().CurrentPace(), Pace::Fourfold);
    EXPECT_TRUE(second.HighContrastAction()->isChecked());
    EXPECT_EQ(second.BookArea().PlaceInView(), place);
    second.close();
  }
  // Damaged, then foreign: the defaults, and the next save writes it anew.
  for (const QByteArray& junk :
       {QByteArray("\x00\xff[book\nzoom=\"", 14), QByteArray("[book]\nzoom=9999\nfile=7\n"
                                                             "contents=maybe\n[examples]\npace=-3\n"
                                                             "highContrast=1e9\n")}) {
    QFile file(path);
    // Each junk content replaces the whole file before a fresh window reads it. Each must give the
    // defaults checked below.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(junk);
    file.close();
    FormRWindow third;
    third.RestoreSettings(std::make_unique<ViewerSettings>(path));
    Show(third);
    third.RestoreBook();
    EXPECT_EQ(third.BookArea().Zoom(), 100);
    EXPECT_FALSE(third.BookArea().ContentsShown());
    EXPECT_EQ(third.PacedTimer2().CurrentPace(), Pace::Normal);
    EXPECT_FALSE(third.HighContrastAction()->isChecked());
    third.close();
    // After the window closes, the file loads with the default zoom of 100, so closing wrote the
    // settings over the junk.
    EXPECT_EQ(ViewerSettings(path).Load().zoom, 100);
  }
}

}  // namespace
}  // namespace vantelo
