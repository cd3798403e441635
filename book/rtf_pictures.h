#pragma once

// A picture in the text, from {\pict to its closing brace: the words that say
// what kind it is and how big to show it, its data in hex or binary, and the
// image made of them. PNG, JPEG and device-independent bitmaps are decoded;
// the other kinds keep only their size and show as a placeholder.

#include <QByteArray>
#include <cstdint>
#include <string_view>

#include "book/rtf_keywords.h"
#include "book/rtf_model.h"

namespace vantelo::rtf {

// Pixels a document's pictures may take once decoded, all together: the
// compressed data of a few kilobytes can stand for hundreds of megabytes. The
// pictures past it show as the placeholder, at the size asked for.
constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} << 20;

enum class PictKind : std::uint8_t { Unknown, Png, Jpeg, Emf, Wmf, Dib, Ddb, Mac, Os2 };

struct Picture {
  PictKind kind = PictKind::Unknown;
  std::int32_t picw = 0, pich = 0;
  std::int32_t goalw = 0, goalh = 0;
  std::int32_t scalex = 100, scaley = 100;
  QByteArray data;
  int nibble = -1;  // the first half of a hex byte, or -1

  // A word inside the picture's group: its kind, size and scale. Other words
  // are no concern of the picture.
  void Word(Kw kw, std::int32_t parameter);
  // Hex digits of the data; anything else (line ends) is passed over.
  void AppendHex(std::string_view hex);
  // The image to show, at the size the writer asked for. Its pixels are taken
  // from `pixelsLeft`; a picture larger than what is left is not decoded.
  RtfImage ToImage(std::int64_t& pixelsLeft) const;
};

}  // namespace vantelo::rtf
