/*
 * Turns RTF bytes into an RtfModel. Parser::Run pulls tokens and keeps a stack of State, one per
 * open group, with each new group starting as a copy of its parent. Plain bytes are gathered in
 * text_ and flushed before any other token. Control words are looked up as Kw and routed by the
 * current destination: font and colour tables go to tables_, picture data to picture_, field
 * instructions to fields_, bookmark names to bookmark_, footnote text to note_, and body text to
 * body_. When a group closes, EndOfGroup finishes whatever that destination built. ParseRtf
 * decides whether the bytes are RTF at all, or falls back to a plain-text model.
 */
#include "book/rtf_parser.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "book/rtf_fonts.h"
#include "book/rtf_parser_internal.h"
#include "platform/code_pages.h"

namespace vantelo::rtf {
namespace {

// Groups nested deeper than this are skipped whole. Real writers stay far
// below it; the limit only bounds the memory that hostile input can take.
constexpr std::size_t kMaxDepth = 512;

constexpr char16_t kBullet = 0x2022;
constexpr char16_t kReplacement = 0xFFFD;

}  // namespace

RtfModel Parser::Run() {
  stack_.reserve(64);
  // This bottom entry is never popped. A stack size of 1 therefore means no group of the document
  // is open.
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
    // Escaped backslashes and braces are literal characters. They join the gathered text instead
    // of ending it.
    if (token.kind == RtfTokenKind::ControlSymbol &&
        (token.symbol == '\\' || token.symbol == '{' || token.symbol == '}')) {
      text_.push_back(token.symbol);
      continue;
    }
    // The gathered text is handed on before the token acts. A format word after "abc" must not
    // change the format that "abc" was read in.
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
  // The input ended with groups still open. Closing each one still runs its end-of-group work, so
  // open tables, pictures and footnotes are finished.
  if (stack_.size() > 1) {
    model_.damaged = true;  // the data ends inside a group: finish what was open
    while (stack_.size() > 1) {
      CloseGroup();
    }
  }
  body_.Finish(St().para, St().chr, Level());
  // The tokenizer keeps its own damage flag, which is merged into the model's.
  model_.damaged = model_.damaged || tokens_.damaged();
  return std::move(model_);
}

void Parser::OpenGroup() {
  ignorable_ = false;
  skip_ = 0;
  // Past the depth limit the group is stepped over and no State is pushed for it.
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
  // After the pop, St() is the parent. This lets EndOfGroup compare the closing state with the one
  // it returns to.
  EndOfGroup(closing, St());
  body_.FormatChanged();
}

// The rest of the current group is of no use: step over it without reading it.
void Parser::SkipGroup() {
  tokens_.SkipGroup();
  ignorable_ = false;
  skip_ = 0;
  if (stack_.size() > 1) {
    stack_.pop_back();
  }
  body_.FormatChanged();
}

// Nested groups of the same destination do nothing on closing. Only the outermost one acts, once
// its parent has another destination. Font groups are the exception: each group's end can end a
// font entry.
void Parser::EndOfGroup(const State& closing, const State& parent) {
  switch (closing.dest) {
    case Dest::FontTable:
      tables_.EndFontGroup();
      break;
    case Dest::ColorTable:
      if (parent.dest != Dest::ColorTable) {
        tables_.EndColourGroup();
      }
      break;
    case Dest::FieldInst:
      if (parent.dest != Dest::FieldInst && closing.field > 0) {
        Field& field = fields_[static_cast<std::size_t>(closing.field - 1)];
        const QString target = HyperlinkTarget(field.instruction);
        if (!target.isEmpty()) {
          model_.links.push_back(target);
          // Link indices are 1-based, so the index is the size right after the push.
          field.link = static_cast<int>(model_.links.size());
        }
      }
      break;
    case Dest::Picture:
      if (parent.dest != Dest::Picture) {
        // A picture reaches the body only when it was read for the body, directly in text or as a
        // shape's "pib" value. picture_ is cleared in every case.
        if (closing.sink == Sink::Body &&
            (parent.dest == Dest::Text || parent.dest == Dest::ShapePicture)) {
          body_.InsertPicture(picture_, St().chr, FontIndex());
          if (parent.dest == Dest::ShapePicture) {
            shapeHasPicture_ = true;
          }
        }
        picture_ = {};
      }
      break;
    case Dest::Bookmark:
      if (parent.dest != Dest::Bookmark && !bookmark_.trimmed().isEmpty()) {
        body_.AddBookmark(bookmark_.trimmed());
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
  // \* applies only to the word right after it, so the flag is taken and cleared here.
  const bool ignorable = ignorable_;
  ignorable_ = false;
  State& st = St();
  const bool groupStart = st.groupStart;
  st.groupStart = false;

  const std::optional<Kw> found = FindKeyword(token.word);
  // Unknown words are dropped. If \* marked them, their whole group goes too.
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
    tables_.FontWord(kw, token.parameter);
    return;
  }
  if (st.dest == Dest::ColorTable) {
    tables_.ColourWord(kw, token.parameter);
    return;
  }
  if (st.dest == Dest::Picture) {
    picture_.Word(kw, token.parameter);
    return;
  }

  // Each handler returns true when it took the word. Words that no handler takes are given last to
  // TableWord.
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
      tables_.StartFonts();
      return true;
    case Kw::ColorTable:
      st.dest = Dest::ColorTable;
      tables_.StartColours();
      return true;
    case Kw::Field:
      fields_.emplace_back();
      // The field's 1-based index goes into the state. Its \fldinst and \fldrslt groups inherit it
      // and find the same field.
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
      // The result text carries the link only when the instruction group has already closed and
      // made one.
      if (st.field > 0 && fields_[static_cast<std::size_t>(st.field - 1)].link > 0) {
        st.chr.link = fields_[static_cast<std::size_t>(st.field - 1)].link;
        body_.FormatChanged();
      }
      return true;
    case Kw::Pict:
      st.dest = Dest::Picture;
      picture_ = {};
      return true;
    case Kw::ShpPict:
    case Kw::TextDest:
      // These groups are read only when they occur in text. Elsewhere they are skipped.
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
      // Of a shape's properties, only the value of the one named "pib" is read, as a picture.
      if (st.dest != Dest::ShapeInst || shapeProperty_ != "pib") {
        SkipGroup();
        return true;
      }
      st.dest = Dest::ShapePicture;
      return true;
    case Kw::ShpRslt:
      // A shape's result is a fallback drawing. It is skipped when the shape already gave a
      // picture.
      if (shapeHasPicture_) {
        SkipGroup();
      }
      return true;
    case Kw::Footnote:
      // A footnote inside a footnote, or outside text, is skipped.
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
    // A backslash before a line end ends the paragraph in body text. Elsewhere it is a newline
    // character.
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
      // This path needs a known code page and a font not of the Wingdings flavour. Control bytes
      // other than tab are dropped, so line ends in the file add nothing.
      if (st.sink == Sink::Body && !st.listText) {
        // The common case, kept tight: a run of bytes of one font into one run.
        const FontDef* font = decoder_.Font(st.fontNumber);
        const CodePage* page = decoder_.Page();
        if (page != nullptr && (font == nullptr || font->flavour != FontFlavour::Wingdings)) {
          QString& text = body_.RunText(st.chr, font != nullptr ? font->index : -1);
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
      tables_.FontBytes(bytes);
      return;
    case Dest::ColorTable:
      tables_.ColourBytes(bytes);
      return;
    case Dest::FieldInst: {
      // FieldInst is only set while st.field > 0, so this index is in range.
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
      // Property names are kept as raw bytes. They are compared with "pib" when a \sv group
      // starts.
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
  // \bin data is kept only for pictures and dropped everywhere else.
  if (St().dest == Dest::Picture) {
    picture_.data.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
}

// The font of the text here, as an index into the model's fonts; -1 for the default.
int Parser::FontIndex() {
  const FontDef* font = decoder_.Font(St().fontNumber);
  return font != nullptr ? font->index : -1;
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
      tables_.FontChar(static_cast<char>(c));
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
  // Private-use characters and replacement characters in list markers become bullets.
  if (st.listText && (c == kReplacement || (c >= 0xE000 && c <= 0xF8FF))) {
    c = kBullet;  // a marker in a font we cannot show is a bullet all the same
  }
  body_.RunText(st.chr, FontIndex()).append(QChar(c));
}

void Parser::String(const QString& s) {
  for (const QChar c : s) {
    Char(c.unicode());
  }
}

// A footnote's text becomes the tooltip of its reference mark, the run just before it.
void Parser::EndNote() {
  // simplified collapses the note's whitespace runs and line breaks into single spaces, for the
  // tooltip.
  const QString text = note_.simplified();
  note_.clear();
  body_.AttachNote(text);
}

namespace {

RtfModel PlainTextModel(QByteArrayView bytes) {
  RtfModel model;
  const CodePage* page = CodePage::Find(kFallbackCodePage);
  const QString text = page->Decode(bytes);
  // Each line becomes a paragraph, so "a\r\nb\n" gives "a", "b" and a final empty paragraph. The
  // trailing \r is chopped so CRLF files read the same as LF files.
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
}  // namespace vantelo::rtf

namespace vantelo {

RtfModel ParseRtf(QByteArrayView rtf) {
  // The trimmed view is used only for this check. Parser gets the whole input, and Run skips
  // everything before the first brace.
  QByteArrayView start = rtf.trimmed();
  if (start.startsWith("\xEF\xBB\xBF")) {
    start = start.sliced(3);
  }
  if (!start.startsWith("{\\rtf")) {
    // Empty input gives an empty model. Any other input without the RTF header is read as plain
    // text.
    return rtf.isEmpty() ? RtfModel{} : rtf::PlainTextModel(rtf);
  }
  return rtf::Parser(rtf).Run();
}

}  // namespace vantelo
