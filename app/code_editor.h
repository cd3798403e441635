#pragma once

// A plain text editor with line numbers in a margin, for the text of a model
// file, and a mark on the line of an error.

#include <QPlainTextEdit>

namespace vantelo {

class CodeEditor : public QPlainTextEdit {
 public:
  explicit CodeEditor(QWidget* parent = nullptr);

  // Marks `line` (from 1) and puts the cursor at `column` (from 1) on it;
  // line 0 only clears the mark.
  void MarkError(int line, int column);
  int MarkedLine() const { return marked_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Margin;
  int MarginWidth() const;
  void PaintMargin(QPaintEvent* event);

  QWidget* margin_;
  int marked_ = 0;
};

}  // namespace vantelo
