#pragma once

// What the RTF parser makes of a document before it becomes a QTextDocument:
// paragraphs of formatted runs, and tables whose rows and cells are known in
// full (a QTextTable wants its size up front, RTF tells it row by row).
// Lengths are in twips (1/1440 inch), as RTF writes them.

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vantelo {

enum class RtfUnderline : std::uint8_t { None, Single, Double, Dotted, Dashed, Wave, Thick, Words };
enum class RtfVertical : std::uint8_t { Normal, Super, Sub };
enum class RtfCaps : std::uint8_t { Normal, All, Small };

// A colour as the colour table gives it, or none: the default.
struct RtfColour {
  bool set = false;
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const RtfColour&) const = default;
};

struct RtfCharFormat {
  int font = -1;        // index into RtfModel::fonts; -1 is the document's default font
  int halfPoints = 24;  // RTF's default size, 12 pt
  bool bold = false;
  bool italic = false;
  bool strike = false;
  RtfUnderline underline = RtfUnderline::None;
  RtfVertical vertical = RtfVertical::Normal;
  RtfCaps caps = RtfCaps::Normal;
  RtfColour foreground{};
  RtfColour background{};
  int link = 0;    // 1-based index into RtfModel::links; 0: no link
  int note = 0;    // 1-based index into RtfModel::notes: a footnote shown as a tooltip
  int anchor = 0;  // 1-based index into RtfModel::anchors: bookmark names starting here
  bool operator==(const RtfCharFormat&) const = default;
};

enum class RtfAlign : std::uint8_t { Left, Centre, Right, Justify };
enum class RtfTabKind : std::uint8_t { Left, Centre, Right, Decimal };

struct RtfTabStop {
  std::int32_t position = 0;
  RtfTabKind kind = RtfTabKind::Left;
  bool operator==(const RtfTabStop&) const = default;
};

struct RtfParaFormat {
  static constexpr int kMaxTabs = 24;

  RtfAlign align = RtfAlign::Left;
  std::int32_t left = 0, right = 0, firstLine = 0;
  std::int32_t spaceBefore = 0, spaceAfter = 0;
  std::int32_t lineSpacing = 0;  // \sl: > 0 at least, < 0 exactly, 0 single
  bool lineMultiple = false;     // \slmult1: lineSpacing is in 240ths of a line
  bool pageBreakBefore = false;
  int outlineLevel = -1;  // \outlinelevel: 0 for a chapter's heading, -1 for body text
  RtfColour background{};
  int tabCount = 0;
  std::array<RtfTabStop, kMaxTabs> tabs{};
};

// A run of text in one format; an image run holds one U+FFFC character.
struct RtfRun {
  QString text;
  RtfCharFormat format{};
  int image = 0;  // 1-based index into RtfModel::images
};

struct RtfParagraph {
  RtfParaFormat format{};
  RtfCharFormat markFormat{};  // the format of the paragraph mark: the height of an empty line
  std::vector<RtfRun> runs;
};

struct RtfTable;

// A paragraph, or a table when `table` is set.
struct RtfBlock {
  RtfParagraph paragraph;
  std::unique_ptr<RtfTable> table;
};

enum class RtfMerge : std::uint8_t { None, First, Continue };

// The sides of a cell that have a border line, as bits.
enum RtfBorder : std::uint8_t {
  kBorderTop = 1,
  kBorderLeft = 2,
  kBorderBottom = 4,
  kBorderRight = 8
};

struct RtfCellDef {
  std::int32_t right = 0;  // \cellx: the right edge from the table's left margin
  RtfMerge horizontal = RtfMerge::None;
  RtfMerge vertical = RtfMerge::None;
  RtfColour background{};
  std::uint8_t borders = 0;  // RtfBorder bits
  bool operator==(const RtfCellDef&) const = default;
};

struct RtfCell {
  std::vector<RtfBlock> blocks;
};

struct RtfRow {
  std::vector<RtfCell> cells;
  std::vector<RtfCellDef> defs;
  std::int32_t left = 0;  // \trleft
  RtfAlign align = RtfAlign::Left;
};

struct RtfTable {
  std::vector<RtfRow> rows;
};

struct RtfImage {
  QImage image;               // null: a picture we cannot show, drawn as a placeholder
  int width = 0, height = 0;  // the size to show it at, in pixels
};

struct RtfFont {
  QString family;
  enum class Kind : std::uint8_t {
    Unknown,
    Serif,
    Sans,
    Mono,
    Script,
    Decorative
  } kind = Kind::Unknown;
};

struct RtfModel {
  std::vector<RtfBlock> body;
  std::vector<RtfFont> fonts;
  std::vector<QString> links;
  std::vector<QString> notes;
  std::vector<QStringList> anchors;
  std::vector<RtfImage> images;
  std::int32_t defaultTab = 720;  // \deftab: the distance of tab stops not set
  bool damaged = false;           // bytes that could not be read; the model holds what came before
};

}  // namespace vantelo
