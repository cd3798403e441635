#pragma once

// The text box cannot lay out a document much taller than eight million
// pixels (it stops making progress), and lays out each table cell once as
// narrow as its longest word. A few bytes can ask for either: "\fs3276\par"
// is a line as tall as a page. The reader keeps an estimate of the height it
// has asked for; past the budget the rest of the document is shown small:
// fonts at most 12 pt, no spacing or indents, pictures one line tall, no more
// tables. All its text stays. Real books need a small part of the budget.

#include <vector>

#include "book/rtf_model.h"

namespace vantelo::rtf {

// Heights in pixels at the text box's width.
constexpr double kMaxDocumentHeight = 2e6;
constexpr double kMaxCellHeight = 2e6;

struct ParagraphHeight {
  double wide = 0;    // at the text box's width
  double narrow = 0;  // with every word on a line of its own, as a table cell may be
};

// A generous estimate: wider characters and taller lines than most fonts have.
ParagraphHeight EstimateHeight(const RtfParagraph& paragraph, const std::vector<RtfImage>& images);

// The text box takes time that grows with the square of a word's length to
// break a word that is wider than the box. A word longer than this gets a line
// break after each such length: no word that long fits the box anyway.
constexpr int kMaxWordLength = 1000;
void BreakLongWords(RtfParagraph& paragraph);

// The text box asks the system for each font family it shows, and for one
// the machine lacks that takes as long as laying out a page of text. Books
// use a handful; text in families beyond this many distinct ones is shown in
// the text font.
constexpr int kMaxFontFamilies = 256;

// The paragraph and its pictures made as small as a plain paragraph.
void ShrinkParagraph(RtfParagraph& paragraph, std::vector<RtfImage>& images);

}  // namespace vantelo::rtf
