#include "book/rtf_parser.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "book/rtf_fields.h"
#include "book/rtf_fonts.h"
#include "book/rtf_keywords.h"
#include "book/rtf_layout_budget.h"
#include "book/rtf_pictures.h"
#include "book/rtf_tables.h"
#include "book/rtf_tokenizer.h"
#include "platform/code_pages.h"

namespace vantelo {
namespace {

using rtf::BorderTarget;
using rtf::Field;
using rtf::FindKeyword;
using rtf::FontDef;
using rtf::FontFace;
using rtf::FontFlavour;
using rtf::HyperlinkTarget;
using rtf::kFallbackCodePage;
using rtf::kMaxTableCells;
using rtf::kMaxTableDepth;
using rtf::Kw;
using rtf::Picture;
using rtf::ReadFontEntry;
using rtf::RowDef;
using rtf::TableBuilder;
using rtf::Twips;
using rtf::WingdingsChar;

// Groups nested deeper than this are skipped whole. Real writers stay far
// below it; the limit only bounds the memory that hostile input can take.
constexpr std::size_t kMaxDepth = 512;

constexpr char16_t kBullet = 0x2022;
constexpr char16_t kObject = 0xFFFC;
constexpr char16_t kReplacement = 0xFFFD;

// Where the text of a group goes.
enum class Dest : std::uint8_t {
  Text,            // the document (or, with Sink::Note, the current footnote)
  FontTable,       // font names
  ColorTable,      // ';' ends each colour
  FieldInst,       // a field's instruction: HYPERLINK "..."
  Picture,         // hex or binary picture data
  NestTableProps,  // the row definition of a nested table
  ShapeInst,       // a drawing shape: only its picture property counts
  ShapePropName,   // {\sn name}
  ShapePicture,    // {\sv ...} of the picture property
  Bookmark,        // {\*\bkmkstart name}
  Upr,             // {\upr {ansi text}{\*\ud {unicode text}}}: only \ud counts
  Ignore,          // control words still count, text does not
};

enum class Sink : std::uint8_t { Body, Note };

// What a group carries: RTF scopes character and paragraph formatting to the
// group, so each '{' copies it and each '}' restores it.
struct State {
  Dest dest = Dest::Text;
  Sink sink = Sink::Body;
  Dest uprParent = Dest::Text;  // the destination that \ud returns to
  bool groupStart = true;       // nothing read in this group yet
  bool hidden = false;          // \v
  bool listText = false;        // \pntext, \listtext: the list marker
  bool inTable = false;         // \intbl
  std::int32_t nesting = 0;     // \itap
  int fontNumber = -1;          // the RTF font number; -1: the default font
  int uc = 1;                   // bytes that stand in for each \u character
  int field = 0;                // 1-based index of the field this group belongs to
  RtfCharFormat chr;
  RtfParaFormat para;
};

class Parser {
 public:
  explicit Parser(QByteArrayView rtf) : tokens_(std::string_view(rtf.data(), rtf.size())) {}

  RtfModel Run();

 private:
  State& St() { return stack_.back(); }

  // Groups.
  void OpenGroup();
  void CloseGroup();
  void SkipGroup();
  void EndOfGroup(const State& closing, const State& parent);

  // Tokens.
  void ControlWord(const RtfToken& token);
  bool Destination(Kw kw, State& st);
  bool DocumentWord(Kw kw, const RtfToken& token);
  bool CharacterWord(Kw kw, const RtfToken& token);
  bool ParagraphWord(Kw kw, const RtfToken& token);
  bool BreakWord(Kw kw);
  bool TableWord(Kw kw, const RtfToken& token);
  void ControlSymbol(char symbol);
  void Bytes(std::string_view bytes);
  void FlushText() {
    if (!text_.empty()) {
      Bytes(text_);
      text_.clear();
    }
  }
  void Binary(std::string_view bytes);
  bool ConsumeSkip();

  // Text.
  const FontDef* CurrentFont();
  char16_t Decode(unsigned char byte);
  void Char(char16_t c);
  void String(const QString& s);
  QString& RunText();
  void FormatChanged() { ++formatVersion_; }

  // Tables of the header.
  void FontTableWord(Kw kw, const RtfToken& token);
  void ColourTableWord(Kw kw, const RtfToken& token);
  void CommitFont();
  void CommitColour();
  RtfColour Colour(std::int32_t index) const;

  // Paragraphs and tables.
  int Level() const;
  int DepthShown() const;
  void EndParagraph();
  void SoftBreak();
  void CommitParagraph(int level);
  int RowDefLevel() const;
  void EndCell(int level);
  void EndRow(int level);
  void EndFlattened();

  // Pictures and notes.
  void InsertImage(RtfImage image);
  void EndNote();

  RtfTokenizer tokens_;
  std::vector<State> stack_;
  RtfModel model_;
  std::string text_;        // bytes of text read but not yet taken
  bool ignorable_ = false;  // \* was read: the next control word may be skipped
  int skip_ = 0;            // bytes still to skip after \uN

  int documentCodePage_ = 0;
  int defaultFont_ = 0;
  std::unordered_map<int, FontDef> fonts_;
  int cachedFontNumber_ = -2;  // -2: nothing cached
  const FontDef* cachedFont_ = nullptr;
  const CodePage* cachedPage_ = nullptr;  // nullptr: no table (the double-byte pages)

  // The font entry being read.
  int fontNumber_ = -1;
  int fontCharset_ = -1;
  int fontCodePage_ = 0;
  RtfFont::Kind fontKind_ = RtfFont::Kind::Unknown;
  QByteArray fontName_;

  std::vector<RtfColour> colours_;
  RtfColour colour_;

  std::vector<Field> fields_;
  Picture picture_;
  QString note_;
  int footnotes_ = 0;
  QByteArray shapeProperty_;
  bool shapeHasPicture_ = false;
  QString bookmark_;
  QStringList pendingAnchors_;

  RtfParagraph paragraph_;
  unsigned formatVersion_ = 1;
  unsigned runVersion_ = 0;
  TableBuilder tables_{model_.body};
  int cellsLeft_ = kMaxTableCells;
  double heightLeft_ = rtf::kMaxDocumentHeight;
  double cellHeightLeft_ = rtf::kMaxCellHeight;  // in the open outermost cell
  bool shrinking_ = false;                       // the height is spent: the rest is shown small
  std::int64_t picturePixelsLeft_ = rtf::kMaxPicturePixels;
  bool pendingPageBreak_ = false;
  RtfTabKind pendingTabKind_ = RtfTabKind::Left;
};

RtfModel Parser::Run() {
  stack_.reserve(64);
  stack_.emplace_back();  // outside the document's group
  bool started = false;
  for (RtfToken token = tokens_.Next(); token.kind != RtfTokenKind::End; token = tokens_.Next()) {
    if (!started) {
      // Everything before the document's opening brace is noise.
      if (token.kind == RtfTokenKind::GroupOpen) {
        started = true;
        OpenGroup();
      }
      continue;
    }
    // Text comes in many small tokens (each \'xx is one): gather them and
    // read them at once.
    if (token.kind == RtfTokenKind::Text) {
      text_.append(token.bytes);
      continue;
    }
    if (token.kind == RtfTokenKind::HexByte) {
      text_.push_back(static_cast<char>(token.byte));
      continue;
    }
    if (token.kind == RtfTokenKind::ControlSymbol &&
        (token.symbol == '\\' || token.symbol == '{' || token.symbol == '}')) {
      text_.push_back(token.symbol);
      continue;
    }
    FlushText();
    switch (token.kind) {
      case RtfTokenKind::GroupOpen:
        OpenGroup();
        break;
      case RtfTokenKind::GroupClose:
        CloseGroup();
        break;
      case RtfTokenKind::ControlWord:
        ControlWord(token);
        break;
      case RtfTokenKind::ControlSymbol:
        ControlSymbol(token.symbol);
        break;
      case RtfTokenKind::Binary:
        Binary(token.bytes);
        break;
      default:
        break;
    }
    if (stack_.size() == 1) {
      break;  // the document's group has closed: what follows is not part of it
    }
  }
  FlushText();
  if (stack_.size() > 1) {
    model_.damaged = true;  // the data ends inside a group: finish what was open
    while (stack_.size() > 1) {
      CloseGroup();
    }
  }
  if (!paragraph_.runs.empty()) {
    EndParagraph();
  }
  tables_.CloseTablesDeeperThan(0);
  model_.damaged = model_.damaged || tokens_.damaged();
  return std::move(model_);
}

void Parser::OpenGroup() {
  ignorable_ = false;
  skip_ = 0;
  if (stack_.size() > kMaxDepth) {
    model_.damaged = true;
    tokens_.SkipGroup();
    return;
  }
  State copy = St();
  copy.groupStart = true;
  stack_.push_back(copy);
}

void Parser::CloseGroup() {
  ignorable_ = false;
  skip_ = 0;
  if (stack_.size() <= 1) {
    return;
  }
  State closing = std::move(stack_.back());
  stack_.pop_back();
  EndOfGroup(closing, St());
  FormatChanged();
}

// The rest of the current group is of no use: step over it without reading it.
void Parser::SkipGroup() {
  tokens_.SkipGroup();
  ignorable_ = false;
  skip_ = 0;
  if (stack_.size() > 1) {
    stack_.pop_back();
  }
  FormatChanged();
}

void Parser::EndOfGroup(const State& closing, const State& parent) {
  switch (closing.dest) {
    case Dest::FontTable:
      if (!fontName_.isEmpty() || fontNumber_ >= 0) {
        CommitFont();
      }
      cachedFontNumber_ = -2;
      break;
    case Dest::ColorTable:
      if (parent.dest != Dest::ColorTable && colour_.set) {
        CommitColour();
      }
      break;
    case Dest::FieldInst:
      if (parent.dest != Dest::FieldInst && closing.field > 0) {
        Field& field = fields_[static_cast<std::size_t>(closing.field - 1)];
        const QString target = HyperlinkTarget(field.instruction);
        if (!target.isEmpty()) {
          model_.links.push_back(target);
          field.link = static_cast<int>(model_.links.size());
        }
      }
      break;
    case Dest::Picture:
      if (parent.dest != Dest::Picture) {
        if (closing.sink == Sink::Body &&
            (parent.dest == Dest::Text || parent.dest == Dest::ShapePicture)) {
          InsertImage(picture_.ToImage(picturePixelsLeft_));
          if (parent.dest == Dest::ShapePicture) {
            shapeHasPicture_ = true;
          }
        }
        picture_ = {};
      }
      break;
    case Dest::Bookmark:
      if (parent.dest != Dest::Bookmark && !bookmark_.trimmed().isEmpty()) {
        pendingAnchors_.push_back(bookmark_.trimmed());
        FormatChanged();
      }
      break;
    default:
      break;
  }
  if (closing.sink == Sink::Note && parent.sink != Sink::Note) {
    EndNote();
  }
}

bool Parser::ConsumeSkip() {
  if (skip_ > 0) {
    --skip_;
    return true;
  }
  return false;
}

void Parser::ControlWord(const RtfToken& token) {
  if (ConsumeSkip()) {
    return;  // stands in for the \u character before it
  }
  const bool ignorable = ignorable_;
  ignorable_ = false;
  State& st = St();
  const bool groupStart = st.groupStart;
  st.groupStart = false;

  const std::optional<Kw> found = FindKeyword(token.word);
  if (!found) {
    if (ignorable) {
      SkipGroup();  // a destination we do not know, marked as safe to leave out
    }
    return;
  }
  const Kw kw = *found;

  // Inside {\upr ...} only the Unicode alternative counts.
  if (st.dest == Dest::Upr && groupStart && stack_.size() > 1) {
    if (kw == Kw::Ud) {
      st.dest = st.uprParent;
      return;
    }
    if (stack_[stack_.size() - 2].dest == Dest::Upr) {
      SkipGroup();
      return;
    }
  }

  if (Destination(kw, st)) {
    return;
  }
  if (ignorable) {
    SkipGroup();  // a word we know, but not as a destination
    return;
  }
  if (st.dest == Dest::FontTable) {
    FontTableWord(kw, token);
    return;
  }
  if (st.dest == Dest::ColorTable) {
    ColourTableWord(kw, token);
    return;
  }
  if (st.dest == Dest::Picture) {
    picture_.Word(kw, token.parameter);
    return;
  }

  if (!DocumentWord(kw, token) && !CharacterWord(kw, token) && !ParagraphWord(kw, token) &&
      !BreakWord(kw)) {
    TableWord(kw, token);
  }
}

// Words that start a destination: they say where the text of their group goes.
// Returns false for any other word.
bool Parser::Destination(Kw kw, State& st) {
  switch (kw) {
    case Kw::SkipDest:
      SkipGroup();
      return true;
    case Kw::FontTable:
      st.dest = Dest::FontTable;
      fontNumber_ = -1;
      return true;
    case Kw::ColorTable:
      st.dest = Dest::ColorTable;
      colours_.clear();
      colour_ = {};
      return true;
    case Kw::Field:
      fields_.emplace_back();
      st.field = static_cast<int>(fields_.size());
      return true;
    case Kw::FldInst:
      if (st.field == 0) {
        SkipGroup();
        return true;
      }
      st.dest = Dest::FieldInst;
      return true;
    case Kw::FldRslt:
      st.dest = Dest::Text;
      if (st.field > 0 && fields_[static_cast<std::size_t>(st.field - 1)].link > 0) {
        st.chr.link = fields_[static_cast<std::size_t>(st.field - 1)].link;
        FormatChanged();
      }
      return true;
    case Kw::Pict:
      st.dest = Dest::Picture;
      picture_ = {};
      return true;
    case Kw::ShpPict:
    case Kw::TextDest:
      if (st.dest != Dest::Text) {
        SkipGroup();
      }
      return true;
    case Kw::Shp:
      shapeHasPicture_ = false;
      return true;
    case Kw::ShpInst:
      st.dest = Dest::ShapeInst;
      return true;
    case Kw::Sp:
      if (st.dest != Dest::ShapeInst) {
        SkipGroup();
      }
      return true;
    case Kw::Sn:
      if (st.dest != Dest::ShapeInst) {
        SkipGroup();
        return true;
      }
      st.dest = Dest::ShapePropName;
      shapeProperty_.clear();
      return true;
    case Kw::Sv:
      if (st.dest != Dest::ShapeInst || shapeProperty_ != "pib") {
        SkipGroup();
        return true;
      }
      st.dest = Dest::ShapePicture;
      return true;
    case Kw::ShpRslt:
      if (shapeHasPicture_) {
        SkipGroup();
      }
      return true;
    case Kw::Footnote:
      if (st.sink == Sink::Note || st.dest != Dest::Text) {
        SkipGroup();
        return true;
      }
      st.sink = Sink::Note;
      ++footnotes_;
      note_.clear();
      return true;
    case Kw::BkmkStart:
      st.dest = Dest::Bookmark;
      bookmark_.clear();
      return true;
    case Kw::NestTableProps:
      st.dest = Dest::NestTableProps;
      return true;
    case Kw::ListText:
      st.listText = true;
      return true;
    case Kw::Upr:
      st.uprParent = st.dest;
      st.dest = Dest::Upr;
      return true;
    case Kw::Ud:
      return true;
    default:
      return false;
  }
}

// Words of the document as a whole.
bool Parser::DocumentWord(Kw kw, const RtfToken& token) {
  State& st = St();
  const std::int32_t p = token.parameter;
  switch (kw) {
    case Kw::Mac:
      documentCodePage_ = documentCodePage_ ? documentCodePage_ : 10000;
      break;
    case Kw::Pc:
      documentCodePage_ = documentCodePage_ ? documentCodePage_ : 437;
      break;
    case Kw::Pca:
      documentCodePage_ = documentCodePage_ ? documentCodePage_ : 850;
      break;
    case Kw::AnsiCpg:
      documentCodePage_ = p > 0 ? p : 0;
      cachedFontNumber_ = -2;
      break;
    case Kw::Deff:
      defaultFont_ = p;
      cachedFontNumber_ = -2;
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
      char16_t c = static_cast<char16_t>(static_cast<std::uint16_t>(p & 0xFFFF));
      const FontDef* font = CurrentFont();
      if (font != nullptr && font->flavour != FontFlavour::Normal && c >= 0xF020 && c <= 0xF0FF) {
        // Symbol fonts' characters written as private-use codes: show the sign itself.
        const auto byte = static_cast<unsigned char>(c - 0xF000);
        c = font->flavour == FontFlavour::Symbol ? CodePage::Find(kSymbolCodePage)->ToUnicode(byte)
                                                 : WingdingsChar(byte);
      }
      Char(c);
      skip_ = st.uc;
      break;
    }
    case Kw::F:
      st.fontNumber = p;
      FormatChanged();
      break;
    default:
      return false;
  }
  return true;
}

// Character formatting: it lasts to the end of the group or to \plain.
bool Parser::CharacterWord(Kw kw, const RtfToken& token) {
  State& st = St();
  const std::int32_t p = token.parameter;
  RtfCharFormat& chr = st.chr;
  const bool has = token.hasParameter;
  const bool on = !has || p != 0;
  switch (kw) {
    case Kw::Plain:
      chr = RtfCharFormat{.link = chr.link};
      st.fontNumber = -1;
      st.hidden = false;
      FormatChanged();
      break;
    case Kw::B:
      chr.bold = on;
      FormatChanged();
      break;
    case Kw::I:
      chr.italic = on;
      FormatChanged();
      break;
    case Kw::Strike:
      chr.strike = on;
      FormatChanged();
      break;
    case Kw::Ul:
      chr.underline = on ? RtfUnderline::Single : RtfUnderline::None;
      FormatChanged();
      break;
    case Kw::UlD:
      chr.underline = on ? RtfUnderline::Dotted : RtfUnderline::None;
      FormatChanged();
      break;
    case Kw::UlDash:
      chr.underline = on ? RtfUnderline::Dashed : RtfUnderline::None;
      FormatChanged();
      break;
    case Kw::UlDb:
      chr.underline = on ? RtfUnderline::Double : RtfUnderline::None;
      FormatChanged();
      break;
    case Kw::UlWave:
      chr.underline = on ? RtfUnderline::Wave : RtfUnderline::None;
      FormatChanged();
      break;
    case Kw::UlTh:
      chr.underline = on ? RtfUnderline::Thick : RtfUnderline::None;
      FormatChanged();
      break;
    case Kw::UlW:
      chr.underline = on ? RtfUnderline::Words : RtfUnderline::None;
      FormatChanged();
      break;
    case Kw::UlNone:
      chr.underline = RtfUnderline::None;
      FormatChanged();
      break;
    case Kw::Super:
      chr.vertical = on ? RtfVertical::Super : RtfVertical::Normal;
      FormatChanged();
      break;
    case Kw::Sub:
      chr.vertical = on ? RtfVertical::Sub : RtfVertical::Normal;
      FormatChanged();
      break;
    case Kw::NoSuperSub:
      chr.vertical = RtfVertical::Normal;
      FormatChanged();
      break;
    case Kw::Up:
      chr.vertical = (!has || p > 0) ? RtfVertical::Super : RtfVertical::Normal;
      FormatChanged();
      break;
    case Kw::Dn:
      chr.vertical = (!has || p > 0) ? RtfVertical::Sub : RtfVertical::Normal;
      FormatChanged();
      break;
    case Kw::Fs:
      chr.halfPoints = has ? std::clamp(p, 2, 3276) : 24;
      FormatChanged();
      break;
    case Kw::Cf:
      chr.foreground = Colour(p);
      FormatChanged();
      break;
    case Kw::Cb:
      chr.background = Colour(p);
      FormatChanged();
      break;
    case Kw::V:
      st.hidden = on;
      break;
    case Kw::Caps:
      chr.caps = on ? RtfCaps::All : RtfCaps::Normal;
      FormatChanged();
      break;
    case Kw::SCaps:
      chr.caps = on ? RtfCaps::Small : RtfCaps::Normal;
      FormatChanged();
      break;
    default:
      return false;
  }
  return true;
}

// Paragraph formatting: it lasts to the end of the group or to \pard.
bool Parser::ParagraphWord(Kw kw, const RtfToken& token) {
  State& st = St();
  const std::int32_t p = token.parameter;
  RtfParaFormat& para = st.para;
  const bool on = !token.hasParameter || p != 0;
  switch (kw) {
    case Kw::Pard:
      para = RtfParaFormat{};
      st.inTable = false;
      st.nesting = 0;
      pendingTabKind_ = RtfTabKind::Left;
      break;
    case Kw::Ql:
      para.align = RtfAlign::Left;
      break;
    case Kw::Qc:
      para.align = RtfAlign::Centre;
      break;
    case Kw::Qr:
      para.align = RtfAlign::Right;
      break;
    case Kw::Qj:
      para.align = RtfAlign::Justify;
      break;
    case Kw::Li:
      para.left = Twips(p);
      break;
    case Kw::Ri:
      para.right = Twips(p);
      break;
    case Kw::Fi:
      para.firstLine = Twips(p);
      break;
    case Kw::Sb:
      para.spaceBefore = std::max(0, Twips(p));
      break;
    case Kw::Sa:
      para.spaceAfter = std::max(0, Twips(p));
      break;
    case Kw::Sl:
      para.lineSpacing = Twips(p);
      break;
    case Kw::SlMult:
      para.lineMultiple = on;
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
      if (para.tabCount < RtfParaFormat::kMaxTabs) {
        para.tabs[static_cast<std::size_t>(para.tabCount++)] = {Twips(p), pendingTabKind_};
      }
      pendingTabKind_ = RtfTabKind::Left;
      break;
    case Kw::PageBb:
      para.pageBreakBefore = on;
      break;
    case Kw::OutlineLevel:
      para.outlineLevel = p >= 0 && p <= 8 ? p : -1;  // 9 is body text
      break;
    case Kw::CbPat:
      para.background = Colour(p);
      break;
    case Kw::InTbl:
      st.inTable = on;
      break;
    case Kw::Itap:
      st.nesting = std::clamp(p, 0, 64);
      break;
    default:
      return false;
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
      pendingPageBreak_ = true;
      break;
    case Kw::Line:
      Char(QChar::LineSeparator);
      break;
    case Kw::Tab:
      Char(u'\t');
      break;
    case Kw::EmDash:
      Char(0x2014);
      break;
    case Kw::EnDash:
      Char(0x2013);
      break;
    case Kw::EmSpace:
      Char(0x2003);
      break;
    case Kw::EnSpace:
      Char(0x2002);
      break;
    case Kw::QmSpace:
      Char(0x2005);
      break;
    case Kw::Bullet:
      Char(kBullet);
      break;
    case Kw::LQuote:
      Char(0x2018);
      break;
    case Kw::RQuote:
      Char(0x2019);
      break;
    case Kw::LDblQuote:
      Char(0x201C);
      break;
    case Kw::RDblQuote:
      Char(0x201D);
      break;
    case Kw::Zwj:
      Char(0x200D);
      break;
    case Kw::Zwnj:
      Char(0x200C);
      break;
    case Kw::LtrMark:
      Char(0x200E);
      break;
    case Kw::RtlMark:
      Char(0x200F);
      break;
    case Kw::Zwbo:
      Char(0x200B);
      break;
    case Kw::ChFtn:
      String(QString::number(st.sink == Sink::Note ? footnotes_ : footnotes_ + 1));
      break;
    default:
      return false;
  }
  return true;
}

// Rows, cells and their definitions.
bool Parser::TableWord(Kw kw, const RtfToken& token) {
  State& st = St();
  const std::int32_t p = token.parameter;
  switch (kw) {
    case Kw::TRowD:
      tables_.StartRowDef(RowDefLevel());
      break;
    case Kw::CellX:
      tables_.AddCellDef(RowDefLevel(), Twips(p));
      break;
    case Kw::ClBrdr:
      tables_.BorderFor(BorderTarget::Cell, token.word.back());
      break;
    case Kw::TrBrdr:
      tables_.BorderFor(BorderTarget::Row, token.word.back());
      break;
    case Kw::ClMgf:
    case Kw::ClMrg:
    case Kw::ClVmgf:
    case Kw::ClVmrg:
    case Kw::ClCbPat:
    case Kw::TrLeft:
    case Kw::TrQl:
    case Kw::TrQc:
    case Kw::TrQr: {
      RowDef& def = tables_.RowDefAt(RowDefLevel());
      switch (kw) {
        case Kw::ClMgf:
          def.next.horizontal = RtfMerge::First;
          break;
        case Kw::ClMrg:
          def.next.horizontal = RtfMerge::Continue;
          break;
        case Kw::ClVmgf:
          def.next.vertical = RtfMerge::First;
          break;
        case Kw::ClVmrg:
          def.next.vertical = RtfMerge::Continue;
          break;
        case Kw::ClCbPat:
          def.next.background = Colour(p);
          break;
        case Kw::TrLeft:
          def.left = Twips(p);
          break;
        case Kw::TrQl:
          def.align = RtfAlign::Left;
          break;
        case Kw::TrQc:
          def.align = RtfAlign::Centre;
          break;
        case Kw::TrQr:
          def.align = RtfAlign::Right;
          break;
        default:
          break;
      }
      break;
    }
    case Kw::BrdrOn:
      tables_.AddBorder(RowDefLevel());
      break;
    case Kw::BrdrOff:
      break;  // no border: nothing to add
    case Kw::Cell:
    case Kw::NestCell:
      if (st.dest == Dest::Text && st.sink == Sink::Body) {
        const int level = kw == Kw::Cell ? 1 : std::max(2, st.nesting);
        if (level <= DepthShown()) {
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
        if (level <= DepthShown()) {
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

void Parser::ControlSymbol(char symbol) {
  if (symbol == '*') {
    ignorable_ = true;
    return;
  }
  if (ConsumeSkip()) {
    return;
  }
  ignorable_ = false;
  St().groupStart = false;
  switch (symbol) {
    case '~':
      Char(0x00A0);
      break;
    case '-':
      Char(0x00AD);
      break;
    case '_':
      Char(0x2011);
      break;
    case '\t':
      Char(u'\t');
      break;
    case '\n':
      if (St().dest == Dest::Text && St().sink == Sink::Body) {
        EndParagraph();
      } else {
        Char(u'\n');
      }
      break;
    default:
      break;  // \: \| and the unknown
  }
}

void Parser::Bytes(std::string_view bytes) {
  ignorable_ = false;
  State& st = St();
  if (skip_ > 0) {
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(skip_), bytes.size());
    skip_ -= static_cast<int>(n);
    bytes.remove_prefix(n);
  }
  if (bytes.empty()) {
    return;
  }
  if (st.dest == Dest::Upr && st.groupStart && stack_.size() > 2 &&
      stack_[stack_.size() - 2].dest == Dest::Upr) {
    st.dest = Dest::Ignore;  // the plain-text alternative of \upr
    return;
  }
  st.groupStart = false;
  switch (st.dest) {
    case Dest::Text:
      if (st.hidden) {
        return;
      }
      if (st.sink == Sink::Body && !st.listText) {
        // The common case, kept tight: a run of bytes of one font into one run.
        const FontDef* font = CurrentFont();
        const CodePage* page = cachedPage_;
        if (page != nullptr && (font == nullptr || font->flavour != FontFlavour::Wingdings)) {
          QString& text = RunText();
          for (const char b : bytes) {
            const auto byte = static_cast<unsigned char>(b);
            if (byte >= 0x20) {
              text.append(QChar(page->ToUnicode(byte)));
            } else if (byte == '\t') {
              text.append(u'\t');
            }
          }
          return;
        }
      }
      for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte >= 0x20 || byte == '\t') {
          Char(Decode(byte));
        }
      }
      return;
    case Dest::FontTable:
      for (const char b : bytes) {
        if (b == ';') {
          CommitFont();
        } else {
          fontName_.append(b);
        }
      }
      return;
    case Dest::ColorTable:
      for (const char b : bytes) {
        if (b == ';') {
          CommitColour();
        }
      }
      return;
    case Dest::FieldInst: {
      QString& instruction = fields_[static_cast<std::size_t>(st.field - 1)].instruction;
      for (const char b : bytes) {
        instruction.append(QChar(Decode(static_cast<unsigned char>(b))));
      }
      return;
    }
    case Dest::Picture:
      picture_.AppendHex(bytes);
      return;
    case Dest::ShapePropName:
      shapeProperty_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
      return;
    case Dest::Bookmark:
      for (const char b : bytes) {
        bookmark_.append(QChar(Decode(static_cast<unsigned char>(b))));
      }
      return;
    default:
      return;
  }
}

void Parser::Binary(std::string_view bytes) {
  ignorable_ = false;
  if (St().dest == Dest::Picture) {
    picture_.data.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
}

const FontDef* Parser::CurrentFont() {
  const int number = St().fontNumber < 0 ? defaultFont_ : St().fontNumber;
  if (number != cachedFontNumber_) {
    cachedFontNumber_ = number;
    const auto it = fonts_.find(number);
    cachedFont_ = it == fonts_.end() ? nullptr : &it->second;
    // A font's charset decides, then the document's code page, then ours.
    int page = cachedFont_ != nullptr ? cachedFont_->codePage : 0;
    if (page == 0) {
      page = documentCodePage_ != 0 ? documentCodePage_ : kFallbackCodePage;
    }
    cachedPage_ = CodePage::Find(page);
  }
  return cachedFont_;
}

char16_t Parser::Decode(unsigned char byte) {
  if (byte == '\t') {
    return u'\t';
  }
  const FontDef* font = CurrentFont();
  if (font != nullptr && font->flavour == FontFlavour::Wingdings) {
    return WingdingsChar(byte);
  }
  const CodePage* page = cachedPage_;
  if (page == nullptr) {
    return byte < 0x80 ? static_cast<char16_t>(byte) : kReplacement;
  }
  return page->ToUnicode(byte);
}

void Parser::Char(char16_t c) {
  State& st = St();
  st.groupStart = false;
  if (st.dest != Dest::Text) {
    if (st.dest == Dest::FieldInst && st.field > 0) {
      fields_[static_cast<std::size_t>(st.field - 1)].instruction.append(QChar(c));
    } else if (st.dest == Dest::Bookmark) {
      bookmark_.append(QChar(c));
    } else if (st.dest == Dest::FontTable && c < 0x80) {
      fontName_.append(static_cast<char>(c));
    }
    return;
  }
  if (st.hidden) {
    return;
  }
  if (st.sink == Sink::Note) {
    note_.append(QChar(c));
    return;
  }
  if (st.listText && (c == kReplacement || (c >= 0xE000 && c <= 0xF8FF))) {
    c = kBullet;  // a marker in a font we cannot show is a bullet all the same
  }
  RunText().append(QChar(c));
}

void Parser::String(const QString& s) {
  for (const QChar c : s) {
    Char(c.unicode());
  }
}

// The text of the run that the next characters join: the last run while the
// format is unchanged, else a new one.
QString& Parser::RunText() {
  std::vector<RtfRun>& runs = paragraph_.runs;
  if (runVersion_ != formatVersion_ || runs.empty()) {
    const State& st = St();
    RtfCharFormat format = st.chr;
    const FontDef* font = CurrentFont();
    format.font = font != nullptr ? font->index : -1;
    if (!pendingAnchors_.isEmpty()) {
      model_.anchors.push_back(pendingAnchors_);
      format.anchor = static_cast<int>(model_.anchors.size());
      pendingAnchors_.clear();
    }
    if (runs.empty() || runs.back().image != 0 || !(runs.back().format == format)) {
      runs.push_back(RtfRun{.text = {}, .format = format});
    }
    runVersion_ = formatVersion_;
  }
  return runs.back().text;
}

void Parser::FontTableWord(Kw kw, const RtfToken& token) {
  const std::int32_t p = token.parameter;
  switch (kw) {
    case Kw::F:
      if (fontNumber_ >= 0 && fontNumber_ != p) {
        CommitFont();  // tables without groups: \f0 Name;\f1 Name;
      }
      fontNumber_ = p;
      break;
    case Kw::FCharset:
      fontCharset_ = p;
      break;
    case Kw::Cpg:
      fontCodePage_ = p;
      break;
    case Kw::FRoman:
      fontKind_ = RtfFont::Kind::Serif;
      break;
    case Kw::FSwiss:
      fontKind_ = RtfFont::Kind::Sans;
      break;
    case Kw::FModern:
      fontKind_ = RtfFont::Kind::Mono;
      break;
    case Kw::FScript:
      fontKind_ = RtfFont::Kind::Script;
      break;
    case Kw::FDecor:
      fontKind_ = RtfFont::Kind::Decorative;
      break;
    default:
      break;
  }
}

void Parser::ColourTableWord(Kw kw, const RtfToken& token) {
  const auto component = static_cast<std::uint8_t>(std::clamp(token.parameter, 0, 255));
  switch (kw) {
    case Kw::Red:
      colour_.red = component;
      break;
    case Kw::Green:
      colour_.green = component;
      break;
    case Kw::Blue:
      colour_.blue = component;
      break;
    default:
      return;
  }
  colour_.set = true;
}

void Parser::CommitFont() {
  if (fontNumber_ >= 0) {
    const FontFace face = ReadFontEntry(fontName_, fontCharset_, fontCodePage_, documentCodePage_);
    model_.fonts.push_back(RtfFont{face.family, fontKind_});
    fonts_[fontNumber_] = FontDef{.index = static_cast<int>(model_.fonts.size()) - 1,
                                  .codePage = face.codePage,
                                  .flavour = face.flavour};
  }
  fontNumber_ = -1;
  fontCharset_ = -1;
  fontCodePage_ = 0;
  fontKind_ = RtfFont::Kind::Unknown;
  fontName_.clear();
  cachedFontNumber_ = -2;
}

void Parser::CommitColour() {
  colours_.push_back(colour_);
  colour_ = {};
}

RtfColour Parser::Colour(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= colours_.size()) {
    return {};
  }
  return colours_[static_cast<std::size_t>(index)];
}

int Parser::Level() const {
  const State& st = stack_.back();
  return st.inTable ? std::min(std::max(1, st.nesting), DepthShown()) : 0;
}

// How deep tables are built here: none once the document has used up its
// cells or its height.
int Parser::DepthShown() const {
  return cellsLeft_ > 0 && !shrinking_ ? kMaxTableDepth : 0;
}

void Parser::EndParagraph() {
  const State& st = St();
  paragraph_.format = st.para;
  paragraph_.markFormat = st.chr;
  paragraph_.markFormat.link = 0;
  CommitParagraph(Level());
}

// A section or page break ends the paragraph only where it has text, so that
// "\par\sect" does not leave an empty line.
void Parser::SoftBreak() {
  if (St().dest == Dest::Text && St().sink == Sink::Body && !paragraph_.runs.empty()) {
    EndParagraph();
  }
}

void Parser::CommitParagraph(int level) {
  if (pendingPageBreak_) {
    paragraph_.format.pageBreakBefore = true;
    pendingPageBreak_ = false;
  }
  rtf::BreakLongWords(paragraph_);
  rtf::ParagraphHeight height = rtf::EstimateHeight(paragraph_, model_.images);
  if (height.wide > heightLeft_ || (level > 0 && height.narrow > cellHeightLeft_)) {
    shrinking_ = true;
  }
  if (shrinking_) {
    rtf::ShrinkParagraph(paragraph_, model_.images);
    level = 0;
    height = rtf::EstimateHeight(paragraph_, model_.images);
  }
  heightLeft_ -= height.wide;
  cellHeightLeft_ = level > 0 ? cellHeightLeft_ - height.narrow : rtf::kMaxCellHeight;
  tables_.BlocksAt(level).push_back(RtfBlock{std::move(paragraph_), nullptr});
  paragraph_ = RtfParagraph{};
  FormatChanged();
}

// The level whose row definition the table words change: a nested table's
// comes in \nesttableprops.
int Parser::RowDefLevel() const {
  const State& st = stack_.back();
  return st.dest == Dest::NestTableProps ? std::max(2, st.nesting) : 1;
}

void Parser::EndCell(int level) {
  --cellsLeft_;
  paragraph_.format = St().para;
  paragraph_.markFormat = St().chr;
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
  if (level == 1) {
    cellHeightLeft_ = rtf::kMaxCellHeight;
  }
}

void Parser::EndRow(int level) {
  if (!paragraph_.runs.empty()) {
    EndCell(level);  // text after the last \cell: a cell of its own
  }
  tables_.EndRow(level);
}

// The end of a cell or row too deep (or past the last cell) to be built: the
// cell's text becomes a paragraph of the cell around it.
void Parser::EndFlattened() {
  if (!paragraph_.runs.empty()) {
    EndParagraph();
  }
}

void Parser::InsertImage(RtfImage image) {
  model_.images.push_back(std::move(image));
  RtfCharFormat format = St().chr;
  const FontDef* font = CurrentFont();
  format.font = font != nullptr ? font->index : -1;
  paragraph_.runs.push_back(RtfRun{.text = QString(QChar(kObject)),
                                   .format = format,
                                   .image = static_cast<int>(model_.images.size())});
  FormatChanged();
}

// A footnote's text becomes the tooltip of its reference mark, the run just before it.
void Parser::EndNote() {
  const QString text = note_.simplified();
  note_.clear();
  if (text.isEmpty() || paragraph_.runs.empty() || paragraph_.runs.back().image != 0) {
    return;
  }
  model_.notes.push_back(text);
  paragraph_.runs.back().format.note = static_cast<int>(model_.notes.size());
  FormatChanged();
}

RtfModel PlainTextModel(QByteArrayView bytes) {
  RtfModel model;
  const CodePage* page = CodePage::Find(kFallbackCodePage);
  const QString text = page->Decode(bytes);
  for (QStringView line : QStringView(text).split(u'\n')) {
    if (line.endsWith(u'\r')) {
      line.chop(1);
    }
    RtfBlock block;
    block.paragraph.markFormat.halfPoints = 0;  // the document's default font
    if (!line.isEmpty()) {
      RtfRun run{.text = line.toString()};
      run.format.halfPoints = 0;
      block.paragraph.runs.push_back(std::move(run));
    }
    model.body.push_back(std::move(block));
  }
  return model;
}

}  // namespace

RtfModel ParseRtf(QByteArrayView rtf) {
  QByteArrayView start = rtf.trimmed();
  if (start.startsWith("\xEF\xBB\xBF")) {
    start = start.sliced(3);
  }
  if (!start.startsWith("{\\rtf")) {
    return rtf.isEmpty() ? RtfModel{} : PlainTextModel(rtf);
  }
  return Parser(rtf).Run();
}

}  // namespace vantelo
