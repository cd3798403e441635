#pragma once

// Where the book and the examples meet in the window: a link of the book is
// followed (to an example, to a place in the book, or out to the browser),
// and "Открыть в книге" takes the reader from the selected example back to
// its section.

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QObject>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <vector>

#include "platform/control_interfaces.h"
#include "window_logic/main_window_logic.h"

namespace vantelo {

class BookNavigation : public QObject {
  Q_DECLARE_TR_FUNCTIONS(BookNavigation)

 public:
  // Runs a handler of the window the way the window runs its own.
  using Runner = std::function<void(const std::function<void()>&)>;

  // `covers` are the drawing surfaces that lie over the top of the book.
  BookNavigation(QWidget* window, QTextBrowser* book, QListWidget* list,
                 QPlainTextEdit* description, std::vector<QWidget*> covers, FormR& form,
                 MessageBox& messages, Runner run);

  void FollowLink(const QUrl& url);
  // Called after an example link was applied, with whether it pressed
  // "начать пример": the window brings the example's surface to the front and
  // starts the run's record, as for its own clicks.
  std::function<void(bool started)> onExampleLink;
  // Follows a link to a model file (vantelo:model/...); without it such a
  // link is an example link that cannot be followed.
  std::function<void(const QString& target)> onModelLink;
  // Whether the selected example has a section in the loaded book.
  bool CanOpenInBook() const;
  void OpenInBook();

 private:
  void ShowMenu(QWidget* where, const QPoint& at, bool withStandard);
  // Shows the bookmark at the top of the part of the book that no drawing
  // surface covers, so that a section opened beside a running example is seen.
  void ScrollTo(const QString& bookmark);

  QTextBrowser* book_;
  QListWidget* list_;
  QPlainTextEdit* description_;
  std::vector<QWidget*> covers_;
  FormR& form_;
  MessageBox& messages_;
  Runner run_;
  QAction* openInBook_;
};

}  // namespace vantelo
