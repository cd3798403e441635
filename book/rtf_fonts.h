#pragma once

// What a font of the font table means for the text set in it. RTF names a
// font's encoding by a Windows charset number and its family with the charset
// as a suffix ("Times New Roman Cyr"); symbol fonts keep their signs at byte
// codes of their own. Here all of that becomes a code page, a plain family
// and a flavour that says how to read the bytes.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace vantelo::rtf {

// Code page for bytes of fonts that name none, where the document names none
// either: the book and its writers are Russian.
constexpr int kFallbackCodePage = 1251;

enum class FontFlavour : std::uint8_t { Normal, Symbol, Wingdings };

// A font of the table as the text needs it.
struct FontDef {
  int index = -1;  // into RtfModel::fonts
  int codePage = 0;
  FontFlavour flavour = FontFlavour::Normal;
};

// A font-table entry made sense of. Symbol fonts have no family: their signs
// become Unicode and show in the text font.
struct FontFace {
  QString family;
  int codePage = 0;
  FontFlavour flavour = FontFlavour::Normal;
};

// The entry's name bytes, its \fcharset (-1: none), its \cpg (0: none) and
// the document's code page (0: none) into the face to show its text in.
FontFace ReadFontEntry(const QByteArray& name, int charset, int cpg, int documentCodePage);

// Wingdings bullets that lists use, as the Unicode characters they look like;
// the rest keep the private-use code Windows gives them.
char16_t WingdingsChar(unsigned char byte);

}  // namespace vantelo::rtf
