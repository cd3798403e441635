/*
 * Turns the words and data of an RTF picture group into an image and a display size. Word records
 * kind, size and scale as they arrive, AppendHex packs hex digits into bytes over as many calls as
 * the text comes in, and ToImage runs once the data is all in. PNG and JPEG data go to
 * QImageReader as they are; a DIB first gets the 14-byte file header that a .bmp needs.
 */
#include "book/rtf_pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

namespace vantelo::rtf {
namespace {

// A device-independent bitmap as Windows keeps it in memory, made a .bmp file
// that QImage reads.
QByteArray BmpFromDib(const QByteArray& dib) {
  // Forty bytes is the smallest info header this accepts; anything shorter has no size, bit count
  // or colour count to read.
  if (dib.size() < 40) {
    return {};
  }
  const auto u32 = [&](int at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(dib[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(dib[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(dib[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(dib[at + 3])) << 24;
  };
  const std::uint32_t headerSize = u32(0);
  const std::uint32_t bitCount = static_cast<unsigned char>(dib[14]);
  std::uint32_t colours = u32(32);
  // No colour count given: a palette bitmap has the full 2^bits entries, so 8 bits gives 256.
  if (colours == 0 && bitCount <= 8) {
    colours = 1u << bitCount;
  }
  // Where the pixels start in the .bmp: 14 header bytes, the info header, then 4 bytes per palette
  // entry; a 40-byte header with 256 colours gives 14 + 40 + 1024 = 1078.
  const std::uint64_t offset = 14 + std::uint64_t{headerSize} + std::uint64_t{colours} * 4;
  // The pixels must start within the file, which is the DIB plus the 14 header bytes.
  if (headerSize < 40 || offset > static_cast<std::uint64_t>(dib.size()) + 14) {
    return {};
  }
  QByteArray bmp("BM");
  const auto put32 = [&](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) {
      bmp.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    }
  };
  put32(static_cast<std::uint32_t>(14 + dib.size()));
  put32(0);
  put32(static_cast<std::uint32_t>(offset));
  bmp.append(dib);
  return bmp;
}

}  // namespace

void Picture::Word(Kw kw, std::int32_t parameter) {
  switch (kw) {
    case Kw::PngBlip:
      kind = PictKind::Png;
      break;
    case Kw::JpegBlip:
      kind = PictKind::Jpeg;
      break;
    case Kw::EmfBlip:
      kind = PictKind::Emf;
      break;
    case Kw::WMetafile:
      kind = PictKind::Wmf;
      break;
    case Kw::DiBitmap:
      kind = PictKind::Dib;
      break;
    case Kw::WBitmap:
      kind = PictKind::Ddb;
      break;
    case Kw::MacPict:
      kind = PictKind::Mac;
      break;
    case Kw::PmMetafile:
      kind = PictKind::Os2;
      break;
    case Kw::PicW:
      // Sizes cannot go negative, and scales stay between 1 and 1000 percent.
      picw = std::clamp(parameter, 0, kMaxTwips * 4);
      break;
    case Kw::PicH:
      pich = std::clamp(parameter, 0, kMaxTwips * 4);
      break;
    case Kw::PicWGoal:
      goalw = std::clamp(parameter, 0, kMaxTwips);
      break;
    case Kw::PicHGoal:
      goalh = std::clamp(parameter, 0, kMaxTwips);
      break;
    case Kw::PicScaleX:
      scalex = std::clamp(parameter, 1, 1000);
      break;
    case Kw::PicScaleY:
      scaley = std::clamp(parameter, 1, 1000);
      break;
    default:
      break;
  }
}

void Picture::AppendHex(std::string_view hex) {
  for (const char b : hex) {
    int v;
    if (b >= '0' && b <= '9') {
      v = b - '0';
    } else if (b >= 'a' && b <= 'f') {
      v = b - 'a' + 10;
    } else if (b >= 'A' && b <= 'F') {
      v = b - 'A' + 10;
    } else {
      continue;
    }
    // Two digits make one byte, high half first, so "4a" gives 74; a pending half carries over to
    // the next call.
    if (nibble < 0) {
      nibble = v;
    } else {
      data.append(static_cast<char>(nibble * 16 + v));
      nibble = -1;
    }
  }
}

RtfImage Picture::ToImage(std::int64_t& pixelsLeft) const {
  RtfImage image;
  QByteArray file;  // the data as an image file that QImageReader knows
  const char* format = nullptr;
  switch (kind) {
    case PictKind::Png:
      file = data;
      format = "png";
      break;
    case PictKind::Jpeg:
      file = data;
      format = "jpeg";
      break;
    case PictKind::Dib:
      file = BmpFromDib(data);
      format = "bmp";
      break;
    default:
      break;
  }
  if (format != nullptr && !file.isEmpty()) {
    QBuffer buffer(&file);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();  // from the header, before any decoding
    const std::int64_t pixels = std::int64_t{size.width()} * size.height();
    // An invalid size or one over the budget leaves the picture undecoded, yet its display size is
    // still worked out below.
    if (size.isValid() && pixels <= pixelsLeft) {
      pixelsLeft -= pixels;
      image.image = reader.read();
    }
  }
  // The size to show: the goal size in twips where the writer gave one, else
  // the picture's own size (pixels for bitmaps, hundredths of a millimetre
  // for metafiles).
  double twipsW = goalw;
  double twipsH = goalh;
  const bool metafile = kind == PictKind::Wmf || kind == PictKind::Emf || kind == PictKind::Os2 ||
                        kind == PictKind::Mac;
  // A bitmap pixel is 15 twips; hundredths of a millimetre convert by 1440/2540, so a picw of 2540
  // gives 1440 twips.
  if (twipsW <= 0) {
    twipsW = !image.image.isNull() ? image.image.width() * 15.0
                                   : (metafile ? picw * 1440.0 / 2540.0 : picw * 15.0);
  }
  if (twipsH <= 0) {
    twipsH = !image.image.isNull() ? image.image.height() * 15.0
                                   : (metafile ? pich * 1440.0 / 2540.0 : pich * 15.0);
  }
  // Twips to pixels with the scale in percent, kept between 1 and 4000 and rounded: 1440 twips at
  // scale 50 gives 1440 * 50 / 100 / 15 = 48.
  const auto pixels = [](double twips, int scale) {
    return static_cast<int>(std::clamp(twips * scale / 100.0 / 15.0, 1.0, 4000.0) + 0.5);
  };
  image.width = pixels(twipsW, scalex);
  image.height = pixels(twipsH, scaley);
  return image;
}

}  // namespace vantelo::rtf
