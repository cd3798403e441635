/*
 * Shows a model file's text in a monospace, unwrapped editor with line numbers in a margin widget
 * that sits in the viewport's left margin and is painted by the editor. The margin's width follows
 * the number of lines and it scrolls and repaints with the text's update requests. MarkError tints
 * the error line, colours its number red and moves the cursor there; any edit clears that mark.
 */
#include "app/code_editor.h"

#include <QPainter>
#include <QTextBlock>

namespace vantelo {

// The margin takes its width from the editor's MarginWidth and leaves painting to the editor's
// PaintMargin.
class CodeEditor::Margin : public QWidget {
 public:
  explicit Margin(CodeEditor* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return {editor_->MarginWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->PaintMargin(event); }

 private:
  CodeEditor* editor_;
};

CodeEditor::CodeEditor(QWidget* parent) : QPlainTextEdit(parent), margin_(new Margin(this)) {
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setStyleHint(QFont::Monospace);
  setFont(mono);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // A tab advances by the width of two spaces.
  setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 2);
  // The margin widens when the line count gains a digit, e.g. from 99 lines to 100.
  connect(this, &QPlainTextEdit::blockCountChanged, this,
          [this] { setViewportMargins(MarginWidth(), 0, 0, 0); });
  // On scrolling the margin is moved by the same dy; otherwise only the strip of the changed rows
  // is repainted.
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    if (dy != 0) {
      margin_->scroll(0, dy);
    } else {
      margin_->update(0, rect.y(), margin_->width(), rect.height());
    }
  });
  // An edit takes the mark away: it may no longer be where the error is.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (marked_ != 0) {
      marked_ = 0;
      setExtraSelections({});
      margin_->update();
    }
  });
  setViewportMargins(MarginWidth(), 0, 0, 0);
}

int CodeEditor::MarginWidth() const {
  // At least two digits are allowed: a 7-line file uses the width of "99", a 150-line one 8 plus
  // three digit widths.
  const int digits = QString::number(std::max(1, blockCount())).size();
  return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 2);
}

void CodeEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  // The margin fills the left strip of the contents rectangle that the viewport margins leave
  // free.
  margin_->setGeometry(area.left(), area.top(), MarginWidth(), area.height());
}

void CodeEditor::PaintMargin(QPaintEvent* event) {
  QPainter p(margin_);
  p.fillRect(event->rect(), QColor(240, 240, 240));
  QTextBlock block = firstVisibleBlock();
  // Painting starts at the first visible block, its top taken from its layout geometry shifted by
  // the scroll offset.
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  // Walks blocks down until one starts below the area to repaint, drawing numbers only for visible
  // blocks that reach into it.
  while (block.isValid() && top <= event->rect().bottom()) {
    const int height = qRound(blockBoundingRect(block).height());
    if (block.isVisible() && top + height >= event->rect().top()) {
      const int line = block.blockNumber() + 1;
      p.setPen(line == marked_ ? QColor(200, 0, 0) : QColor(130, 130, 130));
      p.drawText(0, top, margin_->width() - 4, height, Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(line));
    }
    block = block.next();
    top += height;
  }
}

void CodeEditor::MarkError(int line, int column) {
  // The old mark is cleared first, so a line that does not exist leaves no mark at all.
  marked_ = 0;
  setExtraSelections({});
  const QTextBlock block = document()->findBlockByNumber(line - 1);
  if (line > 0 && block.isValid()) {
    QTextCursor cursor(block);
    // The column is clamped to the line: column 50 on "abc", whose block length 4 counts the
    // separator, gives clamp(49, 0, 3) = 3, the line's end.
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                        std::clamp(column - 1, 0, std::max(0, block.length() - 1)));
    QTextEdit::ExtraSelection mark;
    mark.format.setBackground(QColor(255, 215, 215));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    mark.cursor = cursor;
    setExtraSelections({mark});
    setTextCursor(cursor);
    ensureCursorVisible();
    marked_ = line;
  }
  margin_->update();
}

}  // namespace vantelo
