/*
 * Builds nested tables from the paragraphs and table words that the parser hands over. levels_
 * holds one open table, row and cell per nesting level; BlocksAt and EndRow close the levels
 * deeper than the one written to. Closing a level puts its finished table into the open cell one
 * level up, or into the body from level 1. Row definitions are kept per level, apart from the open
 * tables, and copied into each row as it ends.
 */
#include "book/rtf_tables.h"

#include <algorithm>
#include <utility>

namespace vantelo::rtf {
namespace {

// The sides that \clbrdrX and \trbrdrX name by their last letter; the
// borders inside a row (h, v) fall on the cells' own sides.
std::uint8_t BorderSides(char last) {
  switch (last) {
    case 't':
      return kBorderTop;
    case 'l':
      return kBorderLeft;
    case 'b':
      return kBorderBottom;
    case 'r':
      return kBorderRight;
    case 'h':
      return kBorderTop | kBorderBottom;
    case 'v':
      return kBorderLeft | kBorderRight;
    default:
      return 0;
  }
}

}  // namespace

std::vector<RtfBlock>& TableBuilder::BlocksAt(int level) {
  const auto depth = static_cast<std::size_t>(level);
  // Missing levels open as empty tables: a level-2 paragraph with nothing open creates levels 1
  // and 2 and joins the inner cell.
  CloseTablesDeeperThan(depth);
  while (levels_.size() < depth) {
    levels_.emplace_back();
  }
  return depth == 0 ? body_ : levels_.back().cell.blocks;
}

void TableBuilder::CloseTablesDeeperThan(std::size_t level) {
  while (levels_.size() > level) {
    TableLevel closing = std::move(levels_.back());
    levels_.pop_back();
    // A cell not yet ended still counts if it has blocks; rows and tables left empty are dropped.
    if (!closing.cell.blocks.empty()) {
      closing.row.cells.push_back(std::move(closing.cell));
    }
    if (!closing.row.cells.empty()) {
      // After the pop, levels_.size() + 1 is the closing table's own level, so its row takes that
      // level's definition.
      const RowDef& def = RowDefAt(static_cast<int>(levels_.size()) + 1);
      closing.row.defs = def.cells;
      closing.row.left = def.left;
      closing.row.align = def.align;
      closing.table->rows.push_back(std::move(closing.row));
    }
    if (closing.table->rows.empty()) {
      continue;
    }
    std::vector<RtfBlock>& target = levels_.empty() ? body_ : levels_.back().cell.blocks;
    target.push_back(RtfBlock{{}, std::move(closing.table)});
  }
}

bool TableBuilder::CellEndsInTable(int level) const {
  return levels_.size() == static_cast<std::size_t>(level) && !levels_.back().cell.blocks.empty() &&
         levels_.back().cell.blocks.back().table != nullptr;
}

void TableBuilder::EndCell(int level) {
  TableLevel& table = levels_[static_cast<std::size_t>(level) - 1];
  table.row.cells.push_back(std::move(table.cell));
  table.cell = RtfCell{};
}

void TableBuilder::EndRow(int level) {
  const auto depth = static_cast<std::size_t>(level);
  CloseTablesDeeperThan(depth);
  if (levels_.size() < depth) {
    return;  // a \row without cells
  }
  TableLevel& table = levels_[depth - 1];
  // A last paragraph with no \cell after it still becomes a cell of the row.
  if (!table.cell.blocks.empty()) {
    table.row.cells.push_back(std::move(table.cell));
    table.cell = RtfCell{};
  }
  if (table.row.cells.empty()) {
    return;
  }
  // The row copies the definition as it stands now, so a later \trowd leaves it unchanged.
  const RowDef& def = RowDefAt(level);
  table.row.defs = def.cells;
  table.row.left = def.left;
  table.row.align = def.align;
  table.table->rows.push_back(std::move(table.row));
  table.row = RtfRow{};
}

RowDef& TableBuilder::RowDefAt(int level) {
  // Levels below 1 use the first definition; the vector grows on demand.
  const auto index = static_cast<std::size_t>(std::max(level, 1));
  if (rowDefs_.size() < index) {
    rowDefs_.resize(index);
  }
  return rowDefs_[index - 1];
}

void TableBuilder::StartRowDef(int level) {
  RowDefAt(level) = RowDef{};
  borderTarget_ = BorderTarget::None;
}

void TableBuilder::AddCellDef(int level, std::int32_t right) {
  RowDef& def = RowDefAt(level);
  def.next.right = right;
  def.next.borders |= def.borders;
  def.cells.push_back(def.next);
  def.next = RtfCellDef{};
  // With the target reset, style words after \cellx change nothing until a new \clbrdr or \trbrdr.
  borderTarget_ = BorderTarget::None;
}

void TableBuilder::BorderFor(BorderTarget target, char side) {
  borderTarget_ = target;
  borderSides_ = BorderSides(side);
}

void TableBuilder::AddBorder(int level) {
  RowDef& def = RowDefAt(level);
  if (borderTarget_ == BorderTarget::Cell) {
    def.next.borders |= borderSides_;
  } else if (borderTarget_ == BorderTarget::Row) {
    def.borders |= borderSides_;
  }
}

}  // namespace vantelo::rtf
