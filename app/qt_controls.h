#pragma once

// The control interfaces of the model, implemented with Qt widgets.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/control_interfaces.h"
#include "surface/image_surface.h"

namespace vantelo {

class LineEditBox : public TextBox {
 public:
  explicit LineEditBox(QLineEdit* edit) : edit_(edit) {}
  QString Text() const override { return edit_->text(); }
  void SetText(const QString& text) override { edit_->setText(text); }

 private:
  QLineEdit* edit_;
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

class QtTimer : public Timer {
 public:
  explicit QtTimer(QTimer* timer) : timer_(timer) {}
  bool Enabled() const override { return timer_->isActive(); }
  void SetEnabled(bool enabled) override;
  int Interval() const override { return timer_->interval(); }
  void SetInterval(int milliseconds) override { timer_->setInterval(milliseconds); }

 private:
  QTimer* timer_;
};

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
class QtMessageBox : public MessageBox {
 public:
  QtMessageBox(QWidget* parent, int* busy) : parent_(parent), busy_(busy) {}
  void Show(const QString& text, const QString& title) override;

 private:
  QWidget* parent_;
  int* busy_;
};

// A picture box: a widget showing an ImageSurface, placed and sized by the
// model through the surface.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent);
  ImageSurface& surface() { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ImageSurface surface_;
};

}  // namespace vantelo
