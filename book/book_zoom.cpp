/*
 * Scales every length a document holds to a zoom percent, always from the originals kept at the
 * first zoom, so zooming never compounds. Each format keeps its originals in user properties at a
 * fixed offset; the document keeps its default font size and tab distance as named properties.
 * ZoomDocument gathers paragraph, paragraph-mark and fragment formats first, writes them in one
 * edit block and then walks frames and tables. ForgetZoom drops the document's originals;
 * UnzoomedCopy clones and zooms to 100.
 */
#include "book/book_zoom.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QVariant>
#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace vantelo {
namespace {

// Sorted, as the binary searches in ZoomIn and ZoomOut need.
constexpr std::array kSteps = {50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// Where a format keeps its unscaled lengths: the property's number plus this.
constexpr int kBaseOffset = 0x3000;

// Scales one length property of a format from its kept original; returns
// whether the format changed.
bool ScaleProperty(QTextFormat& format, int property, double factor) {
  // Unset properties are left alone and follow the document's defaults.
  if (!format.hasProperty(property)) {
    return false;
  }
  // The first call copies the current value, later calls only read it: 12 pt at 150% gives 18,
  // then 80% gives 9.6, not 14.4.
  const int baseProperty = QTextFormat::UserProperty + kBaseOffset + property;
  if (!format.hasProperty(baseProperty)) {
    format.setProperty(baseProperty, format.property(property));
  }
  const QVariant base = format.property(baseProperty);
  if (base.typeId() == QMetaType::Double || base.typeId() == QMetaType::Int ||
      base.typeId() == QMetaType::Float) {
    format.setProperty(property, base.toDouble() * factor);
    return true;
  }
  // Only fixed lengths scale; percentage and variable lengths stay as they are.
  if (base.userType() == qMetaTypeId<QTextLength>()) {
    const auto length = base.value<QTextLength>();
    if (length.type() == QTextLength::FixedLength) {
      format.setProperty(property,
                         QTextLength(QTextLength::FixedLength, length.rawValue() * factor));
      return true;
    }
  }
  // Any other type is left alone and the format is not rewritten.
  return false;
}

bool ScaleProperties(QTextFormat& format, std::initializer_list<int> properties, double factor) {
  bool changed = false;
  for (int property : properties) {
    // ScaleProperty is called first, so the `||` never skips a property.
    changed = ScaleProperty(format, property, factor) || changed;
  }
  return changed;
}

bool ScaleChar(QTextCharFormat& format, double factor) {
  return ScaleProperties(
      format, {QTextFormat::FontPointSize, QTextFormat::ImageWidth, QTextFormat::ImageHeight},
      factor);
}

bool ScaleBlock(QTextBlockFormat& format, double factor) {
  bool changed = ScaleProperties(
      format,
      {QTextFormat::BlockLeftMargin, QTextFormat::BlockRightMargin, QTextFormat::BlockTopMargin,
       QTextFormat::BlockBottomMargin, QTextFormat::TextIndent},
      factor);
  const int type = format.lineHeightType();
  // Only absolute heights scale; a proportional height is a percentage and stays.
  if (type == QTextBlockFormat::MinimumHeight || type == QTextBlockFormat::FixedHeight ||
      type == QTextBlockFormat::LineDistanceHeight) {
    changed = ScaleProperty(format, QTextFormat::LineHeight, factor) || changed;
  }
  QList<QTextOption::Tab> tabs = format.tabPositions();
  if (!tabs.isEmpty()) {
    const int baseProperty = QTextFormat::UserProperty + kBaseOffset + QTextFormat::TabPositions;
    if (!format.hasProperty(baseProperty)) {
      QList<QVariant> base;
      for (const QTextOption::Tab& tab : tabs) {
        base << tab.position;
      }
      format.setProperty(baseProperty, base);
    }
    const QList<QVariant> base = format.property(baseProperty).toList();
    // Bounded by both lists, in case the tab count differs from the kept originals.
    for (qsizetype i = 0; i < tabs.size() && i < base.size(); ++i) {
      tabs[i].position = base[i].toDouble() * factor;
    }
    format.setTabPositions(tabs);
    changed = true;
  }
  return changed;
}

// Depth first over child frames; the root frame's own format is not scaled.
void ScaleFrames(QTextFrame* frame, double factor) {
  for (QTextFrame* child : frame->childFrames()) {
    QTextFrameFormat format = child->frameFormat();
    bool changed = ScaleProperties(
        format,
        {QTextFormat::FrameBorder, QTextFormat::FrameMargin, QTextFormat::FramePadding,
         QTextFormat::FrameWidth, QTextFormat::FrameHeight, QTextFormat::FrameTopMargin,
         QTextFormat::FrameBottomMargin, QTextFormat::FrameLeftMargin,
         QTextFormat::FrameRightMargin, QTextFormat::TableCellSpacing,
         QTextFormat::TableCellPadding},
        factor);
    if (format.isTableFormat()) {
      QTextTableFormat table = format.toTableFormat();
      QList<QTextLength> widths = table.columnWidthConstraints();
      const int baseProperty =
          QTextFormat::UserProperty + kBaseOffset + QTextFormat::TableColumnWidthConstraints;
      if (!widths.isEmpty()) {
        if (!table.hasProperty(baseProperty)) {
          table.setProperty(baseProperty, QVariant::fromValue(widths));
        }
        const auto base = table.property(baseProperty).value<QList<QTextLength>>();
        for (qsizetype i = 0; i < widths.size() && i < base.size(); ++i) {
          if (base[i].type() == QTextLength::FixedLength) {
            widths[i] = QTextLength(QTextLength::FixedLength, base[i].rawValue() * factor);
          }
        }
        table.setColumnWidthConstraints(widths);
        // Assigned back so the kept widths and the new ones reach setFrameFormat.
        format = table;
        changed = true;
      }
    }
    if (changed) {
      child->setFrameFormat(format);
    }
    ScaleFrames(child, factor);
  }
}

}  // namespace

int ZoomIn(int percent) {
  // The next step above: 100 gives 110, 95 gives 100, 300 or more gives kMaxZoom.
  const auto* next = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
  return next == kSteps.end() ? kMaxZoom : *next;
}

int ZoomOut(int percent) {
  // The next step below: 100 gives 90, 95 gives 90, 400 gives 300, and 50 or less gives kMinZoom.
  const auto* next = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
  return next == kSteps.begin() ? kMinZoom : *std::prev(next);
}

bool ZoomFits(double heightNow, int percentNow, int percentWanted) {
  // A smaller or equal zoom never makes the book taller, so it always fits.
  if (percentWanted <= percentNow) {
    return true;
  }
  const double ratio = static_cast<double>(percentWanted) / percentNow;
  // Height 2e6 at 100% wanting 150%: 2e6 × 2.25 = 4.5e6 exceeds the limit, so it is refused.
  return heightNow * ratio * ratio <= kMaxZoomedHeight;
}

void ZoomDocument(QTextDocument& document, int percent) {
  // 1000 clamps to 900 (factor 9), 20 to 50 (factor 0.5).
  const double factor = std::clamp(percent, kMinZoom, kMaxDocumentZoom) / 100.0;
  // The document's own font and tab distance, for text that sets neither.
  if (!document.property("baseFontSize").isValid()) {
    document.setProperty("baseFontSize", document.defaultFont().pointSizeF());
    document.setProperty("baseTabDistance", document.defaultTextOption().tabStopDistance());
  }
  QFont font = document.defaultFont();
  font.setPointSizeF(document.property("baseFontSize").toDouble() * factor);
  document.setDefaultFont(font);
  QTextOption option = document.defaultTextOption();
  option.setTabStopDistance(document.property("baseTabDistance").toDouble() * factor);
  document.setDefaultTextOption(option);

  // Gathered first and written afterwards: a new format can merge fragments
  // under an iterator.
  struct CharChange {
    int from, to;
    QTextCharFormat format;
  };
  std::vector<CharChange> chars;
  std::vector<std::pair<int, QTextBlockFormat>> blocks;
  std::vector<std::pair<int, QTextCharFormat>> marks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (QTextBlockFormat format = block.blockFormat(); ScaleBlock(format, factor)) {
      blocks.emplace_back(block.position(), format);
    }
    if (QTextCharFormat mark = block.charFormat(); ScaleChar(mark, factor)) {
      marks.emplace_back(block.position(), mark);
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (QTextCharFormat format = fragment.charFormat(); ScaleChar(format, factor)) {
        chars.push_back({fragment.position(), fragment.position() + fragment.length(), format});
      }
    }
  }
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  // Setting formats inserts no text, so the gathered positions stay valid.
  for (const auto& [position, format] : blocks) {
    cursor.setPosition(position);
    cursor.setBlockFormat(format);
  }
  for (const auto& [position, format] : marks) {
    cursor.setPosition(position);
    cursor.setBlockCharFormat(format);
  }
  for (const CharChange& change : chars) {
    cursor.setPosition(change.from);
    cursor.setPosition(change.to, QTextCursor::KeepAnchor);
    cursor.setCharFormat(change.format);
  }
  // Inside the edit block, so the whole zoom is a single undo step.
  ScaleFrames(document.rootFrame(), factor);
  cursor.endEditBlock();
}

}  // namespace vantelo

namespace vantelo {

void ForgetZoom(QTextDocument& document) {
  // An invalid value removes the property; the next ZoomDocument records the current sizes as
  // originals.
  document.setProperty("baseFontSize", QVariant());
  document.setProperty("baseTabDistance", QVariant());
}

std::unique_ptr<QTextDocument> UnzoomedCopy(const QTextDocument& document) {
  std::unique_ptr<QTextDocument> copy(document.clone());
  // Copies the originals, so the clone at 100% returns to the read size, not to the zoomed size it
  // was cloned at.
  for (const char* name : {"baseFontSize", "baseTabDistance"}) {
    copy->setProperty(name, document.property(name));
  }
  ZoomDocument(*copy, 100);
  return copy;
}

}  // namespace vantelo
