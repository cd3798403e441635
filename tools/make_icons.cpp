// Writes the program's picture, the one its window shows, as the icon files of
// a desktop's icon theme, so that the menu entry and the window look the same:
//
//   make_icons NAME OUTPUT_DIR
//
// gives OUTPUT_DIR/hicolor/scalable/apps/NAME.svg and
// OUTPUT_DIR/hicolor/SxS/apps/NAME.png for S = 16, 32, 48, 64, 128, 256.
// The picture is pixel art: the SVG draws its pixels as squares, the sizes
// that are whole multiples of it repeat each pixel, the others are averaged
// down from the largest.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <iterator>

#include "app/look.h"
#include "platform/qt_messages.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

QByteArray Svg(const QImage& picture) {
  QByteArray svg = QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                       "viewBox=\"0 0 %1 %2\" shape-rendering=\"crispEdges\">\n")
                       .arg(picture.width())
                       .arg(picture.height())
                       .toUtf8();
  // One rectangle for each run of equal pixels in a row.
  for (int y = 0; y < picture.height(); ++y) {
    int x = 0;
    while (x < picture.width()) {
      const QRgb colour = picture.pixel(x, y);
      int end = x + 1;
      while (end < picture.width() && picture.pixel(end, y) == colour) {
        ++end;
      }
      if (qAlpha(colour) != 0) {
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
                   .arg(x)
                   .arg(y)
                   .arg(end - x)
                   .arg(QColor(colour).name())
                   .toUtf8();
      }
      x = end;
    }
  }
  return svg + "</svg>\n";
}

bool Write(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(path.section(QLatin1Char('/'), 0, -2))) {
    return false;
  }
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool WritePng(const QString& path, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") && Write(path, bytes);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: make_icons NAME OUTPUT_DIR\n", stderr);
    return 2;
  }
  // The picture is painted with Qt, which needs its GUI part, not a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  vantelo::QuietQtMessages();
  QGuiApplication app(argc, argv);
  const QString name = QString::fromLocal8Bit(argv[1]);
  const QString root = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/hicolor/");
  const QImage picture = vantelo::VanteloIcon().toImage().convertToFormat(QImage::Format_ARGB32);

  QString path = root + QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg");
  bool ok = Write(path, Svg(picture));
  const int largest = kSizes[std::size(kSizes) - 1];
  const QImage sharpest = picture.scaled(largest, largest);
  for (const int size : kSizes) {
    if (!ok) {
      break;
    }
    const QImage icon =
        size % picture.width() == 0
            ? picture.scaled(size, size)
            : sharpest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    path = root + QStringLiteral("%1x%1/apps/").arg(size) + name + QStringLiteral(".png");
    ok = WritePng(path, icon);
  }
  if (!ok) {
    std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
