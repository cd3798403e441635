/*
 * Sizes paragraphs for the layout budget and makes oversized content cheap to lay out.
 * EstimateHeight measures a paragraph from its runs, pictures and spacing. BreakLongWords inserts
 * line separators into very long words. ShrinkParagraph strips a paragraph's spacing, indents,
 * large fonts and large pictures.
 */
#include "book/rtf_layout_budget.h"

#include <algorithm>
#include <cstdlib>

namespace vantelo::rtf {
namespace {

// The text box's width in pixels. All the width arithmetic below is against this value.
constexpr double kBoxWidth = 687;
constexpr double kNarrowest = 16;           // what indents leave at least
constexpr double kLinePerHalfPoint = 0.9;   // line height: 1.35 times the size, in pixels
constexpr double kWidthPerHalfPoint = 0.5;  // a wide character: three quarters of an em
constexpr int kPlainHalfPoints = 24;
constexpr int kSmallPicture = 16;

// Converts twips to pixels at 96 dpi: 1440 twips per inch divided by 96 pixels gives 15. Negative
// values, such as an exact \sl or a hanging indent, count by their size.
double Pixels(std::int32_t twips) {
  return std::abs(twips) / 15.0;
}

}  // namespace

ParagraphHeight EstimateHeight(const RtfParagraph& paragraph, const std::vector<RtfImage>& images) {
  const RtfParaFormat& f = paragraph.format;
  // An empty paragraph is still as tall as its mark's font. At the default of 24 half-points that
  // is 21.6 px.
  double line = paragraph.markFormat.halfPoints * kLinePerHalfPoint;
  double width = 0;
  double breaks = 0;
  double words = 1;
  for (const RtfRun& run : paragraph.runs) {
    // Image indices are 1-based, so image 1 is images[0].
    if (run.image > 0) {
      const RtfImage& image = images[static_cast<std::size_t>(run.image - 1)];
      line = std::max(line, static_cast<double>(image.height));
      width += image.width;
      continue;
    }
    line = std::max(line, run.format.halfPoints * kLinePerHalfPoint);
    // A run of 10 characters at 24 half-points adds 10 × 24 × 0.5 = 120 px of width.
    width += static_cast<double>(run.text.size()) * run.format.halfPoints * kWidthPerHalfPoint;
    for (const QChar c : run.text) {
      if (c == u'\n' || c == QChar::LineSeparator) {
        ++breaks;
      } else if (c.isSpace()) {
        ++words;
      }
    }
  }
  // Line spacing can only raise the line height, never lower it. For example, \sl480\slmult1 gives
  // line × 480 / 240, twice the height. Without \slmult, \sl300 gives 20 px.
  if (f.lineSpacing != 0) {
    const double spacing =
        f.lineMultiple ? line * std::abs(f.lineSpacing) / 240.0 : Pixels(f.lineSpacing);
    line = std::max(line, spacing);
  }
  // Indents never leave less than 16 px of room. This keeps width / room finite even when the
  // indents exceed the box.
  const double room =
      std::max(kBoxWidth - Pixels(f.left) - Pixels(f.right) - Pixels(f.firstLine), kNarrowest);
  const double spacing = Pixels(f.spaceBefore) + Pixels(f.spaceAfter);
  // Worked example: 1374 px of text, no breaks, a 21.6 px line and no indents. Then wide = (1 + 0
  // + 1374/687) × 21.6 = 64.8 px.
  return {.wide = spacing + (1 + breaks + width / room) * line,
          .narrow = spacing + (breaks + words + width / room) * line};
}

void BreakLongWords(RtfParagraph& paragraph) {
  // length carries across the paragraph's runs, so a word split by a format change still counts as
  // one word. Only whitespace or a picture resets it.
  int length = 0;
  for (RtfRun& run : paragraph.runs) {
    if (run.image > 0) {
      length = 0;
      continue;
    }
    QString broken;  // made only when a break is due
    qsizetype copied = 0;
    for (qsizetype i = 0; i < run.text.size(); ++i) {
      length = run.text[i].isSpace() ? 0 : length + 1;
      // A 2500-letter word gets separators after letters 1000 and 2000 and keeps its last 500
      // letters. The count restarts after each break.
      if (length == kMaxWordLength) {
        broken += QStringView(run.text).mid(copied, i + 1 - copied);
        broken += QChar::LineSeparator;
        copied = i + 1;
        length = 0;
      }
    }
    // Runs with no break due are left untouched, and no copy is made of them.
    if (copied > 0) {
      broken += QStringView(run.text).mid(copied);
      run.text = broken;
    }
  }
}

void ShrinkParagraph(RtfParagraph& paragraph, std::vector<RtfImage>& images) {
  RtfParaFormat& f = paragraph.format;
  f.left = f.right = f.firstLine = 0;
  f.spaceBefore = f.spaceAfter = f.lineSpacing = 0;
  // Sizes are only lowered, never raised, to 24 half-points (12 pt). Pictures are likewise capped
  // at 16 px each way.
  paragraph.markFormat.halfPoints = std::min(paragraph.markFormat.halfPoints, kPlainHalfPoints);
  for (RtfRun& run : paragraph.runs) {
    run.format.halfPoints = std::min(run.format.halfPoints, kPlainHalfPoints);
    if (run.image > 0) {
      RtfImage& image = images[static_cast<std::size_t>(run.image - 1)];
      image.width = std::min(image.width, kSmallPicture);
      image.height = std::min(image.height, kSmallPicture);
    }
  }
}

}  // namespace vantelo::rtf
