#include "tools/sweep.h"

#include <unistd.h>
#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

#include "headless/headless_run.h"
#include "platform/csv.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/round_step.h"

namespace vantelo {
namespace {

constexpr long kMostRuns = 100000000;

const QStringList kSweepable = {QStringLiteral("Text3"), QStringLiteral("Text4"),
                                QStringLiteral("Text5"), QStringLiteral("Text6"),
                                QStringLiteral("Slider1")};

std::optional<double> Number(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// A swept value as the table shows it: locale-free, as short as it reads.
QString SweptText(double value) {
  return QString::number(value, 'g', 15);
}

// Value `i` of an axis: FROM + i STEP, also where i STEP alone would
// overflow (-1e308:1e308:1e308).
double AxisValue(double from, double step, long i) {
  const double value = from + static_cast<double>(i) * step;
  return std::isfinite(value) ? value : (from / 2 + static_cast<double>(i) * (step / 2)) * 2;
}

// The values of every axis for run `index`; the last axis turns fastest.
std::vector<double> ValuesOf(const std::vector<SweepAxis>& axes, long index) {
  std::vector<double> values(axes.size());
  for (std::size_t a = axes.size(); a-- > 0;) {
    const long i = index % axes[a].count;
    index /= axes[a].count;
    values[a] = AxisValue(axes[a].from, axes[a].step, i);
  }
  return values;
}

SweepRun RunOnce(const SimSetup& s, const std::vector<SweepAxis>& axes,
                 const std::vector<double>& swept) {
  RunSetup setup = s;
  for (std::size_t a = 0; a < axes.size(); ++a) {
    if (axes[a].name == QStringLiteral("Slider1")) {
      setup.slider = static_cast<int>(std::lround(swept[a]));
    } else {
      // Typed as the user would type it, in the user's locale.
      setup.boxes.emplace_back(axes[a].name, NumToText(swept[a]));
    }
  }
  HeadlessControls controls;
  HeadlessRun run(controls);
  run.Begin(setup);
  run.Go(setup.count, setup.steps);

  SweepRun result;
  for (const SimReader& read : s.readers) {
    result.values.push_back(read(run.Form()));
  }
  const std::vector<RecordingMessageBox::Message>& messages = run.Controls().Messages.Messages();
  if (!messages.empty()) {
    const RecordingMessageBox::Message& first = messages.front();
    result.message = EscapeLine(first.title) + QStringLiteral(" | ") + EscapeLine(first.text);
  }
  return result;
}

QString RowOf(const std::vector<double>& swept, const SweepRun& run) {
  QStringList fields;
  for (double v : swept) {
    fields << SweptText(v);
  }
  for (const SimValue& v : run.values) {
    fields << CsvField(FormatSimValue(v));
  }
  fields << CsvField(run.message);
  return fields.join(QLatin1Char(','));
}

// A number read from a value: texts as the user's boxes show them.
std::optional<double> Plotted(const SimValue& value) {
  if (const double* d = std::get_if<double>(&value)) {
    return *d;
  }
  if (const long long* i = std::get_if<long long>(&value)) {
    return static_cast<double>(*i);
  }
  bool ok = false;
  const double v = QLocale().toDouble(std::get<QString>(value), &ok);
  if (ok && std::isfinite(v)) {
    return v;
  }
  return Number(std::get<QString>(value));
}

// An axis of the picture: from `low` to `high` (finite, low < high) with
// ticks at round steps, labelled with as many digits as tell them apart.
struct Axis {
  double low = 0, high = 0;
  std::vector<double> ticks;
  int digits = 6;

  // Where `v` lies between low and high, 0 to 1; halves keep any finite
  // range from overflowing.
  double Fraction(double v) const { return (v / 2 - low / 2) / (high / 2 - low / 2); }
};

// The axis over the values from `low` to `high`, whatever their size: a
// range too small to tell apart is widened, ticks are never closer than the
// numbers there can be told apart, and never more than a dozen.
Axis MakeAxis(double low, double high) {
  constexpr double kMax = std::numeric_limits<double>::max();
  if (!(low < high)) {
    const double pad = low == 0 ? 1 : std::fabs(low) / 10;
    low = std::max(low - pad, -kMax);
    high = std::min(high + pad, kMax);
  }
  Axis axis{low, high, {}, 6};
  const double magnitude = std::max(std::fabs(low), std::fabs(high));
  const double raw = std::max(high / 6 - low / 6, magnitude * 1e-15);
  const double step = RoundStep(raw);
  if (!std::isfinite(step) || step <= 0) {
    return axis;
  }
  const double first = std::ceil(low / step) * step;
  for (int k = 0; k <= 12; ++k) {
    const double tick = first + k * step;
    if (!std::isfinite(tick) || tick > high) {
      break;
    }
    if (axis.ticks.empty() || tick > axis.ticks.back()) {
      axis.ticks.push_back(tick);
    }
  }
  axis.digits = std::clamp(static_cast<int>(std::ceil(std::log10(magnitude / step))) + 2, 6, 17);
  return axis;
}

// The picture of a sweep, made as its runs come: each printed value against
// the first swept value, one line for every combination of the other axes'
// values. It keeps only what it draws: a few dozen lines (the legend has no
// room for more), and of a line with thousands of points the first, lowest,
// highest and last in each of a few columns per pixel, which draw the same.
class SweepPicture {
 public:
  SweepPicture(const QStringList& names, const SweepOptions& options)
      : names_(names), options_(options) {
    const SweepAxis& first = options.axes[0];
    const double last = AxisValue(first.from, first.step, first.count - 1);
    xFrom_ = std::min(first.from, last);
    xTo_ = std::max(first.from, last);
  }

  void Add(const std::vector<double>& swept, const SweepRun& run) {
    QString others;
    for (std::size_t a = 1; a < options_.axes.size(); ++a) {
      others += QStringLiteral(", %1=%2").arg(options_.axes[a].name, SweptText(swept[a]));
    }
    for (std::size_t n = 0; n < run.values.size(); ++n) {
      const std::optional<double> y = Plotted(run.values[n]);
      if (!y) {
        continue;
      }
      const QString key = QStringLiteral("%1 %2").arg(n, 4).arg(others);
      auto found = lines_.find(key);
      if (found == lines_.end()) {
        if (lines_.size() >= kMaxLines) {
          crowded_ = true;
          continue;
        }
        found = lines_.emplace(key, Line{names_[static_cast<qsizetype>(n)] + others, {}, {}}).first;
      }
      AddPoint(found->second, QPointF(swept[0], *y));
      xLow_ = std::min(xLow_, swept[0]);
      xHigh_ = std::max(xHigh_, swept[0]);
      yLow_ = std::min(yLow_, *y);
      yHigh_ = std::max(yHigh_, *y);
    }
  }

  QImage Draw();

 private:
  static constexpr std::size_t kMaxLines = 24;
  static constexpr std::size_t kRawPoints = 4096;
  static constexpr int kColumns = 1200;  // two per pixel of the plot

  // Of the points in one column: the first, the lowest, the highest, the last.
  struct Column {
    bool used = false;
    QPointF first, low, high, last;
  };
  struct Line {
    QString label;
    std::vector<QPointF> points;  // while there are few
    std::vector<Column> columns;  // once there are many
  };

  void AddPoint(Line& line, QPointF point) {
    if (line.columns.empty()) {
      line.points.push_back(point);
      if (line.points.size() <= kRawPoints) {
        return;
      }
      line.columns.resize(kColumns);
      for (const QPointF& p : line.points) {
        AddToColumn(line, p);
      }
      line.points.clear();
      line.points.shrink_to_fit();
      return;
    }
    AddToColumn(line, point);
  }

  void AddToColumn(Line& line, QPointF point) const {
    const double fraction =
        xTo_ > xFrom_ ? (point.x() / 2 - xFrom_ / 2) / (xTo_ / 2 - xFrom_ / 2) : 0;
    const int c = std::clamp(static_cast<int>(fraction * kColumns), 0, kColumns - 1);
    Column& column = line.columns[static_cast<std::size_t>(c)];
    if (!column.used) {
      column = {true, point, point, point, point};
      return;
    }
    if (point.y() < column.low.y()) {
      column.low = point;
    }
    if (point.y() > column.high.y()) {
      column.high = point;
    }
    column.last = point;
  }

  // The points to draw, in the order of x.
  static std::vector<QPointF> Points(const Line& line) {
    std::vector<QPointF> points = line.points;
    for (const Column& column : line.columns) {
      if (column.used) {
        std::array<QPointF, 4> four = {column.first, column.low, column.high, column.last};
        std::stable_sort(four.begin(), four.end(),
                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        points.insert(points.end(), four.begin(), four.end());
      }
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    return points;
  }

  const QStringList& names_;
  const SweepOptions& options_;
  double xFrom_ = 0, xTo_ = 0;
  std::map<QString, Line> lines_;
  bool crowded_ = false;  // lines without room in the picture
  double xLow_ = INFINITY, xHigh_ = -INFINITY, yLow_ = INFINITY, yHigh_ = -INFINITY;
};

QImage SweepPicture::Draw() {
  const QSize size(900, 600);
  const QRect plot(90, 30, size.width() - 300, size.height() - 90);
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (lines_.empty()) {
    p.drawText(plot, Qt::AlignCenter, VanteloSim::tr("нет числовых значений для рисунка"));
    return image;
  }
  const Axis x = MakeAxis(xLow_, xHigh_);
  const Axis y = MakeAxis(yLow_, yHigh_);
  auto at = [&](QPointF v) {
    return QPointF(plot.left() + x.Fraction(v.x()) * plot.width(),
                   plot.bottom() - y.Fraction(v.y()) * plot.height());
  };

  QFontMetrics fm(p.font());
  for (const double tick : x.ticks) {
    const double px = at({tick, y.low}).x();
    p.setPen(QColor(220, 220, 220));
    p.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
    p.setPen(Qt::black);
    const QString label = QString::number(tick, 'g', x.digits);
    p.drawText(QPointF(px - fm.horizontalAdvance(label) / 2.0, plot.bottom() + fm.height() + 2),
               label);
  }
  for (const double tick : y.ticks) {
    const double py = at({x.low, tick}).y();
    p.setPen(QColor(220, 220, 220));
    p.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
    p.setPen(Qt::black);
    const QString label = QString::number(tick, 'g', y.digits);
    p.drawText(QPointF(plot.left() - fm.horizontalAdvance(label) - 6, py + fm.ascent() / 2.0),
               label);
  }
  p.setPen(Qt::black);
  p.drawRect(plot);
  p.drawText(QRect(plot.left(), size.height() - fm.height() - 6, plot.width(), fm.height()),
             Qt::AlignCenter, options_.axes[0].name);

  static const QColor kColours[] = {QColor(0, 0, 250),   QColor(250, 0, 0),   QColor(0, 150, 0),
                                    QColor(200, 120, 0), QColor(120, 0, 160), QColor(0, 150, 150)};
  int index = 0;
  for (const auto& [key, line] : lines_) {
    const std::vector<QPointF> points = Points(line);
    const QColor colour = kColours[index % std::size(kColours)];
    p.setPen(QPen(colour, 1.5));
    QPainterPath path(at(points.front()));
    for (const QPointF& point : points) {
      path.lineTo(at(point));
    }
    p.drawPath(path);
    if (points.size() <= 60) {
      p.setBrush(colour);
      for (const QPointF& point : points) {
        p.drawEllipse(at(point), 2.5, 2.5);
      }
      p.setBrush(Qt::NoBrush);
    }
    const int top = plot.top() + index * (fm.height() + 4);
    p.drawLine(plot.right() + 16, top + fm.height() / 2, plot.right() + 36, top + fm.height() / 2);
    p.setPen(Qt::black);
    p.drawText(plot.right() + 42, top + fm.ascent(), line.label);
    ++index;
  }
  if (crowded_) {
    const int top = plot.top() + index * (fm.height() + 4);
    p.drawText(plot.right() + 16, top + fm.ascent(), VanteloSim::tr("и другие, без места"));
  }
  return image;
}

}  // namespace

std::optional<SweepAxis> ParseSweepAxis(const QString& text, QString& error,
                                        const QStringList& names) {
  const qsizetype eq = text.indexOf(QLatin1Char('='));
  const QStringList range = text.mid(eq + 1).split(QLatin1Char(':'));
  SweepAxis axis;
  axis.name = text.left(eq);
  const QStringList& sweepable = names.isEmpty() ? kSweepable : names;
  if (eq < 0 || !sweepable.contains(axis.name) || range.size() != 3) {
    error = VanteloSim::tr("--sweep: нужно ИМЯ=ОТ:ДО:ШАГ, где ИМЯ одно из %1, а не \"%2\"")
                .arg(names.isEmpty() ? QStringLiteral("Text3..Text6, Slider1")
                                     : names.join(QStringLiteral(", ")),
                     text);
    return std::nullopt;
  }
  const std::optional<double> from = Number(range[0]), to = Number(range[1]),
                              step = Number(range[2]);
  if (!from || !to || !step) {
    error = VanteloSim::tr("--sweep: ОТ, ДО и ШАГ должны быть числами с точкой: \"%1\"").arg(text);
    return std::nullopt;
  }
  // Halves keep TO - FROM finite for any finite pair.
  const double span = (*to / 2 - *from / 2) / *step * 2;
  if (*step == 0 || span < 0 || !(span < static_cast<double>(kMostRuns))) {
    error = VanteloSim::tr("--sweep: ШАГ должен вести от ОТ к ДО, и прогонов не больше %1: \"%2\"")
                .arg(QString::number(kMostRuns), text);
    return std::nullopt;
  }
  axis.from = *from;
  axis.to = *to;
  axis.step = *step;
  // A TO that the steps reach within rounding is included.
  axis.count = static_cast<long>(std::floor(span + 1e-9)) + 1;
  if (names.isEmpty() && axis.name == QStringLiteral("Slider1")) {
    for (long i = 0; i < axis.count; ++i) {
      const double v = AxisValue(axis.from, axis.step, i);
      if (v != std::round(v) || v < 0 || v > 100) {
        error = VanteloSim::tr("--sweep: ползунок принимает целые от 0 до 100: \"%1\"").arg(text);
        return std::nullopt;
      }
    }
  }
  return axis;
}

std::optional<Shard> ParseShard(const QString& text, QString& error) {
  const QStringList parts = text.split(QLatin1Char('/'));
  bool okPart = false, okParts = false;
  Shard shard;
  if (parts.size() == 2) {
    shard.part = parts[0].toLong(&okPart);
    shard.parts = parts[1].toLong(&okParts);
  }
  if (!okPart || !okParts || shard.parts < 1 || shard.part < 1 || shard.part > shard.parts ||
      shard.parts > kMostRuns) {
    error = VanteloSim::tr("--shard: нужно K/N, где 1 <= K <= N, а не \"%1\"").arg(text);
    return std::nullopt;
  }
  return shard;
}

std::optional<long> SweepRuns(const std::vector<SweepAxis>& axes) {
  long total = 1;
  for (const SweepAxis& axis : axes) {
    if (total > kMostRuns / axis.count) {
      return std::nullopt;
    }
    total *= axis.count;
  }
  return total;
}

QString SweepHeader(const QStringList& names, const SweepOptions& options) {
  QStringList header;
  for (const SweepAxis& axis : options.axes) {
    header << axis.name;
  }
  header << names << QStringLiteral("message");
  return header.join(QLatin1Char(','));
}

QString SweepLimitError() {
  return VanteloSim::tr("--sweep: в сетке больше %1 прогонов").arg(kMostRuns);
}

SweepTable RunSweepTable(const SimSetup& setup, const SweepOptions& options,
                         const std::function<void(const QString&)>& row,
                         const std::function<void(long, long)>& progress) {
  return RunSweepTable(
      [&](const std::vector<double>& swept) { return RunOnce(setup, options.axes, swept); },
      setup.names, options, row, progress);
}

SweepTable RunSweepTable(const SweepRunner& runOne, const QStringList& names,
                         const SweepOptions& options,
                         const std::function<void(const QString&)>& row,
                         const std::function<void(long, long)>& progress) {
  const std::optional<long> runsInAll = SweepRuns(options.axes);
  if (!runsInAll) {
    throw std::runtime_error(SweepLimitError().toStdString());
  }
  const long total = *runsInAll;
  // Part K of N holds the runs from (K-1)·total/N up to K·total/N: the parts
  // differ by at most one run and together hold every run once.
  const long first = static_cast<long>((options.shard.part - 1) * total / options.shard.parts);
  const long end = static_cast<long>(options.shard.part * total / options.shard.parts);

  SweepTable table;
  table.header = SweepHeader(names, options);
  table.first = first;
  table.total = total;
  std::optional<SweepPicture> picture;
  if (options.picture) {
    picture.emplace(names, options);
  }

  // The runs go to the threads in order; their results wait in a window of
  // places until the runs before them are done, and leave it in order. A
  // thread as far ahead as the window is wide waits: memory stays that of
  // the window, whatever the grid.
  const long runs = end - first;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int jobs = static_cast<int>(
      std::min<long>(runs, options.jobs > 0 ? options.jobs : static_cast<long>(cores)));
  const long window = 64L * std::max(jobs, 1);
  std::vector<std::optional<SweepRun>> waiting(static_cast<std::size_t>(std::min(window, runs)));
  std::mutex lock;
  std::condition_variable ready, room;
  long next = 0;     // the next run to start
  long written = 0;  // the runs that have left the window
  bool stop = false;
  std::exception_ptr failure;

  auto work = [&] {
    std::unique_lock guard(lock);
    while (true) {
      room.wait(guard, [&] { return stop || next >= runs || next < written + window; });
      if (stop || next >= runs) {
        return;
      }
      const long i = next++;
      guard.unlock();
      std::optional<SweepRun> result;
      std::exception_ptr error;
      try {
        result = runOne(ValuesOf(options.axes, first + i));
      } catch (...) {
        error = std::current_exception();
      }
      guard.lock();
      if (error) {
        failure = error;
        stop = true;
        room.notify_all();
      } else {
        waiting[static_cast<std::size_t>(i % window)] = std::move(result);
      }
      ready.notify_one();
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; ++t) {
    threads.emplace_back(work);
  }
  const auto finish = [&] {
    {
      const std::lock_guard guard(lock);
      stop = true;
    }
    room.notify_all();
    for (std::thread& t : threads) {
      t.join();
    }
  };
  try {
    std::unique_lock guard(lock);
    while (written < runs) {
      std::optional<SweepRun>& slot = waiting[static_cast<std::size_t>(written % window)];
      ready.wait(guard, [&] { return failure || slot.has_value(); });
      if (failure) {
        break;
      }
      SweepRun result = std::move(*slot);
      slot.reset();
      guard.unlock();
      const std::vector<double> swept = ValuesOf(options.axes, first + written);
      if (row) {
        row(RowOf(swept, result));
      }
      if (picture) {
        picture->Add(swept, result);
      }
      guard.lock();
      ++written;
      room.notify_all();
      if (progress) {
        guard.unlock();
        progress(written, runs);
        guard.lock();
      }
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  if (failure) {
    std::rethrow_exception(failure);
  }
  if (picture) {
    table.picture = picture->Draw();
  }
  return table;
}

QByteArray RunSweep(const SimSetup& setup, const SweepOptions& options,
                    const std::function<void(QByteArrayView)>& write) {
  return RunSweep(
      [&](const std::vector<double>& swept) { return RunOnce(setup, options.axes, swept); },
      setup.names, options, write);
}

QByteArray RunSweep(const SweepRunner& runOne, const QStringList& names,
                    const SweepOptions& options, const std::function<void(QByteArrayView)>& write) {
  // Progress only for a person watching: a terminal, not a log file.
  const bool terminal = isatty(STDERR_FILENO) != 0;
  auto last = std::chrono::steady_clock::now();
  auto progress = [&](long done, long of) {
    const auto now = std::chrono::steady_clock::now();
    if (!terminal || (done < of && now - last < std::chrono::milliseconds(100))) {
      return;
    }
    last = now;
    const QByteArray line = VanteloSim::tr("vantelo-sim: прогонов %1 из %2")
                                .arg(QString::number(done), QString::number(of))
                                .toUtf8();
    std::fprintf(stderr, "\r%s%s", line.constData(), done == of ? "\n" : "");
    std::fflush(stderr);
  };
  if (options.shard.part == 1) {
    write(SweepHeader(names, options).toUtf8() + '\n');
  }
  const SweepTable table = RunSweepTable(
      runOne, names, options, [&](const QString& row) { write(row.toUtf8() + '\n'); }, progress);
  QByteArray png;
  if (options.picture) {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    table.picture.save(&buffer, "PNG");
  }
  return png;
}

}  // namespace vantelo
