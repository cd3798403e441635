#pragma once

// The book's contents beside the text: its headings as a tree. A click goes
// to the heading; the section being read is marked as the text scrolls.

#include <QCoreApplication>
#include <QLabel>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "book/book_outline.h"

namespace vantelo {

class ContentsPane : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ContentsPane)

 public:
  ContentsPane(QTextBrowser* book, QWidget* parent);

  // Reads the headings of the book now in the text box.
  void Refresh();
  QTreeWidget* Tree() const { return tree_; }
  // The heading marked as the one being read, or -1.
  int Marked() const { return marked_; }
  const std::vector<BookHeading>& Headings() const { return headings_; }

  // Goes to a place of the book, as a link does (the way back is kept).
  std::function<void(int position)> go;
  // The position at the top of the part of the book that the reader sees.
  std::function<int()> placeInView;

  // Marks the section that the top of the view lies in.
  void MarkSection();

 private:
  QTextBrowser* book_;
  QTreeWidget* tree_;
  QLabel* empty_;
  std::vector<BookHeading> headings_;
  std::vector<QTreeWidgetItem*> items_;
  int marked_ = -1;
};

}  // namespace vantelo
