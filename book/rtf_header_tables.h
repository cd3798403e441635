#pragma once

// The tables at the head of a document that the text refers to by number:
// fonts (\fonttbl: number, charset, code page, family, name up to ';') and
// colours (\colortbl: red, green, blue up to ';', the first one often empty
// for "the default"). Entries come in groups of their own or one after
// another; an entry ends at its ';', at the next \fN or with its group.

#include <QByteArray>
#include <cstdint>
#include <string_view>
#include <vector>

#include "book/rtf_keywords.h"
#include "book/rtf_model.h"
#include "book/rtf_text_decoder.h"

namespace vantelo::rtf {

class HeaderTables {
 public:
  // Fonts go into `fonts` (the model's) and, by their RTF number, into
  // `decoder`; both must outlive the tables.
  HeaderTables(std::vector<RtfFont>& fonts, TextDecoder& decoder)
      : fonts_(fonts), decoder_(decoder) {}
  HeaderTables(const HeaderTables&) = delete;
  HeaderTables& operator=(const HeaderTables&) = delete;

  // \fonttbl, its words, the bytes of its names, and the end of a group in it.
  void StartFonts() { fontNumber_ = -1; }
  void FontWord(Kw kw, std::int32_t parameter);
  void FontBytes(std::string_view bytes);
  void FontChar(char c) { fontName_.append(c); }
  void EndFontGroup();

  // \colortbl, its words and bytes, and the end of a group in it.
  void StartColours();
  void ColourWord(Kw kw, std::int32_t parameter);
  void ColourBytes(std::string_view bytes);
  void EndColourGroup();

  // Colour `index` of the table, or the default where there is none.
  RtfColour Colour(std::int32_t index) const;

 private:
  void CommitFont();
  void CommitColour();

  std::vector<RtfFont>& fonts_;
  TextDecoder& decoder_;

  // The font entry being read.
  int fontNumber_ = -1;
  int fontCharset_ = -1;
  int fontCodePage_ = 0;
  RtfFont::Kind fontKind_ = RtfFont::Kind::Unknown;
  QByteArray fontName_;

  std::vector<RtfColour> colours_;
  RtfColour colour_;  // the entry being read
};

}  // namespace vantelo::rtf
