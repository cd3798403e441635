#pragma once

// The body of the document as the parser reads it: characters join the run
// of their format, runs make paragraphs, paragraphs go into the text or into
// the table cell of their level, and the bookmarks read since the last
// character start the next run. It keeps the layout budget: past the height
// the text box can lay out quickly the rest is shown small, past the cells it
// can take tables are flattened, past the pixels pictures are not decoded.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "book/rtf_layout_budget.h"
#include "book/rtf_model.h"
#include "book/rtf_pictures.h"
#include "book/rtf_tables.h"

namespace vantelo::rtf {

class BodyBuilder {
 public:
  // Fills `model`, which must outlive the builder.
  explicit BodyBuilder(RtfModel& model) : model_(model) {}
  BodyBuilder(const BodyBuilder&) = delete;
  BodyBuilder& operator=(const BodyBuilder&) = delete;

  // The character format may have changed: the next character starts a run
  // unless its format is that of the last run after all.
  void FormatChanged() { ++formatVersion_; }
  // The text of the run that the next characters join, in `format` with the
  // font of index `font` (-1: the default).
  QString& RunText(const RtfCharFormat& format, int font);
  // A bookmark: it starts at the next character.
  void AddBookmark(const QString& name);
  // The open paragraph has runs.
  bool HasText() const { return !paragraph_.runs.empty(); }

  // The paragraph ends with its format and the format of its mark, at
  // table `level` (0: the text outside tables).
  void EndParagraph(const RtfParaFormat& para, const RtfCharFormat& mark, int level);
  // The paragraph that follows starts on a new page.
  void PageBreak() { pendingPageBreak_ = true; }
  // How deep tables are built: none once the document has used up its cells
  // or its height.
  int DepthShown() const { return cellsLeft_ > 0 && !shrinking_ ? kMaxTableDepth : 0; }
  // \cell, \nestcell and \row, \nestrow at `level`, which DepthShown() allows.
  void EndCell(const RtfParaFormat& para, const RtfCharFormat& mark, int level);
  void EndRow(const RtfParaFormat& para, const RtfCharFormat& mark, int level);
  TableBuilder& Tables() { return tables_; }

  // A picture in the text, in `format` with the font of index `font`.
  void InsertPicture(const Picture& picture, const RtfCharFormat& format, int font);
  // A footnote's text: the tooltip of its reference mark, the run before it.
  void AttachNote(const QString& text);

  // The document has ended: its last paragraph and open tables join it.
  void Finish(const RtfParaFormat& para, const RtfCharFormat& mark, int level);

 private:
  void CommitParagraph(int level);

  RtfModel& model_;
  RtfParagraph paragraph_;
  unsigned formatVersion_ = 1;
  unsigned runVersion_ = 0;
  QStringList pendingAnchors_;
  TableBuilder tables_{model_.body};
  int cellsLeft_ = kMaxTableCells;
  double heightLeft_ = kMaxDocumentHeight;
  double cellHeightLeft_ = kMaxCellHeight;  // in the open outermost cell
  bool shrinking_ = false;                  // the height is spent: the rest is shown small
  std::int64_t picturePixelsLeft_ = kMaxPicturePixels;
  bool pendingPageBreak_ = false;
};

}  // namespace vantelo::rtf
