/*
 * Checks the conversions between doubles and text, with each test run once under English and once
 * under Russian. The fixture sets the parameter's locale as the default before each test and
 * brings back the C locale after it. Dec lets expected text be written with a point that it turns
 * into the locale's decimal mark. The tests pin the general number form, with at most 15
 * significant digits and an E exponent, the parser's accepted and rejected inputs, and how the
 * long conversion rounds and where it overflows.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "platform/errors.h"

namespace vantelo {
namespace {

class NumText : public ::testing::TestWithParam<QLocale::Language> {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(GetParam(), QLocale::AnyTerritory)); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
  static QString Dec(const char* text) {
    // Under Russian, whose decimal mark is a comma, "1.5e3" becomes "1,5e3"; under English the
    // text stays as written.
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
  }
};

TEST_P(NumText, GeneralNumberForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {-0.0, "0"},
      {0.0, "0"},
      {45, "45"},
      {-2, "-2"},
      {1.0 / 3.0, "0.333333333333333"},
      {1e20, "1E+20"},
      {1.974e30, "1.974E+30"},
      {123456789012345.0, "123456789012345"},
      {1e-5, "1E-05"},
      {0.0001, "0.0001"},
      {0.01, "0.01"},
      {2.0 / 3.0 * 2, "1.33333333333333"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumToText(c.value), Dec(c.text)) << c.value;
  }
}

TEST_P(NumText, ParsesTheLocalesNumbersAndRejectsTheRest) {
  EXPECT_DOUBLE_EQ(TextToDouble(Dec("0.1")), 0.1);
  EXPECT_DOUBLE_EQ(TextToDouble(QStringLiteral(" -45 ")), -45);
  EXPECT_DOUBLE_EQ(TextToDouble(Dec("1.5e3")), 1500);
  for (const char* bad : {"", "  ", "abc", "1e400", "nan", "inf", "-inf", "1 000", "12abc"}) {
    EXPECT_THROW(TextToDouble(QString::fromLatin1(bad)), TypeMismatch) << bad;
  }
  // A point is a decimal mark everywhere; a comma only where the locale has it.
  EXPECT_DOUBLE_EQ(TextToDouble(QStringLiteral("45.5")), 45.5);
  EXPECT_DOUBLE_EQ(TextToDouble(QStringLiteral("-1.5E-3")), -0.0015);
  // Only checked where the point is the mark, because under Russian "0,1" is a valid number.
  if (QLocale().decimalPoint() == QStringLiteral(".")) {
    EXPECT_THROW(TextToDouble(QStringLiteral("0,1")), TypeMismatch);
  }
  for (const char* bad : {"1.5,5", "1,5.5", "1.000.000", "."}) {
    EXPECT_THROW(TextToDouble(QString::fromLatin1(bad)), TypeMismatch) << bad;
  }
}

TEST_P(NumText, LongConversionRoundsHalfToEven) {
  // Ties go to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
  EXPECT_EQ(TextToLong(Dec("2.5")), 2);
  EXPECT_EQ(TextToLong(Dec("3.5")), 4);
  EXPECT_EQ(TextToLong(QStringLiteral("271")), 271);
  EXPECT_THROW(TextToLong(QStringLiteral("3000000000")), IntegerOverflow);
  EXPECT_THROW(TextToLong(QStringLiteral("x")), TypeMismatch);
}

INSTANTIATE_TEST_SUITE_P(Locales, NumText, ::testing::Values(QLocale::English, QLocale::Russian));

}  // namespace
}  // namespace vantelo
