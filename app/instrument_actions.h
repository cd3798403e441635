#pragma once

// What the running window offers for keeping and measuring an experiment:
// the picture as PNG, the run's data as CSV, the readouts as text on the
// clipboard, and the plot window. The actions carry their shortcuts; the
// window adds them to itself and to the context menu of its drawing
// surfaces.

#include <QAction>
#include <QCoreApplication>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "app/plot_window.h"
#include "app/qt_controls.h"
#include "instruments/run_history.h"

namespace vantelo {

class InstrumentActions : public QObject {
  Q_DECLARE_TR_FUNCTIONS(InstrumentActions)

 public:
  // Runs an action the way the window runs its handlers.
  using Runner = std::function<void(const std::function<void()>&)>;

  // `picture` gives the surface the current example draws on; `readouts`
  // the text "Копировать значения" puts on the clipboard; `name` the name of
  // an example by its number, for the files saved.
  InstrumentActions(QWidget* window, RunHistory& history, std::function<PictureBox*()> picture,
                    std::function<QString()> readouts, std::function<QString(int)> name,
                    std::function<int()> example, Runner run);

  const QList<QAction*>& Actions() const { return actions_; }
  // The items for the context menu of `clicked`, whose picture they save,
  // and below them what the run's record keeps.
  void AddTo(QMenu& menu, PictureBox* clicked);
  QString RecordSummary() const;
  // A run began: the plot window takes its columns.
  void RunStarted();
  PlotWindow* Plot() const { return plot_; }

  void SavePicture(PictureBox* picture);
  void SaveData();
  void CopyValues();
  void ShowPlot();

 private:
  void Add(const QString& text, const QKeySequence& shortcut, std::function<void()> run);

  QWidget* window_;
  RunHistory& history_;
  std::function<PictureBox*()> picture_;
  std::function<QString()> readouts_;
  std::function<QString(int)> name_;
  std::function<int()> example_;
  Runner run_;
  QList<QAction*> actions_;
  PictureBox* clicked_ = nullptr;
  QPointer<PlotWindow> plot_;
};

}  // namespace vantelo
