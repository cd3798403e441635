/*
 * Assembles the model as the parser reads. RunText decides whether a character starts a new run by
 * comparing formatVersion_, which FormatChanged bumps, with the version at which the last run was
 * settled. Bookmarks wait in pendingAnchors_ until the next run takes them. Paragraphs are filed
 * through CommitParagraph, which spends the height budget, switches to shrinking once that budget
 * is exceeded, and puts each block at its table level.
 */
#include "book/rtf_body.h"

#include <utility>

namespace vantelo::rtf {
namespace {

// The object replacement character: the whole text of a picture run.
constexpr char16_t kObject = 0xFFFC;

}  // namespace

QString& BodyBuilder::RunText(const RtfCharFormat& chr, int font) {
  std::vector<RtfRun>& runs = paragraph_.runs;
  // With no format change since the last call, the characters join the last run directly.
  if (runVersion_ != formatVersion_ || runs.empty()) {
    RtfCharFormat format = chr;
    format.font = font;
    if (!pendingAnchors_.isEmpty()) {
      model_.anchors.push_back(pendingAnchors_);
      // Anchor lists are numbered from 1 so that 0 means none; the first list gives 1.
      format.anchor = static_cast<int>(model_.anchors.size());
      pendingAnchors_.clear();
    }
    // A run that equals the last one in format is continued. A picture run is never continued,
    // because its text must stay one U+FFFC.
    if (runs.empty() || runs.back().image != 0 || !(runs.back().format == format)) {
      runs.push_back(RtfRun{.text = {}, .format = format});
    }
    runVersion_ = formatVersion_;
  }
  return runs.back().text;
}

void BodyBuilder::AddBookmark(const QString& name) {
  pendingAnchors_.push_back(name);
  FormatChanged();
}

void BodyBuilder::EndParagraph(const RtfParaFormat& para, const RtfCharFormat& mark, int level) {
  paragraph_.format = para;
  paragraph_.markFormat = mark;
  paragraph_.markFormat.link = 0;
  CommitParagraph(level);
}

void BodyBuilder::CommitParagraph(int level) {
  if (pendingPageBreak_) {
    paragraph_.format.pageBreakBefore = true;
    pendingPageBreak_ = false;
  }
  BreakLongWords(paragraph_);
  ParagraphHeight height = EstimateHeight(paragraph_, model_.images);
  // Once either budget is exceeded, shrinking_ stays true for the rest of the document.
  if (height.wide > heightLeft_ || (level > 0 && height.narrow > cellHeightLeft_)) {
    shrinking_ = true;
  }
  if (shrinking_) {
    ShrinkParagraph(paragraph_, model_.images);
    // A shrunk paragraph is filed at level 0, outside any table; with DepthShown then 0, this is
    // how tables get flattened.
    level = 0;
    height = EstimateHeight(paragraph_, model_.images);
  }
  heightLeft_ -= height.wide;
  // Outside tables, the cell budget is refilled for the next cell.
  cellHeightLeft_ = level > 0 ? cellHeightLeft_ - height.narrow : kMaxCellHeight;
  tables_.BlocksAt(level).push_back(RtfBlock{std::move(paragraph_), nullptr});
  paragraph_ = RtfParagraph{};
  FormatChanged();
}

void BodyBuilder::EndCell(const RtfParaFormat& para, const RtfCharFormat& mark, int level) {
  // Each cell spends one of kMaxTableCells; at zero, DepthShown turns 0.
  --cellsLeft_;
  paragraph_.format = para;
  paragraph_.markFormat = mark;
  paragraph_.markFormat.link = 0;
  // A cell whose last block is a nested table ends with an empty paragraph in
  // RTF; the document gives it one anyway.
  tables_.CloseTablesDeeperThan(static_cast<std::size_t>(level));
  if (!(tables_.CellEndsInTable(level) && paragraph_.runs.empty())) {
    CommitParagraph(level);
  }
  // The paragraph may have used up what was left for tables.
  if (level <= DepthShown()) {
    tables_.EndCell(level);
  }
  // Leaving an outermost cell refills its height budget.
  if (level == 1) {
    cellHeightLeft_ = kMaxCellHeight;
  }
}

void BodyBuilder::EndRow(const RtfParaFormat& para, const RtfCharFormat& mark, int level) {
  if (!paragraph_.runs.empty()) {
    EndCell(para, mark, level);  // text after the last \cell: a cell of its own
  }
  tables_.EndRow(level);
}

void BodyBuilder::InsertPicture(const Picture& picture, const RtfCharFormat& chr, int font) {
  model_.images.push_back(picture.ToImage(picturePixelsLeft_));
  RtfCharFormat format = chr;
  format.font = font;
  paragraph_.runs.push_back(RtfRun{.text = QString(QChar(kObject)),
                                   .format = format,
                                   .image = static_cast<int>(model_.images.size())});
  FormatChanged();
}

void BodyBuilder::AttachNote(const QString& text) {
  // A note attaches only to a text run. With no run, or right after a picture, it is dropped.
  if (text.isEmpty() || paragraph_.runs.empty() || paragraph_.runs.back().image != 0) {
    return;
  }
  model_.notes.push_back(text);
  // Numbered from 1, like images and anchors; 0 means no note.
  paragraph_.runs.back().format.note = static_cast<int>(model_.notes.size());
  // The next characters then start a new run instead of sharing the tooltip, since their format
  // lacks the note.
  FormatChanged();
}

void BodyBuilder::Finish(const RtfParaFormat& para, const RtfCharFormat& mark, int level) {
  if (!paragraph_.runs.empty()) {
    EndParagraph(para, mark, level);
  }
  // Every table still open is closed, down to the text outside tables.
  tables_.CloseTablesDeeperThan(0);
}

}  // namespace vantelo::rtf
