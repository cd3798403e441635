// Writes the hostile shapes of the RTF tests and benchmark as seeds for the
// RTF fuzzers, at sizes within their input limits: DIR/SHAPE-SIZE.rtf.
// Usage: hostile_seeds DIR

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "tests/support/hostile_rtf.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hostile_seeds DIR\n");
    return 2;
  }
  const QString dir = QFile::decodeName(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "hostile_seeds: cannot make %s\n", argv[1]);
    return 1;
  }
  for (const vantelo::hostile::Shape& shape : vantelo::hostile::kShapes) {
    for (const qsizetype size : {qsizetype{8000}, qsizetype{64000}}) {
      QFile file(QDir(dir).filePath(QStringLiteral("%1-%2.rtf").arg(shape.name).arg(size)));
      const QByteArray rtf = shape.make(size).rtf;
      if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size() || !file.flush()) {
        std::fprintf(stderr, "hostile_seeds: cannot write %s: %s\n", qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
        return 1;
      }
    }
  }
  return 0;
}
