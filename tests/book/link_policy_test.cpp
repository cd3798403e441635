// Hostile links of a book against the viewer's policy: what would reach the
// desktop's opener, after which question, and what the reader is told.

#include "book/link_policy.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

namespace vantelo {
namespace {

// Records the text of each message the links show and drops its title, so that a test can check
// what the reader was told and how many times.
class Messages : public MessageBox {
 public:
  void Show(const QString& text, const QString&) override { shown << text; }
  QStringList shown;
};

// The desktop as a link sees it: a question that the reader answers as told,
// and an opener that only writes down what it was given.
struct FakeDesktop {
  Messages messages;
  // The answer that every question gets. A test changes it between Follow calls to stand for what
  // the reader chooses.
  OutsideLinks::Answer answer = OutsideLinks::Answer::Open;
  // Each string shown in a question, in the order asked. The Outside cases look here for their
  // expected piece.
  QStringList asked;
  // Each URL handed to the opener, fully percent-encoded, so that a test sees the exact text that
  // would leave the viewer.
  QStringList opened;
  // Both lambdas capture this, so a FakeDesktop must stay where it was built; a copy or a move
  // would leave them writing into the old object.
  OutsideLinks links{messages,
                     [this](const QString& shown) {
                       asked << shown;
                       return answer;
                     },
                     [this](const QUrl& url) {
                       opened << url.toString(QUrl::FullyEncoded);
                       // The opener always reports success, so the result of Follow depends only
                       // on the policy and the answer.
                       return true;
                     }};
};

// One link, the verdict that JudgeLink must reach, and a piece of text that the question (for
// Outside) or the refusal message (for Refused) must contain.
struct Case {
  const char* name;
  QString target;
  LinkAction action;
  LinkRefusal refusal;
  const char* said;  // a piece of the message shown, or of the question asked
};

std::vector<Case> Cases() {
  // 20 characters of scheme and host followed by 100000 letters, far beyond the 2048 that the
  // refusal message names.
  const QString longUrl = QStringLiteral("https://example.org/") + QString(100000, u'a');
  return {
      {"example", QStringLiteral("vantelo:example/3?start=1"), LinkAction::Example,
       LinkRefusal::None, ""},
      {"model", QStringLiteral("vantelo:model/pendulum?angle=30&start=1"), LinkAction::Example,
       LinkRefusal::None, ""},
      {"bookmark", QStringLiteral("#example_3"), LinkAction::Bookmark, LinkRefusal::None, ""},
      // The viewer's own links would show their faults in a message.
      {"long model link", QStringLiteral("vantelo:model/") + QString(100000, u'a'),
       LinkAction::Refused, LinkRefusal::TooLong, "2048"},
      {"escape in an example link", QStringLiteral("vantelo:example/3?Alfa0=\x1b[2J"),
       LinkAction::Refused, LinkRefusal::ControlCharacter, "\\x1b"},
      {"bookmark turned around", QStringLiteral("#example_3\u202E"), LinkAction::Refused,
       LinkRefusal::ControlCharacter, "\\u202e"},
      {"web", QStringLiteral("https://ru.wikipedia.org/wiki/Баллистика"), LinkAction::Outside,
       LinkRefusal::None, "wikipedia.org"},
      {"plain http", QStringLiteral("http://example.org/"), LinkAction::Outside, LinkRefusal::None,
       "http://example.org/"},
      {"mail", QStringLiteral("mailto:author@example.org"), LinkAction::Outside, LinkRefusal::None,
       "mailto:author@example.org"},
      {"scheme in capitals", QStringLiteral("HTTPS://example.org"), LinkAction::Outside,
       LinkRefusal::None, "HTTPS://example.org"},
      {"look-alike host", QStringLiteral("https://ехаmple.org/"), LinkAction::Outside,
       LinkRefusal::None, "xn--"},
      {"program", QStringLiteral("file:///usr/bin/xterm"), LinkAction::Refused, LinkRefusal::Scheme,
       "«file:»"},
      {"desktop entry", QStringLiteral("file:///home/reader/Downloads/evil.desktop"),
       LinkAction::Refused, LinkRefusal::Scheme, "«file:»"},
      {"script", QStringLiteral("javascript:alert(1)"), LinkAction::Refused, LinkRefusal::Scheme,
       "«javascript:»"},
      {"network share", QStringLiteral("smb://server/share/evil.exe"), LinkAction::Refused,
       LinkRefusal::Scheme, "«smb:»"},
      {"drive letter", QStringLiteral("C:\\Windows\\evil.exe"), LinkAction::Refused,
       LinkRefusal::Scheme, "«c:»"},
      {"option", QStringLiteral("--help"), LinkAction::Refused, LinkRefusal::LeadingDash, "«-»"},
      {"option after blanks", QStringLiteral("  -e xterm"), LinkAction::Refused,
       LinkRefusal::LeadingDash, "«-»"},
      {"relative", QStringLiteral("evil.sh"), LinkAction::Refused, LinkRefusal::Relative, "https:"},
      {"absolute path", QStringLiteral("/usr/bin/xterm"), LinkAction::Refused,
       LinkRefusal::Relative, "https:"},
      {"no scheme, a host", QStringLiteral("//example.org/evil.sh"), LinkAction::Refused,
       LinkRefusal::Relative, "https:"},
      {"line break", QStringLiteral("https://example.org/\nfile:///etc/passwd"),
       LinkAction::Refused, LinkRefusal::ControlCharacter, "\\x0a"},
      {"escape", QStringLiteral("https://example.org/\x1b]0;x\x07"), LinkAction::Refused,
       LinkRefusal::ControlCharacter, "\\x1b"},
      {"right-to-left override", QStringLiteral("https://example.org/\u202Efdp.exe"),
       LinkAction::Refused, LinkRefusal::ControlCharacter, "\\u202e"},
      {"too long", longUrl, LinkAction::Refused, LinkRefusal::TooLong, "2048"},
      {"no host", QStringLiteral("https:///etc/passwd"), LinkAction::Refused,
       LinkRefusal::Malformed, "ошибкой"},
      {"empty mail", QStringLiteral("mailto:"), LinkAction::Refused, LinkRefusal::Malformed,
       "ошибкой"},
      {"empty", QString(), LinkAction::Refused, LinkRefusal::Relative, "https:"},
  };
}

// For each case the verdict is checked first. Links that the window follows itself stop there;
// every other link goes to a fresh FakeDesktop. An Outside link must be asked about once and
// opened once, with no message. A Refused link must be neither asked about nor opened, and gets
// exactly one message.
TEST(LinkPolicy, HostileLinksNeverReachTheOpener) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const LinkVerdict verdict = JudgeLink(c.target);
    EXPECT_EQ(verdict.action, c.action);
    EXPECT_EQ(verdict.refusal, c.refusal);
    if (c.action == LinkAction::Example || c.action == LinkAction::Bookmark) {
      continue;  // the window follows these itself
    }
    // A new desktop for each case, so that counts from an earlier case cannot carry over.
    FakeDesktop desktop;
    const bool opened = desktop.links.Follow(c.target);
    EXPECT_EQ(opened, c.action == LinkAction::Outside);
    if (c.action == LinkAction::Outside) {
      ASSERT_EQ(desktop.asked.size(), 1);
      EXPECT_TRUE(desktop.asked[0].contains(QString::fromUtf8(c.said)))
          << desktop.asked[0].toStdString();
      ASSERT_EQ(desktop.opened.size(), 1);
      // The opener never gets a target that starts with '-', so the target cannot be read as an
      // option. Targets with a leading dash, even after blanks, are already refused.
      EXPECT_FALSE(desktop.opened[0].startsWith(u'-'));
      EXPECT_TRUE(desktop.messages.shown.isEmpty());
    } else {
      EXPECT_TRUE(desktop.asked.isEmpty());
      EXPECT_TRUE(desktop.opened.isEmpty());
      ASSERT_EQ(desktop.messages.shown.size(), 1);
      const QString& message = desktop.messages.shown[0];
      EXPECT_TRUE(message.contains(QString::fromUtf8(c.said))) << message.toStdString();
      // What the reader sees has no control character but its line break,
      // and fits on a screen.
      const QString lines = QString(message).remove(u'\n');
      // The line breaks are removed first, so this holds only if EscapeControls finds nothing else
      // in the message to rewrite.
      EXPECT_EQ(lines, EscapeControls(lines));
      // Even for the 100000-character cases the message stays under 600 characters, so the target
      // it shows must be shortened.
      EXPECT_LT(message.size(), 600);
    }
  }
}

// Cancel opens nothing. OpenAndTrustBook opens the link and trusts the current book, so its later
// links open without a question even when the answer would be Cancel. A refused link stays
// refused, and a different book is asked again.
TEST(LinkPolicy, AQuestionDeclinedOpensNothingAndTrustIsPerBook) {
  FakeDesktop desktop;
  // Trust attaches to the path given here, so SetBook has to come before the Follow calls it
  // should cover.
  desktop.links.SetBook(QStringLiteral("/books/a.oco"));
  desktop.answer = OutsideLinks::Answer::Cancel;
  EXPECT_FALSE(desktop.links.Follow(QStringLiteral("https://example.org/")));
  EXPECT_TRUE(desktop.opened.isEmpty());

  desktop.answer = OutsideLinks::Answer::OpenAndTrustBook;
  EXPECT_TRUE(desktop.links.Follow(QStringLiteral("https://example.org/")));
  desktop.answer = OutsideLinks::Answer::Cancel;  // no longer asked for this book
  EXPECT_TRUE(desktop.links.Follow(QStringLiteral("mailto:a@example.org")));
  // Two questions: the cancelled one and the trusting one. The mailto link after trust was never
  // asked about.
  EXPECT_EQ(desktop.asked.size(), 2);
  EXPECT_EQ(desktop.opened.size(), 2);
  // Trust never lets a refused link through.
  EXPECT_FALSE(desktop.links.Follow(QStringLiteral("file:///usr/bin/xterm")));
  EXPECT_EQ(desktop.opened.size(), 2);

  desktop.links.SetBook(QStringLiteral("/books/b.oco"));
  // b.oco is not trusted and the answer is still Cancel, so this link is asked about (the third
  // question) and not opened.
  EXPECT_FALSE(desktop.links.Follow(QStringLiteral("https://example.org/")));
  EXPECT_EQ(desktop.asked.size(), 3);
  // Only a.oco is listed, because a cancelled question trusts nothing.
  EXPECT_EQ(desktop.links.TrustedBooks(), QStringList{QStringLiteral("/books/a.oco")});
}

TEST(LinkPolicy, ShownTargetsAreEscapedAndShortenedInTheMiddle) {
  // The input has 5025 characters: 20 for the host part, 5000 letters and "/end" plus a tab.
  // Shortened to 60, it keeps its start and its end with an ellipsis (U+2026) between them. The
  // tab comes out as \x09.
  const QString shown = LinkForDisplay(
      QStringLiteral("https://example.org/") + QString(5000, u'a') + QStringLiteral("/end\t"), 60);
  EXPECT_EQ(shown.size(), 60);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("https://example.org/")));
  EXPECT_TRUE(shown.endsWith(QStringLiteral("/end\\x09")));
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
}

}  // namespace
}  // namespace vantelo
