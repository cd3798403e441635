#pragma once

#include <QString>

namespace vantelo {

// A field of a CSV line: as it is, or in double quotes (with its quotes
// doubled) where it holds a comma or a quote.
inline QString CsvField(const QString& text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))) {
    return text;
  }
  QString quoted = text;
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace vantelo
