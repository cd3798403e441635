#pragma once

// The window of a model file: its picture on the examples' drawing surface
// (grid, pace, instruments and plot), a form of its parameters, the run
// buttons with the main window's keys, its readouts, and its text in an
// editor beside it. "Применить" (Ctrl+Return) reads the edited text and
// starts it again; an error is marked at its line and column.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/code_editor.h"
#include "app/instrument_actions.h"
#include "app/pace_keys.h"
#include "app/qt_controls.h"
#include "instruments/run_history.h"
#include "models/model.h"

class QFormLayout;
class QGroupBox;

namespace vantelo {

class ModelWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ModelWindow)

 public:
  explicit ModelWindow(QWidget* parent = nullptr);
  ~ModelWindow() override;

  // Reads the file into the editor and applies it. False when it is not a
  // model: the text stays in the editor with the error marked.
  bool OpenFile(const QString& path);
  // A model already read (a book link's, with its parameters set), and the
  // text of its file.
  void Show(std::unique_ptr<Model> model, const QString& path, const QString& text);

  // "Применить": the editor's text read as the model and started, the
  // parameters the user typed kept where the new model has them. False, with
  // the error marked, when the text is not a model.
  bool Apply();
  void Start();     // F5
  void Stop();      // F6
  void Continue();  // F7
  void StepOnce();  // F8
  void CloseRun();  // F9
  bool SaveAs(const QString& path);

  Model* CurrentModel() { return model_.get(); }
  CodeEditor* Editor() const { return editor_; }
  QLabel* ErrorLine() const { return error_; }
  QLabel* Status() const { return status_; }
  PictureBox* Picture() const { return picture_; }
  QLineEdit* ParameterBox(const QString& name) const;
  QLineEdit* ReadoutBox(const QString& caption) const;
  bool Running() const { return timer_->isActive(); }
  RunHistory& History() { return history_; }
  InstrumentActions& Instruments() { return *instruments_; }
  QPushButton* StartButton() const { return start_; }

  // Every handler of the window runs through here: whatever it throws is
  // shown and the window goes on.
  void Run(const std::function<void()>& handler);

 private:
  void CreateControls();
  void CreateActions();
  // The editor's text read as the model; started when `start`.
  bool Read(bool start);
  // A model read: the form, the readouts and the picture follow it.
  void Take(std::unique_ptr<Model> model);
  void BuildForm();
  // The values typed into the parameter boxes given to the model; false,
  // with the box selected, when one is not a number or out of range.
  bool ReadParameters();
  void Tick();
  void Advance();
  // The picture and readouts now, or at most once a frame while it runs.
  void Show(bool now);
  void Fault(const QString& message);
  void SetStatus(const QString& text, bool error);
  void ShowMenu(const QPoint& at);
  void SetPace(Pace pace);

  QString path_;
  std::unique_ptr<Model> model_;
  std::map<QString, double> typed_;  // the user's parameter values, kept over "Применить"

  CodeEditor* editor_ = nullptr;
  QLabel* error_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* description_ = nullptr;
  QWidget* pictureFrame_ = nullptr;
  PictureBox* picture_ = nullptr;
  QGroupBox* parameters_ = nullptr;
  QFormLayout* parameterForm_ = nullptr;
  QGroupBox* readouts_ = nullptr;
  QFormLayout* readoutForm_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton *start_ = nullptr, *stop_ = nullptr, *continue_ = nullptr, *step_ = nullptr,
              *close_ = nullptr;
  std::vector<std::pair<QString, QLineEdit*>> parameterBoxes_, readoutBoxes_;
  std::unique_ptr<PaceActions> paces_;

  QTimer* timer_ = nullptr;
  std::unique_ptr<QtTimer> paced_;
  QElapsedTimer lastShown_;
  std::vector<double> row_;
  RunHistory history_;
  std::unique_ptr<InstrumentActions> instruments_;
};

}  // namespace vantelo
