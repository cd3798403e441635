#include "platform/number_text.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

#include "platform/checked.h"
#include "platform/errors.h"

namespace vantelo {

QString NumToText(double value) {
  if (value == 0.0) {
    return QStringLiteral("0");
  }
  // %G with 15 digits gives the shortest general form and switches to the
  // exponent below 1E-04 and from 1E+15 on; it never leaves trailing zeros.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  QString text = QString::fromLatin1(buffer);
  const QLocale locale;
  text.replace(QLatin1Char('.'), locale.decimalPoint());
  return text;
}

QString IntToText(long long value) {
  return QString::number(value);
}

double TextToDouble(const QString& text) {
  QLocale locale;
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = locale.toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) {
    throw TypeMismatch(text.toStdString());
  }
  return value;
}

std::int32_t TextToLong(const QString& text) {
  return CLng(TextToDouble(text));
}

}  // namespace vantelo
