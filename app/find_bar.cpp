/*
 * Implements an incremental find bar over a QTextBrowser. Every edit of the query searches a
 * folded copy of the document's text, which is cached until the text itself changes, and stores
 * the sorted match positions, the query's length and the current index. Next, Previous and the
 * Enter keys step through the matches cyclically via GoTo, which calls the reveal and onLeave
 * hooks, updates the "i of n" status and re-marks the matches. Highlight runs again on every
 * scroll and marks only the matches lying between the view's first and last characters.
 */
#include "app/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

#include "book/book_search.h"

namespace vantelo {
namespace {

// As browsers mark them: every match yellow, the current one orange.
const QColor kMatch(255, 240, 110);
const QColor kCurrent(255, 150, 50);
// Beyond this many matches in view, the rest are not marked.
constexpr int kMaxMarked = 2000;

// A button shown as a sign, named in words for its tooltip and a screen reader.
QToolButton* Tool(QWidget* parent, const QString& sign, const QString& name, const char* keys) {
  auto* button = new QToolButton(parent);
  button->setText(sign);
  button->setAccessibleName(name);
  button->setToolTip(QStringLiteral("%1 (%2)").arg(name, QLatin1String(keys)));
  button->setAutoRaise(true);
  // Without focus, a click on a button leaves the keyboard in the line edit, so typing goes on.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

FindBar::FindBar(QTextBrowser* book, QWidget* parent) : QWidget(parent), book_(book) {
  setObjectName(QStringLiteral("FindBar"));
  setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(4);
  auto* caption = new QLabel(tr("Найти:"), this);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("FindText"));
  edit_->setClearButtonEnabled(true);
  // The clear button the line edit adds has no words of its own.
  for (QToolButton* clear : edit_->findChildren<QToolButton*>()) {
    clear->setAccessibleName(tr("Очистить"));
  }
  // Enter, Shift+Enter and Esc in the edit reach eventFilter before the line edit handles them.
  edit_->installEventFilter(this);
  caption->setBuddy(edit_);
  previous_ = Tool(this, QStringLiteral("▲"), tr("Предыдущее"), "Shift+Enter, Shift+F3");
  next_ = Tool(this, QStringLiteral("▼"), tr("Следующее"), "Enter, F3");
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("FindStatus"));
  status_->setMinimumWidth(90);
  close_ = Tool(this, QStringLiteral("✕"), tr("Закрыть поиск"), "Esc");
  layout->addWidget(caption);
  layout->addWidget(edit_, 1);
  layout->addWidget(previous_);
  layout->addWidget(next_);
  layout->addWidget(status_);
  layout->addWidget(close_);
  // Stays hidden until Open; Highlight does nothing meanwhile.
  hide();

  connect(edit_, &QLineEdit::textChanged, this, [this] { Search(); });
  connect(previous_, &QToolButton::clicked, this, [this] { Previous(); });
  connect(next_, &QToolButton::clicked, this, [this] { Next(); });
  connect(close_, &QToolButton::clicked, this, [this] { Close(); });
  // Scrolling changes which matches are in view, so the marks are recomputed.
  connect(book_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Highlight(); });
  connect(book_->document(), &QTextDocument::contentsChange, this,
          [this](int, int removed, int added) {
            // A format changed (a zoom) keeps the text; a new book does not.
            if (removed != added) {
              // With matches cleared and current_ at -1, Close selects nothing at an old position,
              // and the next Search folds the new text again.
              foldedStale_ = true;
              matches_.clear();
              current_ = -1;
              if (isVisible()) {
                ShowStatus();
              }
            }
          });
}

void FindBar::Open() {
  if (!isVisible()) {
    // The document position at the view's top-left corner; Search shows first the first match at
    // or after it.
    origin_ = book_->cursorForPosition(QPoint(0, 0)).position();
    // Reset so onLeave fires again for the first move of this opening.
    left_ = false;
    show();
    Search();
  }
  // Also runs when the bar is already open: the keyboard returns to the query, selected so that
  // typing replaces it.
  edit_->setFocus(Qt::ShortcutFocusReason);
  edit_->selectAll();
}

void FindBar::Close() {
  hide();
  book_->setExtraSelections({});
  if (current_ >= 0) {
    QTextCursor found(book_->document());
    // current_ is at least 0 only while matches_ holds it, since both are cleared together.
    found.setPosition(matches_[static_cast<std::size_t>(current_)]);
    found.setPosition(found.position() + length_, QTextCursor::KeepAnchor);
    book_->setTextCursor(found);
  }
  book_->setFocus(Qt::OtherFocusReason);
}

void FindBar::Search() {
  if (foldedStale_) {
    folded_ = FoldedDocumentText(*book_->document());
    foldedStale_ = false;
  }
  matches_ = FindAllFolded(folded_, edit_->text());
  // Each match is taken to span the query's length, both here and in Highlight and Close.
  length_ = static_cast<int>(edit_->text().size());
  current_ = -1;
  if (!matches_.empty()) {
    // The first match at or after origin_: with matches {10, 50, 90} and origin 60 it is index 2;
    // with origin 95 it is end(), so the search wraps to index 0.
    const auto after = std::lower_bound(matches_.begin(), matches_.end(), origin_);
    GoTo(after == matches_.end() ? 0 : static_cast<int>(after - matches_.begin()));
  } else {
    // No match still refreshes the status and clears the old marks.
    ShowStatus();
    Highlight();
  }
}

void FindBar::Next() {
  // Empty after a change of the book's text, so the query is searched again first.
  if (matches_.empty()) {
    Search();
  } else {
    // Wraps forward: with 3 matches, index 2 goes to 0.
    GoTo((current_ + 1) % Count());
  }
}

void FindBar::Previous() {
  if (matches_.empty()) {
    Search();
  } else {
    // Adding Count() keeps the operand non-negative: with 3 matches, index 0 goes to (0 + 3 - 1) %
    // 3 = 2.
    GoTo((current_ + Count() - 1) % Count());
  }
}

void FindBar::GoTo(int index) {
  current_ = index;
  const int position = matches_[static_cast<std::size_t>(index)];
  // onLeave runs only before the first move since Open, while the view still shows where the
  // reader was.
  if (!left_ && onLeave) {
    onLeave();
  }
  left_ = true;
  if (reveal) {
    reveal(position);
  }
  ShowStatus();
  Highlight();
}

void FindBar::ShowStatus() {
  QPalette palette = edit_->palette();
  // Starts from the bar's own base colour, so the red of a failed search goes once a match is
  // found or the query is emptied.
  palette.setColor(QPalette::Base, QWidget::palette().color(QPalette::Base));
  if (edit_->text().isEmpty()) {
    status_->clear();
  } else if (matches_.empty()) {
    status_->setText(tr("Не найдено"));
    palette.setColor(QPalette::Base, QColor(255, 200, 200));
  } else {
    status_->setText(tr("%1 из %2").arg(Current()).arg(Count()));
  }
  edit_->setPalette(palette);
}

void FindBar::Highlight() {
  if (!isVisible()) {
    return;
  }
  QList<QTextEdit::ExtraSelection> marks;
  if (!matches_.empty()) {
    const QRect view = book_->viewport()->rect();
    // Starting length_ earlier also marks a match that begins above the view and ends inside it.
    const int first = book_->cursorForPosition(view.topLeft()).position() - length_;
    const int last = book_->cursorForPosition(view.bottomRight()).position();
    auto it = std::lower_bound(matches_.begin(), matches_.end(), first);
    // Stops at the first match past the view's last character, or once kMaxMarked are marked.
    for (; it != matches_.end() && *it <= last && marks.size() < kMaxMarked; ++it) {
      QTextEdit::ExtraSelection mark;
      mark.cursor = QTextCursor(book_->document());
      mark.cursor.setPosition(*it);
      mark.cursor.setPosition(*it + length_, QTextCursor::KeepAnchor);
      const bool current = it - matches_.begin() == current_;
      mark.format.setBackground(current ? kCurrent : kMatch);
      mark.format.setForeground(Qt::black);
      marks << mark;
    }
  }
  book_->setExtraSelections(marks);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Both the main Return key and the keypad Enter key step; Shift steps backwards.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      (key->modifiers() & Qt::ShiftModifier) ? Previous() : Next();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      Close();
      return true;
    }
  }
  // Every other event goes on to the base class.
  return QWidget::eventFilter(watched, event);
}

}  // namespace vantelo
