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
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <vector>

#include "book/link_policy.h"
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

  // `target` as the book holds it, before any parsing as a URL.
  void FollowLink(const QString& target);
  // The link's target and where it leads, for the tooltip over it.
  QString Describe(const QString& target) const;
  // Called before the view leaves its place for another in the book (a link,
  // "Открыть в книге"), so that the way back can be kept.
  std::function<void()> onLeave;
  OutsideLinks& Outside() { return outside_; }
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

  // How much of the top of the book the drawing surfaces cover.
  int CoveredHeight() const;
  // Scrolls a position of the book to the top of the part no surface covers.
  void ShowAtTop(int position);
  // Brings a position into the part no surface covers: where it is when it is
  // in sight already, else a third of the way down, with some text above it.
  void Reveal(int position);
  // The position at the top of the part of the book that the reader sees.
  int PlaceInView() const;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The question before a link leaves the viewer.
  OutsideLinks::Answer Ask(const QString& shown);
  void ShowMenu(QWidget* where, const QPoint& at, bool withStandard);
  // Shows the bookmark at the top of the part of the book that no drawing
  // surface covers, so that a section opened beside a running example is seen.
  void ScrollTo(const QString& bookmark);
  // The book's scroll bar, sized for the whole book even before the event
  // loop has run since the book was read.
  QScrollBar* SizedScrollBar();

  QTextBrowser* book_;
  // The book's viewport, kept apart: its events arrive also while the book,
  // its parent, is being destroyed and is no longer a text browser.
  QWidget* bookViewport_;
  QListWidget* list_;
  QPlainTextEdit* description_;
  std::vector<QWidget*> covers_;
  FormR& form_;
  MessageBox& messages_;
  Runner run_;
  QAction* openInBook_;
  OutsideLinks outside_;
  // The target under the last mouse release, as the document holds it: the
  // browser hands clicks on as a QUrl, which has already changed it.
  QString pressedHref_;
};

}  // namespace vantelo
