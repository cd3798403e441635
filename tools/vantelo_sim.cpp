// vantelo-sim: runs an example of the viewer without a window, through the
// same window logic and control interfaces, and prints what came out.

#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <array>
#include <cstdio>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "headless/headless_run.h"
#include "platform/csv.h"
#include "platform/errors.h"
#include "platform/qt_messages.h"
#include "platform/ui_language.h"
#include "simulations/example.h"
#include "surface/image_surface.h"
#include "tools/model_sim.h"
#include "tools/output_file.h"
#include "tools/sim_names.h"
#include "tools/sim_outputs.h"
#include "tools/sweep.h"
#include "window_logic/example_link.h"
#include "window_logic/main_window_logic.h"

namespace vantelo {
namespace {

// Help text, translated through VanteloSim::tr; main prints it followed by ModelUsage when -h or
// --help appears anywhere among the arguments.
QString Usage() {
  return VanteloSim::tr(
      "Запуск: vantelo-sim N [--set ОКНО=ТЕКСТ]... [--slider P] [--no-select]\n"
      "                      [--ticks K | --steps K] [--print ИМЕНА] [--csv ФАЙЛ] [--png ФАЙЛ]\n"
      "                      [--sweep ИМЯ=ОТ:ДО:ШАГ]... [--shard K/N] [--jobs J]\n"
      "       vantelo-sim --link vantelo:example/N?... [--ticks K | --steps K] [--print ...]\n"
      "\n"
      "Выполняет пример просмотрщика Vantelo без окна: выбирает в списке пример N\n"
      "(0..11), если не задано --no-select, пишет ТЕКСТ в ОКНО (Text3..Text6), ставит\n"
      "ползунок в положение P (0..100), нажимает \"начать пример\" и делает до K тиков\n"
      "таймера (по умолчанию 100000, меньше, если пример остановится сам) или ровно K\n"
      "шагов кнопкой \"сделать 1 шаг \". Выводит ticks=, Timer2.Enabled= и ИМЯ=значение\n"
      "для каждого из ИМЕН через запятую (X2, Y(3), Text5, Alfa, ...), затем строку\n"
      "\"message: ЗАГОЛОВОК | ТЕКСТ\" для каждого показанного сообщения. --csv пишет\n"
      "строку на каждый тик с ИМЕНАМИ, --png пишет рисунок примера. -h, --help\n"
      "выводят эту справку.\n"
      "--link выполняет ссылку книги на пример, как окно по щелчку (выбор, окошки,\n"
      "ползунок, пуск, если в ссылке start=1), вместо N, --set, --slider и --no-select.\n"
      "\n"
      "С --sweep пример выполняется по разу для каждого значения ИМЕНИ (Text3..Text6\n"
      "или Slider1) от ОТ до ДО с шагом ШАГ, несколько --sweep дают сетку; прогоны\n"
      "идут на J ядрах (по умолчанию на всех). Выводится CSV: строка заголовка, затем\n"
      "строка на прогон со значениями ИМЕН, ИМЕНАМИ из --print в конце прогона и\n"
      "первым сообщением; --csv пишет её в ФАЙЛ, --png рисует ИМЕНА против первого\n"
      "ИМЕНИ. --shard K/N выполняет K-ю из N равных частей прогонов (заголовок только\n"
      "в первой), так что CSV-файлы частей по порядку складываются в целую таблицу.\n"
      "\n"
      "Файл заменяется, только когда записан целиком; канал или устройство пишутся\n"
      "напрямую, \"-\" - стандартный вывод.\n"
      "\n"
      "Код выхода: 0 - выполнено; 1 - не удалось записать вывод или иной сбой;\n"
      "2 - ошибка в командной строке или файл --csv, --png нельзя открыть для записи.\n");
}

// Thrown by Parse and main for any mistake on the command line or an output that cannot be opened;
// main catches it, prints one line prefixed "vantelo-sim: " to stderr and exits with 2.
class UsageError {
 public:
  explicit UsageError(QString what) : what_(std::move(what)) {}
  const QString& what() const { return what_; }

 private:
  QString what_;
};

// The run's setup (example, boxes, slider, select, count, names, readers) plus what only the
// command needs: output paths, a book link and the sweep.
struct Options : SimSetup {
  // Null when the option is absent, empty when given as an empty word; Parse rejects only the
  // second.
  QString csv, png;
  std::optional<ExampleLink> link;
  SweepOptions sweep;
  // Records whether --shard was given, so that --shard without --sweep can be refused.
  bool haveShard = false;
};

// Digits with an optional minus and nothing else: no blanks, no plus sign.
long ParseNumber(const QString& text, long low, long high, const QString& what) {
  // Only digits, with a '-' allowed as the first character: "-5" passes this scan, while "5-", "
  // 5", "+5", "" and a lone "-" fail it. toLong then clears ok on overflow, and the range check
  // turns "--slider 150" into an error.
  bool ok = !text.isEmpty() && text != QStringLiteral("-");
  for (qsizetype i = 0; i < text.size(); ++i) {
    ok = ok && ((text[i] >= u'0' && text[i] <= u'9') || (i == 0 && text[i] == u'-'));
  }
  const long value = ok ? text.toLong(&ok) : 0;
  if (!ok || value < low || value > high) {
    throw UsageError(VanteloSim::tr("%1: нужно целое число от %2 до %3, а не \"%4\"")
                         .arg(what, QString::number(low), QString::number(high), text));
  }
  return value;
}

Options Parse(const QStringList& args) {
  Options o;
  bool haveExample = false, haveTicks = false, haveSteps = false;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // Takes the word after the option and advances i past it, so the loop never reads a value as
    // an option; throws when the option is the last word.
    auto value = [&]() -> const QString& {
      if (i + 1 >= args.size()) {
        throw UsageError(VanteloSim::tr("%1: не задано значение").arg(a));
      }
      return args[++i];
    };
    if (a == QStringLiteral("--set")) {
      const QString& pair = value();
      // With no '=' eq is -1 and the box check below fails; everything after the first '=' is the
      // text, so "Text3=a=b" writes "a=b" into Text3.
      const qsizetype eq = pair.indexOf(QLatin1Char('='));
      const QString box = pair.left(eq);
      static const QStringList inputs = {QStringLiteral("Text3"), QStringLiteral("Text4"),
                                         QStringLiteral("Text5"), QStringLiteral("Text6")};
      if (eq < 0 || !inputs.contains(box)) {
        throw UsageError(
            VanteloSim::tr("--set: нужно ОКНО=ТЕКСТ, где ОКНО одно из Text3..Text6, а не \"%1\"")
                .arg(pair));
      }
      o.boxes.emplace_back(box, pair.mid(eq + 1));
    } else if (a == QStringLiteral("--slider")) {
      o.slider = static_cast<int>(ParseNumber(value(), 0, 100, QStringLiteral("--slider")));
    } else if (a == QStringLiteral("--no-select")) {
      o.select = false;
    } else if (a == QStringLiteral("--ticks") || a == QStringLiteral("--steps")) {
      (a == QStringLiteral("--ticks") ? haveTicks : haveSteps) = true;
      o.steps = a == QStringLiteral("--steps");
      o.count = ParseNumber(value(), 0, 1000000000, a);
    } else if (a == QStringLiteral("--print")) {
      // Each comma-separated name must have a reader; names and readers are appended in step, so
      // index i of one matches index i of the other.
      for (const QString& name : value().split(QLatin1Char(','))) {
        std::optional<SimReader> reader = FindSimName(name);
        if (!reader) {
          throw UsageError(VanteloSim::tr("нет такого имени для вывода: \"%1\"").arg(name));
        }
        o.names << name;
        o.readers.push_back(std::move(*reader));
      }
    } else if (a == QStringLiteral("--link")) {
      const QString& target = value();
      const ExampleLinkParse parsed = ParseExampleLink(target);
      if (const auto* error = std::get_if<LinkError>(&parsed)) {
        throw UsageError(ExampleLinkMessage(target, *error));
      }
      o.link = std::get<ExampleLink>(parsed);
    } else if (a == QStringLiteral("--csv")) {
      o.csv = value();
    } else if (a == QStringLiteral("--png")) {
      o.png = value();
    } else if (a == QStringLiteral("--sweep")) {
      QString error;
      // Called with no parameter names, so only the axes the example's window has are accepted
      // here.
      const std::optional<SweepAxis> axis = ParseSweepAxis(value(), error);
      if (!axis) {
        throw UsageError(error);
      }
      o.sweep.axes.push_back(*axis);
    } else if (a == QStringLiteral("--shard")) {
      QString error;
      const std::optional<Shard> shard = ParseShard(value(), error);
      if (!shard) {
        throw UsageError(error);
      }
      o.sweep.shard = *shard;
      o.haveShard = true;
    } else if (a == QStringLiteral("--jobs")) {
      o.sweep.jobs = static_cast<int>(ParseNumber(value(), 1, 1024, a));
    } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1 && !a[1].isDigit()) {
      throw UsageError(VanteloSim::tr("неизвестный параметр %1").arg(a));
    } else if (!haveExample) {
      o.example = static_cast<int>(ParseNumber(a, 0, 11, VanteloSim::tr("номер примера")));
      haveExample = true;
    } else {
      throw UsageError(VanteloSim::tr("лишний аргумент \"%1\"").arg(a));
    }
  }
  // A link already chooses the example, fills the boxes and sets the slider, so none of those may
  // be given beside it.
  if (o.link && (haveExample || !o.select || !o.boxes.empty() || o.slider)) {
    throw UsageError(VanteloSim::tr(
        "--link задаёт пример сам: N, --set, --slider и --no-select с ним не задаются"));
  }
  if (!haveExample && !o.link) {
    throw UsageError(VanteloSim::tr("не задан номер примера N"));
  }
  if (haveTicks && haveSteps) {
    throw UsageError(VanteloSim::tr("--ticks и --steps нельзя задавать вместе"));
  }
  // An oversized grid is refused here, before any run starts.
  if (!SweepRuns(o.sweep.axes)) {
    throw UsageError(SweepLimitError());
  }
  if (o.haveShard && o.sweep.axes.empty()) {
    throw UsageError(VanteloSim::tr("--shard делит только --sweep"));
  }
  // isNull means the option was not given; a given but empty name is refused.
  for (const QString* path : {&o.csv, &o.png}) {
    if (!path->isNull() && path->isEmpty()) {
      throw UsageError(VanteloSim::tr("пустое имя файла"));
    }
  }
  // Two outputs into one file would leave a mixture of both.
  if (!o.csv.isNull() && !o.png.isNull() && SameOutput(o.csv, o.png)) {
    throw UsageError(VanteloSim::tr("--csv и --png называют один и тот же файл \"%1\"").arg(o.png));
  }
  // The report goes to standard output, so neither file may name it.
  for (const QString* path : {&o.csv, &o.png}) {
    if (!path->isNull() && SameOutput(*path, QStringLiteral("-"))) {
      throw UsageError(
          VanteloSim::tr("\"%1\" — это стандартный вывод, а туда пишется отчёт").arg(*path));
    }
  }
  return o;
}

// Writes UTF-8 without converting to the local encoding and adds no newline.
void Write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// The surface an example draws on; Picture1 for none.
std::size_t PictureIndex(int exampleNo) {
  switch (FindExample(exampleNo).picture) {
    case ExamplePicture::Picture2:
      return 1;
    case ExamplePicture::Picture3:
      return 2;
    case ExamplePicture::Picture1:
    case ExamplePicture::None:
      break;
  }
  return 0;
}

// One headless run: set up the form, run ticks or steps, then write the report, the per-tick CSV
// and the picture, and commit every output together.
int Run(const Options& o, SimOutputs& outputs) {
  // Pictures are drawn for real only when one is to be written.
  std::array<ImageSurface, 3> images;
  std::array<NullSurface, 3> blanks;
  std::array<Surface*, 3> pictures{};
  for (std::size_t i = 0; i < 3; ++i) {
    // Without --png the examples draw on null surfaces; images still exists so PictureIndex can
    // index it.
    pictures[i] = o.png.isNull() ? static_cast<Surface*>(&blanks[i]) : &images[i];
  }
  HeadlessControls c(*pictures[0], *pictures[1], *pictures[2]);
  HeadlessRun run(c);
  FormR& form = run.Form();

  // A link does what the setup would: select, fill, move, start.
  if (o.link) {
    // ApplyExampleLink makes its list selection through the headless List1 control.
    run.Handle([&] { ApplyExampleLink(*o.link, form, [&](int entry) { c.List1.Select(entry); }); });
  } else {
    run.Begin(o);
  }

  std::optional<OutputFile>& csv = outputs.csv;
  if (csv) {
    // The header names the columns in --print order, after a "tick" column.
    csv->Write(QStringLiteral("tick,%1\n").arg(o.names.join(QLatin1Char(','))).toUtf8());
  }

  // done is the number of ticks or steps actually made, which can be fewer than count when the
  // example stops itself.
  const long done = run.Go(o.count, o.steps, [&](long tick) {
    if (csv) {
      QString row = QString::number(tick);
      for (const SimReader& read : o.readers) {
        // Each value goes through CsvField, so a value holding a comma or quote stays one field.
        row += QLatin1Char(',') + CsvField(FormatSimValue(read(form)));
      }
      csv->Write((row + QLatin1Char('\n')).toUtf8());
    }
  });

  QString out =
      QStringLiteral("ticks=%1\nTimer2.Enabled=%2\n").arg(done).arg(c.Timer2.Enabled() ? 1 : 0);
  for (std::size_t i = 0; i < o.readers.size(); ++i) {
    out += o.names[static_cast<qsizetype>(i)] + QLatin1Char('=') +
           FormatSimValue(o.readers[i](form)) + QLatin1Char('\n');
  }
  // EscapeLine keeps each message on one line of the report.
  for (const RecordingMessageBox::Message& msg : c.Messages.Messages()) {
    out += QStringLiteral("message: ") + EscapeLine(msg.title) + QStringLiteral(" | ") +
           EscapeLine(msg.text) + QLatin1Char('\n');
  }
  outputs.report.Write(out.toUtf8());

  if (outputs.png) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // The picture is chosen by the example the form is running, which for --link is the link's
    // example.
    images[PictureIndex(form.Model().ExampleNo)].Image().save(&buffer, "PNG");
    outputs.png->Write(encoded);
  }
  // Exit 1 when any output fails to commit.
  return outputs.Commit() ? 0 : 1;
}

// The sweep's table goes to the --csv file when given, otherwise into the report on standard
// output.
int Sweep(const Options& o, SimOutputs& outputs) {
  SweepOptions sweep = o.sweep;
  // RunSweep draws a picture only when a PNG file is to be written.
  sweep.picture = outputs.png.has_value();
  OutputFile& table = outputs.csv ? *outputs.csv : outputs.report;
  const QByteArray png = RunSweep(o, sweep, [&](QByteArrayView line) { table.Write(line); });
  if (outputs.png) {
    outputs.png->Write(png);
  }
  return outputs.Commit() ? 0 : 1;
}

}  // namespace
}  // namespace vantelo

// Order matters: the platform variable is set before QGuiApplication is constructed, and --model
// is checked before Parse, whose options it does not share.
int main(int argc, char* argv[]) {
  vantelo::QuietQtMessages();
  QStringList args;
  for (int i = 0; i < argc; ++i) {
    args << QString::fromLocal8Bit(argv[i]);
  }
  // Fonts for text on the pictures, without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    // Set only when unset, so a platform chosen by the user is kept.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  // The help and every message in the user's language, the examples' and
  // models' texts as the window shows them.
  vantelo::InstallTranslations(app, {QString::fromLatin1(vantelo::kViewerCatalogue),
                                     QString::fromLatin1(vantelo::kToolsCatalogue)});
  // Numbers typed into the boxes are read in the user's locale, as the window does.
  QLocale::setDefault(QLocale::system());
  // Checked over all arguments, so even "--set Text3=-h" is not needed; "-h" as any word prints
  // the help.
  if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
    vantelo::Write(stdout, vantelo::Usage() + QLatin1Char('\n') + vantelo::ModelUsage());
    return 0;
  }
  if (args.contains(QStringLiteral("--model"))) {
    return vantelo::RunModelSim(args);
  }
  try {
    // The arguments are checked before anything runs, so that a mistake gets
    // one line of explanation and nothing more.
    const vantelo::Options options = vantelo::Parse(args);
    vantelo::SimOutputs outputs;
    // Open returns an error text when a file cannot be opened; it is reported as a usage error,
    // giving exit code 2 as the help states.
    if (const std::optional<QString> error = outputs.Open(options.csv, options.png)) {
      throw vantelo::UsageError(*error);
    }
    if (!options.sweep.axes.empty()) {
      return vantelo::Sweep(options, outputs);
    }
    return vantelo::Run(options, outputs);
  } catch (const vantelo::UsageError& error) {
    vantelo::Write(stderr, QStringLiteral("vantelo-sim: ") + error.what() + QLatin1Char('\n'));
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vantelo-sim: %s\n", error.what());
    return 1;
  }
}
