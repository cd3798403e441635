#include "book/rtf_builder.h"

#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <unordered_map>

#include "book/rtf_layout_budget.h"

namespace vantelo {
namespace {

// Twips to the document's pixels: 1440 twips make an inch of 96 pixels.
qreal Px(std::int32_t twips) {
  return twips / 15.0;
}

// More columns than this is no table a reader can use; the cells beyond it
// join the last column, so that no text is lost.
constexpr int kMaxColumns = 64;

// Cell edges closer than this (in twips) are one column edge: writers round.
constexpr std::int32_t kEdgeTolerance = 30;

const QColor kLinkColour(0, 0, 238);
const QColor kPlaceholderColour(224, 224, 224);

// Qt hashes a format's list-valued properties (font families, anchor names,
// tab stops, column widths) by their type alone: formats that differ only
// there share one hash, and the document compares each new one with every
// such format before it, which makes a book of many bookmarks, fonts or tab
// stops quadratic to load. A property holding a hash of those lists spreads
// them. It is equal wherever the lists are, so formats equal without it stay
// equal with it, and nothing reads it.
constexpr int kListsHash = QTextFormat::UserProperty;

void SetListsHash(QTextFormat& format, std::size_t hash) {
  format.setProperty(kListsHash, static_cast<int>(hash ^ hash >> 31));
}

QColor ToQColor(const RtfColour& c) {
  return QColor(c.red, c.green, c.blue);
}

struct FormatHash {
  std::size_t operator()(const RtfCharFormat& f) const {
    std::size_t h = std::hash<int>()(f.font);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(f.halfPoints));
    mix(static_cast<std::size_t>(f.bold) | static_cast<std::size_t>(f.italic) << 1 |
        static_cast<std::size_t>(f.strike) << 2 | static_cast<std::size_t>(f.underline) << 3 |
        static_cast<std::size_t>(f.vertical) << 7 | static_cast<std::size_t>(f.caps) << 9);
    const auto colour = [](const RtfColour& c) {
      return static_cast<std::size_t>(c.set) << 24 | static_cast<std::size_t>(c.red) << 16 |
             static_cast<std::size_t>(c.green) << 8 | c.blue;
    };
    mix(colour(f.foreground));
    mix(colour(f.background));
    mix(static_cast<std::size_t>(f.link) << 32 | static_cast<std::size_t>(f.note));
    mix(static_cast<std::size_t>(f.anchor));
    return h;
  }
};

// Where a cell of the model sits in the grid of the QTextTable.
struct PlacedCell {
  int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
  std::vector<const RtfCell*> content;  // more than one where cells beyond the last column join it
  const RtfCellDef* def = nullptr;
};

struct Layout {
  int columns = 0;
  std::vector<qreal> widths;  // pixels, one per column, empty where unknown
  std::vector<PlacedCell> cells;
};

// Whether a cell holds anything to show: the cells that merges cover are
// empty as a rule, and their content is kept only where they are not.
bool HasContent(const RtfCell& cell) {
  return std::any_of(cell.blocks.begin(), cell.blocks.end(), [](const RtfBlock& block) {
    return block.table != nullptr || !block.paragraph.runs.empty();
  });
}

// The left edge of cell i of a row and its right edge, in twips.
std::pair<std::int32_t, std::int32_t> Edges(const RtfRow& row, std::size_t i) {
  const std::int32_t left = i == 0 ? row.left : row.defs[i - 1].right;
  return {left, row.defs[i].right};
}

// Rows of RTF may split the width differently; the table's columns are then
// all the distinct cell edges, and a cell spans the columns between its edges.
bool GridEdges(const RtfTable& table, std::vector<std::int32_t>& edges) {
  for (const RtfRow& row : table.rows) {
    if (row.defs.size() < row.cells.size()) {
      return false;
    }
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      const auto [left, right] = Edges(row, i);
      if (right <= left) {
        return false;
      }
      edges.push_back(left);
      edges.push_back(right);
    }
  }
  std::sort(edges.begin(), edges.end());
  std::vector<std::int32_t> merged;
  for (const std::int32_t e : edges) {
    if (merged.empty() || e - merged.back() > kEdgeTolerance) {
      merged.push_back(e);
    }
  }
  edges = std::move(merged);
  return edges.size() >= 2 && edges.size() <= kMaxColumns + 1;
}

int NearestEdge(const std::vector<std::int32_t>& edges, std::int32_t x) {
  const auto it = std::lower_bound(edges.begin(), edges.end(), x - kEdgeTolerance);
  return static_cast<int>(
      std::min<std::ptrdiff_t>(it - edges.begin(), static_cast<std::ptrdiff_t>(edges.size()) - 1));
}

Layout LayOut(const RtfTable& table) {
  Layout layout;
  std::vector<std::int32_t> edges;
  const bool grid = GridEdges(table, edges);
  if (grid) {
    layout.columns = static_cast<int>(edges.size()) - 1;
    for (std::size_t i = 1; i < edges.size(); ++i) {
      layout.widths.push_back(Px(edges[i] - edges[i - 1]));
    }
  } else {
    for (const RtfRow& row : table.rows) {
      layout.columns = std::max(layout.columns, static_cast<int>(row.cells.size()));
    }
    layout.columns = std::clamp(layout.columns, 1, kMaxColumns);
  }
  // Per column: the cell that a vertical merge continues, as an index into layout.cells.
  std::vector<int> mergeStart(static_cast<std::size_t>(layout.columns), -1);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const RtfRow& row = table.rows[r];
    int previous = -1;  // the last cell placed in this row
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      const RtfCellDef* def = i < row.defs.size() ? &row.defs[i] : nullptr;
      int column, span = 1;
      if (grid) {
        const auto [left, right] = Edges(row, i);
        column = NearestEdge(edges, left);
        span = std::max(1, NearestEdge(edges, right) - column);
      } else {
        column = static_cast<int>(i);
      }
      if (column >= layout.columns) {
        if (previous >= 0) {
          layout.cells[static_cast<std::size_t>(previous)].content.push_back(&row.cells[i]);
        }
        continue;
      }
      span = std::min(span, layout.columns - column);
      if (def != nullptr && def->horizontal == RtfMerge::Continue && previous >= 0) {
        PlacedCell& first = layout.cells[static_cast<std::size_t>(previous)];
        first.columnSpan = std::max(first.columnSpan, column + span - first.column);
        if (HasContent(row.cells[i])) {
          first.content.push_back(&row.cells[i]);
        }
        continue;
      }
      const auto col = static_cast<std::size_t>(column);
      if (def != nullptr && def->vertical == RtfMerge::Continue && mergeStart[col] >= 0) {
        PlacedCell& first = layout.cells[static_cast<std::size_t>(mergeStart[col])];
        if (first.row + first.rowSpan == static_cast<int>(r)) {
          ++first.rowSpan;
          if (HasContent(row.cells[i])) {
            first.content.push_back(&row.cells[i]);
          }
          continue;
        }
      }
      layout.cells.push_back(
          PlacedCell{static_cast<int>(r), column, 1, span, {&row.cells[i]}, def});
      previous = static_cast<int>(layout.cells.size()) - 1;
      mergeStart[col] = def != nullptr && def->vertical == RtfMerge::First ? previous : -1;
    }
  }
  return layout;
}

QTextTableCellFormat CellFormat(const RtfCellDef& def, QTextTableCellFormat format) {
  if (def.background.set) {
    format.setBackground(ToQColor(def.background));
  }
  const QBrush black(Qt::black);
  if (def.borders & kBorderTop) {
    format.setTopBorder(1);
    format.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setTopBorderBrush(black);
  }
  if (def.borders & kBorderLeft) {
    format.setLeftBorder(1);
    format.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setLeftBorderBrush(black);
  }
  if (def.borders & kBorderBottom) {
    format.setBottomBorder(1);
    format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBottomBorderBrush(black);
  }
  if (def.borders & kBorderRight) {
    format.setRightBorder(1);
    format.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setRightBorderBrush(black);
  }
  return format;
}

class Builder {
 public:
  Builder(const RtfModel& model, QTextDocument& document) : model_(model), document_(document) {}

  void Build();

 private:
  void Blocks(const std::vector<RtfBlock>& blocks, QTextCursor& cursor, bool& fresh);
  void Paragraph(const RtfParagraph& paragraph, QTextCursor& cursor, bool fresh);
  void Table(const RtfTable& table, QTextCursor& cursor);
  const QTextCharFormat& CharFormat(const RtfCharFormat& format);
  QTextBlockFormat BlockFormat(const RtfParaFormat& format) const;

  const RtfModel& model_;
  QTextDocument& document_;
  // Whether text in `family` is shown in it: the first kMaxFontFamilies are.
  bool ShownFamily(const QString& family);

  std::unordered_map<RtfCharFormat, QTextCharFormat, FormatHash> formats_;
  QSet<QString> families_;
  std::vector<QString> imageNames_;
};

void Builder::Build() {
  QTextOption option = document_.defaultTextOption();
  option.setTabStopDistance(Px(std::max(model_.defaultTab, 15)));
  document_.setDefaultTextOption(option);

  // Pictures we cannot show share one grey image, stretched to their size.
  const QString placeholder = QStringLiteral("rtf-image:placeholder");
  bool placeholderAdded = false;
  for (std::size_t i = 0; i < model_.images.size(); ++i) {
    const RtfImage& image = model_.images[i];
    if (image.image.isNull()) {
      if (!placeholderAdded) {
        QImage grey(1, 1, QImage::Format_RGB32);
        grey.fill(kPlaceholderColour);
        document_.addResource(QTextDocument::ImageResource, QUrl(placeholder), grey);
        placeholderAdded = true;
      }
      imageNames_.push_back(placeholder);
    } else {
      const QString name = QStringLiteral("rtf-image:%1").arg(i + 1);
      document_.addResource(QTextDocument::ImageResource, QUrl(name), image.image);
      imageNames_.push_back(name);
    }
  }

  QTextCursor cursor(&document_);
  cursor.beginEditBlock();
  bool fresh = true;
  Blocks(model_.body, cursor, fresh);
  cursor.endEditBlock();
}

// `fresh`: the cursor stands in an empty block that the next paragraph may take.
void Builder::Blocks(const std::vector<RtfBlock>& blocks, QTextCursor& cursor, bool& fresh) {
  for (const RtfBlock& block : blocks) {
    if (block.table) {
      Table(*block.table, cursor);
      fresh = true;
    } else {
      Paragraph(block.paragraph, cursor, fresh);
      fresh = false;
    }
  }
}

void Builder::Paragraph(const RtfParagraph& paragraph, QTextCursor& cursor, bool fresh) {
  const QTextBlockFormat blockFormat = BlockFormat(paragraph.format);
  const QTextCharFormat& markFormat = CharFormat(paragraph.markFormat);
  if (fresh) {
    // Merged, not set: the first block of a table cell carries the cell's own
    // format (its spans, its background) in the same place.
    cursor.setBlockFormat(blockFormat);
    cursor.mergeBlockCharFormat(markFormat);
  } else {
    cursor.insertBlock(blockFormat, markFormat);
  }
  for (const RtfRun& run : paragraph.runs) {
    if (run.image > 0) {
      const RtfImage& image = model_.images[static_cast<std::size_t>(run.image - 1)];
      QTextImageFormat format;
      format.merge(CharFormat(run.format));
      format.setName(imageNames_[static_cast<std::size_t>(run.image - 1)]);
      format.setWidth(image.width);
      format.setHeight(image.height);
      cursor.insertImage(format);
    } else if (!run.text.isEmpty()) {
      cursor.insertText(run.text, CharFormat(run.format));
    }
  }
}

void Builder::Table(const RtfTable& table, QTextCursor& cursor) {
  const Layout layout = LayOut(table);
  if (layout.cells.empty()) {
    return;
  }
  // Borders are the cells' own, side by side, as RTF gives them.
  QTextTableFormat format;
  format.setCellSpacing(0);
  format.setCellPadding(4);
  format.setBorderCollapse(true);
  format.setBorder(0);
  const RtfRow& first = table.rows.front();
  if (first.align == RtfAlign::Centre) {
    format.setAlignment(Qt::AlignHCenter);
  } else if (first.align == RtfAlign::Right) {
    format.setAlignment(Qt::AlignRight);
  } else if (first.left > 0) {
    format.setLeftMargin(Px(first.left));
  }
  if (!layout.widths.empty()) {
    QList<QTextLength> widths;
    for (const qreal w : layout.widths) {
      widths.append(QTextLength(QTextLength::FixedLength, w));
    }
    format.setColumnWidthConstraints(widths);
    SetListsHash(format, qHashRange(layout.widths.begin(), layout.widths.end()));
  }
  QTextTable* qtable =
      cursor.insertTable(static_cast<int>(table.rows.size()), layout.columns, format);
  for (const PlacedCell& cell : layout.cells) {
    if (cell.rowSpan > 1 || cell.columnSpan > 1) {
      qtable->mergeCells(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
  }
  for (const PlacedCell& cell : layout.cells) {
    QTextTableCell qcell = qtable->cellAt(cell.row, cell.column);
    if (cell.def != nullptr) {
      qcell.setFormat(CellFormat(*cell.def, qcell.format().toTableCellFormat()));
    }
    QTextCursor cellCursor = qcell.firstCursorPosition();
    bool fresh = true;
    for (const RtfCell* content : cell.content) {
      Blocks(content->blocks, cellCursor, fresh);
    }
  }
  cursor = qtable->lastCursorPosition();
  cursor.movePosition(QTextCursor::NextBlock);
}

bool Builder::ShownFamily(const QString& family) {
  if (families_.size() < rtf::kMaxFontFamilies) {
    families_.insert(family);
    return true;
  }
  return families_.contains(family);
}

const QTextCharFormat& Builder::CharFormat(const RtfCharFormat& f) {
  const auto found = formats_.find(f);
  if (found != formats_.end()) {
    return found->second;
  }
  QTextCharFormat c;
  std::size_t lists = 0;
  if (f.font >= 0 && static_cast<std::size_t>(f.font) < model_.fonts.size()) {
    const RtfFont& font = model_.fonts[static_cast<std::size_t>(f.font)];
    if (!font.family.isEmpty() && ShownFamily(font.family)) {
      c.setFontFamilies(QStringList{font.family});
      lists = qHash(font.family);
      switch (font.kind) {
        case RtfFont::Kind::Serif:
          c.setFontStyleHint(QFont::Serif);
          break;
        case RtfFont::Kind::Sans:
          c.setFontStyleHint(QFont::SansSerif);
          break;
        case RtfFont::Kind::Mono:
          c.setFontStyleHint(QFont::TypeWriter);
          break;
        case RtfFont::Kind::Script:
          c.setFontStyleHint(QFont::Cursive);
          break;
        case RtfFont::Kind::Decorative:
          c.setFontStyleHint(QFont::Decorative);
          break;
        case RtfFont::Kind::Unknown:
          break;
      }
    }
  }
  if (f.halfPoints > 0) {
    c.setFontPointSize(f.halfPoints / 2.0);
  }
  c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  c.setFontItalic(f.italic);
  c.setFontStrikeOut(f.strike);
  switch (f.underline) {
    case RtfUnderline::None:
      break;
    case RtfUnderline::Single:
    case RtfUnderline::Double:
    case RtfUnderline::Thick:
    case RtfUnderline::Words:
      c.setUnderlineStyle(QTextCharFormat::SingleUnderline);
      break;
    case RtfUnderline::Dotted:
      c.setUnderlineStyle(QTextCharFormat::DotLine);
      break;
    case RtfUnderline::Dashed:
      c.setUnderlineStyle(QTextCharFormat::DashUnderline);
      break;
    case RtfUnderline::Wave:
      c.setUnderlineStyle(QTextCharFormat::WaveUnderline);
      break;
  }
  if (f.vertical == RtfVertical::Super) {
    c.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  } else if (f.vertical == RtfVertical::Sub) {
    c.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  }
  if (f.caps == RtfCaps::All) {
    c.setFontCapitalization(QFont::AllUppercase);
  } else if (f.caps == RtfCaps::Small) {
    c.setFontCapitalization(QFont::SmallCaps);
  }
  if (f.foreground.set) {
    c.setForeground(ToQColor(f.foreground));
  }
  if (f.background.set) {
    c.setBackground(ToQColor(f.background));
  }
  if (f.link > 0) {
    c.setAnchor(true);
    c.setAnchorHref(model_.links[static_cast<std::size_t>(f.link - 1)]);
    if (!f.foreground.set) {
      c.setForeground(kLinkColour);
    }
    if (f.underline == RtfUnderline::None) {
      c.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    }
  }
  if (f.note > 0) {
    c.setToolTip(model_.notes[static_cast<std::size_t>(f.note - 1)]);
  }
  if (f.anchor > 0) {
    const QStringList& names = model_.anchors[static_cast<std::size_t>(f.anchor - 1)];
    c.setAnchor(true);
    c.setAnchorNames(names);
    lists = qHashMulti(lists, names);
  }
  if (lists != 0) {
    SetListsHash(c, lists);
  }
  return formats_.emplace(f, c).first->second;
}

QTextBlockFormat Builder::BlockFormat(const RtfParaFormat& p) const {
  QTextBlockFormat b;
  switch (p.align) {
    case RtfAlign::Left:
      b.setAlignment(Qt::AlignLeft);
      break;
    case RtfAlign::Centre:
      b.setAlignment(Qt::AlignHCenter);
      break;
    case RtfAlign::Right:
      b.setAlignment(Qt::AlignRight);
      break;
    case RtfAlign::Justify:
      b.setAlignment(Qt::AlignJustify);
      break;
  }
  // Text may not start left of the page: a negative indent is cut back.
  const std::int32_t left = std::max(0, p.left);
  const std::int32_t first = std::max(p.firstLine, -left);
  b.setLeftMargin(Px(left));
  b.setRightMargin(Px(std::max(0, p.right)));
  b.setTextIndent(Px(first));
  b.setTopMargin(Px(p.spaceBefore));
  b.setBottomMargin(Px(p.spaceAfter));
  if (p.lineSpacing != 0) {
    if (p.lineMultiple && p.lineSpacing > 0) {
      b.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    } else if (p.lineSpacing > 0) {
      b.setLineHeight(Px(p.lineSpacing), QTextBlockFormat::MinimumHeight);
    } else {
      b.setLineHeight(Px(-p.lineSpacing), QTextBlockFormat::FixedHeight);
    }
  }
  if (p.outlineLevel >= 0) {
    b.setHeadingLevel(p.outlineLevel + 1);
  }
  if (p.pageBreakBefore) {
    b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  }
  if (p.background.set) {
    b.setBackground(ToQColor(p.background));
  }
  // Tab stops count from where the first line starts here, from the page's
  // edge in RTF. A hanging indent has a stop of its own at the left margin:
  // the tab after a list marker goes there.
  const std::int32_t lineStart = left + first;
  QList<QTextOption::Tab> tabs;
  if (first < 0) {
    tabs.append(QTextOption::Tab(Px(-first), QTextOption::LeftTab));
  }
  for (int i = 0; i < p.tabCount; ++i) {
    const RtfTabStop& stop = p.tabs[static_cast<std::size_t>(i)];
    if (stop.position <= lineStart || (first < 0 && stop.position <= left)) {
      continue;
    }
    QTextOption::TabType type = QTextOption::LeftTab;
    QChar delimiter;
    switch (stop.kind) {
      case RtfTabKind::Left:
        break;
      case RtfTabKind::Centre:
        type = QTextOption::CenterTab;
        break;
      case RtfTabKind::Right:
        type = QTextOption::RightTab;
        break;
      case RtfTabKind::Decimal:
        type = QTextOption::DelimiterTab;
        delimiter = u',';
        break;
    }
    tabs.append(QTextOption::Tab(Px(stop.position - lineStart), type, delimiter));
  }
  if (!tabs.isEmpty()) {
    std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab& x, const QTextOption::Tab& y) {
      return x.position < y.position;
    });
    b.setTabPositions(tabs);
    std::size_t lists = 0;
    for (const QTextOption::Tab& tab : tabs) {
      lists = qHashMulti(lists, tab.position, static_cast<int>(tab.type), tab.delimiter);
    }
    SetListsHash(b, lists);
  }
  return b;
}

}  // namespace

void BuildDocument(const RtfModel& model, QTextDocument& document) {
  Builder(model, document).Build();
}

}  // namespace vantelo
