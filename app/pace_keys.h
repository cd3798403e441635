#pragma once

// The keys of an example's or a model's pace, the same in every window:
// Ctrl++, Ctrl+- and Ctrl+0 zoom the book, as in every reader, so the pace
// has the keys beside them.

#include <QKeySequence>

namespace vantelo {

inline QKeySequence FasterPaceKey() {
  return QKeySequence(Qt::CTRL | Qt::Key_BracketRight);
}
inline QKeySequence SlowerPaceKey() {
  return QKeySequence(Qt::CTRL | Qt::Key_BracketLeft);
}
// The pace the example was written for (x1).
inline QKeySequence OwnPaceKey() {
  return QKeySequence(Qt::CTRL | Qt::Key_Backslash);
}

}  // namespace vantelo
