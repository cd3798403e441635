/*
 * Collects the keyboard shortcuts a window has installed and shows them in a read-only text
 * window, followed by a fixed paragraph on running an example without the mouse. InstalledKeys
 * walks the window's button children, then its own actions, then its QShortcut children, and makes
 * one row per key sequence. HelpWindow formats each row as the key, a tab and its meaning.
 */
#include "app/help_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QShortcut>
#include <QVBoxLayout>

namespace vantelo {
namespace {

QString Plain(QString text) {
  // Removes the mnemonic markers, so a caption such as "&Save" reads "Save".
  text.remove(QLatin1Char('&'));
  return text.trimmed();
}

}  // namespace

std::vector<KeyHelp> InstalledKeys(const QWidget& window) {
  std::vector<KeyHelp> keys;
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    // Buttons without a shortcut are skipped; a button holds a single sequence.
    if (!button->shortcut().isEmpty()) {
      keys.push_back({button->shortcut(), Plain(button->text())});
    }
  }
  for (const QAction* action : window.actions()) {
    // An action whose name needs its menu around it says what it does.
    const QString what = action->whatsThis().isEmpty() ? action->text() : action->whatsThis();
    for (const QKeySequence& key : action->shortcuts()) {
      keys.push_back({key, Plain(what)});
    }
  }
  for (const QShortcut* shortcut : window.findChildren<QShortcut*>()) {
    for (const QKeySequence& key : shortcut->keys()) {
      // A QShortcut is described only by its whatsThis, which is empty if it was never set.
      keys.push_back({key, Plain(shortcut->whatsThis())});
    }
  }
  return keys;
}

HelpWindow::HelpWindow(const std::vector<KeyHelp>& keys)
    : keys_(keys), text_(new QPlainTextEdit(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Клавиши Vantelo"));
  QString text = tr("Клавиши") + QLatin1Char('\n');
  for (const KeyHelp& k : keys_) {
    // NativeText shows the keys as the platform names them.
    text += QStringLiteral("  %1\t%2\n").arg(k.key.toString(QKeySequence::NativeText), k.what);
  }
  text += QLatin1Char('\n') +
          tr("Пример без мыши: Tab и Shift+Tab переходят от кнопки к кнопке, к списку и "
             "окошкам. В списке примеров стрелки вверх и вниз выбирают пример. Впишите "
             "начальные данные в окошки, затем F5 начинает пример, F6 останавливает, F7 "
             "продолжает, F8 делает один шаг, F9 закрывает пример. Рисунок примера тоже "
             "получает фокус клавишей Tab; клавиша меню или Shift+F10 открывает его меню "
             "(темп, сохранение, график). Enter нажимает кнопку с фокусом, Esc закрывает это "
             "окно.");
  text_->setObjectName(QStringLiteral("HelpText"));
  text_->setReadOnly(true);
  // Room for the longest keys (Ctrl+Shift+S) before their meaning.
  text_->setTabStopDistance(
      text_->fontMetrics().horizontalAdvance(QStringLiteral("Ctrl+Shift+S____")));
  text_->setPlainText(text);
  text_->setAccessibleName(tr("Клавиши Vantelo"));
  // Tab moves on to the next control instead of typing into the text.
  text_->setTabChangesFocus(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  // Esc closes the window; with WA_DeleteOnClose set, this also deletes it.
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
  resize(520, 600);
}

}  // namespace vantelo
