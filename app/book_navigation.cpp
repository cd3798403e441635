/*
 * Sends every click on a link in the book through JudgeLink. Outside and refused links go to
 * OutsideLinks, which uses Ask before the desktop opens them; bookmarks scroll inside the book;
 * model and example links run through the window's Runner. An event filter on the viewport records
 * the target under each mouse release and shows tooltips from Describe. The "Открыть в книге"
 * action and the context menus scroll to the selected example's bookmark. Each scroll leaves room
 * for the drawing surfaces that cover the top of the book.
 */
#include "app/book_navigation.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolTip>
#include <QtMath>
#include <algorithm>
#include <memory>
#include <variant>

#include "book/book_links.h"
#include "window_logic/example_link.h"
#include "window_logic/model_link.h"

namespace vantelo {

BookNavigation::BookNavigation(QWidget* window, QTextBrowser* book, QListWidget* list,
                               QPlainTextEdit* description, std::vector<QWidget*> covers,
                               FormR& form, MessageBox& messages, Runner run)
    : QObject(window),
      book_(book),
      bookViewport_(book->viewport()),
      list_(list),
      description_(description),
      covers_(std::move(covers)),
      form_(form),
      messages_(messages),
      run_(std::move(run)),
      outside_(
          messages_, [this](const QString& shown) { return Ask(shown); },
          [](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  // Every link comes here: the desktop gets only what is neither an example
  // nor a place in the book, and only what the link policy lets out.
  book_->setOpenLinks(false);
  book_->setOpenExternalLinks(false);
  bookViewport_->installEventFilter(this);
  // A raw target from the document whose parsed QUrl equals the clicked url is followed as
  // written, the mouse's first and the keyboard's second. Otherwise the QUrl's own form is used.
  connect(book_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // A click, or Enter on the link that has the keyboard's focus.
    const QString focused = book_->textCursor().charFormat().anchorHref();
    for (const QString& raw : {pressedHref_, focused}) {
      if (!raw.isEmpty() && QUrl(raw) == url) {
        FollowLink(raw);
        return;
      }
    }
    FollowLink(url.toString());
  });

  // The action is added to the window, so that its window-wide shortcut works without any menu.
  openInBook_ = new QAction(tr("Открыть в книге"), window);
  openInBook_->setObjectName(QStringLiteral("OpenInBook"));
  openInBook_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  openInBook_->setShortcutContext(Qt::WindowShortcut);
  window->addAction(openInBook_);
  connect(openInBook_, &QAction::triggered, this, [this] { OpenInBook(); });

  // The list gets a menu with only this action, and the description gets its standard menu
  // followed by it.
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowMenu(list_->viewport(), at, false); });
  description_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(description_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowMenu(description_->viewport(), at, true); });
}

void BookNavigation::FollowLink(const QString& target) {
  const LinkVerdict verdict = JudgeLink(target);
  if (verdict.action == LinkAction::Outside || verdict.action == LinkAction::Refused) {
    // A refused link is told why there.
    outside_.Follow(target);
    return;
  }
  if (verdict.action == LinkAction::Bookmark) {
    // A negative position means that the document has no such anchor, and the reader is told so.
    const QString name = InternalTarget(target.trimmed());
    if (BookmarkPosition(*book_->document(), name) >= 0) {
      ScrollTo(name);
    } else {
      messages_.Show(tr("В книге нет места «%1», куда ведёт эта ссылка.").arg(name),
                     QStringLiteral("Vantelo"));
    }
    return;
  }
  // Without onModelLink set, a model link goes on to the example-link check.
  if (IsModelLink(target) && onModelLink) {
    run_([&] { onModelLink(target); });
    return;
  }
  if (IsExampleLink(target)) {
    // applied is set inside the runner's call and read only after run_ returns.
    bool applied = false;
    run_([&] {
      applied = FollowExampleLink(target, form_, [this](int entry) {
        // Only the selection: the link runs the list's handler itself, once.
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(entry);
      });
    });
    if (applied && onExampleLink) {
      const ExampleLinkParse link = ParseExampleLink(target);
      // true only when the target parses as an ExampleLink whose start is set.
      onExampleLink(std::holds_alternative<ExampleLink>(link) && std::get<ExampleLink>(link).start);
    }
  }
}

bool BookNavigation::eventFilter(QObject* watched, QEvent* event) {
  if (watched == bookViewport_) {
    if (event->type() == QEvent::MouseButtonRelease) {
      // The filter sees the release before the viewport handles it and emits anchorClicked, so
      // pressedHref_ is already current in that handler.
      pressedHref_ = book_->anchorAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::ToolTip) {
      const auto* help = static_cast<QHelpEvent*>(event);
      if (const QString href = book_->anchorAt(help->pos()); !href.isEmpty()) {
        QToolTip::showText(help->globalPos(), Describe(href), book_->viewport());
        // Returning true keeps the default tooltip from replacing this one.
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

// The first line is the shown target, and the second says where the link leads. A refused link
// falls out of the switch to its refusal text.
QString BookNavigation::Describe(const QString& target) const {
  const QString shown = LinkForDisplay(target.trimmed());
  const LinkVerdict verdict = JudgeLink(target);
  switch (verdict.action) {
    case LinkAction::Example: {
      if (IsModelLink(target)) {
        const ModelLinkParse model = ParseModelLink(target);
        if (const auto* good = std::get_if<ModelLink>(&model)) {
          return shown + tr("\nМодель: ") + DescribeModelLink(*good);
        }
        return shown + tr("\nНе выполнится: ") + std::get<LinkError>(model).reason;
      }
      const ExampleLinkParse link = ParseExampleLink(target);
      if (const auto* good = std::get_if<ExampleLink>(&link)) {
        return shown + tr("\nПример: ") + DescribeExampleLink(*good);
      }
      return shown + tr("\nНе выполнится: ") + std::get<LinkError>(link).reason;
    }
    case LinkAction::Bookmark:
      return shown + tr("\nМесто в этой книге");
    case LinkAction::Outside:
      return shown + (verdict.scheme == u"mailto"
                          ? tr("\nОткроется в почтовой программе, после вопроса")
                          : tr("\nОткроется в браузере, после вопроса"));
    case LinkAction::Refused:
      break;
  }
  return shown + tr("\nНе откроется. ") + RefusalText(verdict);
}

OutsideLinks::Answer BookNavigation::Ask(const QString& shown) {
  QMessageBox box(QMessageBox::Question, LinkTitle(),
                  tr("Открыть ссылку в другой программе?\n\n%1").arg(shown), QMessageBox::NoButton,
                  book_->window());
  QPushButton* open = box.addButton(tr("Открыть"), QMessageBox::AcceptRole);
  box.addButton(tr("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(open);
  auto* trust = new QCheckBox(tr("Больше не спрашивать для этой книги"), &box);
  box.setCheckBox(trust);
  // Any close other than the Open button, such as Escape, gives Cancel. The checkbox counts only
  // together with Open.
  box.exec();
  if (box.clickedButton() != open) {
    return OutsideLinks::Answer::Cancel;
  }
  return trust->isChecked() ? OutsideLinks::Answer::OpenAndTrustBook : OutsideLinks::Answer::Open;
}

bool BookNavigation::CanOpenInBook() const {
  const int entry = list_->currentRow();
  // currentRow() is -1 without a selection, which gives false.
  return entry >= 0 && BookmarkPosition(*book_->document(), ExampleBookmark(entry)) >= 0;
}

void BookNavigation::OpenInBook() {
  if (CanOpenInBook()) {
    ScrollTo(ExampleBookmark(list_->currentRow()));
  }
}

void BookNavigation::ScrollTo(const QString& bookmark) {
  const int position = BookmarkPosition(*book_->document(), bookmark);
  if (position < 0) {
    return;
  }
  // Called before the view moves, so that the place being left can be kept for going back.
  if (onLeave) {
    onLeave();
  }
  ShowAtTop(position);
}

int BookNavigation::CoveredHeight() const {
  int covered = 0;
  for (const QWidget* cover : covers_) {
    // A collapsed surface (2 pixels) covers nothing worth avoiding.
    if (cover->isVisible() && cover->height() > 2 && cover->x() < book_->width()) {
      // For a cover whose bottom is at y 119 over a book at y 20, 100 pixels are covered.
      covered = std::max(covered, cover->geometry().bottom() + 1 - book_->y());
    }
  }
  // Below a surface that leaves hardly a line free, the top of the view it is.
  if (covered > book_->viewport()->height() - 3 * book_->fontMetrics().height()) {
    covered = 0;
  }
  return covered;
}

void BookNavigation::ShowAtTop(int position) {
  QTextCursor at(book_->document());
  // Positions run from 0 to characterCount() - 1, so a target beyond the end goes to the last
  // position.
  at.setPosition(std::clamp(position, 0, book_->document()->characterCount() - 1));
  QScrollBar* bar = SizedScrollBar();
  // cursorRect's top is relative to the current view. With value 500, top 250 and 100 covered, the
  // bar goes to 650 and the position shows at y 100.
  bar->setValue(bar->value() + book_->cursorRect(at).top() - CoveredHeight());
}

void BookNavigation::Reveal(int position) {
  QTextCursor at(book_->document());
  at.setPosition(std::clamp(position, 0, book_->document()->characterCount() - 1));
  QScrollBar* bar = SizedScrollBar();
  const QRect rect = book_->cursorRect(at);
  const int top = CoveredHeight();
  const int bottom = book_->viewport()->height();
  if (rect.top() < top || rect.bottom() > bottom) {
    // With top 100 and bottom 400, a position at y 700 moves the bar by 500, so it lands at y 200,
    // a third of the way down the free part.
    bar->setValue(bar->value() + rect.top() - top - (bottom - top) / 3);
  }
}

QScrollBar* BookNavigation::SizedScrollBar() {
  QScrollBar* bar = book_->verticalScrollBar();
  // A book just read is laid out, and its scroll bar sized, only once the
  // event loop runs again: a place may lie beyond the bar's end until then.
  const int height = qCeil(book_->document()->documentLayout()->documentSize().height());
  // The maximum only grows, so a maximum that the layout already set is kept.
  bar->setMaximum(std::max(bar->maximum(), height - book_->viewport()->height()));
  return bar;
}

int BookNavigation::PlaceInView() const {
  // The position at the left edge of the view, just below the covers.
  return book_->cursorForPosition(QPoint(0, CoveredHeight())).position();
}

void BookNavigation::ShowMenu(QWidget* where, const QPoint& at, bool withStandard) {
  std::unique_ptr<QMenu> menu(withStandard ? description_->createStandardContextMenu()
                                           : new QMenu());
  if (withStandard) {
    menu->addSeparator();
  }
  // Disabled only while this menu is open. It is enabled again afterwards so that the shortcut
  // stays live, since OpenInBook checks CanOpenInBook itself.
  openInBook_->setEnabled(CanOpenInBook());
  menu->addAction(openInBook_);
  menu->exec(where->mapToGlobal(at));
  openInBook_->setEnabled(true);
}

}  // namespace vantelo
