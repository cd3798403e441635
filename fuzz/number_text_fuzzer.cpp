// Text typed into the number boxes, in a "." and a "," locale: it is a finite
// number or a run-time error, and a number written back reads as itself.

#include <QLocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/errors.h"
#include "platform/number_text.h"

namespace {

void Check(const QString& text) {
  double value = 0;
  try {
    value = vantelo::TextToDouble(text);
  } catch (const vantelo::RuntimeError&) {
    return;
  }
  if (!std::isfinite(value)) {
    std::abort();
  }
  const QString shown = vantelo::NumToText(value);
  if (vantelo::NumToText(vantelo::TextToDouble(shown)) != shown) {
    std::abort();
  }
  try {
    const std::int32_t whole = vantelo::TextToLong(text);
    if (std::fabs(whole - value) > 0.5) {
      std::abort();
    }
  } catch (const vantelo::RuntimeError&) {
    if (std::fabs(value) < 2147483647.0) {
      std::abort();  // only values outside 32 bits may fail here
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const char* locale : {"en_US", "ru_RU"}) {
    QLocale::setDefault(QLocale(QLatin1String(locale)));
    Check(text);
  }
  return 0;
}
