#pragma once

// The pace of an example or a model, the same in every window: its actions,
// one per pace and faster and slower, and their keys. Ctrl++, Ctrl+- and
// Ctrl+0 zoom the book, as in every reader, so the pace has the keys beside
// them.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <functional>
#include <map>

#include "platform/timer_pace.h"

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

// A window's pace actions, added to the window so that their keys work in
// it: one per pace, checked one at a time, and faster and slower. Each sets
// the pace through `set`; `current` gives the pace in force.
class PaceActions {
 public:
  PaceActions(QWidget* window, const std::function<Pace()>& current,
              const std::function<void(Pace)>& set);

  QAction* For(Pace pace) const { return byPace_.at(pace); }
  // The paces, then faster and slower, as the surfaces' menus list them.
  void AddTo(QMenu& menu) const;

 private:
  std::map<Pace, QAction*> byPace_;
  QAction* faster_;
  QAction* slower_;
};

}  // namespace vantelo
