/*
 * Collects the font and colour tables of the RTF header as their words and bytes arrive. The
 * fields of the current entry fill up until a semicolon or the end of the group commits it. A
 * committed font is read into a face, appended to the font list and registered with the decoder
 * under its RTF number. Colours are appended in order, so \cfN finds entry N.
 */
#include "book/rtf_header_tables.h"

#include <algorithm>

namespace vantelo::rtf {

void HeaderTables::FontWord(Kw kw, std::int32_t parameter) {
  switch (kw) {
    case Kw::F:
      if (fontNumber_ >= 0 && fontNumber_ != parameter) {
        CommitFont();  // tables without groups: \f0 Name;\f1 Name;
      }
      fontNumber_ = parameter;
      break;
    case Kw::FCharset:
      fontCharset_ = parameter;
      break;
    case Kw::Cpg:
      fontCodePage_ = parameter;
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

void HeaderTables::FontBytes(std::string_view bytes) {
  for (const char b : bytes) {
    if (b == ';') {
      CommitFont();
    } else {
      fontName_.append(b);
    }
  }
}

void HeaderTables::EndFontGroup() {
  if (!fontName_.isEmpty() || fontNumber_ >= 0) {
    CommitFont();
  }
}

void HeaderTables::CommitFont() {
  // An entry without an \f number is dropped, but the fields below are still reset, so nothing
  // leaks into the next entry.
  if (fontNumber_ >= 0) {
    const FontFace face =
        ReadFontEntry(fontName_, fontCharset_, fontCodePage_, decoder_.DocumentCodePage());
    fonts_.push_back(RtfFont{face.family, fontKind_});
    // The decoder maps the RTF font number to the new entry's position in fonts_, so \f5 may well
    // be fonts_[0].
    decoder_.AddFont(fontNumber_, FontDef{.index = static_cast<int>(fonts_.size()) - 1,
                                          .codePage = face.codePage,
                                          .flavour = face.flavour});
  }
  fontNumber_ = -1;
  fontCharset_ = -1;
  fontCodePage_ = 0;
  fontKind_ = RtfFont::Kind::Unknown;
  fontName_.clear();
}

void HeaderTables::StartColours() {
  colours_.clear();
  colour_ = {};
}

void HeaderTables::ColourWord(Kw kw, std::int32_t parameter) {
  // Components are clamped, so \red300 stores 255. Words that are not colour words return before
  // marking the colour set.
  const auto component = static_cast<std::uint8_t>(std::clamp(parameter, 0, 255));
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

void HeaderTables::ColourBytes(std::string_view bytes) {
  for (const char b : bytes) {
    // Each semicolon commits, so a ';' with no words before it adds a default colour whose set
    // flag is false.
    if (b == ';') {
      CommitColour();
    }
  }
}

void HeaderTables::EndColourGroup() {
  // A last colour without its semicolon is kept only if some component word was seen.
  if (colour_.set) {
    CommitColour();
  }
}

void HeaderTables::CommitColour() {
  colours_.push_back(colour_);
  colour_ = {};
}

RtfColour HeaderTables::Colour(std::int32_t index) const {
  // Any index out of range, negative included, gives a default RtfColour.
  if (index < 0 || static_cast<std::size_t>(index) >= colours_.size()) {
    return {};
  }
  return colours_[static_cast<std::size_t>(index)];
}

}  // namespace vantelo::rtf
