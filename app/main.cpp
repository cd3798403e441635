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
  return QApplication::exec();
}
