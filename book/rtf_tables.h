#pragma once

// Tables as RTF writes them: a row definition (\trowd, then \cellx for each
// cell) and the row's paragraphs, each cell ended by \cell and the row by \row;
// nested tables the same a level deeper, ended by \nestcell and \nestrow. The
// parser hands over paragraphs with their level; the builder keeps the open
// table, row and cell of each level and puts each table where it belongs once
// it is known in full.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "book/rtf_model.h"

namespace vantelo::rtf {

// The text box lays out a nested table several times over for each table
// around it, so its work doubles with every level, and every table cell costs
// the layout far more than a paragraph does. Tables nested deeper than this
// and cells beyond this count are flattened: their text stays, a paragraph per
// cell, in the cell (or the text) around them. Real books stay far below both.
constexpr int kMaxTableDepth = 3;
constexpr int kMaxTableCells = 10000;

// The row definition that \trowd starts and \cellx extends.
struct RowDef {
  std::vector<RtfCellDef> cells;
  RtfCellDef next;
  std::int32_t left = 0;
  RtfAlign align = RtfAlign::Left;
  std::uint8_t borders = 0;  // sides that every cell of the row has
};

// What the next border style word is for.
enum class BorderTarget : std::uint8_t { None, Cell, Row };

// Levels count from 1, the outermost table; level 0 is the text outside tables.
class TableBuilder {
 public:
  // Finished outermost tables go into `body`, which must outlive the builder;
  // a copy would still fill the same body, so there is none.
  explicit TableBuilder(std::vector<RtfBlock>& body) : body_(body) {}
  TableBuilder(const TableBuilder&) = delete;
  TableBuilder& operator=(const TableBuilder&) = delete;

  // The blocks that a paragraph at `level` joins: tables deeper than it are
  // closed, and tables down to it opened.
  std::vector<RtfBlock>& BlocksAt(int level);
  // Closes the tables deeper than `level`, with their open rows and cells.
  void CloseTablesDeeperThan(std::size_t level);
  // The open cell at `level` ends with a nested table.
  bool CellEndsInTable(int level) const;
  // \cell, \nestcell once its last paragraph is in: the cell joins its row.
  // The level must be open.
  void EndCell(int level);
  // \row, \nestrow: the row, with the definition of its level, joins its table.
  void EndRow(int level);

  RowDef& RowDefAt(int level);
  // \trowd: the row definition of `level` starts afresh.
  void StartRowDef(int level);
  // \cellxN: the cell defined so far ends at `right`.
  void AddCellDef(int level, std::int32_t right);
  // \clbrdrX, \trbrdrX: the border style words that follow are for the sides
  // that `side`, the word's last letter, names.
  void BorderFor(BorderTarget target, char side);
  // A border style word: the sides named last get a border.
  void AddBorder(int level);

 private:
  // One level of table nesting: the table so far, its open row and open cell.
  struct TableLevel {
    std::unique_ptr<RtfTable> table = std::make_unique<RtfTable>();
    RtfRow row;
    RtfCell cell;
  };

  std::vector<RtfBlock>& body_;
  std::vector<TableLevel> levels_;
  std::vector<RowDef> rowDefs_;  // per nesting level, from 1
  BorderTarget borderTarget_ = BorderTarget::None;
  std::uint8_t borderSides_ = 0;
};

}  // namespace vantelo::rtf
