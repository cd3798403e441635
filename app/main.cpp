#include <QApplication>
#include <QLocale>

#include "app/main_window.h"
#include "platform/qt_messages.h"
#include "platform/ui_language.h"

int main(int argc, char* argv[]) {
  vantelo::QuietQtMessages();
  QApplication app(argc, argv);
  // Boxes without a title of their own show it.
  QApplication::setApplicationName(QStringLiteral("Vantelo"));
  // Ties the window to the installed menu entry, whose icon and name a
  // desktop then shows for it.
  QGuiApplication::setDesktopFileName(QStringLiteral(VANTELO_APP_ID));
  QLocale::setDefault(QLocale::system());
  // The desktop's language where there is a translation for it, else Russian;
  // Qt's own texts (the OK button) too.
  vantelo::InstallTranslations(app);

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
