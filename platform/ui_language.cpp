/*
 * Picks the interface language from the locale environment variables and the catalogues present,
 * then installs the matching Qt translators. InstallTranslations lists the languages found in the
 * translations folder, lets ChooseUiLanguage pick one, loads each requested catalogue in that
 * language, and adds Qt's own base catalogue; the application object owns every translator it
 * installs.
 */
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

// "pt_BR" gives "pt"; a hyphen is cut as well, so "pt-BR" also gives "pt".
QString LanguageOf(const QString& name) {
  return name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
}

}  // namespace

QString ChooseUiLanguage(const QProcessEnvironment& environment, const QStringList& translated) {
  const QString own = QString::fromLatin1(kSourceLanguage);
  QString locale;
  // The first nonempty variable wins, so an empty LC_ALL does not hide LANG.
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
  // The locale itself ends the list, so it is tried after every LANGUAGE entry; an empty LANGUAGE
  // splits into one empty entry, which is skipped.
  QStringList wanted = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'));
  wanted.append(locale);
  for (const QString& entry : wanted) {
    const QString name = LocaleName(entry);
    if (name.isEmpty()) {
      continue;
    }
    // The full name is tried before its language, so with translations "en" and "en_GB", the entry
    // "en_GB" picks "en_GB".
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
  // The folder is looked for one and two levels above the executable's folder; the first that
  // exists wins, and if neither exists the result is an empty string.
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
  const QString prefix = QString::fromLatin1(kViewerCatalogue) + QLatin1Char('_');
  const QStringList files =
      QDir(dir).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
  for (const QString& file : files) {
    // The prefix and ".qm" are cut off: "vantelo_pt_BR.qm" gives "pt_BR".
    languages.append(file.mid(prefix.size(), file.size() - prefix.size() - 3));
  }
  return languages;
}

QString InstallTranslations(QCoreApplication& application, const QStringList& catalogues,
                            const QString& dir, const QProcessEnvironment& environment) {
  const QString language = ChooseUiLanguage(environment, TranslatedLanguages(dir));
  const bool own = language == QLatin1String(kSourceLanguage);
  // In the program's own language no catalogue is loaded, since the texts are already written in
  // it.
  for (const QString& catalogue : own ? QStringList() : catalogues) {
    auto* translator = new QTranslator(&application);
    if (translator->load(catalogue + QLatin1Char('_') + language, dir)) {
      QCoreApplication::installTranslator(translator);
      continue;
    }
    delete translator;
    // A catalogue that does not load leaves its texts in the program's own
    // language; without the viewer's, which chose the language, all of them.
    if (catalogue == QLatin1String(kViewerCatalogue)) {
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
