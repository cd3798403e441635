#include "platform/number_text.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/checked.h"
#include "platform/errors.h"

namespace vantelo {

QString NumToText(double value, int digits) {
  if (value == 0.0) {
    return QStringLiteral("0");
  }
  // %G gives the shortest general form and switches to the exponent below
  // 1E-04 and from 1E+digits on; it never leaves trailing zeros.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*G", std::clamp(digits, 1, 17), value);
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
  double value = locale.toDouble(text.trimmed(), &ok);
  // Where the locale writes a comma, a point is still what most keyboards'
  // number pads type and what every book prints; digits are never grouped
  // here, so a point can mean nothing else.
  if (!ok && locale.decimalPoint() != QStringLiteral(".")) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    value = c.toDouble(text.trimmed(), &ok);
  }
  if (!ok || !std::isfinite(value)) {
    throw TypeMismatch(text.toStdString());
  }
  return value;
}

std::int32_t TextToLong(const QString& text) {
  return CLng(TextToDouble(text));
}

}  // namespace vantelo
