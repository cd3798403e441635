/*
 * Each control keeps its state in a plain field, returns it unchanged and calls nothing by itself,
 * so a test sets values directly and reads back what the code under test left. Nothing here
 * validates input: a list index or a slider value is stored as given. NullSurface gives the
 * geometry the drawing surfaces share, and RecordingSurface builds on it to turn every call into a
 * text line. The message box and the pause both return at once, so a run that would wait on a user
 * or a clock goes straight through.
 */
#pragma once

// Plain implementations of the control interfaces, for the headless runner and
// for tests: they keep what was set and remember what was done.

#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "platform/control_interfaces.h"
#include "platform/pause.h"

namespace vantelo {

// Holds one string. The constructor's text, empty by default, is what Text returns until SetText
// replaces it.
class MemoryTextBox : public TextBox {
 public:
  explicit MemoryTextBox(QString text = {}) : text_(std::move(text)) {}
  QString Text() const override { return text_; }
  void SetText(const QString& text) override { text_ = text; }

 private:
  QString text_;
};

class MemoryTimer : public Timer {
 public:
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  int Interval() const override { return interval_; }
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }

 private:
  bool enabled_ = false;
  // Starts disabled at one millisecond. Nothing here fires: whoever drives the run reads Enabled
  // and Interval itself.
  int interval_ = 1;
};

class MemorySlider : public Slider {
 public:
  // Starts at the middle position of 50, which is what HeadlessControls hands it. OnChange keeps a
  // single handler, and a later call replaces the earlier one.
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
  // Select is the test's way of choosing an entry. The index starts at -1 for "nothing chosen" and
  // is not checked against Count.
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
  // Forget empties the record, so a test can count only the messages shown after a given point.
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
  // Scale, the figures and the current position are dropped, so only the four geometry values
  // survive. A fresh surface reports 2 by 2 at the origin.
  void Scale(float, float, float, float) override {}
  void Clear() override {}
  void Line(float, float, float, float, Colour) override {}
  void Circle(float, float, float, Colour) override {}
  void Arc(float, float, float, Colour, float, float, float) override {}
  void Point(float, float, Colour) override {}
  void SetCurrentPosition(float, float) override {}
  void Print(const QString&) override {}

 private:
  int left_ = 0;
  int top_ = 0;
  int width_ = 2;
  int height_ = 2;
};

// Records every call as one line of text, e.g. "line -5 0 5 0 #c8c8c8", so a
// test can compare whole drawing sequences.
class RecordingSurface : public NullSurface {
 public:
  // Every setter and drawing call is overridden to add a line to calls_. The four getters stay
  // NullSurface's.
  void SetPosition(int left, int top) override;
  void SetSize(int width, int height) override;
  void Scale(float x1, float y1, float x2, float y2) override;
  void Clear() override;
  void Line(float x1, float y1, float x2, float y2, Colour colour) override;
  void Circle(float x, float y, float radius, Colour colour) override;
  void Arc(float x, float y, float radius, Colour colour, float start, float end,
           float aspect) override;
  void Point(float x, float y, Colour colour) override;
  void SetCurrentPosition(float x, float y) override;
  void Print(const QString& text) override;

  const QStringList& Calls() const { return calls_; }
  // Forget clears the record, so a test can compare only the sequence drawn after a given point.
  void Forget() { calls_.clear(); }

 private:
  QStringList calls_;
};

// Sleep returns at once, so a run that pauses between steps goes at full speed.
class NoPause : public Pause {
 public:
  void Sleep(int) override {}
};

}  // namespace vantelo
