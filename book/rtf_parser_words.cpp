#include <QString>
#include <algorithm>

#include "book/rtf_format_words.h"
#include "book/rtf_parser_internal.h"

namespace vantelo::rtf {

// Words of the document as a whole.
bool Parser::DocumentWord(Kw kw, const RtfToken& token) {
  State& st = St();
  const std::int32_t p = token.parameter;
  switch (kw) {
    case Kw::Mac:
      decoder_.SetDocumentCodePageIfNone(10000);
      break;
    case Kw::Pc:
      decoder_.SetDocumentCodePageIfNone(437);
      break;
    case Kw::Pca:
      decoder_.SetDocumentCodePageIfNone(850);
      break;
    case Kw::AnsiCpg:
      decoder_.SetDocumentCodePage(p);
      break;
    case Kw::Deff:
      decoder_.SetDefaultFont(p);
      break;
    case Kw::DefTab:
      if (p > 0) {
        model_.defaultTab = Twips(p);
      }
      break;
    case Kw::Uc:
      st.uc = std::clamp(p, 0, 16);
      break;
    case Kw::U: {
      Char(decoder_.Unicode(static_cast<char16_t>(static_cast<std::uint16_t>(p & 0xFFFF)),
                            st.fontNumber));
      skip_ = st.uc;
      break;
    }
    case Kw::F:
      st.fontNumber = p;
      body_.FormatChanged();
      break;
    default:
      return false;
  }
  return true;
}

// Character formatting: it lasts to the end of the group or to \plain.
bool Parser::CharacterWord(Kw kw, const RtfToken& token) {
  State& st = St();
  switch (kw) {
    case Kw::Plain:
      st.chr = RtfCharFormat{.link = st.chr.link};
      st.fontNumber = -1;
      st.hidden = false;
      break;
    case Kw::V:
      st.hidden = !token.hasParameter || token.parameter != 0;
      return true;
    default:
      if (!ApplyCharacterWord(kw, token, tables_, st.chr)) {
        return false;
      }
      break;
  }
  body_.FormatChanged();
  return true;
}

// Paragraph formatting: it lasts to the end of the group or to \pard.
bool Parser::ParagraphWord(Kw kw, const RtfToken& token) {
  State& st = St();
  const std::int32_t p = token.parameter;
  const bool on = !token.hasParameter || p != 0;
  switch (kw) {
    case Kw::Pard:
      st.para = RtfParaFormat{};
      st.inTable = false;
      st.nesting = 0;
      pendingTabKind_ = RtfTabKind::Left;
      break;
    case Kw::Tqr:
      pendingTabKind_ = RtfTabKind::Right;
      break;
    case Kw::Tqc:
      pendingTabKind_ = RtfTabKind::Centre;
      break;
    case Kw::TqDec:
      pendingTabKind_ = RtfTabKind::Decimal;
      break;
    case Kw::Tx:
      if (st.para.tabCount < RtfParaFormat::kMaxTabs) {
        st.para.tabs[static_cast<std::size_t>(st.para.tabCount++)] = {Twips(p), pendingTabKind_};
      }
      pendingTabKind_ = RtfTabKind::Left;
      break;
    case Kw::InTbl:
      st.inTable = on;
      break;
    case Kw::Itap:
      st.nesting = std::clamp(p, 0, 64);
      break;
    default:
      return ApplyParagraphWord(kw, token, tables_, st.para);
  }
  return true;
}

// Paragraph and line breaks, and characters written as words.
bool Parser::BreakWord(Kw kw) {
  const State& st = St();
  switch (kw) {
    case Kw::Par:
      if (st.sink == Sink::Note) {
        Char(u'\n');
      } else if (st.dest == Dest::Text) {
        EndParagraph();
      }
      break;
    case Kw::Sect:
      SoftBreak();
      break;
    case Kw::Page:
      SoftBreak();
      body_.PageBreak();
      break;
    case Kw::Line:
      Char(QChar::LineSeparator);
      break;
    case Kw::Tab:
      Char(u'\t');
      break;
    case Kw::ChFtn:
      String(QString::number(st.sink == Sink::Note ? footnotes_ : footnotes_ + 1));
      break;
    default:
      if (const char16_t c = SpecialCharacter(kw); c != 0) {
        Char(c);
        return true;
      }
      return false;
  }
  return true;
}

// Rows, cells and their definitions.
bool Parser::TableWord(Kw kw, const RtfToken& token) {
  State& st = St();
  const std::int32_t p = token.parameter;
  if (rtf::IsRowWord(kw)) {
    rtf::ApplyRowWord(kw, token, tables_, body_.Tables().RowDefAt(RowDefLevel()));
    return true;
  }
  switch (kw) {
    case Kw::TRowD:
      body_.Tables().StartRowDef(RowDefLevel());
      break;
    case Kw::CellX:
      body_.Tables().AddCellDef(RowDefLevel(), Twips(p));
      break;
    case Kw::ClBrdr:
      body_.Tables().BorderFor(BorderTarget::Cell, token.word.back());
      break;
    case Kw::TrBrdr:
      body_.Tables().BorderFor(BorderTarget::Row, token.word.back());
      break;
    case Kw::BrdrOn:
      body_.Tables().AddBorder(RowDefLevel());
      break;
    case Kw::BrdrOff:
      break;  // no border: nothing to add
    case Kw::Cell:
    case Kw::NestCell:
      if (st.dest == Dest::Text && st.sink == Sink::Body) {
        const int level = kw == Kw::Cell ? 1 : std::max(2, st.nesting);
        if (level <= body_.DepthShown()) {
          EndCell(level);
        } else {
          EndFlattened();
        }
      }
      break;
    case Kw::Row:
    case Kw::NestRow:
      if (st.sink == Sink::Body &&
          (st.dest == Dest::Text || (kw == Kw::NestRow && st.dest == Dest::NestTableProps))) {
        const int level = kw == Kw::Row ? 1 : std::max(2, st.nesting);
        if (level <= body_.DepthShown()) {
          EndRow(level);
        } else {
          EndFlattened();
        }
      }
      break;
    default:
      return false;
  }
  return true;
}

int Parser::Level() const {
  const State& st = stack_.back();
  return st.inTable ? std::min(std::max(1, st.nesting), body_.DepthShown()) : 0;
}

void Parser::EndParagraph() {
  body_.EndParagraph(St().para, St().chr, Level());
}

// A section or page break ends the paragraph only where it has text, so that
// "\par\sect" does not leave an empty line.
void Parser::SoftBreak() {
  if (St().dest == Dest::Text && St().sink == Sink::Body && body_.HasText()) {
    EndParagraph();
  }
}

// The level whose row definition the table words change: a nested table's
// comes in \nesttableprops.
int Parser::RowDefLevel() const {
  const State& st = stack_.back();
  return st.dest == Dest::NestTableProps ? std::max(2, st.nesting) : 1;
}

void Parser::EndCell(int level) {
  body_.EndCell(St().para, St().chr, level);
}

void Parser::EndRow(int level) {
  body_.EndRow(St().para, St().chr, level);
}

// The end of a cell or row too deep (or past the last cell) to be built: the
// cell's text becomes a paragraph of the cell around it.
void Parser::EndFlattened() {
  if (body_.HasText()) {
    EndParagraph();
  }
}

}  // namespace vantelo::rtf
