// Turns the sample book's source (data/book.txt, a small line markup in UTF-8)
// into RTF as a rich-edit control writes it: code page 1251, Cyrillic fonts,
// \'xx escapes, \uN for what the code page lacks, PNG pictures inline.
//
//   make_book SOURCE PICTURE_DIR OUTPUT.rtf
//
// Markup, one element per line (a paragraph may run over several lines and
// ends at a blank line):
//   @title T / @subtitle T / @center T   title page lines
//   @page                                page break
//   # T / ## T                           chapter and section headings; a heading
//                                        ending in {#NAME} carries bookmark NAME,
//                                        the others get one of their own
//   @contents                            a table of contents: a line per heading,
//                                        each a link to the heading's bookmark
//   @formula T                           a centred formula line
//   @image FILE.png|CAPTION              a picture from PICTURE_DIR with caption
//   - T                                  bullet item
//   | a | b | c |                        table row (the first row is the header)
// Inline: {b:...} {i:...} {u:...} {sup:...} {sub:...} {link:URL|TEXT}; a URL
// "#NAME" leads to bookmark NAME in the book, as word processors write it.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/cp1251_text.h"

namespace {

QByteArray Escape(const QString& text) {
  QByteArray out;
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (vantelo::FitsCp1251(QString(ch))) {
      out += QStringLiteral("\\'%1")
                 .arg(static_cast<unsigned char>(vantelo::ToCp1251(QString(ch)).at(0)), 2, 16,
                      QLatin1Char('0'))
                 .toLatin1();
    } else {
      out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
    }
  }
  return out;
}

QByteArray Hyperlink(const QString& url, const QByteArray& label) {
  const QByteArray target =
      url.startsWith(u'#') ? "\\\\l \"" + Escape(url.mid(1)) + '"' : '"' + Escape(url) + '"';
  return "{\\field{\\*\\fldinst{HYPERLINK " + target + "}}{\\fldrslt{\\ul\\cf2 " + label + "}}}";
}

QByteArray Bookmark(const QString& name) {
  return "{\\*\\bkmkstart " + Escape(name) + "}{\\*\\bkmkend " + Escape(name) + "}";
}

struct Heading {
  int level;
  QString text;
  QString bookmark;
};

// A heading line ("# T", "## T", with an optional {#NAME} at its end), or
// nothing for any other line. `number` names the bookmarks not given one.
std::optional<Heading> ReadHeading(const QString& line, int number) {
  const int level = line.startsWith(QStringLiteral("## "))  ? 2
                    : line.startsWith(QStringLiteral("# ")) ? 1
                                                            : 0;
  if (level == 0) {
    return std::nullopt;
  }
  QString text = line.mid(level + 1).trimmed();
  QString name = QStringLiteral("section_%1").arg(number);
  static const QRegularExpression explicitName(
      QStringLiteral(R"(\s*\{#([A-Za-z][A-Za-z0-9_]*)\}$)"));
  if (const QRegularExpressionMatch m = explicitName.match(text); m.hasMatch()) {
    name = m.captured(1);
    text.chop(m.capturedLength());
  }
  return Heading{level, text, name};
}

// Inline markup to RTF; groups may nest.
QByteArray Inline(const QString& text) {
  QByteArray out;
  QString plain;
  auto flush = [&] {
    out += Escape(plain);
    plain.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch == u'{') {
      const qsizetype colon = text.indexOf(u':', i);
      const QString tag = colon > i ? text.mid(i + 1, colon - i - 1) : QString();
      static const QStringList kTags = {QStringLiteral("b"),   QStringLiteral("i"),
                                        QStringLiteral("u"),   QStringLiteral("sup"),
                                        QStringLiteral("sub"), QStringLiteral("link")};
      if (kTags.contains(tag)) {
        // Find the matching close brace.
        int depth = 1;
        qsizetype end = colon + 1;
        for (; end < text.size() && depth > 0; ++end) {
          if (text.at(end) == u'{') {
            ++depth;
          } else if (text.at(end) == u'}') {
            --depth;
          }
        }
        if (depth != 0) {
          throw std::runtime_error("unclosed {" + tag.toStdString() + ":");
        }
        const QString inner = text.mid(colon + 1, end - colon - 2);
        flush();
        if (tag == u"link") {
          const qsizetype bar = inner.indexOf(u'|');
          const QString url = inner.left(bar), label = inner.mid(bar + 1);
          out += Hyperlink(url, Inline(label));
        } else {
          const char* word = tag == u"b"     ? "\\b "
                             : tag == u"i"   ? "\\i "
                             : tag == u"u"   ? "\\ul "
                             : tag == u"sup" ? "\\super "
                                             : "\\sub ";
          out += QByteArray("{") + word + Inline(inner) + "}";
        }
        i = end - 1;
        continue;
      }
    }
    plain += ch;
  }
  flush();
  return out;
}

QByteArray Picture(const QString& path) {
  QImage picture(path);
  if (picture.isNull()) {
    throw std::runtime_error("cannot read picture " + path.toStdString());
  }
  // The examples draw in a handful of colours: a palette PNG keeps every pixel
  // exact, is smaller, and opens several times faster when the book loads.
  picture = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  const QSize size = picture.size();
  // Shown at 15 twips per pixel, at most the text width of about 16 cm.
  const double shrink = std::min(1.0, 9000.0 / (size.width() * 15.0));
  QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(size.width()) + "\\pich" +
                   QByteArray::number(size.height()) + "\\picwgoal" +
                   QByteArray::number(static_cast<int>(size.width() * 15 * shrink)) + "\\pichgoal" +
                   QByteArray::number(static_cast<int>(size.height() * 15 * shrink)) + "\r\n";
  const QByteArray hex = data.toHex();
  for (qsizetype i = 0; i < hex.size(); i += 128) {
    out += hex.mid(i, 128) + "\r\n";
  }
  return out + "}";
}

QByteArray TableRow(const QStringList& cells, bool header) {
  QByteArray out = "\\trowd\\trgaph108\\trleft0";
  const int width = 9000 / static_cast<int>(cells.size());
  for (int c = 0; c < cells.size(); ++c) {
    out +=
        "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
        "\\clbrdrr\\brdrs\\brdrw10\\cellx" +
        QByteArray::number(width * (c + 1));
  }
  out += "\r\n\\pard\\intbl\\f0\\fs22";
  out += header ? "\\b " : " ";
  for (const QString& cell : cells) {
    out += Inline(cell.trimmed()) + "\\cell ";
  }
  out += header ? "\\b0\\row\r\n" : "\\row\r\n";
  return out;
}

QByteArray Convert(const QString& source, const QString& pictureDir) {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\nouicompat\\deflang1049"
      "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset204 Times New Roman;}"
      "{\\f1\\fswiss\\fprq2\\fcharset204 Arial;}}\r\n"
      "{\\colortbl ;\\red0\\green0\\blue128;\\red0\\green0\\blue255;}\r\n"
      "{\\*\\generator Vantelo make_book;}\\viewkind4\\uc1\r\n";
  const QStringList lines = source.split(QLatin1Char('\n'));
  std::vector<Heading> headings;
  for (const QString& raw : lines) {
    if (auto h = ReadHeading(raw.trimmed(), static_cast<int>(headings.size()) + 1)) {
      headings.push_back(*h);
    }
  }
  std::size_t nextHeading = 0;
  QString paragraph;
  bool headerRow = true;
  bool inTable = false;
  auto endParagraph = [&] {
    if (!paragraph.isEmpty()) {
      rtf += "\\pard\\fi567\\sa120\\qj\\f0\\fs24 " + Inline(paragraph) + "\\par\r\n";
      paragraph.clear();
    }
  };
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (inTable && !line.startsWith(u'|')) {
      inTable = false;
      headerRow = true;
      rtf += "\\pard\\sa120\\par\r\n";
    }
    auto rest = [&](int n) { return line.mid(n).trimmed(); };
    if (line.isEmpty()) {
      endParagraph();
    } else if (line.startsWith(QStringLiteral("@title "))) {
      endParagraph();
      rtf += "\\pard\\qc\\sb2400\\sa480\\f1\\fs44\\b " + Inline(rest(7)) + "\\b0\\par\r\n";
    } else if (line.startsWith(QStringLiteral("@subtitle "))) {
      endParagraph();
      rtf += "\\pard\\qc\\sa1200\\f1\\fs28\\i " + Inline(rest(10)) + "\\i0\\par\r\n";
    } else if (line.startsWith(QStringLiteral("@center "))) {
      endParagraph();
      rtf += "\\pard\\qc\\sa120\\f0\\fs24 " + Inline(rest(8)) + "\\par\r\n";
    } else if (line == u"@page") {
      endParagraph();
      rtf += "\\pard\\page\r\n";
    } else if (line == u"@contents") {
      endParagraph();
      for (const Heading& h : headings) {
        rtf += QByteArray(h.level == 1 ? "\\pard\\sa60\\f0\\fs24 "
                                       : "\\pard\\li567\\sa40\\f0\\fs22 ") +
               Hyperlink(u'#' + h.bookmark, Inline(h.text)) + "\\par\r\n";
      }
    } else if (line.startsWith(QStringLiteral("# ")) || line.startsWith(QStringLiteral("## "))) {
      endParagraph();
      const Heading& h = headings.at(nextHeading++);
      rtf += QByteArray(h.level == 1
                            ? "\\pard\\keepn\\outlinelevel0\\sb360\\sa180\\f1\\fs32\\cf1\\b "
                            : "\\pard\\keepn\\outlinelevel1\\sb240\\sa120\\f1\\fs26\\cf1\\b ") +
             Bookmark(h.bookmark) + Inline(h.text) + "\\b0\\cf0\\par\r\n";
    } else if (line.startsWith(QStringLiteral("@formula "))) {
      endParagraph();
      rtf += "\\pard\\qc\\sa60\\f0\\fs24\\i " + Inline(rest(9)) + "\\i0\\par\r\n";
    } else if (line.startsWith(QStringLiteral("@image "))) {
      endParagraph();
      const QStringList parts = rest(7).split(u'|');
      rtf += "\\pard\\qc\\sb120 " + Picture(pictureDir + u'/' + parts.value(0).trimmed()) +
             "\\par\r\n\\pard\\qc\\sa240\\f0\\fs20\\i " + Inline(parts.value(1).trimmed()) +
             "\\i0\\par\r\n";
    } else if (line.startsWith(QStringLiteral("- "))) {
      endParagraph();
      rtf +=
          "{\\pntext\\f0\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent360{\\pntxtb\\'95}}"
          "\\pard\\fi-360\\li720\\sa60\\f0\\fs24 " +
          Inline(rest(2)) + "\\par\r\n";
    } else if (line.startsWith(u'|')) {
      endParagraph();
      inTable = true;
      QStringList cells = line.split(u'|');
      cells.removeFirst();
      if (!cells.isEmpty() && cells.last().trimmed().isEmpty()) {
        cells.removeLast();
      }
      rtf += TableRow(cells, headerRow);
      headerRow = false;
    } else {
      if (!paragraph.isEmpty()) {
        paragraph += u' ';
      }
      paragraph += line;
    }
  }
  endParagraph();
  return rtf + "}\r\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_book SOURCE PICTURE_DIR OUTPUT.rtf\n");
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "make_book: cannot read %s\n", argv[1]);
    return 1;
  }
  try {
    const QByteArray rtf =
        Convert(QString::fromUtf8(in.readAll()), QString::fromLocal8Bit(argv[2]));
    QFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly) || out.write(rtf) != rtf.size()) {
      std::fprintf(stderr, "make_book: cannot write %s\n", argv[3]);
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_book: %s\n", error.what());
    return 1;
  }
  return 0;
}
