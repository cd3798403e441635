#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace vantelo {

// Runs a test program's tests on the offscreen platform with the screens
// `screens` describes (the platform's JSON configuration), made before the
// application, which reads it once.
inline int RunOnOffscreenScreens(int argc, char** argv, const char* screens) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screen.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly) || file.write(screens) < 0) {
    return 2;
  }
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace vantelo
