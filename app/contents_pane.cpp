/*
 * Lists the headings of the book shown in a text browser as a tree, each item holding its
 * heading's index in UserRole so a click or Enter calls go with that heading's position. Refresh
 * rebuilds the tree from the document and shows a note in its place when there are no headings.
 * MarkSection follows the text's scroll bar and selects the heading that contains the place in
 * view, which it asks for through placeInView.
 */
#include "app/contents_pane.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vantelo {

ContentsPane::ContentsPane(QTextBrowser* book, QWidget* parent) : QWidget(parent), book_(book) {
  setObjectName(QStringLiteral("ContentsPane"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("ContentsTree"));
  tree_->setHeaderLabel(tr("Содержание"));
  tree_->setAccessibleName(tr("Содержание книги"));
  tree_->setRootIsDecorated(true);
  tree_->setUniformRowHeights(true);
  tree_->setWordWrap(false);
  tree_->setTextElideMode(Qt::ElideRight);
  empty_ = new QLabel(tr("В этой книге нет заголовков."), this);
  empty_->setObjectName(QStringLiteral("ContentsEmpty"));
  empty_->setWordWrap(true);
  empty_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  empty_->setMargin(6);
  layout->addWidget(tree_);
  layout->addWidget(empty_, 1);

  // A click, or Enter on an entry chosen by the keyboard.
  const auto follow = [this](QTreeWidgetItem* item) {
    // An item's UserRole index is checked against the headings before use, and nothing happens
    // when go is unset.
    const int index = item ? item->data(0, Qt::UserRole).toInt() : -1;
    if (index >= 0 && index < static_cast<int>(headings_.size()) && go) {
      go(headings_[static_cast<std::size_t>(index)].position);
    }
  };
  connect(tree_, &QTreeWidget::itemClicked, this, follow);
  connect(tree_, &QTreeWidget::itemActivated, this, follow);
  // Each scroll of the text re-marks the section in view.
  connect(book_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MarkSection(); });
  Refresh();
}

void ContentsPane::Refresh() {
  headings_ = DocumentHeadings(*book_->document());
  items_.clear();
  marked_ = -1;
  // Signals are blocked while the tree is cleared and rebuilt.
  const QSignalBlocker quiet(tree_);
  tree_->clear();
  // A heading hangs under the nearest one before it of a smaller level.
  std::vector<std::pair<int, QTreeWidgetItem*>> open;
  for (std::size_t i = 0; i < headings_.size(); ++i) {
    const BookHeading& heading = headings_[i];
    while (!open.empty() && open.back().first >= heading.level) {
      open.pop_back();
    }
    auto* item =
        open.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(open.back().second);
    item->setText(0, heading.text);
    item->setToolTip(0, heading.text);
    item->setData(0, Qt::UserRole, static_cast<int>(i));
    items_.push_back(item);
    open.emplace_back(heading.level, item);
  }
  tree_->expandAll();
  // With no headings the tree is hidden and the note shown instead.
  tree_->setVisible(!headings_.empty());
  empty_->setVisible(headings_.empty());
  MarkSection();
}

void ContentsPane::MarkSection() {
  // Nothing is marked when the book has no headings or placeInView is not set.
  if (headings_.empty() || !placeInView) {
    return;
  }
  const int index = HeadingAt(headings_, placeInView());
  // A section already marked is left alone, so scrolling within it does no work.
  if (index == marked_) {
    return;
  }
  marked_ = index;
  const QSignalBlocker quiet(tree_);
  // A negative index from HeadingAt clears the selection.
  if (index < 0) {
    tree_->clearSelection();
    tree_->setCurrentItem(nullptr);
    return;
  }
  QTreeWidgetItem* item = items_[static_cast<std::size_t>(index)];
  tree_->setCurrentItem(item);
  tree_->scrollToItem(item);
}

}  // namespace vantelo
