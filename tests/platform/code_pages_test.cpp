/*
 * Checks the single-byte code pages. CodePage::Find returns a page by number or nullptr, Decode
 * and Encode convert whole strings, and ToUnicode maps one byte, giving U+FFFD where the page
 * defines nothing. Known vectors are checked in both directions, and every defined byte of every
 * listed page is round-tripped. Characters a page cannot hold encode as '?'.
 */
#include "platform/code_pages.h"

#include <gtest/gtest.h>

namespace vantelo {
namespace {

// Every page number expected to exist; each one is both looked up and round-tripped.
constexpr int kPages[] = {437,  850,  866,   874,   1250,
                          1251, 1252, 1253,  1254,  1255,
                          1256, 1257, 10000, 10007, kSymbolCodePage,
                          1258};

TEST(CodePages, KnownVectors) {
  const struct {
    int page;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {1251, "\xcf\xf0\xe8\xe2\xe5\xf2, \xb8\xa8 \xb9 \xab\xbb", QStringLiteral("Привет, ёЁ № «»")},
      {1251, "\xb3\xbf\xba\xb2", QStringLiteral("іїєІ")},
      {1252, "caf\xe9 \x80 \x93\x94", QStringLiteral("café € “”")},
      {1250, "\x9a\xe8\xf8", QStringLiteral("ščř")},
      {1253, "\xe1\xe2\xe3", QStringLiteral("αβγ")},
      {1254, "\xfe\xf0", QStringLiteral("şğ")},
      {1257, "\xe0\xfe", QStringLiteral("ąž")},
      {866, "\x8f\xe0\xa8\xa2\xa5\xe2 \xf1", QStringLiteral("Привет ё")},
      {10007, "\x8f\xf0\xe8", QStringLiteral("При")},
      {kSymbolCodePage, "a\xb7\xd6\xa5", QStringLiteral("α•√∞")},
  };
  for (const auto& c : cases) {
    const CodePage* page = CodePage::Find(c.page);
    ASSERT_NE(page, nullptr) << c.page;
    // Checking both directions means each vector has exactly one byte string and one text.
    EXPECT_EQ(page->Decode(c.bytes), c.text) << c.page;
    EXPECT_EQ(page->Encode(c.text), c.bytes) << c.page;
  }
}

TEST(CodePages, EveryDefinedByteRoundTrips) {
  for (const int number : kPages) {
    const CodePage* page = CodePage::Find(number);
    ASSERT_NE(page, nullptr) << number;
    EXPECT_EQ(page->number(), number);
    // All 256 byte values are tried; those mapping to U+FFFD have no character to encode and are
    // skipped.
    for (int byte = 0; byte < 256; ++byte) {
      const char16_t c = page->ToUnicode(static_cast<unsigned char>(byte));
      if (c != 0xFFFD) {
        // Where two bytes show one sign (Symbol's two copyright signs), either will do.
        const QByteArray back = page->Encode(QString(QChar(c)));
        // The byte that comes back is compared by what it decodes to, not by its value.
        EXPECT_EQ(page->ToUnicode(static_cast<unsigned char>(back[0])), c) << number << " " << byte;
      }
    }
  }
}

TEST(CodePages, GapsAndStrangers) {
  EXPECT_EQ(CodePage::Find(1251)->ToUnicode(0x98), u'\uFFFD');  // undefined in Windows-1251
  // Both the character outside the page and U+FFFD itself become '?', so an undefined byte is not
  // restored by encoding.
  EXPECT_EQ(CodePage::Find(1251)->Encode(QStringLiteral("a漢\uFFFD")), QByteArray("a??"));
  // Zero, negative and unlisted page numbers all give nullptr rather than a fallback page.
  for (const int unknown : {0, 932, 65001, -1}) {
    EXPECT_EQ(CodePage::Find(unknown), nullptr) << unknown;
  }
}

}  // namespace
}  // namespace vantelo
