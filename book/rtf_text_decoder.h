#pragma once

// Bytes of text into characters. The font the text is set in decides the code
// page (by its charset), then the document's code page, then ours; symbol
// fonts keep their signs at byte codes of their own. Text comes in long runs
// of one font, so the font and its code page are looked up once per change.

#include <unordered_map>

#include "book/rtf_fonts.h"
#include "platform/code_pages.h"

namespace vantelo::rtf {

class TextDecoder {
 public:
  // \ansicpgN (0: none).
  void SetDocumentCodePage(int page);
  // \mac, \pc, \pca: only where no code page is set yet.
  void SetDocumentCodePageIfNone(int page);
  int DocumentCodePage() const { return documentCodePage_; }
  // \deffN: the font of text that names none.
  void SetDefaultFont(int number);
  // An entry of the font table, under its RTF number.
  void AddFont(int number, const FontDef& font);

  // The font of text in RTF font `number` (-1: the default font), or nullptr
  // where the table has none; selects its code page for Page().
  const FontDef* Font(int number);
  // The code page of the font last asked for; nullptr where it has no table
  // (the double-byte pages).
  const CodePage* Page() const { return page_; }

  // One byte of text in font `number`; a tab stays a tab.
  char16_t Decode(unsigned char byte, int number);
  // \uN in font `number`: the private-use codes of symbol fonts become the
  // signs they show.
  char16_t Unicode(char16_t c, int number);

 private:
  void Forget() { cachedNumber_ = kNothing; }

  static constexpr int kNothing = -2;

  int documentCodePage_ = 0;
  int defaultFont_ = 0;
  std::unordered_map<int, FontDef> fonts_;
  int cachedNumber_ = kNothing;
  const FontDef* font_ = nullptr;
  const CodePage* page_ = nullptr;
};

}  // namespace vantelo::rtf
