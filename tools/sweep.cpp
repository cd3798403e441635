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
#include <map>
#include <mutex>
#include <thread>

#include "headless/headless_run.h"
#include "platform/csv.h"
#include "platform/errors.h"
#include "platform/number_text.h"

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

struct RunResult {
  std::vector<double> swept;
  SweepRun run;
};

// The values of every axis for run `index`; the last axis turns fastest.
std::vector<double> ValuesOf(const std::vector<SweepAxis>& axes, long index) {
  std::vector<double> values(axes.size());
  for (std::size_t a = axes.size(); a-- > 0;) {
    const long i = index % axes[a].count;
    index /= axes[a].count;
    values[a] = axes[a].from + static_cast<double>(i) * axes[a].step;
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

QString RowOf(const RunResult& r) {
  QStringList fields;
  for (double v : r.swept) {
    fields << SweptText(v);
  }
  for (const SimValue& v : r.run.values) {
    fields << CsvField(FormatSimValue(v));
  }
  fields << CsvField(r.run.message);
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

// Round steps for an axis from `low` to `high`: 1, 2 or 5 times a power of ten.
double TickStep(double low, double high) {
  const double raw = (high - low) / 6;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0}) {
    if (m * power >= raw) {
      return m * power;
    }
  }
  return 10 * power;
}

// Each printed value against the first swept value; one line for every
// combination of the other axes' values.
QImage Picture(const QStringList& names, const SweepOptions& o,
               const std::vector<RunResult>& runs) {
  const QSize size(900, 600);
  const QRect plot(90, 30, size.width() - 300, size.height() - 90);
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  struct Line {
    QString label;
    std::vector<QPointF> points;
  };
  std::map<QString, Line> lines;
  double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
  for (const RunResult& r : runs) {
    QString others;
    for (std::size_t a = 1; a < o.axes.size(); ++a) {
      others += QStringLiteral(", %1=%2").arg(o.axes[a].name, SweptText(r.swept[a]));
    }
    for (std::size_t n = 0; n < r.run.values.size(); ++n) {
      const std::optional<double> y = Plotted(r.run.values[n]);
      if (!y) {
        continue;
      }
      const QString key = QStringLiteral("%1 %2").arg(n, 4).arg(others);
      Line& line = lines[key];
      line.label = names[static_cast<qsizetype>(n)] + others;
      line.points.emplace_back(r.swept[0], *y);
      xLow = std::min(xLow, r.swept[0]);
      xHigh = std::max(xHigh, r.swept[0]);
      yLow = std::min(yLow, *y);
      yHigh = std::max(yHigh, *y);
    }
  }
  if (lines.empty()) {
    p.drawText(plot, Qt::AlignCenter, QStringLiteral("нет числовых значений для рисунка"));
    return image;
  }
  if (xHigh == xLow) {
    xLow -= 1;
    xHigh += 1;
  }
  if (yHigh == yLow) {
    const double pad = yLow == 0 ? 1 : std::fabs(yLow) / 10;
    yLow -= pad;
    yHigh += pad;
  }
  auto at = [&](QPointF v) {
    return QPointF(plot.left() + (v.x() - xLow) / (xHigh - xLow) * plot.width(),
                   plot.bottom() - (v.y() - yLow) / (yHigh - yLow) * plot.height());
  };

  p.setPen(QColor(220, 220, 220));
  QFontMetrics fm(p.font());
  const double xStep = TickStep(xLow, xHigh);
  for (double x = std::ceil(xLow / xStep) * xStep; x <= xHigh + xStep * 1e-9; x += xStep) {
    const double px = at({x, yLow}).x();
    p.setPen(QColor(220, 220, 220));
    p.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
    p.setPen(Qt::black);
    const QString label = QString::number(x, 'g', 6);
    p.drawText(QPointF(px - fm.horizontalAdvance(label) / 2.0, plot.bottom() + fm.height() + 2),
               label);
  }
  const double yStep = TickStep(yLow, yHigh);
  for (double y = std::ceil(yLow / yStep) * yStep; y <= yHigh + yStep * 1e-9; y += yStep) {
    const double py = at({xLow, y}).y();
    p.setPen(QColor(220, 220, 220));
    p.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
    p.setPen(Qt::black);
    const QString label = QString::number(y, 'g', 6);
    p.drawText(QPointF(plot.left() - fm.horizontalAdvance(label) - 6, py + fm.ascent() / 2.0),
               label);
  }
  p.setPen(Qt::black);
  p.drawRect(plot);
  p.drawText(QRect(plot.left(), size.height() - fm.height() - 6, plot.width(), fm.height()),
             Qt::AlignCenter, o.axes[0].name);

  static const QColor kColours[] = {QColor(0, 0, 250),   QColor(250, 0, 0),   QColor(0, 150, 0),
                                    QColor(200, 120, 0), QColor(120, 0, 160), QColor(0, 150, 150)};
  int index = 0;
  for (auto& [key, line] : lines) {
    std::sort(line.points.begin(), line.points.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    const QColor colour = kColours[index % std::size(kColours)];
    p.setPen(QPen(colour, 1.5));
    QPainterPath path(at(line.points.front()));
    for (const QPointF& point : line.points) {
      path.lineTo(at(point));
    }
    p.drawPath(path);
    if (line.points.size() <= 60) {
      p.setBrush(colour);
      for (const QPointF& point : line.points) {
        p.drawEllipse(at(point), 2.5, 2.5);
      }
      p.setBrush(Qt::NoBrush);
    }
    const int y = plot.top() + index * (fm.height() + 4);
    p.drawLine(plot.right() + 16, y + fm.height() / 2, plot.right() + 36, y + fm.height() / 2);
    p.setPen(Qt::black);
    p.drawText(plot.right() + 42, y + fm.ascent(), line.label);
    ++index;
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
    error = QStringLiteral("--sweep: нужно ИМЯ=ОТ:ДО:ШАГ, где ИМЯ одно из %1, а не \"")
                .arg(names.isEmpty() ? QStringLiteral("Text3..Text6, Slider1")
                                     : names.join(QStringLiteral(", "))) +
            text + QLatin1Char('"');
    return std::nullopt;
  }
  const std::optional<double> from = Number(range[0]), to = Number(range[1]),
                              step = Number(range[2]);
  if (!from || !to || !step) {
    error = QStringLiteral("--sweep: ОТ, ДО и ШАГ должны быть числами с точкой: \"") + text +
            QLatin1Char('"');
    return std::nullopt;
  }
  const double span = (*to - *from) / *step;
  if (*step == 0 || span < 0 || !(span < static_cast<double>(kMostRuns))) {
    error = QStringLiteral("--sweep: ШАГ должен вести от ОТ к ДО, и прогонов не больше %1: \"")
                .arg(kMostRuns) +
            text + QLatin1Char('"');
    return std::nullopt;
  }
  axis.from = *from;
  axis.to = *to;
  axis.step = *step;
  // A TO that the steps reach within rounding is included.
  axis.count = static_cast<long>(std::floor(span + 1e-9)) + 1;
  if (names.isEmpty() && axis.name == QStringLiteral("Slider1")) {
    for (long i = 0; i < axis.count; ++i) {
      const double v = axis.from + static_cast<double>(i) * axis.step;
      if (v != std::round(v) || v < 0 || v > 100) {
        error = QStringLiteral("--sweep: ползунок принимает целые от 0 до 100: \"") + text +
                QLatin1Char('"');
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
    error =
        QStringLiteral("--shard: нужно K/N, где 1 <= K <= N, а не \"") + text + QLatin1Char('"');
    return std::nullopt;
  }
  return shard;
}

SweepTable RunSweepTable(const SimSetup& setup, const SweepOptions& options,
                         const std::function<void(long, long)>& progress) {
  return RunSweepTable(
      [&](const std::vector<double>& swept) { return RunOnce(setup, options.axes, swept); },
      setup.names, options, progress);
}

SweepTable RunSweepTable(const SweepRunner& runOne, const QStringList& names,
                         const SweepOptions& options,
                         const std::function<void(long, long)>& progress) {
  long total = 1;
  for (const SweepAxis& axis : options.axes) {
    if (total > kMostRuns / axis.count) {
      throw std::runtime_error("слишком много прогонов в сетке");
    }
    total *= axis.count;
  }
  // Part K of N holds the runs from (K-1)·total/N up to K·total/N: the parts
  // differ by at most one run and together hold every run once.
  const long first = static_cast<long>((options.shard.part - 1) * total / options.shard.parts);
  const long end = static_cast<long>(options.shard.part * total / options.shard.parts);

  SweepTable table;
  QStringList header = {};
  for (const SweepAxis& axis : options.axes) {
    header << axis.name;
  }
  header << names << QStringLiteral("message");
  table.header = header.join(QLatin1Char(','));
  table.first = first;
  table.total = total;

  const long runs = end - first;
  std::vector<std::optional<RunResult>> results(static_cast<std::size_t>(runs));
  std::mutex lock;
  std::condition_variable ready;
  std::atomic<long> next{0};
  long done = 0;
  std::exception_ptr failure;

  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int jobs = static_cast<int>(
      std::min<long>(runs, options.jobs > 0 ? options.jobs : static_cast<long>(cores)));
  auto work = [&] {
    for (long i = next++; i < runs; i = next++) {
      try {
        std::vector<double> swept = ValuesOf(options.axes, first + i);
        RunResult r{swept, runOne(swept)};
        const std::lock_guard guard(lock);
        results[static_cast<std::size_t>(i)] = std::move(r);
        ++done;
      } catch (...) {
        const std::lock_guard guard(lock);
        failure = std::current_exception();
        next = runs;
      }
      ready.notify_one();
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; ++t) {
    threads.emplace_back(work);
  }
  {
    std::unique_lock guard(lock);
    while (done < runs && !failure) {
      ready.wait(guard);
      if (progress) {
        progress(done, runs);
      }
    }
  }
  for (std::thread& t : threads) {
    t.join();
  }
  if (failure) {
    std::rethrow_exception(failure);
  }
  for (const std::optional<RunResult>& r : results) {
    table.rows << RowOf(*r);
  }
  if (options.picture) {
    std::vector<RunResult> all;
    for (std::optional<RunResult>& r : results) {
      all.push_back(std::move(*r));
    }
    table.picture = Picture(names, options, all);
  }
  return table;
}

SweepOutput RunSweep(const SimSetup& setup, const SweepOptions& options) {
  return RunSweep(
      [&](const std::vector<double>& swept) { return RunOnce(setup, options.axes, swept); },
      setup.names, options);
}

SweepOutput RunSweep(const SweepRunner& runOne, const QStringList& names,
                     const SweepOptions& options) {
  // Progress only for a person watching: a terminal, not a log file.
  const bool terminal = isatty(STDERR_FILENO) != 0;
  auto last = std::chrono::steady_clock::now();
  auto progress = [&](long done, long of) {
    const auto now = std::chrono::steady_clock::now();
    if (!terminal || (done < of && now - last < std::chrono::milliseconds(100))) {
      return;
    }
    last = now;
    std::fprintf(stderr, "\rvantelo-sim: прогонов %ld из %ld%s", done, of, done == of ? "\n" : "");
    std::fflush(stderr);
  };
  const SweepTable table = RunSweepTable(runOne, names, options, progress);

  QByteArray bytes;
  if (table.first == 0) {
    bytes += table.header.toUtf8() + '\n';
  }
  for (const QString& row : table.rows) {
    bytes += row.toUtf8() + '\n';
  }
  SweepOutput output{bytes, {}};
  if (options.picture) {
    QBuffer buffer(&output.png);
    buffer.open(QIODevice::WriteOnly);
    table.picture.save(&buffer, "PNG");
  }
  return output;
}

}  // namespace vantelo
