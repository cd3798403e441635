#pragma once

// Find in the book: a bar over the bottom of the book that finds as one
// types, highlights every match in view, the current one in its own colour,
// and says which of how many it is.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <vector>

namespace vantelo {

class FindBar : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(FindBar)

 public:
  FindBar(QTextBrowser* book, QWidget* parent);

  // Shows the bar with the keyboard in it; the search starts from the place
  // in view.
  void Open();
  // Hides the bar and its highlights; the book stays where the search took
  // it, with the match selected.
  void Close();
  void Next();
  void Previous();

  int Count() const { return static_cast<int>(matches_.size()); }
  // 1-based, 0 when nothing is found.
  int Current() const { return current_ + 1; }
  QLineEdit* Edit() const { return edit_; }
  QLabel* Status() const { return status_; }
  // Highlights the matches in view (a book may hold tens of thousands); again
  // after the view changed.
  void Highlight();

  // Called before the search first moves the view away from where the reader was.
  std::function<void()> onLeave;
  // Shows a place of the book below whatever covers the top of it.
  std::function<void(int position)> reveal;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Search();
  void GoTo(int index);
  void ShowStatus();
  QTextBrowser* book_;
  QLineEdit* edit_;
  QLabel* status_;
  QToolButton* previous_;
  QToolButton* next_;
  QToolButton* close_;
  QString folded_;  // the book's text folded for search; empty when stale
  bool foldedStale_ = true;
  std::vector<int> matches_;
  int length_ = 0;
  int current_ = -1;
  int origin_ = 0;     // where the search started: the first match after it is shown first
  bool left_ = false;  // whether this search has moved the view yet
};

}  // namespace vantelo
