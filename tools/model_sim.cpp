/*
 * Runs the --model mode of vantelo-sim. Parse turns the arguments into ModelOptions and sets the
 * --sweep texts aside. RunModelSim loads the model, fills in default output names, checks the
 * names and parameters, and then runs Single or Sweep. Both build fresh models through Prepare and
 * step them with Advance: Single writes the report, an optional CSV row per step and an optional
 * PNG through SimOutputs, while Sweep gives RunSweep one callback per run. Usage and model-file
 * errors exit with 2; a fault in a single run, or outputs that cannot be committed, exit with 1.
 */
#include "tools/model_sim.h"

#include <QBuffer>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "models/model.h"
#include "platform/csv.h"
#include "surface/image_surface.h"
#include "tools/output_file.h"
#include "tools/sim_names.h"
#include "tools/sim_outputs.h"
#include "tools/sweep.h"

namespace vantelo {

QString ModelUsage() {
  return VanteloSim::tr(
      "       vantelo-sim --model ФАЙЛ [--set ИМЯ=ЧИСЛО]... [--ticks K | --until T]\n"
      "                   [--print ИМЕНА] [--csv ФАЙЛ] [--png ФАЙЛ]\n"
      "                   [--sweep ИМЯ=ОТ:ДО:ШАГ]... [--shard K/N] [--jobs J]\n"
      "\n"
      "С --model выполняется модель из файла: --set задаёт её параметр (число с\n"
      "точкой), затем делается до K шагов (по умолчанию 100000) или шаги до момента\n"
      "T, меньше, если сработает условие остановки. Выводятся ticks=, finished= (1,\n"
      "если модель остановилась сама) и ИМЯ=значение для ИМЕН из --print (t,\n"
      "переменные состояния, [let], параметры, константы, подписи [readouts]; без\n"
      "--print — t и переменные состояния), затем \"message: НАЗВАНИЕ | ТЕКСТ\".\n"
      "--sweep перебирает параметр. Код выхода 2 и место ошибки (файл:строка:столбец)\n"
      "для ошибки в файле модели, 1 — если модель остановилась из-за значения,\n"
      "которое перестало быть числом.\n");
}

namespace {

// Thrown for any command-line or parameter mistake; RunModelSim prints it and returns 2.
class UsageError {
 public:
  explicit UsageError(QString what) : what_(std::move(what)) {}
  const QString& what() const { return what_; }

 private:
  QString what_;
};

struct ModelOptions {
  QString file;
  std::vector<std::pair<QString, double>> sets;
  // Replaced by 1000000000 when --until is given, so the moment rather than the count ends the
  // run.
  long ticks = 100000;
  std::optional<double> until;
  QStringList names;
  QString csv, png;
  SweepOptions sweep;
  // Lets Parse refuse --shard when no --sweep is given.
  bool haveShard = false;
};

void Write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // The text goes out as UTF-8 bytes through fwrite, with no further conversion.
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// Numbers on the command line are written with a point, whatever the locale.
double Number(const QString& text, const QString& what) {
  bool ok = false;
  const double v = text.toDouble(&ok);
  // Text that parses to a value that is not finite is refused as well.
  if (!ok || !std::isfinite(v)) {
    throw UsageError(VanteloSim::tr("%1: нужно число с точкой, а не \"%2\"").arg(what, text));
  }
  return v;
}

ModelOptions Parse(const QStringList& args, QStringList& sweeps) {
  ModelOptions o;
  bool haveTicks = false;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // Consumes the next argument by advancing i, and throws when the option is the last argument.
    auto value = [&]() -> const QString& {
      if (i + 1 >= args.size()) {
        throw UsageError(VanteloSim::tr("%1: не задано значение").arg(a));
      }
      return args[++i];
    };
    if (a == QStringLiteral("--model")) {
      // file stays null until the first --model, so a second one is refused even if the first was
      // given as an empty string.
      if (!o.file.isNull()) {
        throw UsageError(VanteloSim::tr("--model задаётся один раз"));
      }
      o.file = value();
    } else if (a == QStringLiteral("--set")) {
      const QString& pair = value();
      const qsizetype eq = pair.indexOf(QLatin1Char('='));
      // A missing '=' gives -1 and an empty name such as "=3" gives 0, so both are refused.
      if (eq <= 0) {
        throw UsageError(VanteloSim::tr("--set: нужно ИМЯ=ЧИСЛО, а не \"%1\"").arg(pair));
      }
      o.sets.emplace_back(pair.left(eq), Number(pair.mid(eq + 1), QStringLiteral("--set")));
    } else if (a == QStringLiteral("--ticks")) {
      const double n = Number(value(), a);
      // The count goes through Number, so "1e3" is accepted as 1000, while "2.5" and "-1" are
      // refused.
      if (n < 0 || n > 1e9 || n != std::floor(n)) {
        throw UsageError(VanteloSim::tr("--ticks: нужно целое число от 0 до 1000000000"));
      }
      o.ticks = static_cast<long>(n);
      haveTicks = true;
    } else if (a == QStringLiteral("--until")) {
      o.until = Number(value(), a);
    } else if (a == QStringLiteral("--print")) {
      o.names = value().split(QLatin1Char(','));
    } else if (a == QStringLiteral("--csv")) {
      o.csv = value();
    } else if (a == QStringLiteral("--png")) {
      o.png = value();
    } else if (a == QStringLiteral("--sweep")) {
      // Axes stay as text until the model is loaded, because ParseSweepAxis needs its parameter
      // names.
      sweeps << value();
    } else if (a == QStringLiteral("--shard")) {
      QString error;
      const std::optional<Shard> shard = ParseShard(value(), error);
      if (!shard) {
        throw UsageError(error);
      }
      o.sweep.shard = *shard;
      o.haveShard = true;
    } else if (a == QStringLiteral("--jobs")) {
      const double n = Number(value(), a);
      if (n < 1 || n > 1024 || n != std::floor(n)) {
        throw UsageError(VanteloSim::tr("--jobs: нужно целое число от 1 до 1024"));
      }
      o.sweep.jobs = static_cast<int>(n);
    } else {
      throw UsageError(VanteloSim::tr("с --model не задаётся \"%1\"").arg(a));
    }
  }
  if (o.file.isEmpty()) {
    throw UsageError(VanteloSim::tr("--model: не задан файл модели"));
  }
  if (haveTicks && o.until) {
    throw UsageError(VanteloSim::tr("--ticks и --until нельзя задавать вместе"));
  }
  if (o.until) {
    o.ticks = 1000000000;
  }
  if (o.haveShard && sweeps.isEmpty()) {
    throw UsageError(VanteloSim::tr("--shard делит только --sweep"));
  }
  for (const QString* path : {&o.csv, &o.png}) {
    // A null path means the option was not given; an empty path, or one that SameOutput matches
    // with "-", is refused.
    if (!path->isNull() && (path->isEmpty() || SameOutput(*path, QStringLiteral("-")))) {
      throw UsageError(VanteloSim::tr("--csv и --png пишут в файл, а не \"%1\"").arg(*path));
    }
  }
  if (!o.csv.isNull() && !o.png.isNull() && SameOutput(o.csv, o.png)) {
    throw UsageError(VanteloSim::tr("--csv и --png называют один и тот же файл"));
  }
  return o;
}

// A fresh model from the definition, with the parameters of the command line.
std::unique_ptr<Model> Prepare(const ModelDefinition& d, const ModelOptions& o) {
  // Each rejected --set throws, so the early call in RunModelSim catches bad parameters before any
  // output is opened.
  auto model = std::make_unique<Model>(d);
  for (const auto& [name, value] : o.sets) {
    if (const std::optional<QString> error = model->SetParameter(name, value)) {
      throw UsageError(QStringLiteral("--set: ") + *error);
    }
  }
  return model;
}

SimValue Read(Model& m, const QString& name) {
  // Names that reach here were checked against the model's Names() in RunModelSim, so the value is
  // taken without a check.
  return *m.Value(name);
}

// Steps until the count, the moment or the model's own stop. The message of
// a fault, or the stop message, is returned; `fault` tells which.
QString Advance(Model& m, const ModelOptions& o, long& done, bool& fault,
                const std::function<void()>& after = {}) {
  done = 0;
  fault = false;
  try {
    m.Start();
    // A moment that the steps reach within rounding is reached.
    const auto reached = [&] { return o.until && m.Time() >= *o.until - 1e-9 * m.StepSize(); };
    // The checks run before each step, so --ticks 0 or a model already finished at Start makes no
    // step.
    while (done < o.ticks && !m.Finished() && !reached()) {
      m.Step();
      ++done;
      if (after) {
        after();
      }
    }
  } catch (const ModelStopped& stop) {
    fault = true;
    return stop.Text();
  }
  // Without a fault, the definition's stop message is returned only when the model stopped by
  // itself; otherwise the result is empty.
  return m.Finished() ? m.Definition().stopMessage : QString();
}

int Single(const ModelDefinition& d, const ModelOptions& o) {
  auto model = Prepare(d, o);
  SimOutputs outputs;
  if (const std::optional<QString> error = outputs.Open(o.csv, o.png)) {
    throw UsageError(*error);
  }
  std::optional<OutputFile>&csv = outputs.csv, &png = outputs.png;
  OutputFile& report = outputs.report;
  if (csv) {
    csv->Write(QStringLiteral("tick,%1\n").arg(o.names.join(QLatin1Char(','))).toUtf8());
  }
  // Traces are kept only when a picture will be drawn from them.
  model->KeepTraces(png.has_value());
  long done = 0;
  bool fault = false;
  // After each step a CSV row is written: the model's step count followed by each --print value,
  // quoted through CsvField.
  const QString message = Advance(*model, o, done, fault, [&] {
    if (csv) {
      QString row = QString::number(model->Steps());
      for (const QString& name : o.names) {
        row += QLatin1Char(',') + CsvField(FormatSimValue(Read(*model, name)));
      }
      csv->Write((row + QLatin1Char('\n')).toUtf8());
    }
  });
  QString out = QStringLiteral("ticks=%1\nfinished=%2\n").arg(done).arg(model->Finished() ? 1 : 0);
  // Reading a value can itself stop the model. The fault message is then added and the remaining
  // names are skipped.
  try {
    for (const QString& name : o.names) {
      out += name + QLatin1Char('=') + FormatSimValue(Read(*model, name)) + QLatin1Char('\n');
    }
  } catch (const ModelStopped& stop) {
    fault = true;
    out += QStringLiteral("message: %1 | %2\n").arg(EscapeLine(d.title), EscapeLine(stop.Text()));
  }
  if (!message.isEmpty()) {
    out += QStringLiteral("message: %1 | %2\n").arg(EscapeLine(d.title), EscapeLine(message));
  }
  report.Write(out.toUtf8());
  if (png) {
    ImageSurface image;
    const auto [width, height] = model->PictureSize(500);
    image.SetSize(width, height);
    // A fault while drawing is reported, but the PNG is still written with whatever was drawn.
    try {
      model->Draw(image);
    } catch (const ModelStopped& stop) {
      fault = true;
      Write(stderr, QStringLiteral("vantelo-sim: ") + stop.Text() + QLatin1Char('\n'));
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.Image().save(&buffer, "PNG");
    png->Write(encoded);
  }
  // Outputs are committed even after a fault; the exit code is 1 if the commit failed or any fault
  // occurred.
  const bool written = outputs.Commit();
  if (fault) {
    Write(stderr, QStringLiteral("vantelo-sim: ") + message + QLatin1Char('\n'));
  }
  return written && !fault ? 0 : 1;
}

int Sweep(const ModelDefinition& d, const ModelOptions& o, const QStringList& axes) {
  QStringList parameters;
  for (const ModelParameter& p : d.parameters) {
    parameters << QString::fromStdString(p.name);
  }
  SweepOptions sweep = o.sweep;
  for (const QString& text : axes) {
    QString error;
    const std::optional<SweepAxis> axis =
        ParseSweepAxis(text, error, parameters.isEmpty() ? QStringList{QString()} : parameters);
    if (!axis) {
      throw UsageError(error);
    }
    sweep.axes.push_back(*axis);
  }
  // A sweep whose run count SweepRuns refuses is rejected before any model is built.
  if (!SweepRuns(sweep.axes)) {
    throw UsageError(SweepLimitError());
  }
  // Values outside a parameter's range are refused before any run.
  for (const SweepAxis& axis : sweep.axes) {
    Model probe(d);
    // Only the two ends of each axis are tried, each on a fresh probe. For example, from 0 with
    // step 0.5 and count 5, the values 0 and 2 are tried.
    for (const double v :
         {axis.from, axis.from + static_cast<double>(axis.count - 1) * axis.step}) {
      if (const std::optional<QString> error = probe.SetParameter(axis.name, v)) {
        throw UsageError(QStringLiteral("--sweep: ") + *error);
      }
    }
  }
  SimOutputs outputs;
  if (const std::optional<QString> error = outputs.Open(o.csv, o.png)) {
    throw UsageError(*error);
  }
  std::optional<OutputFile>&csv = outputs.csv, &png = outputs.png;
  OutputFile& report = outputs.report;
  sweep.picture = png.has_value();
  // Without --csv, the sweep table goes to the report stream.
  OutputFile& table = csv ? *csv : report;
  const QByteArray picture = RunSweep(
      [&](const std::vector<double>& swept) {
        SweepRun run;
        // Each run builds its own model, so runs share no state. The --set values are applied
        // first, and the swept values set after them win for the same name.
        auto model = Prepare(d, o);
        for (std::size_t a = 0; a < swept.size(); ++a) {
          model->SetParameter(sweep.axes[a].name, swept[a]);
        }
        long done = 0;
        bool fault = false;
        QString message = Advance(*model, o, done, fault);
        try {
          for (const QString& name : o.names) {
            run.values.push_back(Read(*model, name));
          }
        } catch (const ModelStopped& stop) {
          // After a read fault, the missing values are filled with empty strings, so each row
          // holds one value per name.
          run.values.resize(static_cast<std::size_t>(o.names.size()), QString());
          message = stop.Text();
        }
        if (!message.isEmpty()) {
          run.message = EscapeLine(d.title) + QStringLiteral(" | ") + EscapeLine(message);
        }
        return run;
      },
      o.names, sweep, [&](QByteArrayView line) { table.Write(line); });
  if (png) {
    png->Write(picture);
  }
  // Faults inside sweep runs appear only in their rows; the exit code depends only on the commit.
  return outputs.Commit() ? 0 : 1;
}

}  // namespace

int RunModelSim(const QStringList& args) {
  try {
    QStringList sweeps;
    ModelOptions o = Parse(args, sweeps);
    std::unique_ptr<Model> model = Model::FromFile(o.file);
    const ModelDefinition& d = model->Definition();
    // Without --print, the output is t followed by every state variable, in definition order.
    if (o.names.isEmpty()) {
      o.names << QStringLiteral("t");
      for (const NamedExpression& s : d.states) {
        o.names << QString::fromStdString(s.name);
      }
    }
    const QStringList known = model->Names();
    for (const QString& name : o.names) {
      // An unknown output name is refused, and the message lists the known names.
      if (!known.contains(name)) {
        throw UsageError(VanteloSim::tr("в модели нет имени для вывода \"%1\" (есть %2)")
                             .arg(name, known.join(QStringLiteral(", "))));
      }
    }
    Prepare(d, o);  // the parameters are checked before anything runs
    return sweeps.isEmpty() ? Single(d, o) : Sweep(d, o, sweeps);
  } catch (const UsageError& error) {
    Write(stderr, QStringLiteral("vantelo-sim: ") + error.what() + QLatin1Char('\n'));
    return 2;
  } catch (const ModelFileError& error) {
    Write(stderr, QStringLiteral("vantelo-sim: ") + error.Text() + QLatin1Char('\n'));
    return 2;
  }
}

}  // namespace vantelo
