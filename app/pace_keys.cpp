/*
 * Builds a window's pace actions: one checkable action per pace in an action group, which checks
 * one at a time, and faster and slower actions that step from the pace `current` gives. Every
 * action sets the pace through `set`. All are added to the window so that their keys work there,
 * and AddTo lists the same actions in a menu, so the menu and the keys share one checked state.
 */
#include "app/pace_keys.h"

#include <QActionGroup>
#include <QCoreApplication>

#include "app/qt_controls.h"

namespace vantelo {

PaceActions::PaceActions(QWidget* window, const std::function<Pace()>& current,
                         const std::function<void(Pace)>& set) {
  auto* group = new QActionGroup(window);
  for (Pace pace : kPaces) {
    QAction* action = group->addAction(PaceName(pace));
    action->setCheckable(true);
    action->setChecked(pace == current());
    // `set` and `pace` are captured by value, since the constructor's reference parameters do not
    // outlive it.
    QObject::connect(action, &QAction::triggered, window, [set, pace] { set(pace); });
    byPace_[pace] = action;
  }
  window->addActions(group->actions());
  // Of the paces only x1 gets a key of its own; the others are reached with faster and slower.
  QAction* own = byPace_[Pace::Normal];
  own->setShortcut(OwnPaceKey());
  faster_ = new QAction(QCoreApplication::translate("PaceKeys", "Быстрее"), window);
  faster_->setShortcut(FasterPaceKey());
  // `current` is asked when the key is pressed, so faster steps from the pace then in force, not
  // the one at construction.
  QObject::connect(faster_, &QAction::triggered, window,
                   [current, set] { set(Faster(current())); });
  slower_ = new QAction(QCoreApplication::translate("PaceKeys", "Медленнее"), window);
  slower_->setShortcut(SlowerPaceKey());
  QObject::connect(slower_, &QAction::triggered, window,
                   [current, set] { set(Slower(current())); });
  window->addActions({faster_, slower_});
  // What the keys at F1 say of them, where the names («x1», «Быстрее») say
  // enough only in the pace's menu.
  own->setWhatsThis(QCoreApplication::translate("PaceKeys", "Темп: x1, как задуман пример"));
  faster_->setWhatsThis(QCoreApplication::translate("PaceKeys", "Темп: быстрее"));
  slower_->setWhatsThis(QCoreApplication::translate("PaceKeys", "Темп: медленнее"));
}

void PaceActions::AddTo(QMenu& menu) const {
  for (Pace pace : kPaces) {
    // at() finds every pace here, since the constructor made an action for each pace in kPaces.
    menu.addAction(byPace_.at(pace));
  }
  menu.addSeparator();
  menu.addAction(faster_);
  menu.addAction(slower_);
}

}  // namespace vantelo
