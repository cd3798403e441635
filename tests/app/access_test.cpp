// What the window offers beyond the eye: the announcements a screen reader
// reads during a run, the pictures in high contrast, the surfaces reached by
// the keyboard.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <set>

#include "app/main_window.h"
#include "platform/contrast.h"

namespace vantelo {
namespace {

// Runs the test in the C locale, whose decimal point is ".".
struct CLocale {
  // Sets the process-wide default locale, so Spoken and the announced numbers use "." as the
  // decimal point. The destructor goes back to the system locale however the test returns,
  // including after a failed ASSERT.
  CLocale() { QLocale::setDefault(QLocale::c()); }
  ~CLocale() { QLocale::setDefault(QLocale::system()); }
};

// Four significant digits. 11.119999… rounds to 11.12, 4087.077 becomes 4087, and -0.0 is spoken
// as 0. Very small and very large values switch to an exponent, as in 1.235e-05 and 2.066e+11.
TEST(Access, ValuesAreSpokenToFourDigits) {
  const CLocale locale;
  const struct {
    double value;
    const char* spoken;
  } cases[] = {
      {11.119999999999807, "11.12"},
      {11.1999999999986, "11.2"},
      {-100, "-100"},
      {4087.07719483914, "4087"},
      {0.5, "0.5"},
      {-0.0, "0"},
      {0.000012346, "1.235e-05"},
      {206600000000, "2.066e+11"},
      {2, "2"},
  };
  // A failure also prints the value that produced it.
  for (const auto& c : cases) {
    EXPECT_EQ(Spoken(c.value).toStdString(), c.spoken) << c.value;
  }
}

// Zeno's race to its end by single steps: its start and its end are told
// once each, a stop only when there was a run to stop, and a step that fails
// is no end.
TEST(Access, ARunIsAnnouncedFromStartToEnd) {
  // Command3 starts the run and one click of Command7 steps it once, so the stop reports T = 0.01
  // s. The second Command4 has no run to stop and adds nothing. Command6 continues the run.
  const CLocale locale;
  FormRWindow window;
  Announcer& voice = window.Narration().Voice();
  window.List1->setCurrentRow(0);
  EXPECT_EQ(window.Picture1->accessibleName(), QStringLiteral("Рисунок примера 0-Зенон"));
  EXPECT_EQ(window.Picture2->accessibleName(), QStringLiteral("Рисунок примера"));
  window.Command3->click();
  EXPECT_EQ(voice.Last(), QStringLiteral("Пример запущен: 0-Зенон"));
  window.Command7->click();
  window.Command4->click();
  EXPECT_EQ(voice.Last(), QStringLiteral("Пример остановлен: T = 0.01 с, L = -99.9 м"));
  const int afterStop = voice.Count();
  window.Command4->click();
  EXPECT_EQ(voice.Count(), afterStop);
  window.Command6->click();
  EXPECT_EQ(voice.Last(), QStringLiteral("Пример продолжен"));
  // At most 2000 steps, so the test still ends if the race never finishes. A finished run turns
  // Timer2 off.
  for (int i = 0; i < 2000 && window.Timer2->isActive(); ++i) {
    window.Command7->click();
  }
  ASSERT_FALSE(window.Timer2->isActive());
  EXPECT_EQ(voice.Last(), QStringLiteral("Пример закончен: T = 11.12 с, L = 11.2 м"));
  // After the stop, exactly two announcements were added: the continuation and the end.
  EXPECT_EQ(voice.Count(), afterStop + 2);
  EXPECT_TRUE(window.Picture1->accessibleDescription().startsWith(
      QStringLiteral("Закончен. Ахиллес: x = 11.2 м, скорость 10 м/с")));

  // A step that fails stops the run with its own message, no end.
  Dadeza& m = window.Form().Model();
  // Sets the model so that the next step fails.
  m.H = 0.01;
  m.Y(3) = 2;
  m.M2 = 0;
  window.Command6->click();
  const int beforeFault = voice.Count();
  // Queued before the click. It runs inside the modal loop of the error box that the failing step
  // opens, and closes that box so the click can return.
  QTimer::singleShot(0, [] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      box->close();
    }
  });
  window.Command7->click();
  ASSERT_FALSE(window.Timer2->isActive());
  // An unchanged count and the last announcement still being "continued" show that the fault was
  // not announced as an end.
  EXPECT_EQ(voice.Count(), beforeFault);
  EXPECT_EQ(voice.Last(), QStringLiteral("Пример продолжен"));
}

// True only when every pixel is the opaque erase colour, so any pixel left over after erasing
// fails it.
bool Blank(const QImage& image) {
  const QRgb background = qRgb(RedOf(EraseColour), GreenOf(EraseColour), BlueOf(EraseColour));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) {
        return false;
      }
    }
  }
  return true;
}

// Starts at 21, the highest ratio two colours can have, which is also the result for an image
// holding only background. Background pixels are skipped.
double LeastContrast(const QImage& image) {
  double least = 21;
  const QRgb background = qRgb(RedOf(EraseColour), GreenOf(EraseColour), BlueOf(EraseColour));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (p != background) {
        least = std::min(least, ContrastRatio(RGB(qRed(p), qGreen(p), qBlue(p)), EraseColour));
      }
    }
  }
  return least;
}

// The example's colours, the faint ones among them, before and after high
// contrast is switched on; erased as ever; and back as drawn when it is off.
TEST(Access, HighContrastPicturesKeepEveryColourAtThreeToOne) {
  // The scale puts y = 5 at the top and y = -5 at the bottom, so a positive shift moves every
  // figure up by that many units.
  const auto draw = [](ImageSurface& s, float shift) {
    s.Line(-4, -4 + shift, 4, 3 + shift, Green);
    s.Line(-5, 0 + shift, 5, 0 + shift, AxisGrey);
    s.Circle(0, shift, 2, Red);
    s.Point(1, 1 + shift, WaterBlue);
  };
  ImageSurface own;
  own.SetSize(100, 80);
  own.Scale(-5, 5, 5, -5);
  draw(own, 0);
  // Guards the test itself: the plain colours must include one fainter than 1.7 : 1, or the
  // high-contrast checks below would prove nothing.
  ASSERT_LT(LeastContrast(own.Image()), 1.7);

  ImageSurface s;
  s.SetSize(100, 80);
  s.Scale(-5, 5, 5, -5);
  draw(s, 0);
  // Switching on after drawing must recolour what is already there, and figures drawn afterwards
  // must come out strong too.
  s.SetHighContrast(true);
  EXPECT_GE(LeastContrast(s.Image()), kFigureContrast);
  draw(s, 1);
  EXPECT_GE(LeastContrast(s.Image()), kFigureContrast);
  s.SetHighContrast(false);
  // With high contrast off, s must equal a plain surface holding both drawings. The lambda first
  // draws the second drawing on own, and compares only after that.
  EXPECT_EQ(s.Image(), [&] {
    draw(own, 1);
    return own.Image();
  }());
  s.SetHighContrast(true);
  // Erasing with the background colour while high contrast is on must still clear every pixel of
  // both drawings.
  const auto erase = [](ImageSurface& surface, float shift) {
    surface.Line(-4, -4 + shift, 4, 3 + shift, EraseColour);
    surface.Line(-5, 0 + shift, 5, 0 + shift, EraseColour);
    surface.Circle(0, shift, 2, EraseColour);
    surface.Point(1, 1 + shift, EraseColour);
  };
  erase(s, 0);
  erase(s, 1);
  EXPECT_TRUE(Blank(s.Image()));
}

// A surface takes no focus until an example is chosen and it has a size. Both Shift+F10 and the
// menu key then ask for a menu at the centre of the surface, not at the point the event carries.
TEST(Access, ASurfaceTakesTheFocusOnceSizedAndOpensItsMenuFromTheKeyboard) {
  FormRWindow window;
  PictureBox* picture = window.Picture1;
  EXPECT_EQ(picture->focusPolicy(), Qt::NoFocus);
  window.List1->setCurrentRow(0);
  EXPECT_EQ(picture->focusPolicy(), Qt::StrongFocus);
  // The window's own menu would open a modal loop: the request is enough.
  picture->disconnect(&window);
  QSignalSpy requests(picture, &QWidget::customContextMenuRequested);
  QKeyEvent shiftF10(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
  QApplication::sendEvent(picture, &shiftF10);
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
  QApplication::sendEvent(picture, &menuKey);
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests.at(0).at(0).toPoint(), picture->rect().center());
  EXPECT_EQ(requests.at(1).at(0).toPoint(), picture->rect().center());
  // High contrast is a checkable action and starts off.
  EXPECT_TRUE(window.HighContrastAction()->isCheckable());
  EXPECT_FALSE(window.HighContrastAction()->isChecked());
}

}  // namespace
}  // namespace vantelo

namespace vantelo {
namespace {

// Only the basic Cyrillic block, U+0400 to U+04FF, is checked.
bool HasRussian(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) {
      return true;
    }
  }
  return false;
}

// Every text the window shows in English: captions, list, menus' actions,
// tooltips, names for screen readers, the nine descriptions, the keys' help.
TEST(Access, TheEnglishWindowShowsNoRussian) {
  // Installed before the window is built, so the texts set at construction are translated. The
  // inner block destroys the window before the translator is removed, so later tests see the
  // Russian texts again.
  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral("vantelo_en"), QStringLiteral(VANTELO_TRANSLATIONS_DIR)));
  QCoreApplication::installTranslator(&english);
  {
    FormRWindow window;
    std::vector<QString> shown;
    for (QWidget* w : window.findChildren<QWidget*>()) {
      shown.push_back(w->toolTip());
      shown.push_back(w->accessibleName());
      shown.push_back(w->accessibleDescription());
      if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        shown.push_back(b->text());
      }
      if (auto* l = qobject_cast<QLabel*>(w)) {
        shown.push_back(l->text());
      }
    }
    for (QAction* a : window.findChildren<QAction*>()) {
      shown.push_back(a->text());
    }
    // The plot names what each example records.
    window.Instruments().ShowPlot();
    // Each example is chosen, started and stopped, so its description and the plot's Y choices
    // belong to that example.
    for (int row = 0; row < window.List1->count(); ++row) {
      shown.push_back(window.List1->item(row)->text());
      window.List1->setCurrentRow(row);
      shown.push_back(window.Text2->toPlainText());
      window.Command3->click();
      window.Command4->click();
      for (int item = 0; item < window.Instruments().Plot()->YBox()->count(); ++item) {
        shown.push_back(window.Instruments().Plot()->YBox()->itemText(item));
      }
    }
    shown.push_back(window.Label4->text());
    for (const KeyHelp& k : InstalledKeys(window)) {
      shown.push_back(k.what);
    }
    for (const QString& text : shown) {
      EXPECT_FALSE(HasRussian(text)) << text.toStdString();
    }
    EXPECT_EQ(window.Command3->text(), QStringLiteral("start example"));
  }
  QCoreApplication::removeTranslator(&english);
}

// The book to a screen reader: its text with the units a reader moves by,
// and inside it its headings and links, found anew for a new book; pressing
// a link follows it as a click does.
TEST(Access, TheBookReadsAsTextWithItsHeadingsAndLinks) {
  // Shown and exposed, so the layout has real positions and the rectangles of the parts can be
  // compared.
  FormRWindow window;
  window.resize(900, 600);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.RichTextBox1->setHtml(
      QStringLiteral("<h2>Глава первая</h2><p>Ахиллес бежит. Черепаха ползёт.</p>"
                     "<p>См. <a href=\"vantelo:example/2\">орбиту Марса</a>.</p>"));
  QAccessibleInterface* book = QAccessible::queryAccessibleInterface(window.RichTextBox1);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->role(), QAccessible::Document);
  EXPECT_EQ(book->text(QAccessible::Name), QStringLiteral("Книга"));
  QAccessibleTextInterface* text = book->textInterface();
  ASSERT_NE(text, nullptr);
  const QString plain = window.RichTextBox1->toPlainText();
  ASSERT_EQ(text->characterCount(), plain.size());
  EXPECT_EQ(text->text(0, text->characterCount()), plain);

  // Offset of the first letter of "бежит". The word case starts two letters into the word, to show
  // that the whole word is returned from inside it.
  const int bezhit = static_cast<int>(plain.indexOf(QStringLiteral("бежит")));
  const struct {
    const char* how;
    QAccessible::TextBoundaryType type;
    int offset;
    const char* at;
    const char* after;
  } units[] = {
      {"character", QAccessible::CharBoundary, bezhit, "б", "е"},
      {"word", QAccessible::WordBoundary, bezhit + 2, "бежит", "."},
      {"sentence", QAccessible::SentenceBoundary, bezhit, "Ахиллес бежит. ", "Черепаха ползёт.\n"},
      {"paragraph", QAccessible::ParagraphBoundary, 3, "Глава первая\n",
       "Ахиллес бежит. Черепаха ползёт.\n"},
      {"line", QAccessible::LineBoundary, bezhit, "Ахиллес бежит. Черепаха ползёт.\n",
       "См. орбиту Марса."},
  };
  for (const auto& u : units) {
    int begin = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(u.offset, u.type, &begin, &end).toStdString(), u.at) << u.how;
    EXPECT_EQ(plain.mid(begin, end - begin).toStdString(), u.at) << u.how;
    EXPECT_EQ(text->textAfterOffset(u.offset, u.type, &begin, &end).toStdString(), u.after)
        << u.how;
    // textAfterOffset left begin at the start of the following unit, so asking for the text before
    // that point must give the unit at the offset again.
    EXPECT_EQ(text->textBeforeOffset(begin, u.type, &begin, &end).toStdString(), u.at) << u.how;
  }

  std::vector<std::pair<QAccessible::Role, QString>> parts;
  // Every child must report the book as its parent and find itself at its own index. Only headings
  // and links are collected, in order.
  for (int i = 0; i < book->childCount(); ++i) {
    QAccessibleInterface* part = book->child(i);
    EXPECT_EQ(book->indexOfChild(part), i);
    EXPECT_EQ(part->parent(), book);
    if (part->role() == QAccessible::Heading || part->role() == QAccessible::Link) {
      parts.emplace_back(part->role(), part->text(QAccessible::Name));
    }
  }
  const decltype(parts) expected = {{QAccessible::Heading, QStringLiteral("Глава первая")},
                                    {QAccessible::Link, QStringLiteral("орбиту Марса")}};
  ASSERT_EQ(parts, expected);
  QAccessibleInterface* link = book->child(1);
  EXPECT_TRUE(link->text(QAccessible::Description).contains(QStringLiteral("Пример: ")));
  EXPECT_TRUE(book->rect().contains(link->rect())) << link->rect().x() << " " << link->rect().y();
  // Pressing the link must select row 2, the example its address names. QTRY_COMPARE waits in case
  // following the link happens later in the event loop.
  link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(window.List1->currentRow(), 2);

  // New content must rebuild the children, so child 1 is now the h2 heading, not the old link.
  window.RichTextBox1->setHtml(QStringLiteral("<h1>Другая книга</h1><h2>Раздел</h2>"));
  EXPECT_EQ(book->child(1)->text(QAccessible::Name), QStringLiteral("Раздел"));
  EXPECT_EQ(book->child(1)->role(), QAccessible::Heading);
}

// F1 lists every key the window has installed, and only those; no key is
// installed twice (Qt would then run neither of its actions).
TEST(Access, TheKeysAtF1AreTheKeysInstalled) {
  FormRWindow window;
  window.show();
  // The window must be active for the F1 key click to reach it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_F1);
  HelpWindow* help = window.Help();
  ASSERT_NE(help, nullptr);
  std::set<QString> listed;
  for (const KeyHelp& k : help->Keys()) {
    EXPECT_FALSE(k.what.isEmpty()) << k.key.toString().toStdString();
    listed.insert(k.key.toString());
  }
  std::set<QString> installed;
  // Fails when the same key sequence is installed a second time.
  const auto install = [&installed](const QKeySequence& key) {
    EXPECT_TRUE(installed.insert(key.toString()).second) << key.toString().toStdString();
  };
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (!b->shortcut().isEmpty()) {
      install(b->shortcut());
    }
  }
  for (QAction* a : window.actions()) {
    for (const QKeySequence& k : a->shortcuts()) {
      install(k);
    }
  }
  // The help must list exactly the keys that the buttons and the window's actions hold.
  EXPECT_EQ(listed, installed);
  for (const char* key :
       {"F1",           "F5",     "F6",     "F7",     "F8",       "F9",        "Ctrl+S",
        "Ctrl+Shift+S", "Ctrl+G", "Ctrl+B", "Ctrl+M", "Ctrl+F",   "F3",        "Shift+F3",
        "Ctrl++",       "Ctrl+-", "Ctrl+0", "Ctrl+T", "Alt+Left", "Alt+Right", "Ctrl+O",
        "Ctrl+P",       "Ctrl+]", "Ctrl+[", "Ctrl+\\"}) {
    EXPECT_TRUE(listed.contains(QString::fromLatin1(key))) << key;
  }
  const QString text = help->findChild<QPlainTextEdit*>()->toPlainText();
  // Each line of the help text is the key, a tab, then what the key does.
  EXPECT_TRUE(text.contains(QStringLiteral("F5\tначать пример")));
  EXPECT_TRUE(text.contains(QStringLiteral("Ctrl+]\tТемп: быстрее")));
  help->close();
}

}  // namespace
}  // namespace vantelo
