/*
 * Gives a BookBrowser an accessibility interface that reads its document as read-only text and
 * adds one child for each heading, link and picture that DocumentLandmarks finds. BookAccessible
 * finds the landmarks lazily, on the first query after a change. It creates a BookPart child only
 * when a reader asks for that index, registers it with QAccessible, and keeps its id so that it
 * can delete it later. The document's contentsChanged signal calls Forget, which deletes the
 * registered parts and queues a single ObjectReorder event for the next turn of the event loop.
 * Each BookPart takes its screen rectangle from its owner's RangeRect and posts its actions to the
 * event loop. The first BookBrowser that is constructed installs the factory.
 */
#include "app/book_accessible.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "book/book_landmarks.h"
#include "book/link_policy.h"

namespace vantelo {
namespace {

class BookPart;

// Offsets here are document positions from 0 to characterCount(), which leaves out the document's
// closing paragraph separator.
class BookAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit BookAccessible(BookBrowser* book);
  ~BookAccessible() override;
  BookAccessible(const BookAccessible&) = delete;
  BookAccessible& operator=(const BookAccessible&) = delete;

  BookBrowser* Book() const { return static_cast<BookBrowser*>(widget()); }
  // Where a stretch of the text is on the screen.
  QRect RangeRect(int begin, int end) const;

  // QAccessibleInterface
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  // The headings, links and pictures, found when a reader first asks for
  // them after the book changed: nothing is spent on them without one.
  const std::vector<BookLandmark>& Landmarks() const;
  // The book changed: its parts are gone, and a reader is told so once the
  // change is over.
  void Forget();
  QTextDocument* Document() const { return Book()->document(); }
  // For a 10-character text, -3 becomes 0 and 15 becomes 10, so a cursor is never asked to move
  // outside the document.
  int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
  // The unit of text (a word, a line, ...) that holds `offset`.
  std::pair<int, int> Unit(int offset, QAccessible::TextBoundaryType type) const;

  // Disconnected in the destructor, because the lambda holds this and must not run after it is
  // gone.
  QMetaObject::Connection changes_;
  // Tells whether landmarks_ and ids_ match the current document. It is mutable because const
  // queries fill them.
  mutable bool known_ = false;
  // Set while a reorder event is queued, so that many changes in one turn of the event loop post
  // only one event.
  bool reorderPending_ = false;
  // Kept in the order of the text: childAt stops its scan at the first landmark that begins after
  // the offset.
  mutable std::vector<BookLandmark> landmarks_;
  // The parts handed out, by landmark; 0 where none was asked for.
  mutable std::vector<QAccessible::Id> ids_;
};

// A heading, a link or a picture of the book: no widget of its own.
class BookPart : public QAccessibleInterface, public QAccessibleActionInterface {
  Q_DECLARE_TR_FUNCTIONS(BookPart)

 public:
  // The part keeps its own copy of the landmark, so it does not depend on the owner's list, which
  // Forget clears.
  BookPart(BookAccessible* owner, int index, BookLandmark landmark)
      : owner_(owner), index_(index), landmark_(std::move(landmark)) {}

  const BookAccessible* Owner() const { return owner_; }
  int Index() const { return index_; }

  // Stays true for the part's whole life: its owner deletes the registered part on Forget or on
  // its own destruction.
  bool isValid() const override { return true; }
  // Has no QObject behind it, so Qt reaches the part only through the id it was registered under.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return owner_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  // These are screen coordinates, because RangeRect maps its result to global ones.
  QRect rect() const override { return owner_->RangeRect(landmark_.begin, landmark_.end); }
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  // Only the action interface is offered. The part's text is read through its parent's text
  // interface.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  BookAccessible* owner_;
  int index_;
  BookLandmark landmark_;
};

BookAccessible::BookAccessible(BookBrowser* book) : QAccessibleWidget(book, QAccessible::Document) {
  // Reading a book changes the document many times: each change only marks
  // the parts unknown, and the first reader's question finds them anew.
  changes_ = QObject::connect(book->document(), &QTextDocument::contentsChanged, book,
                              [this] { Forget(); });
}

// Disconnects first, so that a change during teardown cannot reach Forget. It then deletes each
// part that was handed out; a 0 marks a slot that no reader asked for.
BookAccessible::~BookAccessible() {
  QObject::disconnect(changes_);
  for (QAccessible::Id id : ids_) {
    if (id != 0) {
      QAccessible::deleteAccessibleInterface(id);
    }
  }
}

// Refills both vectors after Forget. ids_ gets the same length as landmarks_, all zeros, so that
// child() can index both with the same number.
const std::vector<BookLandmark>& BookAccessible::Landmarks() const {
  if (!known_) {
    landmarks_ = DocumentLandmarks(*Document());
    ids_.assign(landmarks_.size(), 0);
    known_ = true;
  }
  return landmarks_;
}

// When nothing is known, no part exists and no reader has seen any, so each of the many edits
// costs nothing more.
void BookAccessible::Forget() {
  if (!known_) {
    return;
  }
  for (QAccessible::Id id : ids_) {
    if (id != 0) {
      QAccessible::deleteAccessibleInterface(id);
    }
  }
  ids_.clear();
  landmarks_.clear();
  known_ = false;
  if (!reorderPending_) {
    reorderPending_ = true;
    // The timer is bound to the book and the book is held by QPointer, so the queued call is
    // dropped if the book is destroyed first. The interface is looked up again rather than through
    // this. The reorder event is sent even when no BookAccessible answers for the book.
    QPointer<BookBrowser> book = Book();
    QTimer::singleShot(0, book, [book] {
      if (auto* self = dynamic_cast<BookAccessible*>(QAccessible::queryAccessibleInterface(book))) {
        self->reorderPending_ = false;
      }
      // On ObjectReorder a reader asks for the children again, and childCount then finds the
      // landmarks anew through Landmarks().
      QAccessibleEvent reordered(book, QAccessible::ObjectReorder);
      QAccessible::updateAccessibility(&reordered);
    });
  }
}

// Adds read-only, multi-line and selectable text to the widget's own state.
QAccessible::State BookAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.multiLine = true;
  s.selectableText = true;
  return s;
}

// The landmarks come first and the widget's own children after them. With 3 landmarks and 2 widget
// children the count is 5, and indices 3 and 4 are widget children 0 and 1.
int BookAccessible::childCount() const {
  return static_cast<int>(Landmarks().size()) + QAccessibleWidget::childCount();
}

// Landmarks() is called before ids_ is read, so ids_ has its size. A part is created on the first
// request for its index, and the same interface is returned for that index until Forget.
QAccessibleInterface* BookAccessible::child(int index) const {
  const int parts = static_cast<int>(Landmarks().size());
  if (index < 0) {
    return nullptr;
  }
  if (index >= parts) {
    return QAccessibleWidget::child(index - parts);
  }
  if (ids_[index] == 0) {
    // BookPart needs a non-const owner, because parent() returns it as a plain interface pointer.
    auto* self = const_cast<BookAccessible*>(this);
    ids_[index] =
        QAccessible::registerAccessibleInterface(new BookPart(self, index, landmarks_[index]));
  }
  return QAccessible::accessibleInterface(ids_[index]);
}

// A part of another BookAccessible gives -1. A widget child's index is shifted past the landmarks,
// which mirrors child().
int BookAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (const auto* part = dynamic_cast<const BookPart*>(child)) {
    return part->Owner() == this ? part->Index() : -1;
  }
  const int index = QAccessibleWidget::indexOfChild(child);
  return index < 0 ? -1 : index + static_cast<int>(Landmarks().size());
}

// x and y are screen coordinates, because offsetAtPoint maps them from global ones. A point
// outside the viewport gives -1 and goes straight to the widget's children.
QAccessibleInterface* BookAccessible::childAt(int x, int y) const {
  const int offset = offsetAtPoint(QPoint(x, y));
  if (offset >= 0) {
    const std::vector<BookLandmark>& all = Landmarks();
    // The innermost part at the point: a link in a heading before the heading.
    int found = -1;
    // Scans in order of begin. A later match overwrites an earlier one, so for a heading [10,40)
    // with a link [15,20) inside it, offset 17 finds the link.
    for (int i = 0; i < static_cast<int>(all.size()) && all[i].begin <= offset; ++i) {
      if (offset < all[i].end) {
        found = i;
      }
    }
    if (found >= 0) {
      return child(found);
    }
  }
  return QAccessibleWidget::childAt(x, y);
}

void* BookAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

// A text cursor holds only one selection, so any index but 0, or no selection at all, gives the
// empty range 0–0.
void BookAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const QTextCursor cursor = Book()->textCursor();
  *startOffset = *endOffset = 0;
  if (selectionIndex == 0 && cursor.hasSelection()) {
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
  }
}

int BookAccessible::selectionCount() const {
  return Book()->textCursor().hasSelection() ? 1 : 0;
}

// There is only one selection, so adding a selection replaces it.
void BookAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void BookAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) {
    QTextCursor cursor = Book()->textCursor();
    cursor.clearSelection();
    Book()->setTextCursor(cursor);
  }
}

// The anchor goes at the start and the moving end at the end. The cursor is set on the browser, so
// the selection shows there too.
void BookAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) {
    QTextCursor cursor(Document());
    cursor.setPosition(Clamped(startOffset));
    cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
    Book()->setTextCursor(cursor);
  }
}

// With a selection this is its moving end, not necessarily its start.
int BookAccessible::cursorPosition() const {
  return Book()->textCursor().position();
}

void BookAccessible::setCursorPosition(int position) {
  QTextCursor cursor(Document());
  cursor.setPosition(Clamped(position));
  Book()->setTextCursor(cursor);
}

// The range may be given in either order. selectedText marks paragraph breaks with U+2029, and
// these become newlines for the reader.
QString BookAccessible::text(int startOffset, int endOffset) const {
  QTextCursor cursor(Document());
  cursor.setPosition(Clamped(startOffset));
  cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
  return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

// Gives the half-open range of the unit. textAtOffset calls it only below characterCount(). For
// the blocks "Hello" and "World", the document counts 12 characters and this one 11. The first
// block ends at 6, its separator included, and the second at min(11, 12) = 11.
std::pair<int, int> BookAccessible::Unit(int offset, QAccessible::TextBoundaryType type) const {
  const int count = characterCount();
  const QTextBlock block = Document()->findBlock(offset);
  const int blockStart = block.position();
  // The paragraph's end: its separator belongs to it, as a line's end does.
  const int blockEnd = std::min(count, blockStart + block.length());
  switch (type) {
    case QAccessible::NoBoundary:
      return {0, count};
    // NextCharacter moves over a whole grapheme, so one unit can span several offsets. max guards
    // the case where the cursor cannot move.
    case QAccessible::CharBoundary: {
      QTextCursor cursor(Document());
      cursor.setPosition(offset);
      cursor.movePosition(QTextCursor::NextCharacter);
      return {offset, std::max(offset, cursor.position())};
    }
    case QAccessible::ParagraphBoundary:
      return {blockStart, blockEnd};
    // When the block has no layout, or no valid line at the offset, the whole paragraph is
    // returned. The last line stretches to blockEnd so that it takes the separator.
    case QAccessible::LineBoundary: {
      const QTextLayout* layout = block.layout();
      const QTextLine line =
          layout ? layout->lineForTextPosition(offset - blockStart) : QTextLine();
      if (!line.isValid()) {
        return {blockStart, blockEnd};
      }
      const int begin = blockStart + line.textStart();
      const bool last = line.lineNumber() + 1 == layout->lineCount();
      return {begin, last ? blockEnd : begin + line.textLength()};
    }
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
      const QString text = block.text();
      if (text.isEmpty()) {
        return {blockStart, blockEnd};
      }
      // The paragraph's separator belongs to its last word or sentence.
      const int at = std::min<int>(offset - blockStart, text.size() - 1);
      QTextBoundaryFinder finder(type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                   : QTextBoundaryFinder::Sentence,
                                 text);
      finder.setPosition(at + 1);
      // For "one two" at offset 5, position 6 is no boundary, so end is the next boundary, 7.
      // Position 5 is none either, so begin is the previous one, 4, and the unit is "two" [4,7).
      // At the space, 3, the unit is [3,4).
      const int end = finder.isAtBoundary() ? at + 1 : finder.toNextBoundary();
      finder.setPosition(at);
      const int begin = finder.isAtBoundary() ? at : finder.toPreviousBoundary();
      // The boundary finder returns -1 when no boundary is found. The paragraph is then the unit.
      if (begin < 0 || end < 0) {
        return {blockStart, blockEnd};
      }
      return {blockStart + begin, end >= text.size() ? blockEnd : blockStart + end};
    }
  }
  // Reached only for a boundary type that the switch does not list, and it then gives an empty
  // range.
  return {offset, offset};
}

QString BookAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
  offset = Clamped(offset);
  // Past the last character there is no unit. NoBoundary still returns the whole text.
  if (offset == characterCount() && boundaryType != QAccessible::NoBoundary) {
    *startOffset = *endOffset = offset;
    return QString();
  }
  std::tie(*startOffset, *endOffset) = Unit(offset, boundaryType);
  return text(*startOffset, *endOffset);
}

// Finds the unit that holds begin - 1. For "one two" at offset 7, the word before is "two" [4,7).
// At offset 5, the unit "two" begins at 4, so the unit returned is the space [3,4).
QString BookAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  offset = Clamped(offset);
  const int begin = offset == characterCount() ? offset : Unit(offset, boundaryType).first;
  // Nothing lies before offset 0. NoBoundary has no previous unit, so both ends are set to the
  // offset.
  if (begin == 0 || boundaryType == QAccessible::NoBoundary) {
    *startOffset = *endOffset = begin == 0 ? 0 : offset;
    return QString();
  }
  return textAtOffset(begin - 1, boundaryType, startOffset, endOffset);
}

// The next unit starts where the unit at the offset ends. When that end reaches the text's end,
// the empty range lies at characterCount().
QString BookAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
  offset = Clamped(offset);
  const int end = Unit(offset, boundaryType).second;
  if (end >= characterCount() || boundaryType == QAccessible::NoBoundary) {
    *startOffset = *endOffset = characterCount();
    return QString();
  }
  return textAtOffset(end, boundaryType, startOffset, endOffset);
}

// QTextDocument counts the closing paragraph separator, which a reader never gets. An empty
// document counts 1, which gives 0 here.
int BookAccessible::characterCount() const {
  return std::max(0, Document()->characterCount() - 1);
}

// cursorRect gives caret rectangles in viewport coordinates. For a range over several lines, the
// two carets miss the text between them. So if the first caret's top is at y 20 and the last one's
// at y 60, the rectangle spans the viewport from x 0 to its width - 1.
QRect BookAccessible::RangeRect(int begin, int end) const {
  QTextCursor cursor(Document());
  cursor.setPosition(Clamped(begin));
  const QRect first = Book()->cursorRect(cursor);
  cursor.setPosition(Clamped(end));
  const QRect last = Book()->cursorRect(cursor);
  QRect rect = first.united(last);
  if (last.top() > first.top()) {
    // Over several lines: the width of the text.
    rect.setLeft(0);
    rect.setRight(Book()->viewport()->width() - 1);
  }
  return QRect(Book()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

QRect BookAccessible::characterRect(int offset) const {
  offset = Clamped(offset);
  // At the end of the text the range is empty, and the result is only the caret's rectangle.
  return RangeRect(offset, std::min(offset + 1, characterCount()));
}

// A point inside the viewport but over blank space still gives the nearest position, as
// cursorForPosition finds it.
int BookAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Book()->viewport()->mapFromGlobal(point);
  if (!Book()->viewport()->rect().contains(local)) {
    return -1;
  }
  return Book()->cursorForPosition(local).position();
}

// Only the start is used. goTo with false only brings it into sight, and nothing happens when the
// window has not set goTo.
void BookAccessible::scrollToSubstring(int startIndex, int) {
  if (Book()->goTo) {
    Book()->goTo(Clamped(startIndex), false);
  }
}

// The run is the character fragment that holds the offset. When no fragment of its block holds the
// offset, the result is an empty string with the empty range at the offset.
QString BookAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  offset = Clamped(offset);
  *startOffset = *endOffset = offset;
  const QTextBlock block = Document()->findBlock(offset);
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (fragment.position() <= offset && offset < fragment.position() + fragment.length()) {
      *startOffset = fragment.position();
      *endOffset = fragment.position() + fragment.length();
      const QTextCharFormat format = fragment.charFormat();
      const QFont font = format.font();
      QString attributes = QStringLiteral("font-family:\"%1\";font-size:%2pt;")
                               .arg(font.family())
                               .arg(font.pointSizeF());
      if (font.bold()) {
        attributes += QStringLiteral("font-weight:bold;");
      }
      if (font.italic()) {
        attributes += QStringLiteral("font-style:italic;");
      }
      if (font.underline()) {
        attributes += QStringLiteral("text-underline-style:solid;");
      }
      return attributes;
    }
  }
  return QString();
}

// A picture without a caption gets a fixed name. A link without text is named by its trimmed
// target. Only links have a description, and only when the window has set describeLink.
QString BookPart::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      if (landmark_.kind == BookLandmark::Kind::Picture) {
        return landmark_.text.isEmpty() ? tr("Рисунок") : landmark_.text;
      }
      if (landmark_.kind == BookLandmark::Kind::Link && landmark_.text.isEmpty()) {
        return LinkForDisplay(landmark_.target.trimmed());
      }
      return landmark_.text;
    case QAccessible::Description:
      if (landmark_.kind == BookLandmark::Kind::Link && owner_->Book()->describeLink) {
        return owner_->Book()->describeLink(landmark_.target);
      }
      return QString();
    default:
      return QString();
  }
}

QAccessible::Role BookPart::role() const {
  switch (landmark_.kind) {
    case BookLandmark::Kind::Heading:
      return QAccessible::Heading;
    case BookLandmark::Kind::Link:
      return QAccessible::Link;
    case BookLandmark::Kind::Picture:
      return QAccessible::Graphic;
  }
  // Reached only for a kind that the switch does not list.
  return QAccessible::NoRole;
}

// A part is offscreen when the viewport is hidden or the part's rectangle misses the viewport's
// rectangle on the screen.
QAccessible::State BookPart::state() const {
  QAccessible::State s;
  if (landmark_.kind == BookLandmark::Kind::Link) {
    s.focusable = true;
    s.linked = true;
  }
  const QWidget* viewport = owner_->Book()->viewport();
  if (!viewport->isVisible() ||
      !QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).intersects(rect())) {
    s.offscreen = true;
  }
  return s;
}

// Links can be pressed and focused. Headings and pictures can only be focused.
QStringList BookPart::actionNames() const {
  if (landmark_.kind == BookLandmark::Kind::Link) {
    return {pressAction(), setFocusAction()};
  }
  return {setFocusAction()};
}

void BookPart::doAction(const QString& actionName) {
  // After the reader's call has its answer: following a link may open a
  // question that waits for the user.
  QPointer<BookBrowser> book = owner_->Book();
  // The landmark is copied and the book is held by QPointer, because Forget may delete this part
  // before the posted call runs.
  const BookLandmark landmark = landmark_;
  if (actionName == pressAction() && landmark.kind == BookLandmark::Kind::Link) {
    QTimer::singleShot(0, book, [book, landmark] {
      if (book->followLink) {
        book->followLink(landmark.target);
      }
    });
  } else if (actionName == setFocusAction()) {
    // A heading is brought to the top of the view, and any other part only into sight.
    QTimer::singleShot(0, book, [book, landmark] {
      // The caret at the part (a link selected, so that Enter follows it),
      // and the part in view.
      QTextCursor cursor(book->document());
      cursor.setPosition(landmark.begin);
      if (landmark.kind == BookLandmark::Kind::Link) {
        cursor.setPosition(landmark.end, QTextCursor::KeepAnchor);
      }
      book->setTextCursor(cursor);
      book->setFocus(Qt::OtherFocusReason);
      if (book->goTo) {
        book->goTo(landmark.begin, landmark.kind == BookLandmark::Kind::Heading);
      }
    });
  }
}

// Answers only for BookBrowser objects. The nullptr it gives for others leaves them to Qt's other
// factories.
QAccessibleInterface* BookFactory(const QString&, QObject* object) {
  if (auto* book = dynamic_cast<BookBrowser*>(object)) {
    return new BookAccessible(book);
  }
  return nullptr;
}

}  // namespace

// The function-local static runs the installation once per process, however many books are built.
BookBrowser::BookBrowser(QWidget* parent) : QTextBrowser(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(BookFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace vantelo
