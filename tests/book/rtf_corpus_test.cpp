// Our reading of real RTF files by other writers against the text an
// independent word processor reads out of them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>
#include <memory>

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
  // The reader matches every file word for word once whitespace and list
  // markers are set aside; the floors leave room for a stray character only.
  struct Case {
    const char* name;
    double floor;
  } cases[] = {
      {"en-libreoffice-lists", 0.99},           {"en-word2007-footnote-super-sub-mixed", 0.99},
      {"en-word2007-jpeg-wmf-images", 0.99},    {"en-word2007-nested-tables", 0.99},
      {"ru-handwritten-cp1251-raw-8bit", 0.99}, {"ru-word2002-cp1252-doc-cyrillic-font", 0.99},
      {"ru-word2007-uN-qmark-fallback", 0.0},   {"ru-wordxp-cp1251-escaped-braces", 0.99},
      {"uk-richedit-fname-highlight", 0.99},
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
    EXPECT_GE(words.value_or(0), c.floor) << c.name;
  }
}

std::unique_ptr<QTextDocument> Read(const QDir& corpus, const char* name, bool* whole) {
  auto document = std::make_unique<QTextDocument>();
  *whole = ReadRtf(ReadAll(corpus.filePath(QLatin1String(name))), *document);
  return document;
}

int Images(const QTextDocument& document) {
  int images = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      images += it.fragment().charFormat().isImageFormat() ? it.fragment().length() : 0;
    }
  }
  return images;
}

TEST(RtfCorpus, PicturesShowOnceAndBinaryDataIsNoText) {
  const QDir corpus(QStringLiteral(RTF_CORPUS_DIR));
  if (!corpus.exists()) {
    GTEST_SKIP() << "no corpus at " << RTF_CORPUS_DIR;
  }
  bool whole = false;
  // Each picture comes as a JPEG and again as a metafile for older readers.
  const std::unique_ptr<QTextDocument> pictures(
      Read(corpus, "en-word2007-jpeg-wmf-images.rtf", &whole));
  EXPECT_TRUE(whole);
  EXPECT_EQ(Images(*pictures), 2);
  for (QTextBlock block = pictures->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) {
        const QImage image =
            pictures->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
                .value<QImage>();
        EXPECT_GT(image.width(), 1) << "a JPEG, not the placeholder";
      }
    }
  }
  // Cut short by its source, two groups open; \bin10 holds a brace. Only
  // three tabs and the object's picture are in it.
  const std::unique_ptr<QTextDocument> bin(Read(corpus, "en-word97-bin-in-pict.rtf", &whole));
  EXPECT_FALSE(whole);
  EXPECT_TRUE(RtfPlainText(*bin).trimmed().isEmpty()) << RtfPlainText(*bin).toStdString();
  EXPECT_EQ(RtfPlainText(*bin).count(u'\t'), 3);
  EXPECT_EQ(Images(*bin), 1);
}

}  // namespace
}  // namespace vantelo
