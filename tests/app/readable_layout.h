#pragma once

// What every layout of the main window must keep, whatever its size and the
// desktop's text: every caption and value inside its control and none over
// another.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStringList>

#include "app/main_window.h"

namespace vantelo {

// Where a control's caption or value is drawn: a label's text, or the whole
// of any other control. Controls without text (the image, the pictures, the
// book box, the column's panel) are not listed.
inline QRect TextArea(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const QFontMetrics metrics(label->font());
    const QRect g = label->geometry();
    const int height = metrics.height();
    return {g.left(), g.top() + (g.height() - height) / 2, metrics.horizontalAdvance(label->text()),
            height};
  }
  return w->geometry();
}

inline void ExpectReadableLayout(FormRWindow& window) {
  const QStringList texts = {
      "Command1", "Command2", "ProgressBar1", "Text2",  "Command3", "Command4", "Command5",
      "Command6", "Command7", "List1",        "Text3",  "Text4",    "Text5",    "Text6",
      "Label1",   "Label3",   "Slider1",      "Label4", "Label6",   "Label7",   "Command8"};
  const QRect client = window.rect();
  for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->objectName().startsWith(QStringLiteral("Picture"))) {
      EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
    }
  }
  for (int row = 0; row < window.List1->count(); ++row) {
    const QListWidgetItem* item = window.List1->item(row);
    EXPECT_LE(window.List1->fontMetrics().horizontalAdvance(item->text()),
              window.List1->viewport()->width() - 4)
        << item->text().toStdString();
  }
  for (qsizetype i = 0; i < texts.size(); ++i) {
    auto* a = window.findChild<QWidget*>(texts[i]);
    ASSERT_NE(a, nullptr);
    EXPECT_LE(TextArea(a).width(), a->width()) << texts[i].toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(a)) {
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 4)
          << texts[i].toStdString();
    }
    for (qsizetype j = i + 1; j < texts.size(); ++j) {
      auto* b = window.findChild<QWidget*>(texts[j]);
      EXPECT_FALSE(TextArea(a).intersects(TextArea(b)))
          << texts[i].toStdString() << " and " << texts[j].toStdString();
    }
  }
}

// The desktop's text size for one test, as its settings would give it.
struct DesktopFont {
  explicit DesktopFont(double points) {
    QFont font = saved;
    font.setPointSizeF(points);
    QApplication::setFont(font);
  }
  ~DesktopFont() { QApplication::setFont(saved); }
  DesktopFont(const DesktopFont&) = delete;
  DesktopFont& operator=(const DesktopFont&) = delete;
  const QFont saved = QApplication::font();
};

}  // namespace vantelo
