#include "app/book_navigation.h"

#include <QDesktopServices>
#include <QMenu>
#include <QSignalBlocker>
#include <memory>

#include "book/book_links.h"
#include "window_logic/example_link.h"

namespace vantelo {

BookNavigation::BookNavigation(QWidget* window, QTextBrowser* book, QListWidget* list,
                               QPlainTextEdit* description, FormR& form, MessageBox& messages,
                               Runner run)
    : QObject(window),
      book_(book),
      list_(list),
      description_(description),
      form_(form),
      messages_(messages),
      run_(std::move(run)) {
  // Every link comes here: the browser gets only what is neither an example
  // nor a place in the book.
  book_->setOpenLinks(false);
  book_->setOpenExternalLinks(false);
  connect(book_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });

  openInBook_ = new QAction(QStringLiteral("Открыть в книге"), window);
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
  if (IsExampleLink(target)) {
    run_([&] {
      FollowExampleLink(target, form_, [this](int entry) {
        // Only the selection: the link runs the list's handler itself, once.
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(entry);
      });
    });
    return;
  }
  if (const QString name = InternalTarget(target); !name.isEmpty()) {
    if (DocumentBookmarks(*book_->document()).contains(name)) {
      book_->scrollToAnchor(name);
    } else {
      messages_.Show(QStringLiteral("В книге нет места «%1», куда ведёт эта ссылка.").arg(name),
                     QStringLiteral("Vantelo"));
    }
    return;
  }
  if (!QDesktopServices::openUrl(url)) {
    messages_.Show(QStringLiteral("Не удалось открыть ссылку «%1»: в системе не нашлось "
                                  "программы для неё (браузера). Откройте её вручную.")
                       .arg(target),
                   QStringLiteral("Vantelo"));
  }
}

bool BookNavigation::CanOpenInBook() const {
  const int entry = list_->currentRow();
  return entry >= 0 && DocumentBookmarks(*book_->document()).contains(ExampleBookmark(entry));
}

void BookNavigation::OpenInBook() {
  if (CanOpenInBook()) {
    book_->scrollToAnchor(ExampleBookmark(list_->currentRow()));
  }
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
