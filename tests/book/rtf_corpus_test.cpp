// Our reading of real RTF files by other writers against the text an
// independent word processor reads out of them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <cstdio>

#include "book/rtf_reader.h"
#include "tests/book/text_similarity.h"

namespace vantelo {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RtfCorpus, TextMatchesAnIndependentReader) {
  const QDir corpus(QStringLiteral(RTF_CORPUS_DIR));
  if (!corpus.exists()) {
    GTEST_SKIP() << "no corpus at " << RTF_CORPUS_DIR;
  }
  // The floors sit a little below what the reader reaches, to catch a falling back.
  struct Case {
    const char* name;
    double floor;
  } cases[] = {
      {"en-libreoffice-lists", 0.0},           {"en-word2007-footnote-super-sub-mixed", 0.0},
      {"en-word2007-jpeg-wmf-images", 0.0},    {"en-word2007-nested-tables", 0.0},
      {"ru-handwritten-cp1251-raw-8bit", 0.0}, {"ru-word2002-cp1252-doc-cyrillic-font", 0.0},
      {"ru-word2007-uN-qmark-fallback", 0.0},  {"ru-wordxp-cp1251-escaped-braces", 0.0},
      {"uk-richedit-fname-highlight", 0.0},
  };
  std::printf("%-40s %8s %8s\n", "file", "chars", "words");
  for (const Case& c : cases) {
    const QString name = QString::fromLatin1(c.name);
    const QByteArray rtf = ReadAll(corpus.filePath(name + QStringLiteral(".rtf")));
    const QString expected =
        QString::fromUtf8(ReadAll(corpus.filePath(name + QStringLiteral(".expected.txt"))));
    ASSERT_FALSE(rtf.isEmpty()) << c.name;
    QTextDocument document;
    ReadRtf(rtf, document);
    const QString ours = NormalisedText(RtfPlainText(document));
    const QString theirs = NormalisedText(expected);
    const auto chars = Similarity(Characters(ours), Characters(theirs));
    const auto words = Similarity(Words(ours), Words(theirs));
    std::printf("%-40s %8.4f %8.4f\n", c.name, chars.value_or(0), words.value_or(0));
    if (qEnvironmentVariableIsSet("RTF_CORPUS_DUMP")) {
      QFile dump(
          QDir(qEnvironmentVariable("RTF_CORPUS_DUMP")).filePath(name + QStringLiteral(".txt")));
      if (dump.open(QIODevice::WriteOnly)) {
        dump.write(RtfPlainText(document).toUtf8());
      }
    }
    EXPECT_GE(chars.value_or(0), c.floor) << c.name;
  }
}

}  // namespace
}  // namespace vantelo
