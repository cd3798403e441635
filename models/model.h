#pragma once

// A model read from its file and compiled, and one run of it: parameters
// set before the start, the state integrated by the classical fourth-order
// Runge-Kutta step, events and the stop condition after each step, and the
// values the window, the book and vantelo-sim read from it. A value that is
// not finite stops the run with a message that names it, its line and the
// time; the state stays as it was before the failed step.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "models/expressions.h"
#include "models/model_definition.h"
#include "models/model_errors.h"
#include "platform/control_interfaces.h"

namespace vantelo {

class Model {
 public:
  // Throws ModelFileError.
  explicit Model(ModelDefinition definition);
  static std::unique_ptr<Model> FromText(const QByteArray& text, const QString& file);
  // Reads the file; a file that cannot be read is a ModelFileError too.
  // Errors name the file as `path` gives it.
  static std::unique_ptr<Model> FromFile(const QString& path);

  const ModelDefinition& Definition() const { return d_; }

  // The parameters' current values, the defaults until set. A value outside
  // the parameter's range, or a name the model lacks, gives the message.
  double Parameter(std::size_t i) const;
  std::optional<QString> SetParameter(const QString& name, double value);

  // Constants, the initial state, the step and the picture's window from the
  // parameters; t = 0. Throws ModelStopped when a value is not finite or the
  // step is not positive.
  void Start();
  // One step, then the events in file order and the stop condition. Throws
  // ModelStopped (the state as before the step) for a value not finite.
  void Step();
  bool Started() const { return started_; }
  // The stop condition has held after a step.
  bool Finished() const { return finished_; }
  double Time() const { return names_.Value(kTime); }
  double StepSize() const { return h_; }
  long Steps() const { return steps_; }

  // Every name vantelo-sim can print: t, the states, the intermediate
  // quantities, the parameters, the constants and the readouts' captions.
  QStringList Names() const;
  // The value of one of them now; nullopt for a name the model lacks.
  // Throws ModelStopped when it is not finite.
  std::optional<double> Value(const QString& name);

  // The readouts, conserved quantities (with their drift since the start,
  // relative where the start value is not zero) and errors against the
  // exact answers, as the instruments show them.
  struct Figure {
    QString name;
    double value;
    bool accuracy;
  };
  std::vector<Figure> Figures();

  // A row of the window's instruments: t, the states and the intermediate
  // quantities (the saved columns), then the figures in their order.
  // `RowNames` gives the names with whether each judges the accuracy.
  std::vector<Figure> RowNames() const;
  void Row(std::vector<double>& row);

  // Draws the picture: the grid, the kept traces and the items. Nothing for
  // a model without a view.
  void Draw(Surface& surface);
  // The picture's size in pixels with the window's proportions (within 1:4),
  // its longer side `longest`; square before the start.
  std::pair<int, int> PictureSize(int longest) const;
  // Whether the traces keep the path of every step (on when drawn).
  void KeepTraces(bool keep) { keepTraces_ = keep; }

 private:
  static constexpr int kTime = 0;

  void Compile();
  void OrderLets();
  void RefreshLets();
  // Throws ModelStopped unless every value is finite.
  void CheckValues(const double* values, const std::vector<const NamedExpression*>& what,
                   const QString& kind) const;
  [[noreturn]] void Stop(const QString& name, SourcePlace place, double value) const;
  double EvaluateOne(Expressions& e, const ModelExpression& where, const QString& name);
  void Derivatives(double* out);
  void RecordTraces();

  ModelDefinition d_;
  NameTable names_;
  std::vector<double> parameters_;
  std::vector<int> parameterSlots_, constantSlots_, stateSlots_, letSlots_;
  std::vector<const NamedExpression*> letOrder_, derivativeOf_;
  std::vector<int> exactSlots_;

  std::unique_ptr<Expressions> constants_, initial_, rhs_, lets_, step_, stop_, readouts_,
      conserved_, exact_, window_, items_;
  std::vector<std::unique_ptr<Expressions>> whens_, sets_;
  std::vector<std::vector<int>> setSlots_;

  std::vector<double> y0_, k1_, k2_, k3_, k4_, d_out_, scratch_;
  double h_ = 0;
  long steps_ = 0;
  bool started_ = false, finished_ = false, letsFresh_ = false, eventsNeedLets_ = false;
  std::vector<double> conserved0_;
  std::array<double, 4> window_corners_{};
  bool keepTraces_ = false;
  std::vector<std::vector<std::pair<double, double>>> traces_;
  std::vector<std::size_t> traceStride_;
};

// How a value that is not finite is named in messages.
QString NonFiniteName(double value);

}  // namespace vantelo
