#pragma once

// The keys of an example's or a model's pace, the same in every window:
// Ctrl++, Ctrl+- and Ctrl+0 zoom the book, as in every reader, so the pace
// has the keys beside them.

#include <QAction>
#include <QCoreApplication>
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

// What the keys at F1 say of the pace's actions, whose names («x1»,
// «Быстрее») say enough only in the pace's menu.
inline void DescribePaceActions(QAction* own, QAction* faster, QAction* slower) {
  own->setWhatsThis(QCoreApplication::translate("PaceKeys", "Темп: x1, как задуман пример"));
  faster->setWhatsThis(QCoreApplication::translate("PaceKeys", "Темп: быстрее"));
  slower->setWhatsThis(QCoreApplication::translate("PaceKeys", "Темп: медленнее"));
}

}  // namespace vantelo
