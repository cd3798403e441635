#pragma once

// The language the program speaks. Russian is its own: every text is written
// in Russian and shown as written unless the desktop asks for a language the
// program has a translation for.

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vantelo {

// The program's own language, which needs no translation.
inline constexpr char kSourceLanguage[] = "ru";

// The language to speak, as gettext picks one: LC_ALL, else LC_MESSAGES, else
// LANG names the locale; the C and POSIX locales (and none at all) keep the
// program's own language whatever LANGUAGE says; otherwise LANGUAGE, a list
// in order of preference, wins over the locale. The first language that is
// the program's own or one of `translated` ("en", "pt_BR") is chosen; a
// country-specific name falls back to its language ("en_GB" -> "en").
// Without a match, the program's own.
QString ChooseUiLanguage(const QProcessEnvironment& environment, const QStringList& translated);

// The translation catalogues, <catalogue>_<language>.qm: the viewer's, with
// every text the window and the layers below it show, and the command-line
// tools' own, which the tools load after the viewer's.
inline constexpr char kViewerCatalogue[] = "vantelo";
inline constexpr char kToolsCatalogue[] = "vantelo-tools";

// The folder of the program's translations, vantelo_<language>.qm: beside the
// installed tree's share/ folder, seen from the viewer's private folder or
// from bin/ (and from the build tree, which has the same shape).
QString TranslationsDir();

// The languages the viewer's catalogue is translated into in `dir`.
QStringList TranslatedLanguages(const QString& dir);

// Loads and installs, from `dir`, the `catalogues` in the language the
// environment asks for (one the viewer's catalogue has), and Qt's own for its
// dialogs' buttons; returns the language chosen.
QString InstallTranslations(
    QCoreApplication& application,
    const QStringList& catalogues = {QString::fromLatin1(kViewerCatalogue)},
    const QString& dir = TranslationsDir(),
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace vantelo
