#include "book/rtf_fonts.h"

#include "platform/code_pages.h"

namespace vantelo::rtf {
namespace {

// The code page of a Windows charset number; 0 where the document's applies.
int CodePageOfCharset(int charset) {
  switch (charset) {
    case 0:
      return 1252;
    case 2:
      return kSymbolCodePage;
    case 77:
      return 10000;
    case 89:
      return 10007;
    case 161:
      return 1253;
    case 162:
      return 1254;
    case 163:
      return 1258;
    case 177:
      return 1255;
    case 178:
      return 1256;
    case 186:
      return 1257;
    case 204:
      return 1251;
    case 222:
      return 874;
    case 238:
      return 1250;
    case 254:
      return 437;
    case 255:
      return 866;
    case 128:
      return 932;  // double-byte pages: no table, their bytes show as U+FFFD
    case 129:
      return 949;
    case 134:
      return 936;
    case 136:
      return 950;
    default:
      return 0;  // 1 (default) and the unknown: the document's code page
  }
}

// Font names carry the charset as a suffix ("Times New Roman Cyr"); the
// machine knows the family by its plain name.
QString PlainFamily(QString name) {
  name = name.trimmed();
  for (const char* suffix : {" CYR", " Cyr", " CE", " Greek", " Tur", " Baltic", " (Hebrew)",
                             " (Arabic)", " (Vietnamese)"}) {
    const QLatin1String s(suffix);
    if (name.endsWith(s)) {
      name.chop(s.size());
      break;
    }
  }
  return name;
}

}  // namespace

FontFace ReadFontEntry(const QByteArray& name, int charset, int cpg, int documentCodePage) {
  FontFace face;
  face.codePage = cpg > 0 && CodePage::Find(cpg) != nullptr ? cpg : CodePageOfCharset(charset);
  // The name is in the font's own code page.
  const CodePage* page =
      CodePage::Find(face.codePage && face.codePage != kSymbolCodePage
                         ? face.codePage
                         : (documentCodePage ? documentCodePage : kFallbackCodePage));
  face.family = PlainFamily(page != nullptr ? page->Decode(name) : QString::fromLatin1(name));
  const QString lower = face.family.toLower();
  if (face.codePage == kSymbolCodePage || lower == QLatin1String("symbol")) {
    face.flavour =
        lower.startsWith(QLatin1String("wingdings")) ? FontFlavour::Wingdings : FontFlavour::Symbol;
    face.codePage = kSymbolCodePage;
    face.family.clear();  // shown in the text font: its signs are Unicode now
  }
  return face;
}

char16_t WingdingsChar(unsigned char byte) {
  switch (byte) {
    case 0x6C:
      return 0x25CF;
    case 0x6E:
      return 0x25A0;
    case 0x71:
      return 0x2751;
    case 0x75:
      return 0x25C6;
    case 0x76:
      return 0x2756;
    case 0xA7:
      return 0x25AA;
    case 0xD8:
      return 0x27A2;
    case 0xFC:
      return 0x2714;
    default:
      return static_cast<char16_t>(0xF000 + byte);
  }
}

}  // namespace vantelo::rtf
