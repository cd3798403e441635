#include "book/legible_text.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "book/rtf_reader.h"
#include "platform/contrast.h"

namespace vantelo {
namespace {

// The sample book's way of colouring: navy headings, links in the link blue,
// black text, and one word on a yellow mark that stays legible as it is.
const QByteArray kRtf =
    "{\\rtf1\\ansi{\\colortbl ;\\red0\\green0\\blue128;\\red0\\green0\\blue0;"
    "\\red255\\green255\\blue0;}"
    "\\pard\\cf1\\b Heading\\b0\\cf0\\par"
    "\\pard Text {\\field{\\*\\fldinst{HYPERLINK \"#there\"}}{\\fldrslt link}} and "
    "{\\cf2\\highlight3 marked}\\par}";

// Every run with a colour of its own: its colour and what lies under it.
std::vector<std::pair<Colour, Colour>> Colours(const QTextDocument& document, Colour page) {
  std::vector<std::pair<Colour, Colour>> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.foreground().style() == Qt::NoBrush) {
        continue;
      }
      const QColor c = f.foreground().color();
      Colour under = page;
      if (f.background().style() != Qt::NoBrush) {
        const QColor b = f.background().color();
        under = RGB(b.red(), b.green(), b.blue());
      }
      runs.emplace_back(RGB(c.red(), c.green(), c.blue()), under);
    }
  }
  return runs;
}

TEST(LegibleText, ADarkPageLightensWhatVanishesAndALightPageGetsTheBooksColoursBack) {
  QTextDocument document;
  ReadRtf(kRtf, document);
  const Colour white = RGB(255, 255, 255);
  const auto own = Colours(document, white);
  ASSERT_EQ(own.size(), 3u);  // heading, link, marked word

  const Colour dark = RGB(35, 38, 41);
  EXPECT_EQ(KeepLegible(document, dark), 2);  // the marked word stays
  for (const auto& [colour, under] : Colours(document, dark)) {
    EXPECT_GE(ContrastRatio(colour, under), kTextContrast) << std::hex << colour;
  }
  EXPECT_EQ(KeepLegible(document, dark), 0);

  EXPECT_EQ(KeepLegible(document, white), 2);
  EXPECT_EQ(Colours(document, white), own);
}

}  // namespace
}  // namespace vantelo
