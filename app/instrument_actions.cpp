/*
 * Creates four window-wide actions with shortcuts (save the picture, save the data, copy the
 * values, show the plot), and each one runs its handler through the window's Runner. AddTo puts
 * the same actions into a surface's context menu and remembers the clicked surface, so that saving
 * the picture saves that surface. A disabled line summarising the run's record follows the
 * actions. Saving suggests a path named after the example, remembers the folder and warns on
 * failure. The plot window is made once and reused while it exists.
 */
#include "app/instrument_actions.h"

#include "app/save_path.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>

#include "app/look.h"

namespace vantelo {
namespace {

void Warn(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, QStringLiteral("Vantelo"), text);
}

}  // namespace

InstrumentActions::InstrumentActions(QWidget* window, RunHistory& history,
                                     std::function<PictureBox*()> picture,
                                     std::function<QString()> readouts,
                                     std::function<QString(int)> name, std::function<int()> example,
                                     Runner run)
    : QObject(window),
      window_(window),
      history_(history),
      picture_(std::move(picture)),
      readouts_(std::move(readouts)),
      name_(std::move(name)),
      example_(std::move(example)),
      run_(std::move(run)) {
  Add(tr("Сохранить рисунок…"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
    // clicked_ is set only by AddTo; a shortcut finds it null and saves the current example's
    // surface, or whatever `picture` returns.
    PictureBox* target = clicked_ ? clicked_ : picture_();
    // Cleared so a later shortcut does not save a surface from an old menu.
    clicked_ = nullptr;
    SavePicture(target);
  });
  Add(tr("Сохранить данные…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
      [this] { SaveData(); });
  Add(tr("Копировать значения"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
      [this] { CopyValues(); });
  Add(tr("График…"), QKeySequence(Qt::CTRL | Qt::Key_G), [this] { ShowPlot(); });
}

void InstrumentActions::Add(const QString& text, const QKeySequence& shortcut,
                            std::function<void()> run) {
  auto* action = new QAction(text, window_);
  action->setShortcut(shortcut);
  // WindowShortcut: the keys work anywhere in the window the actions are added to.
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  // Each handler goes through run_, the window's own way of running handlers.
  connect(action, &QAction::triggered, this, [this, run = std::move(run)] { run_(run); });
  actions_ << action;
}

void InstrumentActions::AddTo(QMenu& menu, PictureBox* clicked) {
  clicked_ = clicked;
  // aboutToHide comes before the action's triggered signal; the queued reset runs only after the
  // handler has used clicked_.
  connect(&menu, &QMenu::aboutToHide, this, [this] {
    // The menu hides before its action runs: forget the surface only after.
    QMetaObject::invokeMethod(
        this, [this] { clicked_ = nullptr; }, Qt::QueuedConnection);
  });
  menu.addActions(actions_);
  // What the record keeps, and where: it is a file of up to this size.
  menu.addSeparator();
  // Disabled: the line only informs and cannot be chosen.
  menu.addAction(RecordSummary())->setEnabled(false);
}

QString InstrumentActions::RecordSummary() const {
  const QString size = QLocale().formattedDataSize(history_.RecordBytes());
  const QString steps = QLocale().toString(static_cast<qlonglong>(history_.RecordLimit()));
  // A run is active but no longer recording: the summary gives the rows kept instead of the limit,
  // size and folder.
  if (history_.Active() && !history_.Recording()) {
    return tr("Данные: записано шагов %1, запись остановлена")
        .arg(QLocale().toString(static_cast<qlonglong>(history_.RecordedRows())));
  }
  return tr("Данные: последние %1 шагов, до %2, в %3").arg(steps, size, RunHistory::Folder());
}

void InstrumentActions::RunStarted() {
  if (plot_) {
    plot_->RunStarted();
  }
}

void InstrumentActions::SavePicture(PictureBox* picture) {
  const QString path = QFileDialog::getSaveFileName(
      window_, tr("Сохранить рисунок"),
      SuggestedPath(QStandardPaths::PicturesLocation, name_(example_()), QStringLiteral("png")),
      tr("Рисунок PNG (*.png)"));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) {
    return;
  }
  RememberFolder(path);
  // The picture as it is now, at its own size.
  if (!picture->surface().Image().save(path, "PNG")) {
    Warn(window_, tr("Не удалось сохранить рисунок в файл\n") + path);
  }
}

void InstrumentActions::SaveData() {
  // Without an active run there is nothing to save, so only the warning is shown.
  if (!history_.Active()) {
    Warn(window_, tr("Нет данных: сначала запустите пример."));
    return;
  }
  const QString path =
      QFileDialog::getSaveFileName(window_, tr("Сохранить данные"),
                                   SuggestedPath(QStandardPaths::DocumentsLocation,
                                                 name_(history_.Example()), QStringLiteral("csv")),
                                   tr("Таблица CSV (*.csv)"));
  if (path.isEmpty()) {
    return;
  }
  RememberFolder(path);
  // The wait cursor is restored right after SaveCsv, whether or not it succeeded.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Saving reads the run's file; the run itself goes on afterwards.
  const bool saved = history_.SaveCsv(path);
  QApplication::restoreOverrideCursor();
  if (!saved) {
    Warn(window_, tr("Не удалось сохранить данные в файл\n%1\n%2").arg(path, history_.Error()));
  }
}

void InstrumentActions::CopyValues() {
  QGuiApplication::clipboard()->setText(readouts_());
}

void InstrumentActions::ShowPlot() {
  if (!plot_) {
    // plot_ is a QPointer: once WA_DeleteOnClose deletes the window, it reads null and the next
    // call makes a new one.
    plot_ = new PlotWindow(history_, name_, window_);
    plot_->setAttribute(Qt::WA_DeleteOnClose);
    plot_->setWindowIcon(window_->windowIcon());
  }
  plot_->show();
  // Called after show, since KeepOnScreen ignores hidden windows.
  KeepOnScreen(plot_);
  plot_->raise();
  plot_->activateWindow();
}

}  // namespace vantelo
