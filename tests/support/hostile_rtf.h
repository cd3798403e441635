#pragma once

// Small RTF documents whose reading or layout could grow far beyond their
// size, for the tests, the benchmarks and the fuzzers' seed corpus.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace vantelo::hostile {

inline QByteArray Num(int n) {
  return QByteArray::number(n);
}

// Tables nested `depth` deep: the cell of each level holds the next level's
// table and the words "level N".
inline QByteArray NestedTables(int depth) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0 ";
  for (int k = depth; k >= 2; --k) {
    rtf += "\\pard\\intbl\\itap" + Num(k) + " level " + Num(k) +
           "\\nestcell{\\*\\nesttableprops\\trowd\\cellx" + Num(9000 - 200 * k) + "\\nestrow}\n";
  }
  rtf += "\\pard\\intbl level 1\\cell\\trowd\\cellx9000\\row\\pard}";
  return rtf;
}

// The same nest in as few bytes as the reader takes: no row definitions, one
// letter per cell.
inline QByteArray CompactNestedTables(int depth) {
  QByteArray rtf = "{\\rtf1\\intbl";
  for (int k = depth; k >= 2; --k) {
    rtf += "\\itap" + Num(k) + " a\\nestcell\\nestrow";
  }
  return rtf + "\\itap1 a\\cell\\row\\pard}";
}

// The body of `rtf` (between "{\rtf1" and its last brace) repeated until the
// document is about `size` bytes.
inline QByteArray Repeated(const QByteArray& rtf, qsizetype size) {
  const QByteArray body = rtf.mid(6, rtf.size() - 7);
  QByteArray out = "{\\rtf1";
  while (out.size() + body.size() < size) {
    out += body;
  }
  return out + "}";
}

// Documents that ask the layout for lines far taller or longer than any
// book has, each about `size` bytes.
inline QByteArray TallLines(qsizetype size) {
  return Repeated("{\\rtf1\\fs3276\\sb9999\\sa9999 a\\par}", size);
}
inline QByteArray TallPictures(qsizetype size) {
  return Repeated("{\\rtf1{\\pict\\pich99999\\picw10}}", size);
}
inline QByteArray LongWord(qsizetype size) {
  return "{\\rtf1\\li99999 " + QByteArray(size, 'a') + "}";
}

// One row of `cells` cells, each with its number.
inline QByteArray WideRow(int cells) {
  QByteArray rtf = "{\\rtf1\\ansi \\trowd";
  for (int c = 1; c <= cells; ++c) {
    rtf += "\\cellx" + Num(c * 100);
  }
  rtf += "\\pard\\intbl ";
  for (int c = 1; c <= cells; ++c) {
    rtf += Num(c) + "\\cell ";
  }
  return rtf + "\\row\\pard}";
}

// `pictures` PNG pictures of width x height white pixels, each shown at its
// own size: small in the file, large once decoded.
inline QByteArray LargePictures(int pictures, int width, int height) {
  QImage image(width, height, QImage::Format_Mono);
  image.fill(1);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  const QByteArray hex = png.toHex();
  QByteArray rtf = "{\\rtf1\\ansi ";
  for (int p = 0; p < pictures; ++p) {
    rtf += "{\\pict\\pngblip\\picw" + Num(width) + "\\pich" + Num(height) + " " + hex + "}\\par\n";
  }
  return rtf + "}";
}

}  // namespace vantelo::hostile
