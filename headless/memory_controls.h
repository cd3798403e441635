#pragma once

// Plain implementations of the control interfaces, for vantelo-sim, sweeps,
// benchmarks and tests: they keep what was set and remember what was done.

#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/control_interfaces.h"
#include "platform/pause.h"

namespace vantelo {

// A number set into the box is written as text only when the text is read.
class MemoryTextBox : public TextBox {
 public:
  explicit MemoryTextBox(QString text = {}) : text_(std::move(text)) {}
  QString Text() const override {
    if (pending_) {
      text_ = NumToText(*number_);
      pending_ = false;
    }
    return text_;
  }
  void SetText(const QString& text) override {
    text_ = text;
    number_.reset();
    pending_ = false;
  }
  void SetNumber(double value) override {
    number_ = value;
    pending_ = true;
  }
  // The number the box shows, as the window's boxes keep it; nothing once
  // a text was set.
  std::optional<double> Number() const { return number_; }

 private:
  mutable QString text_;
  std::optional<double> number_;
  mutable bool pending_ = false;
};

class MemoryTimer : public Timer {
 public:
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  int Interval() const override { return interval_; }
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }

 private:
  bool enabled_ = false;
  int interval_ = 1;
};

class MemorySlider : public Slider {
 public:
  explicit MemorySlider(int value = 50) : value_(value) {}
  void OnChange(std::function<void()> handler) { handler_ = std::move(handler); }
  int Value() const override { return value_; }
  void SetValue(int position) override;

 private:
  int value_;
  std::function<void()> handler_;
};

class MemoryListBox : public ListBox {
 public:
  void AddItem(const QString& text) override { items_.append(text); }
  int Count() const override { return static_cast<int>(items_.size()); }
  int ListIndex() const override { return index_; }
  void Select(int index) { index_ = index; }
  const QStringList& Items() const { return items_; }

 private:
  QStringList items_;
  int index_ = -1;
};

// Returns at once, as if OK had been pressed, and remembers every message.
class RecordingMessageBox : public MessageBox {
 public:
  struct Message {
    QString text;
    QString title;
  };
  void Show(const QString& text, const QString& title) override {
    messages_.push_back({text, title});
  }
  const std::vector<Message>& Messages() const { return messages_; }
  void Forget() { messages_.clear(); }

 private:
  std::vector<Message> messages_;
};

// Keeps its geometry and scale and draws nothing.
class NullSurface : public Surface {
 public:
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPosition(int left, int top) override {
    left_ = left;
    top_ = top;
  }
  void SetSize(int width, int height) override {
    width_ = width;
    height_ = height;
  }
  void Scale(float, float, float, float) override {}
  void Clear() override {}
  void Line(float, float, float, float, Colour) override {}
  void Circle(float, float, float, Colour) override {}
  void Arc(float, float, float, Colour, float, float, float) override {}
  void Point(float, float, Colour) override {}
  void SetCurrentPosition(float, float) override {}
  void Print(const QString&) override {}
  bool ShowsPixels() const override { return false; }

 private:
  int left_ = 0;
  int top_ = 0;
  int width_ = 2;
  int height_ = 2;
};

class NoPause : public Pause {
 public:
  void Sleep(int) override {}
};

}  // namespace vantelo
