#include "app/qt_controls.h"

#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>

namespace vantelo {

PlainTextBox::PlainTextBox(QPlainTextEdit* edit) : edit_(edit) {
  QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
    QString shown = edit_->toPlainText();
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

void QtTimer::SetEnabled(bool enabled) {
  if (enabled && !timer_->isActive()) {
    timer_->start();
  } else if (!enabled) {
    timer_->stop();
  }
}

void QtMessageBox::Show(const QString& text, const QString& title) {
  const BusyScope busy(*busy_);
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent_);
  box.exec();
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.onDirty = [this](const QRect& area) { update(area); };
  surface_.onGeometry = [this] {
    setGeometry(surface_.Left(), surface_.Top(), surface_.Width(), surface_.Height());
    update();
  };
  surface_.onGeometry();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.drawImage(event->rect(), surface_.Image(), event->rect());
}

}  // namespace vantelo
