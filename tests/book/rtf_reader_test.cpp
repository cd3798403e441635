/*
 * Checks that ReadRtf fills a QTextDocument from RTF bytes and returns whether the input was read
 * to its end, and that RtfPlainText and RtfDefaultFont give what the expected strings say. Fixture
 * reads files from RTF_FIXTURES_DIR, while Doc wraps a body in a fixed header so that a case needs
 * only its control words. FormatOf, BlockOf, Tables and CellText then pull out the format, the
 * block, the tables or the cell text that an assertion needs. Where a test reads twice into one
 * document, it relies on ReadRtf replacing everything the earlier read put there.
 */
#include "book/rtf_reader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace vantelo {
namespace {

// If the file cannot be opened, the test fails through EXPECT but goes on: readAll on an unopened
// file gives an empty array, and the caller reads empty input.
QByteArray Fixture(const char* name) {
  QFile file(QStringLiteral(RTF_FIXTURES_DIR "/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// A document with the header a rich-edit control writes, around the body.
QByteArray Doc(const QByteArray& body) {
  // The header declares code page 1251, font 0 with charset 204, and font 1 as Symbol with charset
  // 2. The colour table starts with the empty default entry, so \cf1 is blue. \fs20 sets 10 pt
  // because sizes are in half-points. The appended \par} ends the last paragraph and the group.
  return "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}"
         "{\\f1\\fnil\\fcharset2 Symbol;}}{\\colortbl ;\\red0\\green0\\blue255;}"
         "\\viewkind4\\uc1\\pard\\f0\\fs20 " +
         body + "\\par}";
}

// The result of ReadRtf is ignored here, so damaged input shows only in the text it leaves.
QString Text(const QByteArray& rtf) {
  QTextDocument document;
  ReadRtf(rtf, document);
  return RtfPlainText(document);
}

// The format of the first character of `text` in the document.
QTextCharFormat FormatOf(const QTextDocument& document, const QString& text) {
  const QTextCursor found = document.find(text);
  // When the text is missing the test fails but carries on with a null cursor, whose format is
  // empty.
  EXPECT_FALSE(found.isNull()) << text.toStdString();
  QTextCursor at(found);
  // QTextCursor::charFormat gives the format of the character before the position, so one step
  // past selectionStart yields the format of the first found character.
  at.setPosition(found.selectionStart() + 1);
  return at.charFormat();
}

QTextBlockFormat BlockOf(const QTextDocument& document, const QString& text) {
  const QTextCursor found = document.find(text);
  EXPECT_FALSE(found.isNull()) << text.toStdString();
  return found.block().blockFormat();
}

// Only direct children of the frame are returned. Nested tables are found by calling again with a
// table, since a QTextTable is a QTextFrame.
std::vector<QTextTable*> Tables(QTextFrame* frame) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      tables.push_back(table);
    }
  }
  return tables;
}

QString CellText(QTextTable* table, int row, int column) {
  const QTextTableCell cell = table->cellAt(row, column);
  QTextCursor cursor = cell.firstCursorPosition();
  // Selecting from the first to the last cursor position gives the whole cell. A cell of several
  // paragraphs comes back with U+2029 between them, as selectedText writes.
  cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cursor.selectedText();
}

// RtfPlainText ends each paragraph with \n, and list markers appear as text followed by a tab. The
// escaped braces and backslash come out as literal characters.
TEST(RtfReader, RichEditDocumentReadsAsWritten) {
  QTextDocument document;
  EXPECT_TRUE(ReadRtf(Fixture("formatting.rtf"), document));
  EXPECT_EQ(RtfPlainText(document),
            QStringLiteral("Моделирование физических систем\n"
                           "Текст с полужирным, курсивом, подчёркнутым и зачёркнутым словом.\n"
                           "E = mc2, H2O, красный, выделение, крупный.\n"
                           "Шаг\th\t0,01\tс\n"
                           "Первая строка\nвторая строка\n"
                           "•\tметод Эйлера\n"
                           "•\tметод Рунге-Кутты\n"
                           "1.\tзадать начальные значения\n"
                           "2.\tнажать «начать пример»\n"
                           "{x} \\ y\n"
                           "Юникод € •\n"
                           "Новая страница"));
}

TEST(RtfReader, CharacterFormatsFollowTheControlWords) {
  QTextDocument document;
  ReadRtf(Fixture("formatting.rtf"), document);

  const QTextCharFormat title = FormatOf(document, QStringLiteral("Моделирование"));
  EXPECT_EQ(title.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
  EXPECT_DOUBLE_EQ(title.fontPointSize(), 16);
  EXPECT_EQ(title.fontWeight(), QFont::Bold);

  const QTextCharFormat plain = FormatOf(document, QStringLiteral("Текст"));
  EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
  EXPECT_DOUBLE_EQ(plain.fontPointSize(), 10);
  EXPECT_EQ(plain.fontWeight(), QFont::Normal);
  EXPECT_FALSE(plain.fontItalic() || plain.fontUnderline() || plain.fontStrikeOut());

  EXPECT_EQ(FormatOf(document, QStringLiteral("полужирным")).fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatOf(document, QStringLiteral("курсивом")).fontItalic());
  EXPECT_TRUE(FormatOf(document, QStringLiteral("подчёркнутым")).fontUnderline());
  EXPECT_TRUE(FormatOf(document, QStringLiteral("зачёркнутым")).fontStrikeOut());
  // Each search string locates one character: "2," finds the superscript 2 before the comma, "2O"
  // the subscript 2 of H2O, and "O," the O after it, which is back to normal.
  EXPECT_EQ(FormatOf(document, QStringLiteral("2,")).verticalAlignment(),
            QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(FormatOf(document, QStringLiteral("2O")).verticalAlignment(),
            QTextCharFormat::AlignSubScript);
  EXPECT_EQ(FormatOf(document, QStringLiteral("O,")).verticalAlignment(),
            QTextCharFormat::AlignNormal);
  EXPECT_EQ(FormatOf(document, QStringLiteral("красный")).foreground().color(), QColor(255, 0, 0));
  // The comma before the highlighted word has no foreground brush at all, not even black, so a
  // colour is set only where the RTF sets one.
  EXPECT_FALSE(
      FormatOf(document, QStringLiteral(", выделение")).hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_EQ(FormatOf(document, QStringLiteral("выделение")).background().color(),
            QColor(255, 255, 0));
  EXPECT_DOUBLE_EQ(FormatOf(document, QStringLiteral("крупный")).fontPointSize(), 14);
  EXPECT_EQ(FormatOf(document, QStringLiteral("{x}")).fontFamilies().toStringList(),
            QStringList{QStringLiteral("Courier New")});
}

TEST(RtfReader, ParagraphFormatsFollowTheControlWords) {
  QTextDocument document;
  ReadRtf(Fixture("formatting.rtf"), document);
  EXPECT_EQ(BlockOf(document, QStringLiteral("Моделирование")).alignment(), Qt::AlignHCenter);

  // \qj\li567\ri283\fi284\sb120\sa60, in twips: 15 to a pixel.
  const QTextBlockFormat body = BlockOf(document, QStringLiteral("Текст"));
  EXPECT_EQ(body.alignment(), Qt::AlignJustify);
  EXPECT_DOUBLE_EQ(body.leftMargin(), 567 / 15.0);
  EXPECT_DOUBLE_EQ(body.rightMargin(), 283 / 15.0);
  EXPECT_DOUBLE_EQ(body.textIndent(), 284 / 15.0);
  // \sb120 and \sa60 use the same scale: 120 / 15 = 8 and 60 / 15 = 4.
  EXPECT_DOUBLE_EQ(body.topMargin(), 8);
  EXPECT_DOUBLE_EQ(body.bottomMargin(), 4);
  // \pard starts afresh.
  EXPECT_EQ(BlockOf(document, QStringLiteral("E = mc")).alignment(), Qt::AlignLeft);
  EXPECT_DOUBLE_EQ(BlockOf(document, QStringLiteral("E = mc")).leftMargin(), 0);

  const QList<QTextOption::Tab> tabs = BlockOf(document, QStringLiteral("Шаг")).tabPositions();
  // 1134 twips is 75.6 px and 6804 is 453.6 px. The third stop is right-aligned.
  ASSERT_EQ(tabs.size(), 3);
  EXPECT_DOUBLE_EQ(tabs[0].position, 1134 / 15.0);
  EXPECT_DOUBLE_EQ(tabs[2].position, 6804 / 15.0);
  EXPECT_EQ(tabs[2].type, QTextOption::RightTab);

  // A list item hangs its marker left of the text; the marker's tab reaches the text.
  const QTextBlockFormat item = BlockOf(document, QStringLiteral("метод Эйлера"));
  // The first line starts 24 px left of the rest, which places the marker there, and the first tab
  // stop at 24 px carries the text after the marker.
  EXPECT_DOUBLE_EQ(item.leftMargin(), 48);
  EXPECT_DOUBLE_EQ(item.textIndent(), -24);
  ASSERT_FALSE(item.tabPositions().isEmpty());
  EXPECT_DOUBLE_EQ(item.tabPositions()[0].position, 24);

  // \page marks only the paragraph that follows it; the paragraph before keeps the automatic
  // policy.
  EXPECT_EQ(BlockOf(document, QStringLiteral("Новая страница")).pageBreakPolicy(),
            QTextFormat::PageBreak_AlwaysBefore);
  EXPECT_EQ(BlockOf(document, QStringLiteral("Юникод")).pageBreakPolicy(),
            QTextFormat::PageBreak_Auto);
}

TEST(RtfReader, TablesBecomeTextTables) {
  QTextDocument document;
  ReadRtf(Fixture("table.rtf"), document);
  const std::vector<QTextTable*> tables = Tables(document.rootFrame());
  ASSERT_EQ(tables.size(), 1u);
  QTextTable* table = tables[0];
  ASSERT_EQ(table->rows(), 3);
  ASSERT_EQ(table->columns(), 3);
  EXPECT_EQ(CellText(table, 0, 0), QStringLiteral("Величина"));
  EXPECT_EQ(CellText(table, 1, 2), QStringLiteral("кг"));
  EXPECT_EQ(CellText(table, 2, 1), QStringLiteral("v"));
  const QTextTableFormat format = table->format();
  // One cell from each row, each with a solid border of width 1 on all four sides.
  for (const auto& [row, column] : {std::pair{0, 0}, {1, 2}, {2, 1}}) {  // \clbrdrt..\brdrs
    const QTextTableCellFormat cell = table->cellAt(row, column).format().toTableCellFormat();
    EXPECT_EQ(cell.topBorder(), 1);
    EXPECT_EQ(cell.leftBorder(), 1);
    EXPECT_EQ(cell.bottomBorder(), 1);
    EXPECT_EQ(cell.rightBorder(), 1);
    EXPECT_EQ(cell.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
  }
  const QList<QTextLength> widths = format.columnWidthConstraints();
  ASSERT_EQ(widths.size(), 3);
  // \trleft-108 puts the row's left edge 108 twips left of the margin, so the first column is
  // measured from there: (2268 + 108) / 15 = 158.4 px. Later columns are differences between
  // \cellx values: 2268 / 15 = 151.2 px.
  EXPECT_DOUBLE_EQ(widths[0].rawValue(), (2268 + 108) / 15.0);  // from \trleft-108
  EXPECT_DOUBLE_EQ(widths[1].rawValue(), 2268 / 15.0);
  // Each cell is its own line, between the caption paragraph and the paragraph after the table.
  EXPECT_EQ(RtfPlainText(document),
            QStringLiteral("Таблица 1. Величины примера\nВеличина\nОбозначение\nЕдиница\nМасса\n"
                           "m\nкг\nСкорость\nv\nм/с\nПосле таблицы"));
}

// \itap2 puts a paragraph at depth two. \nestcell and \nestrow close the inner cells and rows,
// whose properties come in \*\nesttableprops. \nonesttables holds the text meant for readers
// without nested tables.
TEST(RtfReader, NestedTablesSitInTheirCells) {
  const QByteArray rtf =
      Doc("\\trowd\\cellx3000\\cellx6000"
          "\\pard\\intbl outer A\\par"
          "\\pard\\intbl\\itap2 n1\\nestcell n2\\nestcell"
          "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}"
          "\\pard\\intbl\\itap2 n3\\nestcell n4\\nestcell"
          "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}"
          "\\pard\\intbl\\cell outer B\\cell\\row"
          "\\pard after");
  QTextDocument document;
  ReadRtf(rtf, document);
  const std::vector<QTextTable*> outer = Tables(document.rootFrame());
  ASSERT_EQ(outer.size(), 1u);
  ASSERT_EQ(outer[0]->rows(), 1);
  ASSERT_EQ(outer[0]->columns(), 2);
  EXPECT_EQ(CellText(outer[0], 0, 1), QStringLiteral("outer B"));
  const std::vector<QTextTable*> inner = Tables(outer[0]);
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_EQ(inner[0]->rows(), 2);
  EXPECT_EQ(inner[0]->columns(), 2);
  EXPECT_EQ(CellText(inner[0], 1, 0), QStringLiteral("n3"));
  // Looking up the inner table's first position in the outer table finds the cell that holds it,
  // which is the first column.
  EXPECT_EQ(outer[0]->cellAt(inner[0]->firstPosition()).column(), 0);
  EXPECT_EQ(RtfPlainText(document), QStringLiteral("outer A\nn1\nn2\nn3\nn4\n\nouter B\nafter"));
}

TEST(RtfReader, MergedCellsSpanTheirColumnsAndRows) {
  // Row 1: A spans two columns (\clmgf, \clmrg); row 2 splits the width
  // differently (the middle edge of row 1 is missing); C spans rows 2 and 3;
  // D is shaded blue; B has a border below it.
  const QByteArray rtf =
      Doc("\\trowd\\clmgf\\cellx2000\\clmrg\\cellx4000\\clbrdrb\\brdrs\\cellx6000"
          "\\pard\\intbl A\\cell\\cell B\\cell\\row"
          "\\trowd\\clvmgf\\cellx4000\\clcbpat1\\cellx6000"
          "\\pard\\intbl C\\cell D\\cell\\row"
          "\\trowd\\clvmrg\\cellx4000\\cellx6000"
          "\\pard\\intbl\\cell E\\cell\\row\\pard");
  QTextDocument document;
  ReadRtf(rtf, document);
  const std::vector<QTextTable*> tables = Tables(document.rootFrame());
  ASSERT_EQ(tables.size(), 1u);
  QTextTable* table = tables[0];
  ASSERT_EQ(table->rows(), 3);
  ASSERT_EQ(table->columns(), 3);
  // Row 1 has edges at 2000, 4000 and 6000, and row 2 only at 4000 and 6000. The grid therefore
  // has three columns, and C, which covers 0 to 4000, spans two of them.
  EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
  EXPECT_EQ(table->cellAt(1, 0).columnSpan(), 2);
  EXPECT_EQ(table->cellAt(1, 0).rowSpan(), 2);
  EXPECT_EQ(CellText(table, 2, 2), QStringLiteral("E"));
  // \clcbpat1 refers to colour 1 of the Doc header, which is blue. Cell B in row 1 sets no
  // shading.
  EXPECT_EQ(table->cellAt(1, 2).format().background().color(), QColor(0, 0, 255));
  EXPECT_EQ(table->cellAt(0, 2).format().background().style(), Qt::NoBrush);
  // \clbrdrb gives B a bottom border and nothing else, and A has none.
  EXPECT_EQ(table->cellAt(0, 2).format().toTableCellFormat().bottomBorder(), 1);
  EXPECT_EQ(table->cellAt(0, 2).format().toTableCellFormat().topBorder(), 0);
  EXPECT_EQ(table->cellAt(0, 0).format().toTableCellFormat().bottomBorder(), 0);
  // The cells merged away add no lines, so only five cells are listed, each followed by \n.
  EXPECT_EQ(RtfPlainText(document), QStringLiteral("A\nB\nC\nD\nE\n"));
}

TEST(RtfReader, PicturesShowAsImagesOrPlaceholdersOfTheirSize) {
  QTextDocument document;
  ReadRtf(Fixture("picture_link.rtf"), document);
  std::vector<QTextImageFormat> images;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().isImageFormat()) {
        images.push_back(it.fragment().charFormat().toImageFormat());
      }
    }
  }
  ASSERT_EQ(images.size(), 2u);
  // The PNG: 4 x 4 red pixels, shown at \picwgoal600 x \pichgoal450 twips.
  EXPECT_DOUBLE_EQ(images[0].width(), 40);
  EXPECT_DOUBLE_EQ(images[0].height(), 30);
  const QImage png =
      document.resource(QTextDocument::ImageResource, QUrl(images[0].name())).value<QImage>();
  ASSERT_EQ(png.size(), QSize(4, 4));
  EXPECT_EQ(png.pixelColor(2, 2), QColor(255, 0, 0));
  // The metafile we cannot draw keeps its place and size: 1440 x 720 twips.
  EXPECT_DOUBLE_EQ(images[1].width(), 96);
  EXPECT_DOUBLE_EQ(images[1].height(), 48);
  EXPECT_FALSE(document.resource(QTextDocument::ImageResource, QUrl(images[1].name()))
                   .value<QImage>()
                   .isNull());
}

TEST(RtfReader, PictureDataMayBeBinaryAndScaled) {
  QImage green(10, 10, QImage::Format_RGB32);
  green.fill(QColor(0, 255, 0));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  green.save(&buffer, "PNG");
  // Without a goal size the picture keeps its own, scaled by \picscalex/y percent.
  QTextDocument document;
  // \bin is followed by the byte count and one space, then raw bytes that may contain braces or
  // backslashes. The reader must step over exactly that many bytes. The 10 x 10 picture scales to
  // 50% wide (5) and 200% high (20).
  ReadRtf(Doc("a{\\pict\\pngblip\\picscalex50\\picscaley200\\bin" + QByteArray::number(png.size()) +
              " " + png + "}b"),
          document);
  // The picture's object replacement character is in the document (see the search below) but not
  // in the plain text.
  EXPECT_EQ(RtfPlainText(document), QStringLiteral("ab"));
  const QTextCursor found = document.find(QString(QChar::ObjectReplacementCharacter));
  ASSERT_FALSE(found.isNull());
  const QTextImageFormat image = found.charFormat().toImageFormat();
  EXPECT_DOUBLE_EQ(image.width(), 5);
  EXPECT_DOUBLE_EQ(image.height(), 20);
  EXPECT_EQ(document.resource(QTextDocument::ImageResource, QUrl(image.name()))
                .value<QImage>()
                .pixelColor(1, 1),
            QColor(0, 255, 0));
}

TEST(RtfReader, HyperlinkFieldsAreClickableAnchors) {
  QTextDocument document;
  ReadRtf(Fixture("picture_link.rtf"), document);
  const QTextCharFormat link = FormatOf(document, QStringLiteral("сайт книги"));
  EXPECT_TRUE(link.isAnchor());
  // The target comes from the field instruction, and the colour comes from \cf2 in the fixture.
  EXPECT_EQ(link.anchorHref(), QStringLiteral("http://example.org/kniga"));
  EXPECT_EQ(link.foreground().color(), QColor(0, 0, 255));  // \cf2 of the fixture
  // The full stop after the field is plain text, so the anchor covers only the \fldrslt part.
  EXPECT_FALSE(FormatOf(document, QStringLiteral(".")).isAnchor());
  EXPECT_EQ(RtfPlainText(document), QStringLiteral("Рисунок 1:\n\n\nСм. сайт книги."));

  // A quoted target keeps its space, and an unquoted one loses the blanks around it. With \l alone
  // the target becomes a fragment; with a URL as well, the fragment is appended after '#'. \o is
  // ignored, the keyword may be lower case, and relative targets stay as written. "\\\\" in C++ is
  // an escaped backslash in the RTF.
  const struct {
    const char* instruction;
    const char* href;
  } cases[] = {
      {"HYPERLINK \"http://a.org/x y\"", "http://a.org/x y"},
      {" HYPERLINK  http://b.org ", "http://b.org"},
      {"HYPERLINK \\\\l \"chapter2\"", "#chapter2"},
      {"HYPERLINK \"http://c.org\" \\\\o \"tip\" \\\\l \"part\"", "http://c.org#part"},
      {"hyperlink \"d.html\"", "d.html"},
  };
  for (const auto& c : cases) {
    QTextDocument d;
    // Each instruction goes into a field whose result text is "link".
    ReadRtf(Doc(QByteArray("{\\field{\\*\\fldinst ") + c.instruction + "}{\\fldrslt link}}"), d);
    EXPECT_EQ(FormatOf(d, QStringLiteral("link")).anchorHref(), QLatin1String(c.href))
        << c.instruction;
  }
  // A link within the book finds its bookmark.
  QTextDocument inside;
  ReadRtf(Doc("{\\field{\\*\\fldinst HYPERLINK \\\\l \"euler\"}{\\fldrslt see}}\\par "
              "{\\*\\bkmkstart euler}{\\*\\bkmkend euler}Euler"),
          inside);
  // The \l link points at "#euler", and the bookmark pair before "Euler" becomes an anchor name on
  // the text that follows it.
  EXPECT_EQ(FormatOf(inside, QStringLiteral("see")).anchorHref(), QStringLiteral("#euler"));
  EXPECT_EQ(FormatOf(inside, QStringLiteral("Euler")).anchorNames(),
            QStringList{QStringLiteral("euler")});
  // Other fields show their result and link nowhere.
  QTextDocument page;
  // PAGE is not HYPERLINK, so only its result 7 is kept, with no anchor.
  ReadRtf(Doc("{\\field{\\*\\fldinst PAGE }{\\fldrslt 7}}"), page);
  EXPECT_EQ(RtfPlainText(page), QStringLiteral("7"));
  EXPECT_FALSE(FormatOf(page, QStringLiteral("7")).isAnchor());
}

TEST(RtfReader, UnicodeCharactersSkipTheirFallbacks) {
  const struct {
    QByteArray body;
    QString text;
  } cases[] = {
      {"\\u1055?\\u1080?", QStringLiteral("Пи")},
      {"\\u1055\\'3f\\u1080\\'3f", QStringLiteral("Пи")},  // a \'xx is one fallback character
      {"\\uc2\\u1055\\'cf\\'3f!", QStringLiteral("П!")},
      {"\\uc0\\u1055\\u1080", QStringLiteral("Пи")},
      {"{\\uc3\\u1055 abc}\\u1080?", QStringLiteral("Пи")},       // \uc ends with its group
      {"\\u1055{?}", QStringLiteral("П?")},                       // a group ends the fallback
      {"\\u-3913?", QString(QChar(0xF0B7))},                      // signed 16 bits
      {"\\f1\\u-3913?\\f0", QStringLiteral("•")},                 // the Symbol font's bullet
      {"\\u-10179?\\u-8704?", QString::fromUcs4(U"\U0001F600")},  // a surrogate pair
      {"\\u8364\\'80x", QStringLiteral("€x")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(Doc(c.body)), c.text) << c.body.constData();
  }
}

TEST(RtfReader, BytesFollowTheFontsCharsetThenTheDocumentsCodePage) {
  // Standard RTF charset numbers: 0 ANSI, 204 Cyrillic, 238 Central European, 161 Greek, 255 OEM,
  // 2 symbol and 128 Shift-JIS. Tahoma has none.
  const QByteArray fonts =
      "{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Arial Cyr;}{\\f2\\fcharset238 Arial "
      "CE;}"
      "{\\f3\\fcharset161 Arial Greek;}{\\f4 Tahoma;}{\\f5\\fcharset255 Terminal;}"
      "{\\f6\\fcharset2 Symbol;}{\\f7\\fcharset2 Wingdings;}{\\f8\\fcharset128 MS Mincho;}}";
  // A font's charset wins over \ansicpg. A font without one uses \ansicpg, and without either (or
  // with 0) the reader uses 1251. OEM means code page 866, and symbol fonts map to Unicode.
  // Charset 128 has no table and gives U+FFFD. Raw 8-bit bytes decode like escapes, and control
  // bytes other than tab are dropped while 0x7f stays.
  const struct {
    QByteArray header;  // after {\rtf1
    QByteArray body;
    QString text;
  } cases[] = {
      {"\\ansi\\ansicpg1252", "\\f0\\'e9\\f1\\'e9", QStringLiteral("éй")},
      {"\\ansi\\ansicpg1252", "\\f2\\'9a\\f3\\'e1", QStringLiteral("šα")},
      {"\\ansi\\ansicpg1251", "\\f4\\'e9", QStringLiteral("й")},  // no charset: the document's
      {"\\ansi\\ansicpg1250", "\\f4\\'9a", QStringLiteral("š")},
      {"\\ansi", "\\f4\\'e9", QStringLiteral("й")},  // neither: Russian
      {"\\ansi\\ansicpg0", "\\f4\\'e9", QStringLiteral("й")},
      {"\\ansi\\ansicpg1251", "\\f5\\'8f\\'e0", QStringLiteral("Пр")},  // OEM: code page 866
      {"\\ansi\\ansicpg1251", "\\f6 a\\'b7\\'b4", QStringLiteral("α•×")},
      {"\\ansi\\ansicpg1251", "\\f7\\'a7", QStringLiteral("▪")},
      {"\\ansi\\ansicpg1251", "\\f8 a\\'82", QStringLiteral("a\uFFFD")},    // no table for it
      {"\\ansi\\ansicpg1251", "\\f1 \xcf\xf0\xe8", QStringLiteral("При")},  // raw 8-bit bytes
      {"\\ansi\\ansicpg1251", "\\f1 a\tb\x01\x7f", QStringLiteral("a\tb\x7f")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text("{\\rtf1" + c.header + fonts + c.body + "}"), c.text)
        << c.header.constData() << " " << c.body.constData();
  }
}

TEST(RtfReader, DestinationsThatAreNotTextAreLeftOut) {
  const struct {
    QByteArray body;
    QString text;
  } cases[] = {
      {"a{\\*\\unknown b{c}}d", QStringLiteral("ad")},
      {"a{\\*\\generator Msftedit;}d", QStringLiteral("ad")},
      {"a{\\info{\\title T}{\\author X}}d", QStringLiteral("ad")},
      {"a{\\stylesheet{\\s0 Normal;}}d", QStringLiteral("ad")},
      {"a{\\header H}{\\footerl F}d", QStringLiteral("ad")},
      {"a{\\xe index}{\\tc entry}d", QStringLiteral("ad")},
      {"a{\\unknownword b}d", QStringLiteral("abd")},  // not marked \*: its text counts
      {"a{\\*\\bkmkstart x}{\\*\\bkmkend x}d", QStringLiteral("ad")},
      {"a{\\v hidden}d", QStringLiteral("ad")},
      {"a{\\*\\pn{\\pntxtb\\'b7}}d", QStringLiteral("ad")},
      {"a{\\upr{b}{\\*\\ud{\\u1055?}}}d", QStringLiteral("aПd")},
      {"a{\\*\\shppict{\\pict\\pngblip 00}}{\\nonshppict{\\pict\\wmetafile8 00}}d",
       QStringLiteral("ad")},
      {"a{\\object{\\*\\objdata 0102}{\\result b}}d", QStringLiteral("abd")},
      {"a{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\pngblip 00}}}}{\\shprslt x}}d",
       QStringLiteral("ad")},
      {"a{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv 255}}}{\\shprslt b}}d",
       QStringLiteral("abd")},
      {"a\\bin3 {}\\d", QStringLiteral("ad")},  // \bin data are no text, braces or not
      {"a\\'41\\{\\}\\\\\\~\\_d", QStringLiteral("aA{}\\\u00A0\u2011d")},
      {"a\\-b\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet",
       QStringLiteral("ab—–‘’“”•")},  // the soft hyphen does not count as text
      {"a\\par\\sect b\\page c", QStringLiteral("a\nb\nc")},
      {"a\\\r\nb", QStringLiteral("a\nb")},  // a backslash before a line end is \par
      {"a\r\nb\nc", QStringLiteral("abc")},  // line ends in RTF are no text
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(Doc(c.body)), c.text) << c.body.constData();
  }
}

// Each \chftn mark is numbered in order (1, 2). The footnote text, including its own mark, becomes
// the mark's tooltip and is left out of the plain text.
TEST(RtfReader, FootnoteIsTheTooltipOfItsMark) {
  QTextDocument document;
  ReadRtf(Doc("Text{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} See page 5.}"
              " more{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} Second.}"),
          document);
  EXPECT_EQ(RtfPlainText(document), QStringLiteral("Text1 more2"));
  const QTextCharFormat first = FormatOf(document, QStringLiteral("1"));
  EXPECT_EQ(first.verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(first.toolTip(), QStringLiteral("1 See page 5."));
  EXPECT_EQ(FormatOf(document, QStringLiteral("2")).toolTip(), QStringLiteral("2 Second."));
  EXPECT_TRUE(FormatOf(document, QStringLiteral("more")).toolTip().isEmpty());
}

TEST(RtfReader, BytesThatAreNotRtfShowAsPlainText) {
  QTextDocument document;
  // Input that is not RTF is read as text in the Russian code page, CRLF becomes a line break, and
  // the read still counts as whole. Empty input also counts as whole and leaves an empty document.
  EXPECT_TRUE(ReadRtf(QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r\nworld"), document));
  EXPECT_EQ(RtfPlainText(document), QStringLiteral("Привет\nworld"));
  EXPECT_TRUE(ReadRtf(QByteArray(), document));
  EXPECT_TRUE(document.isEmpty());
}

TEST(RtfReader, EmptyDocumentUsesTheTextBoxFont) {
  const QFont font = RtfDefaultFont();
  EXPECT_EQ(font.families().value(0), QStringLiteral("MS Shell Dlg"));
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.5);
  // Whatever the machine gives instead, it writes Russian.
  const QString family = QFontInfo(font).family();
  // The check is on the family actually substituted, not the one requested.
  EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic))
      << family.toStdString();

  QTextDocument document;
  ReadRtf(QByteArray(), document);
  // Reading empty input sets the document's default font to the text-box font.
  EXPECT_EQ(document.defaultFont(), font);
  // RTF without sizes is in its own default size, 12 pt.
  ReadRtf("{\\rtf1 abc}", document);
  // The document from the empty read is reused. RTF without \fs gets the RTF default of \fs24,
  // which is 12 pt.
  EXPECT_DOUBLE_EQ(FormatOf(document, QStringLiteral("abc")).fontPointSize(), 12);
}

TEST(RtfReader, ReadingReplacesTheWholeDocument) {
  QTextDocument document;
  ReadRtf(Fixture("picture_link.rtf"), document);
  ReadRtf(Doc("second"), document);
  EXPECT_EQ(RtfPlainText(document), QStringLiteral("second"));
  // After the second read, nothing from the first is left, and no image remains under rtf-image:1.
  EXPECT_TRUE(document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("rtf-image:1")))
                  .isNull());
}

TEST(RtfReader, DamageIsReportedAndWhatCameBeforeIsKept) {
  // Unclosed groups, an escape cut off after one hex digit, and a \bin count longer than the data
  // each make ReadRtf return false. The text read before the damage stays.
  const QByteArray cases[] = {
      "{\\rtf1 kept {\\b bold",          // groups left open
      "{\\rtf1 kept \\'4",               // an escape cut short
      "{\\rtf1 kept {\\pict\\bin99 ab",  // \bin longer than the data
  };
  for (const QByteArray& rtf : cases) {
    QTextDocument document;
    EXPECT_FALSE(ReadRtf(rtf, document)) << rtf.constData();
    EXPECT_TRUE(RtfPlainText(document).startsWith(QStringLiteral("kept"))) << rtf.constData();
  }
  QTextDocument document;
  EXPECT_TRUE(ReadRtf(Doc("whole"), document));
  // What follows the document's closing brace is not part of it.
  EXPECT_EQ(Text("{\\rtf1 a}b}c"), QStringLiteral("a"));
}

}  // namespace
}  // namespace vantelo
