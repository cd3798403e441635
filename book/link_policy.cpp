/*
 * Decides what a link target may do, and carries out the outside ones. JudgeLink trims the target
 * and checks it in a fixed order: first length and control characters, then bookmarks and the
 * vantelo scheme, then the rules only outside links must meet, ending with a parsed URL.
 * RefusalText and RefusalWords turn one verdict into the reader's wording and the author's.
 * OutsideLinks::Follow judges the target again and asks the reader unless the current book is
 * trusted. Only then does it hand the URL to the Open callback.
 */
#include "book/link_policy.h"

#include <QCoreApplication>
#include <utility>

namespace vantelo {
namespace {

// Other_Format also holds the invisible direction marks and zero-width characters, not only the C0
// and C1 controls.
bool IsControl(QChar c) {
  const QChar::Category category = c.category();
  return category == QChar::Other_Control || category == QChar::Other_Format;
}

// The scheme of an absolute target: a letter, then letters, digits, "+", "-"
// or ".", up to the first colon. Empty for a relative target.
QString SchemeOf(const QString& target) {
  const qsizetype colon = target.indexOf(u':');
  // indexOf gives -1 when there is no colon, and 0 for a leading colon as in ":x"; neither has a
  // scheme.
  if (colon <= 0) {
    return {};
  }
  for (qsizetype i = 0; i < colon; ++i) {
    const char16_t c = target[i].unicode();
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    const bool more = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
    // A scheme must start with a letter, so "+x:y" counts as relative, while "C:\book" yields the
    // scheme "c" and is later refused as Scheme.
    if (!(letter || (i > 0 && more))) {
      return {};
    }
  }
  return target.left(colon).toLower();
}

LinkVerdict Refuse(LinkRefusal why, QString scheme = {}) {
  return {LinkAction::Refused, why, std::move(scheme), {}};
}

}  // namespace

LinkVerdict JudgeLink(const QString& target) {
  const QString text = target.trimmed();
  // Found before the first checks, so that a TooLong or ControlCharacter verdict still carries the
  // scheme.
  QString scheme = SchemeOf(text);
  // Also for the viewer's own links: no real one is that long or holds such
  // characters, and the message about a faulty one would show them.
  if (text.size() > kMaxLinkLength) {
    return Refuse(LinkRefusal::TooLong, scheme);
  }
  for (const QChar c : text) {
    if (IsControl(c)) {
      return Refuse(LinkRefusal::ControlCharacter, scheme);
    }
  }
  if (text.startsWith(u'#')) {
    return {LinkAction::Bookmark, LinkRefusal::None, {}, {}};
  }
  if (scheme == u"vantelo") {
    return {LinkAction::Example, LinkRefusal::None, scheme, {}};
  }
  // A target starting with '-' never has a scheme, so this check comes before the Relative one and
  // gives the more exact reason.
  if (text.startsWith(u'-')) {
    return Refuse(LinkRefusal::LeadingDash);
  }
  if (scheme.isEmpty()) {
    return Refuse(LinkRefusal::Relative);
  }
  if (scheme != u"http" && scheme != u"https" && scheme != u"mailto") {
    return Refuse(LinkRefusal::Scheme, scheme);
  }
  // StrictMode makes a malformed address fail isValid instead of being silently corrected.
  QUrl url(text, QUrl::StrictMode);
  const bool web = scheme != u"mailto";
  // A web link needs a host and a mailto link needs an address in its path: "https:/x" and
  // "mailto:" are both Malformed.
  if (!url.isValid() || (web && url.host().isEmpty()) || (!web && url.path().isEmpty())) {
    return Refuse(LinkRefusal::Malformed, scheme);
  }
  return {LinkAction::Outside, LinkRefusal::None, scheme, url};
}

QString RefusalText(const LinkVerdict& verdict) {
  // None, and any value outside the enum, ends in the empty string.
  switch (verdict.refusal) {
    case LinkRefusal::None:
      break;
    case LinkRefusal::TooLong:
      return QCoreApplication::translate(
                 "LinkPolicy", "Ссылка длиннее %1 знаков: такой адрес не проверить глазами.")
          .arg(kMaxLinkLength);
    case LinkRefusal::ControlCharacter:
      return QCoreApplication::translate("LinkPolicy",
                                         "В ссылке есть управляющие или невидимые знаки.");
    case LinkRefusal::LeadingDash:
      return QCoreApplication::translate(
          "LinkPolicy",
          "Ссылка начинается со знака «-»: программа, которая открывает "
          "ссылки, приняла бы её за свой параметр.");
    case LinkRefusal::Relative:
      return QCoreApplication::translate(
          "LinkPolicy",
          "Ссылка не говорит, куда ведёт: в ней нет схемы вроде «https:», и "
          "она вела бы к файлу в той папке, где запущена программа.");
    case LinkRefusal::Scheme:
      return QCoreApplication::translate(
                 "LinkPolicy",
                 "Ссылки вида «%1:» не открываются: открываются только ссылки на "
                 "примеры и места в книге, «http:», «https:» и «mailto:».")
          .arg(EscapeControls(verdict.scheme));
    case LinkRefusal::Malformed:
      return QCoreApplication::translate("LinkPolicy", "Адрес в ссылке записан с ошибкой.");
  }
  return {};
}

QString RefusalWords(const LinkVerdict& verdict) {
  switch (verdict.refusal) {
    case LinkRefusal::None:
      break;
    case LinkRefusal::TooLong:
      return QStringLiteral("longer than %1 characters").arg(kMaxLinkLength);
    case LinkRefusal::ControlCharacter:
      return QStringLiteral("control or invisible characters");
    case LinkRefusal::LeadingDash:
      return QStringLiteral("starts with '-'");
    case LinkRefusal::Relative:
      return QStringLiteral("relative target");
    case LinkRefusal::Scheme:
      return QStringLiteral("scheme %1: is never opened").arg(EscapeControls(verdict.scheme));
    case LinkRefusal::Malformed:
      return QStringLiteral("malformed address");
  }
  return {};
}

QString EscapeControls(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (!IsControl(c)) {
      out += c;
    } else if (c.unicode() < 0x100) {
      out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
  }
  return out;
}

QString LinkForDisplay(const QString& target, int maxLength) {
  const QString text = EscapeControls(target);
  if (text.size() <= maxLength) {
    return text;
  }
  // One place goes to the ellipsis and the odd character goes to the tail. With maxLength 120 that
  // is 59 characters, the ellipsis, then 60. The length counted is that of the escaped text.
  const qsizetype head = (maxLength - 1) / 2;
  const qsizetype tail = maxLength - 1 - head;
  return text.left(head) + QChar(0x2026) + text.right(tail);
}

QString LinkTitle() {
  return QCoreApplication::translate("LinkPolicy", "Ссылка");
}

OutsideLinks::OutsideLinks(MessageBox& messages, Ask ask, Open open)
    : messages_(messages), ask_(std::move(ask)), open_(std::move(open)) {}

bool OutsideLinks::Follow(const QString& target) {
  const LinkVerdict verdict = JudgeLink(target);
  // Follow judges the target itself. An Example or Bookmark target passed here is reported as not
  // opened, with an empty reason.
  if (verdict.action != LinkAction::Outside) {
    messages_.Show(QCoreApplication::translate("LinkPolicy", "Ссылка «%1» не открыта.\n%2")
                       .arg(LinkForDisplay(target), RefusalText(verdict)),
                   LinkTitle());
    return false;
  }
  // With no book set, nothing counts as trusted, so the reader is asked about every link.
  if (book_.isEmpty() || !trusted_.contains(book_)) {
    // The trimmed target is shown, so the reader sees what was judged.
    QString shown = LinkForDisplay(target.trimmed());
    // A host in letters of another alphabet may look like a known one.
    const QString ace = QString::fromLatin1(QUrl::toAce(verdict.url.host()));
    // An ACE label beginning "xn--" marks an internationalised name; its ASCII form is added so
    // that look-alike letters cannot hide the real host.
    if (ace.startsWith(QStringLiteral("xn--")) || ace.contains(QStringLiteral(".xn--"))) {
      shown += QCoreApplication::translate("LinkPolicy", "\n(адрес сервера: %1)").arg(ace);
    }
    const Answer answer = ask_(shown);
    if (answer == Answer::Cancel) {
      return false;
    }
    // With no book set, OpenAndTrustBook opens this one link without remembering anything.
    if (answer == Answer::OpenAndTrustBook && !book_.isEmpty()) {
      trusted_ << book_;
    }
  }
  // Reached after the question is answered, or at once for a trusted book.
  if (!open_(verdict.url)) {
    messages_.Show(
        QCoreApplication::translate("LinkPolicy",
                                    "Не удалось открыть ссылку «%1»: в системе не нашлось "
                                    "программы для неё (браузера). Откройте её вручную.")
            .arg(LinkForDisplay(target)),
        LinkTitle());
    return false;
  }
  return true;
}

}  // namespace vantelo
