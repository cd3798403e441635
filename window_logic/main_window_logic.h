#pragma once

// The main window's behaviour without the window: start-up, run control, the
// tick, the slider, the grid, the catalogue and the start button. The Qt window
// and the headless runner both own one FormR and forward their events to it.

#include <optional>

#include "engine/model_record.h"
#include "engine/window_controls.h"
#include "simulations/example.h"
#include "simulations/form_fields.h"

namespace vantelo {

class FormR {
 public:
  explicit FormR(Controls& ui);

  Dadeza& Model() { return m_; }
  const Dadeza& Model() const { return m_; }
  FormFields& Fields() { return fields_; }
  const FormFields& Fields() const { return fields_; }
  Controls& Ui() { return ui_; }

  void Form_Load();
  void Command3_Click();  // "начать пример"
  void Command4_Click();  // "остановить"
  void Command5_Click();  // "закрыть пример"
  void Command6_Click();  // "продолжить"
  void Command7_Click();  // "сделать 1 шаг "
  void List1_Click();
  void Slider1_Change();
  void Timer2_Timer();

  void DrawGrid();

 private:
  // One step of whatever example is selected. A numeric fault or a bad index
  // inside the step stops the run and is reported; the program goes on.
  void Step();
  // A step of an integrated example; a failed one restores the state at its
  // start.
  void RungeKuttaStepGuarded(const Example& example);
  // A step of an example that advances itself instead of through the
  // Runge-Kutta step.
  void SelfStepGuarded(const Example& example);
  void ReportStepFault();

  Controls& ui_;
  Dadeza m_;
  FormFields fields_;
  // The example whose picture the surfaces hold as its selection prepared
  // it; none at program start and after "закрыть пример".
  std::optional<int> prepared_;
};

}  // namespace vantelo
