#pragma once

// Small RTF documents whose reading or layout could grow far beyond their
// size, for the tests, the benchmarks and the fuzzers' seed corpus.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <utility>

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

// A document of about `size` bytes and the letters "a" of its text.
struct Sample {
  QByteArray rtf;
  qsizetype letters = 0;
};

// `head`, then the pieces `piece(0)`, `piece(1)`, ... (each with `letters`
// letters "a" of text) while the document stays within `size` bytes.
template <typename Piece>
Sample Grow(QByteArray head, qsizetype size, Piece piece, int letters = 1) {
  Sample sample{std::move(head), 0};
  sample.rtf.reserve(size + 64);
  for (int n = 0;; ++n) {
    const QByteArray next = piece(n);
    if (sample.rtf.size() + next.size() + 1 > size) {
      break;
    }
    sample.rtf += next;
    sample.letters += letters;
  }
  sample.rtf += '}';
  return sample;
}

// A bookmark of its own before every letter.
inline Sample Bookmarks(qsizetype size) {
  return Grow("{\\rtf1 ", size, [](int n) {
    return "{\\*\\bkmkstart m" + Num(n) + "}{\\*\\bkmkend m" + Num(n) + "}a ";
  });
}

// One bookmark name before every letter.
inline Sample OneBookmarkRepeated(qsizetype size) {
  return Grow("{\\rtf1 ", size, [](int) { return QByteArray("{\\*\\bkmkstart same}a "); });
}

// A link to a bookmark of its own on every letter.
inline Sample LinksAndBookmarks(qsizetype size) {
  return Grow("{\\rtf1 ", size, [](int n) {
    return "{\\*\\bkmkstart m" + Num(n) + "}{\\field{\\*\\fldinst HYPERLINK \\\\l \"m" + Num(n) +
           "\"}{\\fldrslt a}} ";
  });
}

// Half the bytes a font table of fonts of their own names, half switches
// between them, each font used about twice.
inline Sample Fonts(qsizetype size) {
  QByteArray head = "{\\rtf1{\\fonttbl";
  int fonts = 0;
  while (head.size() < size / 2) {
    head += "{\\f" + Num(fonts) + "\\fnil F" + Num(fonts) + ";}";
    ++fonts;
  }
  head += "}";
  return Grow(head, size, [fonts](int n) { return "\\f" + Num(n % std::max(fonts, 1)) + " a "; });
}

// The same with colours.
inline Sample Colours(qsizetype size) {
  QByteArray head = "{\\rtf1{\\colortbl;";
  int colours = 0;
  while (head.size() < size / 2) {
    head += "\\red" + Num(colours % 256) + "\\green" + Num(colours / 256 % 256) + "\\blue" +
            Num(colours / 65536 % 256) + ";";
    ++colours;
  }
  head += "}";
  return Grow(head, size,
              [colours](int n) { return "\\cf" + Num(1 + n % std::max(colours, 1)) + " a "; });
}

// Every letter in a size of its own, as far as sizes go, in one paragraph.
inline Sample FontSizes(qsizetype size) {
  return Grow("{\\rtf1 ", size, [](int n) { return "\\fs" + Num(2 + n % 3275) + " a "; });
}

// A paragraph with a tab stop of its own for every letter.
inline Sample TabStops(qsizetype size) {
  return Grow("{\\rtf1 ", size,
              [](int n) { return "\\pard\\tx" + Num(15 + n % 100000) + " a\\par "; });
}

// A footnote of its own after every letter.
inline Sample Footnotes(qsizetype size) {
  return Grow("{\\rtf1 ", size, [](int n) { return "a{\\footnote n" + Num(n) + "} "; });
}

// The earlier shapes at a size: nests, a wide row, tall lines, pictures.
inline Sample NestedTablesSized(qsizetype size) {
  constexpr int kDepth = 22;
  const QByteArray nest = CompactNestedTables(kDepth);
  const QByteArray body = nest.mid(6, nest.size() - 7);
  return Grow(
      "{\\rtf1", size, [&body](int) { return body; }, kDepth);
}
inline Sample WideRowSized(qsizetype size) {
  return Grow("{\\rtf1\\trowd\\intbl ", size, [](int n) {
    return n % 1000 == 999 ? QByteArray("a\\cell\\row\\trowd\\intbl ") : QByteArray("a\\cell ");
  });
}
inline Sample TallLinesSized(qsizetype size) {
  return Grow("{\\rtf1", size, [](int) { return QByteArray("{\\fs3276\\sb9999\\sa9999 a\\par}"); });
}
inline Sample LongWordSized(qsizetype size) {
  const QByteArray rtf = LongWord(size - 16);
  return {rtf, size - 16};
}
inline Sample TallPicturesSized(qsizetype size) {
  return {TallPictures(size), 0};
}
inline Sample LargePicturesSized(qsizetype size) {
  const qsizetype one = LargePictures(1, 4000, 4000).size() - 14;
  return {LargePictures(static_cast<int>(std::max<qsizetype>(1, size / one)), 4000, 4000), 0};
}

// Every shape whose reading might grow faster than its size, for the
// robustness test, the benchmark and the fuzzers' seeds.
struct Shape {
  const char* name;
  Sample (*make)(qsizetype size);
};
inline constexpr Shape kShapes[] = {
    {"bookmarks", Bookmarks},
    {"one_bookmark_repeated", OneBookmarkRepeated},
    {"links_and_bookmarks", LinksAndBookmarks},
    {"fonts", Fonts},
    {"colours", Colours},
    {"font_sizes", FontSizes},
    {"tab_stops", TabStops},
    {"footnotes", Footnotes},
    {"nested_tables", NestedTablesSized},
    {"wide_rows", WideRowSized},
    {"tall_lines", TallLinesSized},
    {"long_word", LongWordSized},
    {"tall_pictures", TallPicturesSized},
    {"large_pictures", LargePicturesSized},
};

}  // namespace vantelo::hostile
