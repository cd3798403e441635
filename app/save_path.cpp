#include "app/save_path.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace vantelo {
namespace {

QString& LastFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString SuggestedPath(QStandardPaths::StandardLocation first, const QString& name,
                      const QString& suffix) {
  QString folder = LastFolder();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(first);
  }
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = QDir::homePath();
  }
  // No colons: the name is valid on every file system the user may save to.
  const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
  return QDir(folder).filePath(name + QLatin1Char(' ') + time + QLatin1Char('.') + suffix);
}

void RememberFolder(const QString& path) {
  LastFolder() = QFileInfo(path).absolutePath();
}

}  // namespace vantelo
