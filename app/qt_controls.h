#pragma once

// The control interfaces of the model, implemented with Qt widgets.

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/control_interfaces.h"
#include "platform/timer_pace.h"
#include "surface/image_surface.h"

namespace vantelo {

// The one-line box that the model read last: after a complaint about a value
// that is not a number, that box gets the focus for the correction.
struct LastRead {
  QLineEdit* box = nullptr;
};

// A one-line box. A value wider than the box shows from its first character,
// sign and leading digits, and whole in the box's tooltip. A number the model
// sets on every step is written into the widget at most once a frame; reading
// the box writes it at once.
class LineEditBox : public TextBox {
 public:
  LineEditBox(QLineEdit* edit, LastRead* lastRead);
  QString Text() const override;
  void SetText(const QString& text) override;
  void SetNumber(double value) override;
  // The number the box shows or is about to show; nothing once the text is
  // not a number the model set.
  std::optional<double> Number() const { return number_; }

 private:
  void ShowNumber() const;

  QLineEdit* edit_;
  LastRead* lastRead_;
  std::optional<double> number_;
  mutable bool pending_ = false;
  QTimer frame_;
};

// A multi-line box. The model writes line breaks as CR LF; the widget shows
// them as one break each, and gives back what was set until the user edits.
class PlainTextBox : public TextBox {
 public:
  explicit PlainTextBox(QPlainTextEdit* edit);
  QString Text() const override;
  void SetText(const QString& text) override;

 private:
  QPlainTextEdit* edit_;
  QString text_;
};

class LabelCaption : public TextBox {
 public:
  explicit LabelCaption(QLabel* label) : label_(label) {}
  QString Text() const override { return label_->text(); }
  void SetText(const QString& text) override { label_->setText(text); }

 private:
  QLabel* label_;
};

// Timer2 ticking as on the platform the examples were tuned on, at the pace
// the user chose (platform/timer_pace.h). The model sees the interval it set;
// the Qt timer underneath is re-armed on every tick for the delay until the
// next tick is due. Made before anything else connects to the Qt timer, so
// that the re-arming comes first and a long step does not delay the next tick.
class QtTimer : public Timer {
 public:
  explicit QtTimer(QTimer* timer);
  bool Enabled() const override { return timer_->isActive(); }
  void SetEnabled(bool enabled) override;
  int Interval() const override { return interval_; }
  // Setting the interval of a running timer starts its count afresh.
  void SetInterval(int milliseconds) override;

  Pace CurrentPace() const { return pace_; }
  void SetPace(Pace pace);

 private:
  Milliseconds Now() const;
  void Restart();

  QTimer* timer_;
  int interval_;
  Pace pace_ = Pace::Normal;
  TickSchedule schedule_;
  QElapsedTimer clock_;
};

// The pace as the pace menus name it: "x1/4" .. "x16", "как можно быстрее".
QString PaceName(Pace pace);

// The slider's own valueChanged signal runs the change handler, both for the
// user's moves and for positions the program sets.
class QtSlider : public Slider {
 public:
  explicit QtSlider(QSlider* slider) : slider_(slider) {}
  int Value() const override { return slider_->value(); }
  void SetValue(int position) override { slider_->setValue(position); }

 private:
  QSlider* slider_;
};

class QtListBox : public ListBox {
 public:
  explicit QtListBox(QListWidget* list) : list_(list) {}
  void AddItem(const QString& text) override { list_->addItem(text); }
  int Count() const override { return list_->count(); }
  int ListIndex() const override { return list_->currentRow(); }

 private:
  QListWidget* list_;
};

// Raises a busy count for as long as it lives, however the scope is left: no
// example step runs meanwhile.
class BusyScope {
 public:
  explicit BusyScope(int& busy) : busy_(busy) { ++busy_; }
  ~BusyScope() { --busy_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  int& busy_;
};

// Shows a modal box with an OK button only. While it is open the window does
// not run example steps: `busy` is raised around it.
// A box given no title shows the program's name, as the platform's boxes do.
class QtMessageBox : public MessageBox {
 public:
  QtMessageBox(QWidget* parent, int* busy) : parent_(parent), busy_(busy) {}
  void Show(const QString& text, const QString& title) override;
  // How many boxes were shown so far.
  int Shown() const { return shown_; }

 private:
  QWidget* parent_;
  int* busy_;
  int shown_ = 0;
};

// The example list. Focus coming to the list by the keyboard selects nothing:
// a selection runs the example's defaults and draws over the book, which only
// the user's choice of an entry should do.
class ExampleList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

// A picture box: a widget showing an ImageSurface, placed and sized by the
// model through the surface. Once an example gives it a size, the keyboard
// reaches it, its frame shows when it has the focus, and the Menu key or
// Shift+F10 asks for its menu as the right mouse button does.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent);
  ImageSurface& surface() { return surface_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  ImageSurface surface_;
};

}  // namespace vantelo
