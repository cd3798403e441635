#include "platform/ui_language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace vantelo {
namespace {

// "en_GB.UTF-8@euro" -> "en_GB".
QString LocaleName(const QString& value) {
  static const QRegularExpression tail(QStringLiteral("[.@].*$"));
  QString name = value.trimmed();
  name.remove(tail);
  return name;
}

QString LanguageOf(const QString& name) {
  return name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
}

}  // namespace

QString ChooseUiLanguage(const QProcessEnvironment& environment, const QStringList& translated) {
  const QString own = QString::fromLatin1(kSourceLanguage);
  QString locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment.value(QString::fromLatin1(variable));
    if (!locale.isEmpty()) {
      break;
    }
  }
  const QString localeName = LocaleName(locale);
  if (localeName.isEmpty() || localeName == QLatin1String("C") ||
      localeName == QLatin1String("POSIX")) {
    return own;
  }
  QStringList wanted = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'));
  wanted.append(locale);
  for (const QString& entry : wanted) {
    const QString name = LocaleName(entry);
    if (name.isEmpty()) {
      continue;
    }
    for (const QString& candidate : {name, LanguageOf(name)}) {
      if (candidate == own) {
        return own;
      }
      if (translated.contains(candidate)) {
        return candidate;
      }
    }
  }
  return own;
}

QString TranslationsDir() {
  const QDir here(QCoreApplication::applicationDirPath());
  for (const char* up : {"..", "../.."}) {
    const QString dir = here.absoluteFilePath(QString::fromLatin1(up) +
                                              QStringLiteral("/share/vantelo/translations"));
    if (QDir(dir).exists()) {
      return QDir::cleanPath(dir);
    }
  }
  return {};
}

QStringList TranslatedLanguages(const QString& dir) {
  QStringList languages;
  if (dir.isEmpty()) {
    return languages;
  }
  const QStringList files =
      QDir(dir).entryList({QStringLiteral("vantelo_*.qm")}, QDir::Files, QDir::Name);
  for (const QString& file : files) {
    languages.append(file.mid(8, file.size() - 8 - 3));
  }
  return languages;
}

QString InstallTranslations(QCoreApplication& application, const QString& dir,
                            const QProcessEnvironment& environment) {
  const QString language = ChooseUiLanguage(environment, TranslatedLanguages(dir));
  const bool own = language == QLatin1String(kSourceLanguage);
  if (!own) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("vantelo_") + language, dir)) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
      return QString::fromLatin1(kSourceLanguage);
    }
  }
  // Qt's own texts (the OK button) in the language of the desktop's locale
  // when the program speaks its own, else in the program's language.
  auto* qt = new QTranslator(&application);
  if (qt->load(own ? QLocale() : QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  return language;
}

}  // namespace vantelo
