/*
 * Checks that vantelo:example links are parsed and followed. ParseExampleLink is tested with
 * tables: a good target must give the expected DescribeExampleLink summary, and a bad one must
 * give a reason containing a given piece. The fixture tests run on FormFixture's headless form, in
 * a locale with a decimal comma. They call FollowExampleLink and then read the list selection,
 * text boxes, slider, timer and messages it leaves behind.
 */
#include "window_logic/example_link.h"

#include <gtest/gtest.h>

#include "tests/window_logic/form_fixture.h"

namespace vantelo {
namespace {

struct GoodCase {
  const char* target;
  const char* reads;  // DescribeExampleLink of the result
};

// The cases show what the parser accepts. The scheme and path may be in any case, "//" is optional
// and outer spaces are trimmed. Keys are case-insensitive and have aliases: T fills Text5, L fills
// Text6, Alfa0 fills Text4, and slider is the same as Slider1. "2,5" reads as 2.5 and "1e3" as
// 1000. A start of 0 is left out of the summary.
TEST(ParseExampleLink, GoodLinks) {
  const GoodCase cases[] = {
      {"vantelo:example/3", "пример 3-Снаряд"},
      {"vantelo:example/3?Text4=30&slider=50&start=1",
       "пример 3-Снаряд; Text4 = 30; движок 50; пуск"},
      {"VANTELO:Example/0?start=0", "пример 0-Зенон"},
      {"vantelo://example/8?T=2,5&L=1e3&Alfa0=-0.5",
       "пример 8-КШМ; Text5 = 2.5; Text6 = 1000; Text4 = -0.5"},
      {"  vantelo:example/1?text4=0&SLIDER1=100  ", "пример 1-Двигатель; Text4 = 0; движок 100"},
      // Percent-encoded keys and values; "+" stays a plus sign.
      {"vantelo:example/2?%54ext3=%2B1e%2B1&slider=%30", "пример 2-Марс; Text3 = 10; движок 0"},
      {"vantelo:example/6?Text4=271&Text5=20&Text6=90&start=1",
       "пример 6-Грузовик; Text4 = 271; Text5 = 20; Text6 = 90; пуск"},
  };
  for (const GoodCase& k : cases) {
    const ExampleLinkParse parsed = ParseExampleLink(QString::fromUtf8(k.target));
    // The message after << is built only when the assertion fails, so std::get<LinkError> runs
    // only when the parse gave an error.
    ASSERT_TRUE(std::holds_alternative<ExampleLink>(parsed))
        << k.target << ": " << std::get<LinkError>(parsed).reason.toStdString();
    EXPECT_EQ(DescribeExampleLink(std::get<ExampleLink>(parsed)), QString::fromUtf8(k.reads))
        << k.target;
  }
}

struct BadCase {
  const char* target;
  const char* reasonHas;  // a piece of the reason shown to the reader
};

// Reasons are matched by substring, so the wording around each piece may change without breaking
// these cases.
TEST(ParseExampleLink, BadLinksSayWhy) {
  const BadCase cases[] = {
      {"https://example.org/", "начинается с «vantelo:»"},
      {"vantelo:", "vantelo:example/N"},
      {"vantelo:examples/3", "vantelo:example/N"},
      {"vantelo:example/9", "нет примера «9»"},
      {"vantelo:example/12?start=1", "нет примера «12»"},
      {"vantelo:example/-1", "нет примера «-1»"},
      {"vantelo:example/", "нет примера «»"},
      {"vantelo:example/3#top", "«#»"},
      {"vantelo:example/3?Text7=1", "неизвестное окошко или параметр «Text7»"},
      {"vantelo:example/3?Text2=1", "«Text2»"},
      // Cyrillic, percent-encoded, is decoded before it is judged.
      {"vantelo:example/3?%D1%83%D0%B3%D0%BE%D0%BB=30", "параметр «угол»"},
      {"vantelo:example/3?Text4=%D1%82%D1%80%D0%B8", "«три» для Text4 — не число"},
      // An encoded "&" is part of the value, not a separator.
      {"vantelo:example/3?Text4=30%26start=1", "«30&start=1» для Text4 — не число"},
      {"vantelo:example/3?Text4=%ZZ", "неверная %-запись"},
      {"vantelo:example/3?Text4=%D1", "неверная %-запись"},
      {"vantelo:example/3?Text4=%1b%5b2J", "неверная %-запись"},
      {"vantelo:example/3?Text4=1%E2%80%AE0", "неверная %-запись"},
      {"vantelo:example/3?slider=101", "«101» — не целое число от 0 до 100"},
      {"vantelo:example/3?slider=-1", "«-1»"},
      {"vantelo:example/3?slider=50.5", "«50.5»"},
      {"vantelo:example/3?Text4=30&Alfa0=60", "окошко Text4 задано дважды"},
      {"vantelo:example/3?slider=10&Slider1=20", "движка задано дважды"},
      {"vantelo:example/3?start=1&start=1", "«start» задан дважды"},
      {"vantelo:example/3?start=yes", "только 0 или 1"},
      {"vantelo:example/3?Text4=", "у «Text4» пустое значение"},
      {"vantelo:example/3?Text4", "«Text4» без знака «=»"},
      {"vantelo:example/3?", "«» без знака «=»"},
      {"vantelo:example/3?Text4=30&&start=1", "«» без знака «=»"},
      {"vantelo:example/3?Text4=1e999", "«1e999» для Text4 — не число"},
      {"vantelo:example/3?Text4=1,5,0", "не число"},
  };
  for (const BadCase& k : cases) {
    const ExampleLinkParse parsed = ParseExampleLink(QString::fromUtf8(k.target));
    ASSERT_TRUE(std::holds_alternative<LinkError>(parsed)) << k.target;
    const QString reason = std::get<LinkError>(parsed).reason;
    EXPECT_TRUE(reason.contains(QString::fromUtf8(k.reasonHas)))
        << k.target << ": " << reason.toStdString();
  }
}

// Only the scheme decides. "Vantelo:nonsense" counts as an example link even though parsing it
// would fail, and a vantelo host under https does not count.
TEST(ParseExampleLink, OnlyOurSchemeIsOurs) {
  EXPECT_TRUE(IsExampleLink(QStringLiteral("Vantelo:nonsense")));
  EXPECT_FALSE(IsExampleLink(QStringLiteral("https://vantelo.example/")));
  EXPECT_FALSE(IsExampleLink(QStringLiteral("#example_3")));
}

class ExampleLinkTest : public FormFixture {
 protected:
  // The callback only moves List1's selection. The tests then check what the form shows after
  // FollowExampleLink returns.
  bool Follow(const char* target) {
    return FollowExampleLink(QString::fromUtf8(target), form,
                             [this](int entry) { c.List1.Select(entry); });
  }
};

TEST_F(ExampleLinkTest, SelectsFillsAndStarts) {
  // Alfa0 fills Text4, which is written back in the locale's own form as "30,5". The slider at 40
  // and the start key turn the timer on.
  ASSERT_TRUE(Follow("vantelo:example/3?Alfa0=30.5&slider=40&start=1"));
  EXPECT_EQ(c.List1.ListIndex(), 3);
  EXPECT_EQ(m.ExampleNo, 3);
  EXPECT_EQ(c.Text3.Text(), QStringLiteral("3"));
  // The reader's own number form: this locale writes a decimal comma.
  EXPECT_EQ(c.Text4.Text(), QStringLiteral("30,5"));
  EXPECT_TRUE(c.Text2.Text().startsWith(QStringLiteral("В этом примере изменяется начальная")));
  EXPECT_EQ(c.Slider1.Value(), 40);
  EXPECT_EQ(c.Label4.Text(), QStringLiteral(" V0 = 160 м/с"));
  EXPECT_TRUE(c.Timer2.Enabled());
  // 200 m/s from the catalogue times 40/50 from the slider, at 30.5 degrees.
  EXPECT_NEAR(m.VX2.value(), 160 * std::cos(30.5 * 3.141592654 / 180), 1e-9);
  EXPECT_TRUE(c.Messages.Messages().empty());
}

// Without start the timer stays off, and only the box named by the link changes.
TEST_F(ExampleLinkTest, WithoutStartOnlySetsUp) {
  ASSERT_TRUE(Follow("vantelo:example/8?T=20"));
  EXPECT_EQ(m.ExampleNo, 8);
  EXPECT_EQ(c.Text4.Text(), QStringLiteral("1"));  // the catalogue's default stays
  EXPECT_EQ(c.Text5.Text(), QStringLiteral("20"));
  EXPECT_FALSE(c.Timer2.Enabled());
}

// Following a link to the entry that is already selected reloads the catalogue's values, so the
// typed 7 goes back to "0,1".
TEST_F(ExampleLinkTest, TheSelectedEntryIsClickedAgain) {
  Select(1);
  c.Text4.SetText(QStringLiteral("7"));
  ASSERT_TRUE(Follow("vantelo:example/1"));
  // As a click on the selected entry: the catalogue's values come back.
  EXPECT_EQ(c.Text4.Text(), QStringLiteral("0,1"));
}

// The link's slider is applied after the example is selected, so 60 replaces the 10 that selecting
// example 4 sets.
TEST_F(ExampleLinkTest, SliderOfTheLinkWinsOverTheCatalogues) {
  // Example 4 puts the slider at 10 when selected; the link's position comes after.
  ASSERT_TRUE(Follow("vantelo:example/4?slider=60&start=1"));
  EXPECT_EQ(c.Slider1.Value(), 60);
  EXPECT_EQ(m.V0.value(), 10.0);
}

// While example 0 runs, following example 7 stops the timer. Following example 7 again while it
// runs leaves the timer on.
TEST_F(ExampleLinkTest, RunningExampleIsTreatedAsTheListTreatsIt) {
  Start(0);
  ASSERT_TRUE(c.Timer2.Enabled());
  ASSERT_TRUE(Follow("vantelo:example/7"));
  EXPECT_EQ(m.ExampleNo, 7);
  EXPECT_FALSE(c.Timer2.Enabled());  // the list ends a run of another example too
  ASSERT_TRUE(Follow("vantelo:example/7?start=1"));
  ASSERT_TRUE(Follow("vantelo:example/7"));
  EXPECT_TRUE(c.Timer2.Enabled());  // and keeps one of the same
}

// The whole link is checked before anything is applied. The bad slider key at the end blocks the
// good keys before it, and exactly one message quotes the target and the reason.
TEST_F(ExampleLinkTest, BadLinkChangesNothingAndSaysSoOnce) {
  Select(1);
  const QString before[] = {c.Text2.Text(), c.Text3.Text(), c.Text4.Text(),
                            c.Text5.Text(), c.Text6.Text(), c.Label4.Text()};
  // The first two keys are good: nothing of them is applied either.
  EXPECT_FALSE(Follow("vantelo:example/3?Text4=30&start=1&slider=101"));
  const QString after[] = {c.Text2.Text(), c.Text3.Text(), c.Text4.Text(),
                           c.Text5.Text(), c.Text6.Text(), c.Label4.Text()};
  for (std::size_t i = 0; i < std::size(before); ++i) {
    EXPECT_EQ(before[i], after[i]) << i;
  }
  EXPECT_EQ(c.List1.ListIndex(), 1);
  EXPECT_EQ(c.Slider1.Value(), 50);
  EXPECT_FALSE(c.Timer2.Enabled());
  ASSERT_EQ(c.Messages.Messages().size(), 1u);
  EXPECT_EQ(c.Messages.Messages()[0].title, QStringLiteral("Ссылка на пример"));
  EXPECT_EQ(c.Messages.Messages()[0].text,
            QStringLiteral("Ссылка «vantelo:example/3?Text4=30&start=1&slider=101» не выполнена: "
                           "положение движка «101» — не целое число от 0 до 100."));
}

}  // namespace
}  // namespace vantelo
