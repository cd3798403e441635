#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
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

  QCommandLineParser options;
  options.setApplicationDescription(QCoreApplication::translate(
      "main",
      "Учебник с интерактивными примерами. FILE: книга (запечатанная или RTF), "
      "которую открыть вместо сохранённой."));
  options.addHelpOption();
  const QCommandLineOption model(
      QStringLiteral("model"),
      QCoreApplication::translate("main", "Открыть окно модели из файла FILE."),
      QStringLiteral("FILE"));
  options.addOption(model);
  options.addPositionalArgument(QStringLiteral("FILE"),
                                QCoreApplication::translate("main", "книга"),
                                QStringLiteral("[FILE]"));
  options.process(app);
  const QStringList files = options.positionalArguments();

  vantelo::FormRWindow window;
  // VANTELO_SETTINGS names another settings file (for trying things out).
  window.RestoreSettings(std::make_unique<vantelo::ViewerSettings>());
  window.show();
  if (files.isEmpty()) {
    window.RestoreBook();
  } else {
    window.OpenBookFile(files.first());
  }
  // vantelo --model FILE: the model's window over the main one.
  for (const QString& file : options.values(model)) {
    window.Models().Open(file);
  }
  return QApplication::exec();
}
