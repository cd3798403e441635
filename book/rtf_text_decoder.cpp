#include "book/rtf_text_decoder.h"

namespace vantelo::rtf {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

}  // namespace

void TextDecoder::SetDocumentCodePage(int page) {
  // A zero or negative page is stored as 0, meaning none.
  documentCodePage_ = page > 0 ? page : 0;
  Forget();
}

void TextDecoder::SetDocumentCodePageIfNone(int page) {
  documentCodePage_ = documentCodePage_ ? documentCodePage_ : page;
}

void TextDecoder::SetDefaultFont(int number) {
  defaultFont_ = number;
  Forget();
}

void TextDecoder::AddFont(int number, const FontDef& font) {
  fonts_[number] = font;
  Forget();
}

const FontDef* TextDecoder::Font(int number) {
  if (number < 0) {
    number = defaultFont_;
  }
  // After Forget, cachedNumber_ is kNothing, so the lookup is repeated.
  if (number != cachedNumber_) {
    cachedNumber_ = number;
    const auto it = fonts_.find(number);
    // Pointers to unordered_map elements stay valid when later entries are inserted.
    font_ = it == fonts_.end() ? nullptr : &it->second;
    // A font's charset decides, then the document's code page, then ours.
    int page = font_ != nullptr ? font_->codePage : 0;
    if (page == 0) {
      page = documentCodePage_ != 0 ? documentCodePage_ : kFallbackCodePage;
    }
    page_ = CodePage::Find(page);
  }
  return font_;
}

char16_t TextDecoder::Decode(unsigned char byte, int number) {
  // A tab skips the font lookup and any symbol or code page mapping.
  if (byte == '\t') {
    return u'\t';
  }
  const FontDef* font = Font(number);
  if (font != nullptr && font->flavour == FontFlavour::Wingdings) {
    return WingdingsChar(byte);
  }
  if (page_ == nullptr) {
    // Without a table, ASCII passes through: 0x41 gives 'A', while 0xE9 gives U+FFFD.
    return byte < 0x80 ? static_cast<char16_t>(byte) : kReplacement;
  }
  return page_->ToUnicode(byte);
}

char16_t TextDecoder::Unicode(char16_t c, int number) {
  const FontDef* font = Font(number);
  // Any flavour but Normal qualifies. For example, 0xF041 becomes byte 0x41 and is looked up
  // through the Symbol page or WingdingsChar.
  if (font != nullptr && font->flavour != FontFlavour::Normal && c >= 0xF020 && c <= 0xF0FF) {
    // Symbol fonts' characters written as private-use codes: show the sign itself.
    const auto byte = static_cast<unsigned char>(c - 0xF000);
    return font->flavour == FontFlavour::Symbol ? CodePage::Find(kSymbolCodePage)->ToUnicode(byte)
                                                : WingdingsChar(byte);
  }
  return c;
}

}  // namespace vantelo::rtf
