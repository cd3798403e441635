#include "book/book_links.h"

#include "book/book_landmarks.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include "book/rtf_reader.h"

namespace vantelo {
namespace {

std::vector<std::pair<QString, QString>> Links(const QByteArray& rtf, QStringList* bookmarks) {
  QTextDocument document;
  ReadRtf(rtf, document);
  std::vector<std::pair<QString, QString>> links;
  for (const BookLink& link : DocumentLinks(document)) {
    links.emplace_back(link.target, link.text);
  }
  *bookmarks = DocumentBookmarks(document);
  return links;
}

// A book written in LibreOffice Writer (the .fodt beside it) and saved there as
// RTF: links are HYPERLINK fields, a place in the book is "#name", and the
// Cyrillic of a web address comes as \u escapes.
TEST(BookLinks, AsLibreOfficeWritesThem) {
  QFile file(QStringLiteral(RTF_FIXTURES_DIR "/libreoffice_links.rtf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QStringList bookmarks;
  const auto links = Links(file.readAll(), &bookmarks);
  const std::vector<std::pair<QString, QString>> expected = {
      {QStringLiteral("#example_3"), QStringLiteral("Пример 3: полёт снаряда")},
      {QStringLiteral("vantelo:example/3?Alfa0=30&start=1"),
       QStringLiteral("Попробуйте: угол 30°")},
      {QStringLiteral("vantelo:example/3?Alfa0=60&slider=50&start=1"),
       QStringLiteral("Попробуйте: угол 60°")},
      {QStringLiteral("vantelo:example/3?Alfa0=30&slider=101"), QStringLiteral("движок 101")},
      {QStringLiteral("https://ru.wikipedia.org/wiki/Баллистика"),
       QStringLiteral("статья о баллистике")},
  };
  EXPECT_EQ(links, expected);
  EXPECT_EQ(bookmarks, QStringList{QStringLiteral("example_3")});
}

// As word processors of the rich-edit family write them: a place in the book
// with \l, a link whose words change format midway, two links side by side,
// and a link inside a table cell.
TEST(BookLinks, SplitRunsAdjacentLinksAndTables) {
  const QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Arial;}}"
      "\\pard{\\*\\bkmkstart top}{\\*\\bkmkend top}"
      "{\\field{\\*\\fldinst HYPERLINK \\\\l \"top\"}{\\fldrslt {\\b "
      "\\'cd\\'e0}\\'e2\\'e5\\'f0\\'f5}}"
      "{\\field{\\*\\fldinst HYPERLINK \"vantelo:example/0\"}{\\fldrslt A}}"
      "{\\field{\\*\\fldinst HYPERLINK \"vantelo:example/1\"}{\\fldrslt B}}\\par"
      "\\trowd\\cellx3000\\pard\\intbl "
      "{\\field{\\*\\fldinst HYPERLINK \"vantelo:example/2\"}{\\fldrslt C}}\\cell\\row\\pard\\par}";
  QStringList bookmarks;
  const auto links = Links(rtf, &bookmarks);
  const std::vector<std::pair<QString, QString>> expected = {
      {QStringLiteral("#top"), QStringLiteral("Наверх")},
      {QStringLiteral("vantelo:example/0"), QStringLiteral("A")},
      {QStringLiteral("vantelo:example/1"), QStringLiteral("B")},
      {QStringLiteral("vantelo:example/2"), QStringLiteral("C")},
  };
  EXPECT_EQ(links, expected);
  EXPECT_EQ(bookmarks, QStringList{QStringLiteral("top")});
  EXPECT_EQ(InternalTarget(QStringLiteral("#top")), QStringLiteral("top"));
  EXPECT_EQ(InternalTarget(QStringLiteral("vantelo:example/0")), QString());
}

// What a screen reader lists: headings, links (one over its split runs, with
// where its words are) and pictures named by the nearest caption, after
// them, before them or none, in the order of the text.
TEST(BookLinks, LandmarksWithCaptions) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextBlockFormat heading;
  heading.setHeadingLevel(2);
  cursor.setBlockFormat(heading);
  cursor.insertText(QStringLiteral("1.1. Модель"));
  QTextCharFormat link;
  link.setAnchor(true);
  link.setAnchorHref(QStringLiteral("#top"));
  cursor.insertBlock(QTextBlockFormat());
  cursor.insertText(QStringLiteral("См. "));
  const int linkBegin = cursor.position();
  cursor.insertText(QStringLiteral("нач"), link);
  link.setFontWeight(QFont::Bold);
  cursor.insertText(QStringLiteral("ало"), link);
  cursor.insertText(QStringLiteral("."), QTextCharFormat());
  const auto picture = [&cursor] {
    cursor.insertBlock();
    QTextImageFormat image;
    image.setName(QStringLiteral("p.png"));
    cursor.insertImage(image);
    return cursor.position() - 1;
  };
  const int after = picture();
  cursor.insertBlock();
  cursor.insertText(QStringLiteral("Рис. 1. Орбита Марса"));
  cursor.insertBlock();
  cursor.insertText(QStringLiteral("Рисунок 2 — траектория"));
  const int before = picture();
  cursor.insertBlock();
  cursor.insertText(QStringLiteral("Рисуем дальше: это не подпись."));
  const int none = picture();

  using Kind = BookLandmark::Kind;
  std::vector<std::tuple<Kind, int, int, QString, QString>> found;
  for (const BookLandmark& l : DocumentLandmarks(document)) {
    found.emplace_back(l.kind, l.begin, l.end, l.text, l.target);
  }
  const decltype(found) expected = {
      {Kind::Heading, 0, 11, QStringLiteral("1.1. Модель"), QString()},
      {Kind::Link, linkBegin, linkBegin + 6, QStringLiteral("начало"), QStringLiteral("#top")},
      {Kind::Picture, after, after + 1, QStringLiteral("Рис. 1. Орбита Марса"), QString()},
      {Kind::Picture, before, before + 1, QStringLiteral("Рисунок 2 — траектория"), QString()},
      {Kind::Picture, none, none + 1, QString(), QString()},
  };
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace vantelo
