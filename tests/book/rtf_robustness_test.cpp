// The reader takes any bytes: it shows what it can and returns.

#include <gtest/gtest.h>

#include <QFile>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <ctime>
#include <random>

#include "book/rtf_parser.h"
#include "book/rtf_pictures.h"
#include "book/rtf_reader.h"
#include "book/rtf_tables.h"
#include "tests/support/hostile_rtf.h"

namespace vantelo {
namespace {

QByteArray Fixture(const char* name) {
  QFile file(QStringLiteral(RTF_FIXTURES_DIR "/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// Broken pictures make the image readers complain on the console, as they
// should; here that is only noise.
class QuietQt {
 public:
  QuietQt()
      : previous_(
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietQt() { qInstallMessageHandler(previous_); }
  QuietQt(const QuietQt&) = delete;
  QuietQt& operator=(const QuietQt&) = delete;

 private:
  QtMessageHandler previous_;
};

QByteArray Repeat(const char* piece, int times) {
  return QByteArray(piece).repeated(times);
}

// The plain text of whatever the reader made of the bytes. Text never grows
// much beyond the bytes that carry it.
QString Read(const QByteArray& rtf) {
  QTextDocument document;
  ReadRtf(rtf, document);
  const QString text = RtfPlainText(document);
  EXPECT_LE(text.size(), 2 * rtf.size() + 64);
  return text;
}

TEST(RtfRobustness, HostileInputsEndCleanly) {
  const QuietQt quiet;
  std::mt19937 random(7);
  QByteArray junk(1 << 16, '\0');
  for (char& c : junk) {
    c = static_cast<char>(random());
  }
  const struct {
    const char* what;
    QByteArray rtf;
    QString kept;  // text that must survive
  } cases[] = {
      {"groups nested 100000 deep",
       "{\\rtf1 A" + QByteArray(100000, '{') + "B" + QByteArray(100000, '}') + " C}",
       QStringLiteral("A C")},
      {"a million opening braces", "{\\rtf1 A" + QByteArray(1000000, '{'), QStringLiteral("A")},
      {"closing braces to spare", "{\\rtf1 A}" + QByteArray(100000, '}'), QStringLiteral("A")},
      {"closing braces first", QByteArray(1000, '}') + "{\\rtf1 A}", QString()},
      {"huge parameters",
       "{\\rtf1 A\\fs99999999999999999999 \\li-99999999999999\\fi-2147483648\\sl-2147483648"
       "\\u99999999999999 \\uc99999999 xx\\cf2147483647\\highlight-1\\f-2147483648 B\\par"
       "\\trowd\\trleft-9999999999\\cellx999999999999 C\\cell\\row"
       "{\\pict\\pngblip\\picw999999999\\pich-99\\picwgoal99999999999\\picscalex99999 00}D}",
       QStringLiteral("A")},
      {"\\bin longer than the data", "{\\rtf1 A\\bin2147483647 xyz", QStringLiteral("A")},
      {"\\bin with a negative length", "{\\rtf1 A\\bin-5 B}", QStringLiteral("AB")},
      {"escapes cut short", "{\\rtf1 A\\'4", QStringLiteral("A")},
      {"a bare \\' at the end", "{\\rtf1 A\\'", QStringLiteral("A")},
      {"a backslash at the end", "{\\rtf1 A\\", QStringLiteral("A")},
      {"\\' with no hex", "{\\rtf1 A\\'zzB}", QStringLiteral("AzzB")},
      {"\\* at the end", "{\\rtf1 A\\*", QStringLiteral("A")},
      {"\\* without a word", "{\\rtf1 A{\\*}{\\*\\*\\*}{\\* B}C}", QStringLiteral("A")},
      {"unknown and overlong control words",
       "{\\rtf1 A\\foo123bar \\" + QByteArray(100000, 'z') + " B}", QStringLiteral("A")},
      {"binary junk in a document", "{\\rtf1 A " + junk + "}", QStringLiteral("A")},
      {"binary junk alone", junk, QString()},
      {"junk after the header", "{\\rtf1" + junk, QString()},
      {"NUL bytes in text", QByteArray("{\\rtf1 A\0\0B}", 12), QStringLiteral("AB")},
      {"table words without a table", "{\\rtf1 A\\cell\\cell\\row\\nestrow\\nestcell\\row B}",
       QStringLiteral("A")},
      {"nesting 64 levels at once",
       "{\\rtf1 \\intbl\\itap64 A\\nestcell\\nestrow\\itap99999 B\\nestcell}", QStringLiteral("A")},
      {"5000 cells in a row",
       "{\\rtf1 \\trowd" + Repeat("\\cellx100", 5000) + "\\intbl" + Repeat(" x\\cell", 5000) +
           "\\row}",
       QStringLiteral("x")},
      {"rows of changing widths",
       [] {
         QByteArray rtf = "{\\rtf1 ";
         for (int r = 0; r < 300; ++r) {
           rtf += "\\trowd\\cellx" + QByteArray::number(r * 7 + 10) + "\\cellx" +
                  QByteArray::number(5000 - r) + "\\intbl a\\cell b\\cell\\row";
         }
         return rtf + "}";
       }(),
       QStringLiteral("a")},
      {"cell edges going backwards",
       "{\\rtf1 \\trowd\\cellx-5\\cellx-10\\cellx-10\\intbl a\\cell b\\cell c\\cell\\row}",
       QStringLiteral("a\nb\nc")},
      {"broken pictures",
       "{\\rtf1 A{\\pict\\pngblip 89504e47 zz}{\\pict\\jpegblip\\bin5 abcde}"
       "{\\pict\\dibitmap0 28000000ffffff7fffffff7f01001800}{\\pict\\picscalex0\\picw-5 abc}"
       "{\\pict}{\\pict\\emfblip 0}B}",
       QStringLiteral("AB")},
      {"broken fields",
       "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK}{\\fldrslt x}}{\\field{\\fldrslt{\\field{\\fldrslt "
       "y}}}}{\\fldinst z}{\\fldrslt w}{\\field{\\*\\fldinst{\\field{\\*\\fldinst HYPERLINK "
       "\"a\"}}}}}",
       QStringLiteral("xyw")},
      {"footnotes in footnotes", "{\\rtf1 A{\\footnote a{\\footnote b}}B}", QStringLiteral("AB")},
      {"font table junk",
       "{\\rtf1{\\fonttbl{\\f-5\\fcharset999999\\cpg-3 ;}\\f999999999 x;{\\f1{\\f2}}}\\f-5 A}",
       QStringLiteral("A")},
      {"colour table junk", "{\\rtf1{\\colortbl\\red999\\green-5;;;\\blue}\\cf3 A}",
       QStringLiteral("A")},
      {"nested \\upr", "{\\rtf1 {\\upr{\\upr{a}{\\*\\ud b}}{\\*\\ud c}}A}", QStringLiteral("cA")},
  };
  for (const auto& c : cases) {
    const QString text = Read(c.rtf);
    EXPECT_TRUE(text.contains(c.kept)) << c.what << ": " << text.left(80).toStdString();
  }
}

struct TableCount {
  int deepest = 0;
  int cells = 0;
};

void CountTables(const QTextFrame* frame, int depth, TableCount& count) {
  for (const QTextFrame* child : frame->childFrames()) {
    const auto* table = qobject_cast<const QTextTable*>(child);
    const int inner = table != nullptr ? depth + 1 : depth;
    if (table != nullptr) {
      count.deepest = std::max(count.deepest, inner);
      count.cells += table->rows() * table->columns();
    }
    CountTables(child, inner, count);
  }
}

// Work that would grow without bound with a small input is cut short, and the
// text stays: tables too deep or past the last cell become paragraphs.
TEST(RtfRobustness, DeepAndManyTablesAreFlattenedKeepingTheirText) {
  const struct {
    const char* what;
    QByteArray rtf;
    int words;  // "level N" or N for N in 1..words must be in the text
    const char* pattern;
  } cases[] = {
      {"tables nested 22 deep", hostile::NestedTables(22), 22, "level %1"},
      {"tables nested 22 deep, tersely", hostile::CompactNestedTables(22), 0, ""},
      {"a row past the last cell", hostile::WideRow(rtf::kMaxTableCells + 20),
       rtf::kMaxTableCells + 20, "%1"},
  };
  for (const auto& c : cases) {
    QTextDocument document;
    ReadRtf(c.rtf, document);
    TableCount count;
    CountTables(document.rootFrame(), 0, count);
    EXPECT_GE(count.deepest, 1) << c.what;
    EXPECT_LE(count.deepest, rtf::kMaxTableDepth) << c.what;
    EXPECT_LE(count.cells, rtf::kMaxTableCells) << c.what;
    const QStringList lines = RtfPlainText(document).split(QLatin1Char('\n'));
    for (int n = 1; n <= c.words; ++n) {
      ASSERT_TRUE(lines.contains(QString::fromLatin1(c.pattern).arg(n))) << c.what << ": " << n;
    }
  }
  // The terse nest keeps its 22 letters.
  QTextDocument document;
  ReadRtf(hostile::CompactNestedTables(22), document);
  EXPECT_EQ(RtfPlainText(document).count(QLatin1Char('a')), 22);
}

// Lines that would make the document too tall for the text box to lay out:
// past a budget the rest is shown small; every letter stays.
TEST(RtfRobustness, TallDocumentsAreShownSmallKeepingTheirText) {
  const QByteArray tall = hostile::TallLines(64 << 10);
  const struct {
    const char* what;
    QByteArray rtf;
    qsizetype letters;  // the letters "a" of the text
  } cases[] = {
      {"huge letters and spacing", tall, tall.count(" a\\par")},
      {"tall pictures", hostile::TallPictures(64 << 10), 0},
      {"one long word", hostile::LongWord(64 << 10), 64 << 10},
      {"a long word in a nested cell",
       "{\\rtf1\\intbl\\itap2 " + QByteArray(20000, 'a') +
           "\\nestcell\\nestrow\\itap1 a\\cell\\row}",
       20001},
  };
  for (const auto& c : cases) {
    QTextDocument document;
    ReadRtf(c.rtf, document);
    document.setTextWidth(687);
    EXPECT_LT(document.size().height(), 6e6) << c.what;
    EXPECT_EQ(RtfPlainText(document).count(QLatin1Char('a')), c.letters) << c.what;
  }
}

// The CPU time the calling thread has used, in seconds: wall time would
// count whatever else the machine runs.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Under the sanitizers every instruction costs several: the documents are
// smaller and their time goes unchecked; their letters still count.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Documents of two megabytes whose reading was once quadratic in the number of
// bookmarks, fonts, links or tab stops (minutes at this size): each opens
// within a bound per MB far above what a linear reading takes, and keeps
// every letter of its text.
TEST(RtfRobustness, HostileShapesOpenInTimeLinearInTheirSize) {
  constexpr qsizetype kSize = kSanitized ? 256 << 10 : 2 << 20;
  constexpr double kSecondsPerMegabyte = 10;
  for (const hostile::Shape& shape : hostile::kShapes) {
    const hostile::Sample sample = shape.make(kSize);
    const double start = ThreadSeconds();
    QTextDocument document;
    ReadRtf(sample.rtf, document);
    document.setTextWidth(687);
    document.size();
    const double seconds = ThreadSeconds() - start;
    if (!kSanitized) {
      EXPECT_LT(seconds / (static_cast<double>(sample.rtf.size()) / (1 << 20)), kSecondsPerMegabyte)
          << shape.name;
    }
    EXPECT_EQ(RtfPlainText(document).count(QLatin1Char('a')), sample.letters) << shape.name;
  }
}

// Pictures small in the file but huge once decoded are decoded only while the
// document's pixels last; the others keep their place and size.
TEST(RtfRobustness, PicturesAreDecodedWithinTheDocumentsPixels) {
  constexpr int kSide = 4000;
  constexpr auto kFit = static_cast<std::size_t>(rtf::kMaxPicturePixels / (kSide * kSide));
  const RtfModel model = ParseRtf(hostile::LargePictures(static_cast<int>(kFit) + 2, kSide, kSide));
  ASSERT_EQ(model.images.size(), kFit + 2);
  for (std::size_t i = 0; i < model.images.size(); ++i) {
    EXPECT_EQ(model.images[i].image.isNull(), i >= kFit) << i;
    EXPECT_EQ(model.images[i].width, kSide) << i;
  }
}

// Thousands of damaged variants of our own documents, made the same way on
// every run: each must come back, whatever it holds.
TEST(RtfRobustness, MutatedDocumentsEndCleanly) {
  const QuietQt quiet;
  const QByteArray bases[] = {
      Fixture("formatting.rtf"),
      Fixture("table.rtf"),
      Fixture("picture_link.rtf"),
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\trowd\\cellx3000\\cellx6000\\pard\\intbl a\\par"
      "\\pard\\intbl\\itap2 b\\nestcell c\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000"
      "\\cellx2000\\nestrow}{\\nonesttables\\par}\\pard\\intbl\\cell d\\cell\\row"
      "{\\footnote\\chftn note}{\\upr{x}{\\*\\ud\\u1055?}}\\pard e\\par}",
  };
  const char* pieces[] = {"{",
                          "}",
                          "\\",
                          "\\'",
                          "\\bin",
                          "\\bin9 ",
                          "\\u-",
                          "\\uc3 ",
                          "\\cell",
                          "\\row",
                          "\\nestcell",
                          "\\nestrow",
                          "\\itap3 ",
                          "\\intbl",
                          "\\par",
                          "\\*",
                          "{\\pict ",
                          "{\\field",
                          "{\\*\\fldinst ",
                          "\\trowd",
                          "\\cellx",
                          "9999999999",
                          "\\clvmrg",
                          "\\clmrg",
                          "\\f",
                          "\\'ff",
                          "{\\footnote ",
                          "{\\upr",
                          "\\pngblip",
                          "\\dibitmap"};
  std::mt19937 random(20240607);
  const auto below = [&random](qsizetype n) {
    return static_cast<qsizetype>(random() % static_cast<std::uint32_t>(std::max<qsizetype>(n, 1)));
  };
  for (int round = 0; round < 3000; ++round) {
    QByteArray rtf = bases[round % std::size(bases)];
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
      const qsizetype at = below(rtf.size());
      switch (random() % 5) {
        case 0:
          rtf[at] = static_cast<char>(random());
          break;
        case 1:
          rtf.insert(at, pieces[random() % std::size(pieces)]);
          break;
        case 2:
          rtf.remove(at, below(64));
          break;
        case 3:
          rtf.insert(at, rtf.mid(below(rtf.size()), below(256)));
          break;
        default:
          rtf.truncate(std::max<qsizetype>(at, rtf.size() - 64));
          break;
      }
    }
    Read(rtf);
  }
}

}  // namespace
}  // namespace vantelo
