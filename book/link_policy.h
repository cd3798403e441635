#pragma once

// Which links of a book the viewer follows, and how. A book may come from
// anyone: a link is a string its author chose, and the desktop's opener
// (xdg-open) runs whatever program is registered for a target. So only the
// examples' own scheme and places in the book are followed at once; web and
// mail links go out after the reader has seen where they lead; everything
// else stays in the book, with a message that says why.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "platform/control_interfaces.h"

namespace vantelo {

// A target longer than this is no address a reader can check by eye.
constexpr int kMaxLinkLength = 2048;

enum class LinkAction {
  Example,   // vantelo: the window sets up an example, or opens a model
  Bookmark,  // #name: a place in the book
  Outside,   // http, https, mailto: the system's handler, after a question
  Refused,
};

enum class LinkRefusal {
  None,
  TooLong,
  ControlCharacter,
  LeadingDash,  // an opener could take it for an option of its own
  Relative,     // resolved against whatever folder the viewer runs in
  Scheme,       // file:, javascript:, smb:, ...
  Malformed,
};

struct LinkVerdict {
  LinkAction action = LinkAction::Refused;
  LinkRefusal refusal = LinkRefusal::None;
  QString scheme;  // lower case; empty for a relative target
  QUrl url;        // what is handed to the system, for an Outside link
};

LinkVerdict JudgeLink(const QString& target);

// Why a link is refused: a Russian sentence for the reader, English words for
// the author's checking tool.
QString RefusalText(const LinkVerdict& verdict);
QString RefusalWords(const LinkVerdict& verdict);

// A target as it may be shown: control and invisible direction characters
// written as \xNN or \uNNNN, and a long one shortened in the middle to about
// `maxLength` characters, with "…" where the cut is.
QString EscapeControls(const QString& text);
QString LinkForDisplay(const QString& target, int maxLength = 120);

// The door from a book to the desktop, for every link that is neither an
// example nor a place in the book.
class OutsideLinks {
 public:
  enum class Answer { Cancel, Open, OpenAndTrustBook };
  // Asks whether to open the target shown; Open or OpenAndTrustBook open it.
  using Ask = std::function<Answer(const QString& shown)>;
  // Hands the link to the system; false when nothing took it.
  using Open = std::function<bool(const QUrl& url)>;

  OutsideLinks(MessageBox& messages, Ask ask, Open open);

  // The book whose links are followed: a name that stays the same for the
  // same book (its path), under which "do not ask again" is kept.
  void SetBook(const QString& key) { book_ = key; }
  const QStringList& TrustedBooks() const { return trusted_; }
  void SetTrustedBooks(const QStringList& books) { trusted_ = books; }

  // Follows a link that JudgeLink does not call Example or Bookmark. Returns
  // whether it was handed to the system.
  bool Follow(const QString& target);

 private:
  MessageBox& messages_;
  Ask ask_;
  Open open_;
  QString book_;
  QStringList trusted_;
};

// The title of the link messages.
QString LinkTitle();

}  // namespace vantelo
