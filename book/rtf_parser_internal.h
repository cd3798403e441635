#pragma once

// The RTF parser's own class, shared by its two files: rtf_parser.cpp reads
// the groups and destinations and dispatches the control words,
// rtf_parser_words.cpp does what each family of words asks.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "book/rtf_body.h"
#include "book/rtf_fields.h"
#include "book/rtf_header_tables.h"
#include "book/rtf_keywords.h"
#include "book/rtf_model.h"
#include "book/rtf_pictures.h"
#include "book/rtf_text_decoder.h"
#include "book/rtf_tokenizer.h"

namespace vantelo::rtf {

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
  int FontIndex();
  char16_t Decode(unsigned char byte) { return decoder_.Decode(byte, St().fontNumber); }
  void Char(char16_t c);
  void String(const QString& s);

  // Paragraphs and tables.
  int Level() const;
  void EndParagraph();
  void SoftBreak();
  int RowDefLevel() const;
  void EndCell(int level);
  void EndRow(int level);
  void EndFlattened();
  void EndNote();

  RtfTokenizer tokens_;
  std::vector<State> stack_;
  RtfModel model_;
  std::string text_;        // bytes of text read but not yet taken
  bool ignorable_ = false;  // \* was read: the next control word may be skipped
  int skip_ = 0;            // bytes still to skip after \uN

  TextDecoder decoder_;
  HeaderTables tables_{model_.fonts, decoder_};
  BodyBuilder body_{model_};

  std::vector<Field> fields_;
  Picture picture_;
  QString note_;
  int footnotes_ = 0;
  QByteArray shapeProperty_;
  bool shapeHasPicture_ = false;
  QString bookmark_;
  RtfTabKind pendingTabKind_ = RtfTabKind::Left;
};

}  // namespace vantelo::rtf
