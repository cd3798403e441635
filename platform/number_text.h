#pragma once

// Numbers shown to and typed by the user, in the user's locale (the default
// QLocale, which main() sets to the system locale and tests pin as they need).

#include <QString>
#include <cstdint>

namespace vantelo {

// Up to 15 significant digits, no trailing zeros, no leading blank, the
// locale's decimal separator, exponent form for very large or small values
// ("1E+20", "1E-05"), and "0" for negative zero. Fewer digits where a
// figure needs no more (a plot's readings).
QString NumToText(double value, int digits = 15);

// Whole numbers as plain decimal digits with a leading minus when negative.
QString IntToText(long long value);

// The locale's ordinary decimal numbers (surrounding blanks allowed, no digit
// grouping); where the locale's decimal mark is not a point, a point is taken
// as well. Anything else, and anything that is not finite, raises TypeMismatch.
double TextToDouble(const QString& text);

// As TextToDouble, then rounded half to even into 32 bits; a value outside that
// range raises IntegerOverflow.
std::int32_t TextToLong(const QString& text);

}  // namespace vantelo
