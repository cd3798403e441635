/*
 * Builds a runnable model from a ModelDefinition and advances it in time. Compile gives t, the
 * parameters, constants, states and lets consecutive slots in one NameTable, checks the
 * declarations, and compiles each section into its own Expressions over that table; OrderLets
 * sorts the lets so each comes after those it reads. Start loads the parameters, evaluates the
 * constants, initial states, step and view window, and resets counters and traces. Step then
 * advances the states by one classic fourth-order Runge–Kutta step and applies the events and the
 * stop test, restoring the previous state if a value turns non-finite. Lets are recomputed lazily
 * through letsFresh_, and Value, Figures, Row and RecordTraces read the current state.
 */
#include "models/model.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "platform/number_text.h"

namespace vantelo {
namespace {

// Names an expression cannot use for a quantity of its own.
bool Reserved(const std::string& name) {
  // The time name t plus the functions and constants the expression parser defines, so that a
  // declared quantity never shadows one of them.
  static const std::set<std::string> kReserved = {
      "t",    "pi",  "e",  "sin",   "cos", "tan",  "asin", "acos", "atan", "atan2",
      "sqrt", "exp", "ln", "log10", "abs", "sign", "min",  "max",  "floor"};
  return kReserved.contains(name);
}

// Checks all n values without stopping at the first bad one; an empty range gives true.
bool AllFinite(const double* values, std::size_t n) {
  bool finite = true;
  for (std::size_t i = 0; i < n; ++i) {
    finite &= std::isfinite(values[i]);
  }
  return finite;
}

// How many points a trace keeps; past it every second one is dropped.
constexpr std::size_t kTracePoints = 4096;

// Uses the file's own error text, for open and read failures alike.
QString UnreadableFile(const QFile& file) {
  return QCoreApplication::translate("UserModel", "не удаётся прочитать файл: %1")
      .arg(file.errorString());
}

}  // namespace

// NaN is tested first; for the other values the sign picks plus or minus infinity.
QString NonFiniteName(double value) {
  return std::isnan(value) ? QCoreApplication::translate("UserModel", "не число")
         : value > 0       ? QCoreApplication::translate("UserModel", "бесконечность")
                     : QCoreApplication::translate("UserModel", "минус бесконечность");
}

// what() always carries file:line:column, even for a place without a line; Text() drops the place
// in that case.
ModelFileError::ModelFileError(const QString& file, SourcePlace place, const QString& message)
    : RuntimeError(QStringLiteral("%1:%2:%3: %4")
                       .arg(file)
                       .arg(place.line)
                       .arg(place.column)
                       .arg(message)
                       .toStdString()),
      file_(file),
      place_(place),
      message_(message) {}

QString ModelFileError::Text() const {
  if (place_.line <= 0) {
    return file_ + QStringLiteral(": ") + message_;
  }
  return QStringLiteral("%1:%2:%3: %4")
      .arg(file_)
      .arg(place_.line)
      .arg(place_.column)
      .arg(message_);
}

ModelStopped::ModelStopped(const QString& message) : RuntimeError(message.toStdString()) {}

// The capacity is one slot for t plus one for each declared name, so the table is exactly full
// once Compile has declared them all; any Compile error throws out of the constructor.
Model::Model(ModelDefinition definition)
    : d_(std::move(definition)),
      names_(1 + d_.parameters.size() + d_.constants.size() + d_.states.size() + d_.lets.size()) {
  Compile();
}

std::unique_ptr<Model> Model::FromText(const QByteArray& text, const QString& file) {
  return std::make_unique<Model>(ReadModelDefinition(text, file));
}

// Open and read failures become a ModelFileError with no place, as a fault of the whole file.
std::unique_ptr<Model> Model::FromFile(const QString& path) {
  QFile f(path);
  const QString& name = path;
  if (!f.open(QIODevice::ReadOnly)) {
    throw ModelFileError(name, {}, UnreadableFile(f));
  }
  // One byte past the limit is enough to know the file is too large.
  const QByteArray text = f.read(kMaxModelFileBytes + 1);
  // A read error after a successful open is reported the same way as a failed open.
  if (f.error() != QFileDevice::NoError) {
    throw ModelFileError(name, {}, UnreadableFile(f));
  }
  return FromText(text, name);
}

void Model::Compile() {
  const QString& file = d_.file;
  auto fail = [&](SourcePlace place, const QString& message) {
    throw ModelFileError(file, place, message);
  };
  // slot receives each new name's index from NameTable::Add; t is added first and so gets slot 0.
  int slot = 0;
  names_.Add("t", slot);
  // Declarations take slots in this order: parameters, constants, states, lets, each in file
  // order. With parameters a and b and constants c and d, t is 0, a 1, b 2, c 3 and d 4.
  auto declare = [&](const std::string& name, SourcePlace place, std::vector<int>& into) {
    if (Reserved(name)) {
      fail(place, QCoreApplication::translate(
                      "UserModel", "имя «%1» занято: так называется время, число или функция")
                      .arg(QString::fromStdString(name)));
    }
    if (!names_.Add(name, slot)) {
      fail(place, QCoreApplication::translate("UserModel", "имя «%1» уже есть в модели")
                      .arg(QString::fromStdString(name)));
    }
    into.push_back(slot);
  };
  for (const ModelParameter& p : d_.parameters) {
    declare(p.name, p.place, parameterSlots_);
    // parameters_ holds the values Start copies into the slots, beginning with the declared
    // defaults.
    parameters_.push_back(p.defaultValue);
  }
  for (const NamedExpression& c : d_.constants) {
    declare(c.name, c.place, constantSlots_);
  }
  for (const NamedExpression& s : d_.states) {
    declare(s.name, s.place, stateSlots_);
  }
  for (const NamedExpression& l : d_.lets) {
    declare(l.name, l.place, letSlots_);
  }

  // What an expression may read before the run begins.
  auto onlyFrom = [&](const std::vector<int>& used, int below, const ModelExpression& e,
                      const QString& message) {
    // Refuses time and any slot at or past below. Since below is the quantity's own slot, constant
    // d at slot 4 in the example may read a, b and c, but not d or anything declared later.
    for (int u : used) {
      if (u == kTime || u >= below) {
        fail(e.start, message);
      }
    }
  };
  // Constants and initial values are compiled with their own name as target, so evaluating them
  // stores each one into its slot before the next one reads it.
  constants_ = std::make_unique<Expressions>(names_, file);
  for (std::size_t i = 0; i < d_.constants.size(); ++i) {
    const NamedExpression& c = d_.constants[i];
    onlyFrom(constants_->Add(c.expr, c.name), constantSlots_[i], c.expr,
             QCoreApplication::translate("UserModel",
                                         "константа считается из параметров и констант выше неё"));
  }
  initial_ = std::make_unique<Expressions>(names_, file);
  for (std::size_t i = 0; i < d_.states.size(); ++i) {
    const NamedExpression& s = d_.states[i];
    onlyFrom(initial_->Add(s.expr, s.name), stateSlots_[i], s.expr,
             QCoreApplication::translate("UserModel",
                                         "начальное значение считается из параметров, констант "
                                         "и переменных состояния выше него"));
  }

  // derivativeOf_[i] pairs state i with its derivative entry, whatever order [derivatives] uses;
  // unknown and non-state names are refused, and a state left without a derivative fails below.
  derivativeOf_.assign(d_.states.size(), nullptr);
  for (const NamedExpression& dv : d_.derivatives) {
    const int s = names_.Find(dv.name);
    const auto it = std::find(stateSlots_.begin(), stateSlots_.end(), s);
    if (it == stateSlots_.end()) {
      fail(dv.place, QCoreApplication::translate("UserModel",
                                                 "производная «%1»: такой переменной нет в [state]")
                         .arg(QString::fromStdString(dv.name)));
    }
    derivativeOf_[static_cast<std::size_t>(it - stateSlots_.begin())] = &dv;
  }
  for (std::size_t i = 0; i < d_.states.size(); ++i) {
    if (derivativeOf_[i] == nullptr) {
      fail(d_.states[i].place, QCoreApplication::translate(
                                   "UserModel", "у переменной «%1» нет производной в [derivatives]")
                                   .arg(QString::fromStdString(d_.states[i].name)));
    }
  }

  OrderLets();
  // rhs_ evaluates the lets and then the derivatives, so its output is the let values followed by
  // one derivative per state, the layout Derivatives reads; lets_ holds the lets alone for
  // RefreshLets.
  rhs_ = std::make_unique<Expressions>(names_, file);
  lets_ = std::make_unique<Expressions>(names_, file);
  for (const NamedExpression* l : letOrder_) {
    rhs_->Add(l->expr, l->name);
    lets_->Add(l->expr, l->name);
  }
  for (const NamedExpression* dv : derivativeOf_) {
    rhs_->Add(dv->expr);
  }

  // An event or stop expression that reads a let needs that let recomputed after a step, because
  // the values left in the let slots belong to the last Runge–Kutta stage, not the final state.
  auto usesLets = [&](const std::vector<int>& used) {
    return std::any_of(used.begin(), used.end(), [&](int u) {
      return std::find(letSlots_.begin(), letSlots_.end(), u) != letSlots_.end();
    });
  };
  step_ = std::make_unique<Expressions>(names_, file);
  step_->Add(d_.step);
  if (d_.stop) {
    stop_ = std::make_unique<Expressions>(names_, file);
    eventsNeedLets_ |= usesLets(stop_->Add(*d_.stop));
  }
  for (const ModelEvent& ev : d_.events) {
    whens_.push_back(std::make_unique<Expressions>(names_, file));
    eventsNeedLets_ |= usesLets(whens_.back()->Add(ev.when));
    sets_.push_back(std::make_unique<Expressions>(names_, file));
    // setSlots_[e] lists, for event e, the state slot written by each of its assignments, in the
    // same order in which sets_[e] produces the values.
    setSlots_.emplace_back();
    for (const NamedExpression& s : ev.sets) {
      const int target = names_.Find(s.name);
      if (std::find(stateSlots_.begin(), stateSlots_.end(), target) == stateSlots_.end()) {
        fail(s.place,
             QCoreApplication::translate(
                 "UserModel", "событие меняет только переменные из [state], а «%1» не из них")
                 .arg(QString::fromStdString(s.name)));
      }
      eventsNeedLets_ |= usesLets(sets_.back()->Add(s.expr));
      setSlots_.back().push_back(target);
    }
  }
  readouts_ = std::make_unique<Expressions>(names_, file);
  for (const NamedExpression& r : d_.readouts) {
    readouts_->Add(r.expr);
  }
  conserved_ = std::make_unique<Expressions>(names_, file);
  for (const NamedExpression& c : d_.conserved) {
    conserved_->Add(c.expr);
  }
  // Each exact answer is paired with the slot of the state or let that Figures compares it with.
  exact_ = std::make_unique<Expressions>(names_, file);
  for (const NamedExpression& x : d_.exact) {
    const int target = names_.Find(x.name);
    const bool known =
        std::find(stateSlots_.begin(), stateSlots_.end(), target) != stateSlots_.end() ||
        std::find(letSlots_.begin(), letSlots_.end(), target) != letSlots_.end();
    if (!known) {
      fail(x.place, QCoreApplication::translate("UserModel",
                                                "точный ответ даётся для переменной из [state] или "
                                                "[let], а «%1» не из них")
                        .arg(QString::fromStdString(x.name)));
    }
    exactSlots_.push_back(target);
    exact_->Add(x.expr);
  }
  window_ = std::make_unique<Expressions>(names_, file);
  items_ = std::make_unique<Expressions>(names_, file);
  // Window corners and draw arguments are compiled only when the model has a view; otherwise both
  // stay empty.
  if (d_.hasView) {
    for (const ModelExpression& corner : d_.window) {
      window_->Add(corner);
    }
    for (const DrawItem& item : d_.draw) {
      // The arguments of all items go into one Expressions, back to back, and RecordTraces walks
      // them with a running index.
      for (const ModelExpression& a : item.args) {
        items_->Add(a);
      }
    }
  }
  const std::size_t n = d_.states.size();
  for (auto* v : {&y0_, &k1_, &k2_, &k3_, &k4_}) {
    v->assign(n, 0.0);
  }
  // scratch_ is large enough for each of these outputs: the lets plus the derivatives, the draw
  // arguments, the constants, or the readouts, conserved and exact values together. It is never
  // smaller than 4.
  scratch_.assign(
      std::max({letOrder_.size() + n, items_->Size(), d_.constants.size(),
                readouts_->Size() + conserved_->Size() + exact_->Size(), std::size_t{4}}),
      0.0);
}

void Model::OrderLets() {
  // The intermediate quantities in the file's order, each after those it
  // reads; a circle is an error, shown with the names along it.
  Expressions probe(names_, d_.file);
  // reads[i] lists the indices of the lets that let i reads. The probe compiles each text only to
  // get its slots, and it throws for unknown names just as Add does.
  std::vector<std::vector<std::size_t>> reads(d_.lets.size());
  for (std::size_t i = 0; i < d_.lets.size(); ++i) {
    for (int u : probe.Add(d_.lets[i].expr)) {
      const auto it = std::find(letSlots_.begin(), letSlots_.end(), u);
      if (it != letSlots_.end()) {
        reads[i].push_back(static_cast<std::size_t>(it - letSlots_.begin()));
      }
    }
  }
  // Depth-first search: kOnPath marks the lets on the current chain, so meeting one of them again
  // means a circle.
  enum Mark { kNew, kOnPath, kDone };
  std::vector<Mark> mark(d_.lets.size(), kNew);
  std::vector<std::size_t> path;
  std::function<void(std::size_t)> visit = [&](std::size_t i) {
    if (mark[i] == kDone) {
      return;
    }
    if (mark[i] == kOnPath) {
      QStringList circle;
      // The circle is the path from the first visit of i up to now, closed by i again. If a reads
      // b and b reads a, the message names a → b → a; a let that reads itself gives a → a.
      for (auto it = std::find(path.begin(), path.end(), i); it != path.end(); ++it) {
        circle << QString::fromStdString(d_.lets[*it].name);
      }
      circle << QString::fromStdString(d_.lets[i].name);
      throw ModelFileError(d_.file, d_.lets[i].place,
                           QCoreApplication::translate(
                               "UserModel", "величины [let] зависят друг от друга по кругу: %1")
                               .arg(circle.join(QStringLiteral(" → "))));
    }
    mark[i] = kOnPath;
    path.push_back(i);
    for (std::size_t j : reads[i]) {
      visit(j);
    }
    path.pop_back();
    mark[i] = kDone;
    // A let is appended only after everything it reads, so letOrder_ is a valid evaluation order;
    // independent lets stay in file order.
    letOrder_.push_back(&d_.lets[i]);
  };
  for (std::size_t i = 0; i < d_.lets.size(); ++i) {
    visit(i);
  }
}

double Model::Parameter(std::size_t i) const {
  return parameters_[i];
}

// Only the stored value changes; the slot takes it at the next Start. Returns a message for an
// unknown name, or for a value that is non-finite or outside the optional bounds, and nullopt on
// success.
std::optional<QString> Model::SetParameter(const QString& name, double value) {
  for (std::size_t i = 0; i < d_.parameters.size(); ++i) {
    const ModelParameter& p = d_.parameters[i];
    if (QString::fromStdString(p.name) != name) {
      continue;
    }
    if (!std::isfinite(value) || (p.min && value < *p.min) || (p.max && value > *p.max)) {
      return QCoreApplication::translate("UserModel", "параметр %1 = %2 вне пределов от %3 до %4")
          .arg(name, NumToText(value), p.min ? NumToText(*p.min) : QStringLiteral("−∞"),
               p.max ? NumToText(*p.max) : QStringLiteral("+∞"));
    }
    parameters_[i] = value;
    return std::nullopt;
  }
  return QCoreApplication::translate("UserModel", "в модели нет параметра «%1»").arg(name);
}

// Always throws; the message gives the name, its line, the kind of non-finite value and the
// current time.
void Model::Stop(const QString& name, SourcePlace place, double value) const {
  throw ModelStopped(
      QCoreApplication::translate("UserModel",
                                  "Модель остановлена: %1 (строка %2) = %3 при t = %4 с")
          .arg(name, QString::number(place.line), NonFiniteName(value), NumToText(Time())));
}

// values[i] belongs to what[i]; the first non-finite one stops the model, with kind put before the
// name.
void Model::CheckValues(const double* values, const std::vector<const NamedExpression*>& what,
                        const QString& kind) const {
  for (std::size_t i = 0; i < what.size(); ++i) {
    if (!std::isfinite(values[i])) {
      Stop(kind + QString::fromStdString(what[i]->name), what[i]->expr.start, values[i]);
    }
  }
}

// Only for an Expressions holding a single expression, since it gets room for just one output
// value.
double Model::EvaluateOne(Expressions& e, const ModelExpression& where, const QString& name) {
  double v = 0;
  e.Evaluate(&v);
  if (!std::isfinite(v)) {
    Stop(name, where.start, v);
  }
  return v;
}

void Model::Start() {
  // Stays false until every check below has passed, so a failed start leaves RecordTraces
  // inactive.
  started_ = false;
  names_[kTime] = 0;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    names_[parameterSlots_[i]] = parameters_[i];
  }
  std::vector<const NamedExpression*> named;
  if (constants_->Size() > 0) {
    // Evaluating also stores each constant into its slot; the copies in scratch_ serve only the
    // finite check.
    constants_->Evaluate(scratch_.data());
    for (const NamedExpression& c : d_.constants) {
      named.push_back(&c);
    }
    CheckValues(scratch_.data(), named, {});
  }
  initial_->Evaluate(scratch_.data());
  named.clear();
  for (const NamedExpression& s : d_.states) {
    named.push_back(&s);
  }
  CheckValues(scratch_.data(), named, {});
  h_ = EvaluateOne(*step_, d_.step, QStringLiteral("step"));
  // EvaluateOne has already refused non-finite steps, so this test catches zero and negative ones.
  if (!(h_ > 0)) {
    throw ModelStopped(QCoreApplication::translate("UserModel",
                                                   "Модель не запускается: шаг step (строка %1) = "
                                                   "%2, а он должен быть больше нуля")
                           .arg(d_.step.start.line)
                           .arg(NumToText(h_)));
  }
  if (d_.hasView) {
    window_->Evaluate(window_corners_.data());
    for (std::size_t i = 0; i < 4; ++i) {
      if (!std::isfinite(window_corners_[i])) {
        Stop(QStringLiteral("[view] window"), d_.window[i].start, window_corners_[i]);
      }
    }
    // Equal values at positions 0 and 2, or at 1 and 3, mean the window has no extent along that
    // pair.
    if (window_corners_[0] == window_corners_[2] || window_corners_[1] == window_corners_[3]) {
      throw ModelStopped(
          QCoreApplication::translate("UserModel",
                                      "Модель не запускается: окно рисунка [view] "
                                      "window (строка %1) не имеет ширины или высоты")
              .arg(d_.window[0].start.line));
    }
  }
  steps_ = 0;
  finished_ = false;
  // Forcing letsFresh_ to false makes RefreshLets compute the lets for the initial state before
  // the conserved quantities and traces read them.
  letsFresh_ = false;
  RefreshLets();
  conserved0_.assign(conserved_->Size(), 0.0);
  if (!conserved0_.empty()) {
    // These are the baselines for the drift shown in Figures.
    conserved_->Evaluate(conserved0_.data());
  }
  traces_.assign(d_.draw.size(), {});
  // Every trace starts by keeping each step.
  traceStride_.assign(d_.draw.size(), 1);
  started_ = true;
  // The initial state becomes the first trace point, at steps_ 0.
  RecordTraces();
}

void Model::RefreshLets() {
  // With no lets there is nothing to compute, but the flag is still set so later calls return at
  // once.
  if (letsFresh_ || letOrder_.empty()) {
    letsFresh_ = true;
    return;
  }
  // lets_ stores each let into its slot as it goes, in letOrder_; the copies in scratch_ are only
  // checked.
  lets_->Evaluate(scratch_.data());
  CheckValues(scratch_.data(), letOrder_, {});
  letsFresh_ = true;
}

void Model::Derivatives(double* out) {
  rhs_->Evaluate(scratch_.data());
  const std::size_t nLets = letOrder_.size(), n = stateSlots_.size();
  // The common case is one pass over all values. Only when something is non-finite are the lets
  // and then the derivatives checked one by one, to name the first culprit.
  if (!AllFinite(scratch_.data(), nLets + n)) [[unlikely]] {
    CheckValues(scratch_.data(), letOrder_, {});
    CheckValues(scratch_.data() + nLets, derivativeOf_,
                QCoreApplication::translate("UserModel", "производная "));
  }
  std::copy_n(scratch_.data() + nLets, n, out);
}

void Model::Step() {
  const std::size_t n = stateSlots_.size();
  const double t0 = Time(), h = h_;
  for (std::size_t i = 0; i < n; ++i) {
    // y0_ keeps the state from the start of the step, for the stages and for restoring it if the
    // step is stopped.
    y0_[i] = names_[stateSlots_[i]];
  }
  // Stages write the state slots directly because the compiled expressions read their values from
  // there.
  auto y = [&](std::size_t i) -> double& { return names_[stateSlots_[i]]; };
  try {
    Derivatives(k1_.data());
    for (std::size_t i = 0; i < n; ++i) {
      k1_[i] = h * k1_[i];         // k1 = h f(t, y0)
      y(i) = k1_[i] / 2 + y0_[i];  // y = y0 + k1/2
    }
    // Time moves to the midpoint for k2 and k3, and to the end of the step for k4.
    names_[kTime] = h / 2 + t0;
    Derivatives(k2_.data());
    for (std::size_t i = 0; i < n; ++i) {
      k2_[i] = h * k2_[i];         // k2 = h f(t + h/2, y0 + k1/2)
      y(i) = k2_[i] / 2 + y0_[i];  // y = y0 + k2/2
    }
    Derivatives(k3_.data());
    for (std::size_t i = 0; i < n; ++i) {
      k3_[i] = h * k3_[i];     // k3 = h f(t + h/2, y0 + k2/2)
      y(i) = y0_[i] + k3_[i];  // y = y0 + k3
    }
    names_[kTime] = t0 + h;
    Derivatives(k4_.data());
    for (std::size_t i = 0; i < n; ++i) {
      k4_[i] = h * k4_[i];  // k4 = h f(t + h, y0 + k3)
    }
    for (std::size_t i = 0; i < n; ++i) {
      // y = y0 + (k1 + 2 k2 + 2 k3 + k4) / 6
      y(i) = (2 * k2_[i] + k1_[i] + 2 * k3_[i] + k4_[i]) / 6 + y0_[i];
      // Checked once per state after the combination; the name reported is the state's, and the
      // place is its derivative expression.
      if (!std::isfinite(y(i))) [[unlikely]] {
        Stop(QString::fromStdString(d_.states[i].name), derivativeOf_[i]->expr.start, y(i));
      }
    }
    // The lets in the slots were last computed for the k4 stage, so they are stale for the new
    // state.
    letsFresh_ = false;
    // Events run in file order, and each one sees the states that earlier events changed; with
    // eventsNeedLets_ the lets are refreshed before each when test.
    for (std::size_t e = 0; e < whens_.size(); ++e) {
      if (eventsNeedLets_) {
        RefreshLets();
      }
      // A when value of exactly 0 means the event does not fire; any other finite value fires it.
      if (EvaluateOne(*whens_[e], d_.events[e].when, QStringLiteral("when")) == 0) {
        continue;
      }
      // Every new value from the state before the event, then all stored.
      const std::vector<NamedExpression>& sets = d_.events[e].sets;
      // All new values are computed before any is stored, so the assignments x = y and y = x swap
      // the two states instead of copying one into both.
      sets_[e]->Evaluate(scratch_.data());
      for (std::size_t s = 0; s < sets.size(); ++s) {
        if (!std::isfinite(scratch_[s])) {
          Stop(QString::fromStdString(sets[s].name), sets[s].expr.start, scratch_[s]);
        }
      }
      for (std::size_t s = 0; s < sets.size(); ++s) {
        names_[setSlots_[e][s]] = scratch_[s];
      }
      // Stored states make the lets stale again.
      letsFresh_ = false;
    }
    if (stop_) {
      if (eventsNeedLets_) {
        RefreshLets();
      }
      // finished_ is reassigned after every completed step, from the stop expression's value.
      finished_ = EvaluateOne(*stop_, *d_.stop, QStringLiteral("stop")) != 0;
    }
  } catch (const ModelStopped&) {
    for (std::size_t i = 0; i < n; ++i) {
      y(i) = y0_[i];
    }
    names_[kTime] = t0;
    letsFresh_ = false;
    throw;
  }
  // steps_ counts only completed steps; trace thinning depends on it.
  ++steps_;
  RecordTraces();
}

QStringList Model::Names() const {
  // The order is t, states, lets, parameters, constants, readouts.
  QStringList out = {QStringLiteral("t")};
  for (const auto* group : {&d_.states, &d_.lets}) {
    for (const NamedExpression& n : *group) {
      out << QString::fromStdString(n.name);
    }
  }
  for (const ModelParameter& p : d_.parameters) {
    out << QString::fromStdString(p.name);
  }
  for (const auto* group : {&d_.constants, &d_.readouts}) {
    for (const NamedExpression& n : *group) {
      out << QString::fromStdString(n.name);
    }
  }
  return out;
}

std::optional<double> Model::Value(const QString& name) {
  const std::string key = name.toStdString();
  // Names with a slot are read directly; a let is refreshed first so that it matches the current
  // state.
  if (const int slot = names_.Find(key); slot >= 0) {
    if (std::find(letSlots_.begin(), letSlots_.end(), slot) != letSlots_.end()) {
      RefreshLets();
    }
    return names_.Value(slot);
  }
  // A readout has no slot, so all readouts are evaluated and the i-th result is returned.
  for (std::size_t i = 0; i < d_.readouts.size(); ++i) {
    if (d_.readouts[i].name == key) {
      RefreshLets();
      readouts_->Evaluate(scratch_.data());
      return scratch_[i];
    }
  }
  return std::nullopt;
}

std::vector<Model::Figure> Model::Figures() {
  std::vector<Figure> out;
  // Readouts, conserved and exact expressions may read lets, so the lets are brought up to date
  // first.
  RefreshLets();
  const std::size_t nr = readouts_->Size(), nc = conserved_->Size(), nx = exact_->Size();
  std::vector<double> values(nr + nc + nx);
  if (nr > 0) {
    readouts_->Evaluate(values.data());
  }
  if (nc > 0) {
    conserved_->Evaluate(values.data() + nr);
  }
  if (nx > 0) {
    exact_->Evaluate(values.data() + nr + nc);
  }
  for (std::size_t i = 0; i < nr; ++i) {
    out.push_back({QString::fromStdString(d_.readouts[i].name), values[i], false});
  }
  for (std::size_t i = 0; i < nc; ++i) {
    const QString name = QString::fromStdString(d_.conserved[i].name);
    const double v = values[nr + i], v0 = conserved0_[i];
    out.push_back({name, v, false});
    // Drift is relative to the start value when that is non-zero, else absolute: v0 = 2 and v =
    // 2.01 give 0.005, while v0 = 0 and v = 0.01 give 0.01.
    out.push_back(
        {QStringLiteral("дрейф: ") + name, v0 != 0 ? (v - v0) / std::fabs(v0) : v - v0, true});
  }
  for (std::size_t i = 0; i < nx; ++i) {
    // The error is the computed value minus the exact one.
    out.push_back({QStringLiteral("ошибка: ") + QString::fromStdString(d_.exact[i].name),
                   names_.Value(exactSlots_[i]) - values[nr + nc + i], true});
  }
  return out;
}

std::vector<Model::Figure> Model::RowNames() const {
  // The column order matches what Row writes: t, states, lets, then the Figures entries, with each
  // conserved quantity followed by its drift.
  std::vector<Figure> out = {{QStringLiteral("t"), 0, false}};
  for (const auto* group : {&d_.states, &d_.lets}) {
    for (const NamedExpression& n : *group) {
      out.push_back({QString::fromStdString(n.name), 0, false});
    }
  }
  for (const NamedExpression& r : d_.readouts) {
    out.push_back({QString::fromStdString(r.name), 0, false});
  }
  for (const NamedExpression& c : d_.conserved) {
    const QString name = QString::fromStdString(c.name);
    out.push_back({name, 0, false});
    out.push_back({QStringLiteral("дрейф: ") + name, 0, true});
  }
  for (const NamedExpression& x : d_.exact) {
    out.push_back({QStringLiteral("ошибка: ") + QString::fromStdString(x.name), 0, true});
  }
  return out;
}

void Model::Row(std::vector<double>& row) {
  // Refreshes the lets so their columns match the state; the RefreshLets call inside Figures then
  // returns at once.
  RefreshLets();
  row.clear();
  row.push_back(Time());
  for (int slot : stateSlots_) {
    row.push_back(names_.Value(slot));
  }
  for (int slot : letSlots_) {
    row.push_back(names_.Value(slot));
  }
  for (const Figure& f : Figures()) {
    row.push_back(f.value);
  }
}

void Model::RecordTraces() {
  // Nothing is kept before a successful Start, without a view, or while keepTraces_ is off.
  if (!keepTraces_ || !d_.hasView || !started_) {
    return;
  }
  bool any = false;
  for (const DrawItem& item : d_.draw) {
    any |= item.kind == DrawKind::Trace;
  }
  if (!any) {
    return;
  }
  RefreshLets();
  // items_ holds every draw item's arguments back to back, and each item's first two are read as
  // its x and y.
  items_->Evaluate(scratch_.data());
  std::size_t arg = 0;
  for (std::size_t i = 0; i < d_.draw.size(); ++i) {
    const DrawItem& item = d_.draw[i];
    const double x = scratch_[arg], y = scratch_[arg + 1];
    arg += item.args.size();
    if (item.kind != DrawKind::Trace || !std::isfinite(x) || !std::isfinite(y)) {
      continue;
    }
    auto& points = traces_[i];
    // With stride s, only steps that are multiples of s are kept; after one thinning s is 2, so
    // odd steps are skipped.
    if (steps_ % static_cast<long>(traceStride_[i]) != 0) {
      continue;
    }
    // A full trace keeps point 0 and every second point from index 2, so the 4096 points at
    // indices 0, 2, …, 4094 shrink to 2048. The stride then doubles so that new points arrive at
    // the same spacing.
    if (points.size() == kTracePoints) {
      for (std::size_t from = 2, to = 1; from < points.size(); from += 2, ++to) {
        points[to] = points[from];
      }
      points.resize((points.size() + 1) / 2);
      traceStride_[i] *= 2;
    }
    points.emplace_back(x, y);
  }
}

}  // namespace vantelo
