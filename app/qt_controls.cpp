/*
 * Adapts Qt widgets to the model's control interfaces. LineEditBox holds the number the model sets
 * and writes it into the widget on a single-shot 250 ms timer, or at once when the model reads the
 * box. PlainTextBox keeps the model's CR LF text beside the widget's plain breaks, and QtTimer
 * re-arms its Qt timer on each tick with a delay from a TickSchedule at the chosen pace.
 * PictureBox shows an ImageSurface and follows its geometry, and QtMessageBox raises the busy
 * count while its box is open.
 */
#include "app/qt_controls.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>

namespace vantelo {

LineEditBox::LineEditBox(QLineEdit* edit, LastRead* lastRead) : edit_(edit), lastRead_(lastRead) {
  // Single-shot and started only when idle: a burst of SetNumber calls writes the widget once,
  // with the last value, 250 ms after the first.
  frame_.setSingleShot(true);
  // Four times a second: digits that change faster cannot be read (a
  // meter's display changes two to five times a second), and a screen
  // reader is told of each change.
  frame_.setInterval(250);
  QObject::connect(&frame_, &QTimer::timeout, edit_, [this] { ShowNumber(); });
  // The user's typing drops the pending number, so the timer never writes over it, and Number()
  // then gives nothing.
  QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] {
    number_.reset();
    pending_ = false;
  });
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString& text) {
    // The box's frame and margins take about 8 pixels of its width.
    const int room = edit_->width() - 8;
    // The tooltip carries the text only while it is wider than the box; otherwise it is empty.
    edit_->setToolTip(edit_->fontMetrics().horizontalAdvance(text) > room ? text : QString());
  });
}

QString LineEditBox::Text() const {
  // Marks this box for the focus after a complaint, and writes a pending number first, so that the
  // model reads what it set and not older text.
  lastRead_->box = edit_;
  ShowNumber();
  return edit_->text();
}

void LineEditBox::SetText(const QString& text) {
  number_.reset();
  pending_ = false;
  edit_->setText(text);
  // The cursor at the start shows a long value from its sign and leading digits.
  edit_->setCursorPosition(0);
}

void LineEditBox::SetNumber(double value) {
  number_ = value;
  pending_ = true;
  if (!frame_.isActive()) {
    frame_.start();
  }
}

void LineEditBox::ShowNumber() const {
  // `pending_` is set only by SetNumber, so `number_` holds a value here; it is mutable because
  // Text() is const.
  if (pending_) {
    pending_ = false;
    edit_->setText(NumToText(*number_));
    edit_->setCursorPosition(0);
  }
}

PlainTextBox::PlainTextBox(QPlainTextEdit* edit) : edit_(edit) {
  QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
    QString shown = edit_->toPlainText();
    // The widget's text is compared with the CR LF form turned to plain breaks, so the change
    // SetText itself makes keeps `text_` as the model set it; only a differing text, the user's,
    // is stored back with CR LF.
    QString expected = text_;
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown != expected) {
      text_ = shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }
  });
}

QString PlainTextBox::Text() const {
  return text_;
}

void PlainTextBox::SetText(const QString& text) {
  text_ = text;
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  edit_->setPlainText(shown);
}

QtTimer::QtTimer(QTimer* timer) : timer_(timer), interval_(timer->interval()) {
  // A precise timer, since the schedule gives delays to the millisecond.
  timer_->setTimerType(Qt::PreciseTimer);
  clock_.start();
  // Every timeout sets the delay to the next due tick; connected first, this runs before the
  // step's handlers.
  QObject::connect(timer_, &QTimer::timeout, timer_,
                   [this] { timer_->setInterval(schedule_.Next(Now())); });
}

void QtTimer::SetEnabled(bool enabled) {
  // Enabling a timer that already runs leaves its count going on.
  if (enabled && !timer_->isActive()) {
    Restart();
  } else if (!enabled) {
    timer_->stop();
  }
}

void QtTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  if (timer_->isActive()) {
    Restart();
  }
}

void QtTimer::SetPace(Pace pace) {
  pace_ = pace;
  if (timer_->isActive()) {
    Restart();
  }
}

Milliseconds QtTimer::Now() const {
  return std::chrono::nanoseconds(clock_.nsecsElapsed());
}

void QtTimer::Restart() {
  // The schedule starts afresh from now with the period for the interval and the pace.
  timer_->start(schedule_.Start(Now(), TickPeriod(interval_, pace_)));
}

void QtMessageBox::Show(const QString& text, const QString& title) {
  // The busy count stays raised until Show returns, and the shown count grows before the box
  // opens.
  const BusyScope busy(*busy_);
  ++shown_;
  QMessageBox box(QMessageBox::NoIcon,
                  title.isEmpty() ? QGuiApplication::applicationDisplayName() : title, text,
                  QMessageBox::Ok, parent_);
  // A box opened during a long task (the book's load) takes the ordinary pointer.
  const bool waiting = QGuiApplication::overrideCursor() != nullptr;
  if (waiting) {
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  box.exec();
  // Only a pointer this method set is restored, leaving the long task's own.
  if (waiting) {
    QGuiApplication::restoreOverrideCursor();
  }
}

void ExampleList::focusInEvent(QFocusEvent* event) {
  // With a current row the list handles the focus as usual.
  if (currentRow() >= 0) {
    QListWidget::focusInEvent(event);
    return;
  }
  // The item view would make the first entry current here.
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A changed area of the surface repaints only that area of the widget.
  surface_.onDirty = [this](const QRect& area) { update(area); };
  // The ratio is set before the surface's first geometry is applied.
  surface_.SetDevicePixelRatio(devicePixelRatioF());
  surface_.onGeometry = [this] {
    setGeometry(surface_.Left(), surface_.Top(), surface_.Width(), surface_.Height());
    // A collapsed surface (2 x 2) is no stop for the keyboard.
    setFocusPolicy(surface_.Width() > 2 && surface_.Height() > 2 ? Qt::StrongFocus : Qt::NoFocus);
    update();
  };
  // Run once here, so the widget takes the surface's geometry and focus policy from the start.
  surface_.onGeometry();
}

bool PictureBox::event(QEvent* event) {
  // The Menu key opens the menu in the picture's middle, not at its corner.
  if (event->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    // Returning true ends the event here; the menu is asked for through the same signal as for the
    // right button.
    emit customContextMenuRequested(rect().center());
    return true;
  }
  return QWidget::event(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  // Only Shift+F10 with no other modifier; any other key goes on to QWidget.
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    emit customContextMenuRequested(rect().center());
    return;
  }
  QWidget::keyPressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  // Repaints so that the focus frame appears, and disappears in focusOutEvent.
  update();
  QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  // The ratio is taken again at each paint, as the widget may have moved to a screen with another
  // ratio.
  surface_.SetDevicePixelRatio(devicePixelRatioF());
  const QRectF area = event->rect();
  const qreal ratio = surface_.DevicePixelRatio();
  QPainter p(this);
  // The area is in widget pixels and the image in device pixels: ratio 2 and area (10, 10, 50 x
  // 20) read (20, 20, 100 x 40) of the image.
  p.drawImage(area, surface_.Image(), QRectF(area.topLeft() * ratio, area.size() * ratio));
  // The keyboard's place: a frame in the highlight colour over the picture's
  // edge, never into the picture itself.
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    // A 2 px pen on a rectangle 1 px inside covers the widget's outer two pixels.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

QString PaceName(Pace pace) {
  switch (pace) {
    case Pace::Quarter:
      return QStringLiteral("x1/4");
    case Pace::Half:
      return QStringLiteral("x1/2");
    case Pace::Normal:
      return QStringLiteral("x1");
    case Pace::Double:
      return QStringLiteral("x2");
    case Pace::Fourfold:
      return QStringLiteral("x4");
    case Pace::Eightfold:
      return QStringLiteral("x8");
    case Pace::Sixteenfold:
      return QStringLiteral("x16");
    case Pace::Fastest:
      return QCoreApplication::translate("FormRWindow", "как можно быстрее");
  }
  // A value that is none of the listed paces gets an empty name.
  return {};
}

}  // namespace vantelo
