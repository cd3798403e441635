#include "app/book_navigation.h"

#include <QDesktopServices>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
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
      list_(list),
      description_(description),
      covers_(std::move(covers)),
      form_(form),
      messages_(messages),
      run_(std::move(run)) {
  // Every link comes here: the browser gets only what is neither an example
  // nor a place in the book.
  book_->setOpenLinks(false);
  book_->setOpenExternalLinks(false);
  connect(book_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });

  openInBook_ = new QAction(tr("Открыть в книге"), window);
  openInBook_->setObjectName(QStringLiteral("OpenInBook"));
  openInBook_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  openInBook_->setShortcutContext(Qt::WindowShortcut);
  window->addAction(openInBook_);
  connect(openInBook_, &QAction::triggered, this, [this] { OpenInBook(); });

  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowMenu(list_->viewport(), at, false); });
  description_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(description_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowMenu(description_->viewport(), at, true); });
}

void BookNavigation::FollowLink(const QUrl& url) {
  const QString target = url.toString();
  if (IsModelLink(target) && onModelLink) {
    run_([&] { onModelLink(target); });
    return;
  }
  if (IsExampleLink(target)) {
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
      onExampleLink(std::holds_alternative<ExampleLink>(link) && std::get<ExampleLink>(link).start);
    }
    return;
  }
  if (const QString name = InternalTarget(target); !name.isEmpty()) {
    if (BookmarkPosition(*book_->document(), name) >= 0) {
      ScrollTo(name);
    } else {
      messages_.Show(tr("В книге нет места «%1», куда ведёт эта ссылка.").arg(name),
                     QStringLiteral("Vantelo"));
    }
    return;
  }
  if (!QDesktopServices::openUrl(url)) {
    messages_.Show(tr("Не удалось открыть ссылку «%1»: в системе не нашлось "
                      "программы для неё (браузера). Откройте её вручную.")
                       .arg(target),
                   QStringLiteral("Vantelo"));
  }
}

bool BookNavigation::CanOpenInBook() const {
  const int entry = list_->currentRow();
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
  int covered = 0;
  for (const QWidget* cover : covers_) {
    // A collapsed surface (2 pixels) covers nothing worth avoiding.
    if (cover->isVisible() && cover->height() > 2 && cover->x() < book_->width()) {
      covered = std::max(covered, cover->geometry().bottom() + 1 - book_->y());
    }
  }
  // Below a surface that leaves hardly a line free, the top of the view it is.
  if (covered > book_->viewport()->height() - 3 * book_->fontMetrics().height()) {
    covered = 0;
  }
  QTextCursor at(book_->document());
  at.setPosition(position);
  QScrollBar* bar = book_->verticalScrollBar();
  bar->setValue(bar->value() + book_->cursorRect(at).top() - covered);
}

void BookNavigation::ShowMenu(QWidget* where, const QPoint& at, bool withStandard) {
  std::unique_ptr<QMenu> menu(withStandard ? description_->createStandardContextMenu()
                                           : new QMenu());
  if (withStandard) {
    menu->addSeparator();
  }
  openInBook_->setEnabled(CanOpenInBook());
  menu->addAction(openInBook_);
  menu->exec(where->mapToGlobal(at));
  openInBook_->setEnabled(true);
}

}  // namespace vantelo
