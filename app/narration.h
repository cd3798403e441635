#pragma once

// What a screen reader hears of the examples: each drawing surface's name
// (the example's) and its picture in words, and an announcement when a run
// starts, stops, goes on, ends or is closed.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "window_logic/main_window_logic.h"

namespace vantelo {

class PictureBox;

// An object that speaks: a notification a screen reader reads out when it
// appears. It paints nothing and takes no input.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);
  void Announce(const QString& text);
  // Everything announced so far, for the tests.
  int Count() const { return count_; }
  QString Last() const { return accessibleName(); }

 private:
  int count_ = 0;
};

// A value in words, to four significant digits in the user's locale.
QString Spoken(double value);

// The picture of the running example in a sentence: where its bodies are and
// how fast they move, and its readouts with their units. Empty for an
// example without a picture.
QString PictureInWords(const Dadeza& m);

// The readouts of the example with their units, as in "T = 11,12 с, L = 11,2 м";
// empty for an example whose boxes are no readouts.
QString ReadoutsInWords(const Dadeza& m);

class Narrator {
  Q_DECLARE_TR_FUNCTIONS(Narrator)

 public:
  // `exampleSurface` gives the surface the selected example draws on, if any.
  Narrator(QWidget* window, FormR& form, const std::array<PictureBox*, 3>& surfaces,
           std::function<PictureBox*()> exampleSurface);

  // An entry chosen in the list: the surfaces take the example's name.
  void Selected(const QString& entry);
  // After "начать пример": a run started, or nothing when the start failed.
  void Started();
  // After "остановить", "продолжить" and "закрыть пример".
  void Stopped(bool wasRunning);
  void Continued();
  void Closed();
  // After a step that went through; `wasRunning` tells whether the timer ran
  // before it. A run the example ended itself is announced with its result;
  // the picture's description follows the run at most once a second.
  void Stepped(bool wasRunning);

  Announcer& Voice() { return *announcer_; }

 private:
  void Describe(const QString& state);

  FormR& form_;
  std::array<PictureBox*, 3> surfaces_;
  std::function<PictureBox*()> exampleSurface_;
  Announcer* announcer_;
  QString entry_;
  QElapsedTimer described_;
};

// Gives the program's own widgets their roles for screen readers: the
// surfaces are pictures, the announcer a notification. Once per program.
void InstallAccessibleRoles();

}  // namespace vantelo
