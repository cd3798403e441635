#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/main_window.h"
#include "platform/qt_messages.h"

int main(int argc, char* argv[]) {
  vantelo::QuietQtMessages();
  QApplication app(argc, argv);
  // Boxes without a title of their own show it.
  QApplication::setApplicationName(QStringLiteral("Vantelo"));
  // Ties the window to the installed menu entry, whose icon and name a
  // desktop then shows for it.
  QGuiApplication::setDesktopFileName(QStringLiteral(VANTELO_APP_ID));
  QLocale::setDefault(QLocale::system());

  // Qt's own texts (the OK button) in the user's language, from Qt's
  // translations when they are installed.
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator);
  }

  vantelo::FormRWindow window;
  window.show();
  // vantelo --model FILE: the model's window over the main one.
  const QStringList args = QApplication::arguments();
  for (qsizetype i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QStringLiteral("--model")) {
      window.Models().Open(args[i + 1]);
    }
  }
  return QApplication::exec();
}
