/*
 * Checks the conversions between text and code page 1251. FromCp1251 gives one character for every
 * byte and ToCp1251 restores all 256 bytes, FitsCp1251 tells whether a text can be encoded, and
 * characters outside the page encode as '?'.
 */
#include "platform/cp1251_text.h"

#include <gtest/gtest.h>

namespace vantelo {
namespace {

TEST(Codepage1251, EveryByteSurvivesARoundTrip) {
  QByteArray all(256, '\0');
  for (int i = 0; i < 256; ++i) {
    all[i] = static_cast<char>(i);
  }
  const QString text = FromCp1251(all);
  // One character per byte, with none dropped or merged.
  EXPECT_EQ(text.size(), 256);
  EXPECT_TRUE(FitsCp1251(text));
  EXPECT_EQ(ToCp1251(text), all);
}

TEST(Codepage1251, CyrillicLettersAndSigns) {
  const QString text = QStringLiteral("Ёё АЯая № € « » — Ґ ґ Ў ў");
  // The expected bytes fix the encoding of each sign, and the next check decodes them back to the
  // same text.
  EXPECT_EQ(ToCp1251(text).toHex(' '),
            "a8 b8 20 c0 df e0 ff 20 b9 20 88 20 ab 20 bb 20 97 20 a5 20 b4 20 a1 20 a2");
  EXPECT_EQ(FromCp1251(ToCp1251(text)), text);
}

TEST(Codepage1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  const QString text = QStringLiteral("a\u00e9\u4e2d\U0001F600z");
  EXPECT_FALSE(FitsCp1251(text));
  EXPECT_TRUE(FitsCp1251(QStringLiteral("пароль k.358")));
  // One byte per UTF-16 unit: the emoji's surrogate pair gives two.
  EXPECT_EQ(ToCp1251(text), "a????z");
}

}  // namespace
}  // namespace vantelo
