/*
 * Checks how ChooseUiLanguage picks the interface language from LC_ALL, LC_MESSAGES, LANG and
 * LANGUAGE and from a list of translated languages. Russian is the choice whenever no translated
 * language is asked for. The first test walks a table of environments and the choice each must
 * give; the second passes an empty list.
 */
#include "platform/ui_language.h"

#include <gtest/gtest.h>

namespace vantelo {
namespace {

TEST(UiLanguage, FollowsTheDesktopAndKeepsRussianWhereNothingMatches) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
    const char* chosen;
  } cases[] = {
      // No locale, the C and POSIX locales: Russian, whatever LANGUAGE asks.
      {"", "", "", "", "ru"},
      {"", "", "C", "en", "ru"},
      {"", "", "C.UTF-8", "en:de", "ru"},
      {"", "", "POSIX", "", "ru"},
      {"C", "", "en_US.UTF-8", "en", "ru"},
      // The locale alone.
      {"", "", "en_US.UTF-8", "", "en"},
      {"", "", "en_GB@euro", "", "en"},
      {"", "", "ru_RU.UTF-8", "", "ru"},
      {"", "", "de_DE.UTF-8", "", "ru"},
      // LC_ALL before LC_MESSAGES before LANG.
      {"en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", "", "en"},
      {"", "en_US.UTF-8", "ru_RU.UTF-8", "", "en"},
      {"", "ru_RU.UTF-8", "en_US.UTF-8", "", "ru"},
      // LANGUAGE in order of preference, before the locale.
      {"", "", "de_DE.UTF-8", "de:en", "en"},
      {"", "", "en_US.UTF-8", "ru:en", "ru"},
      {"", "", "en_US.UTF-8", "fr:de", "en"},
      {"", "", "ru_RU.UTF-8", "en_AU", "en"},
      {"", "", "de_DE.UTF-8", "::", "ru"},
  };
  // English is the only translation, so a German locale alone gives ru, while LANGUAGE "fr:de"
  // falls through to the locale and en_US gives en.
  const QStringList translated = {QStringLiteral("en")};
  for (const Case& c : cases) {
    // Each case gets a fresh environment with all four variables set, and an empty text stands
    // where a variable has no value.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.lcAll));
    environment.insert(QStringLiteral("LC_MESSAGES"), QString::fromLatin1(c.lcMessages));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
    environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
    EXPECT_EQ(ChooseUiLanguage(environment, translated), QString::fromLatin1(c.chosen))
        << "LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages << " LANG=" << c.lang
        << " LANGUAGE=" << c.language;
  }
}

TEST(UiLanguage, WithoutTranslationsEverythingStaysRussian) {
  QProcessEnvironment environment;
  environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
  // Even an English locale gives ru here.
  EXPECT_EQ(ChooseUiLanguage(environment, {}), QStringLiteral("ru"));
}

}  // namespace
}  // namespace vantelo
