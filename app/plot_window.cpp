/*
 * Draws a live plot of two columns of the run history, and the window around it. PlotView keeps a
 * data rectangle `view_` that follows the bounds of the kept rows until a wheel or drag zoom sets
 * `zoomed_`. Render maps that rectangle into the pixel frame and serves the screen and the PNG and
 * SVG export alike. PlotWindow fills the column choices at each run start, and its own frame timer
 * calls Update, which redraws only when the history has gained rows and stretches the timer's
 * interval by the last draw's time.
 */
#include "app/plot_window.h"

#include "app/save_path.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "app/look.h"
#include "instruments/plot_axis.h"
#include "platform/number_text.h"

namespace vantelo {
namespace {

// A value that is not a number shows as a dash, in the readouts and in the crosshair's box.
QString Short(double v) {
  return std::isnan(v) ? QStringLiteral("—") : NumToText(v, 6);
}

}  // namespace

PlotView::PlotView(const RunHistory& history, QWidget* parent)
    : QWidget(parent), history_(history) {
  setMouseTracking(true);
  setMinimumSize(240, 160);
  // Render fills the whole widget white first, so Qt need not clear it before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
}

// A new pair of columns drops any zoom: the old rectangle was in the other quantities' units.
void PlotView::SetColumns(int x, int y) {
  x_ = x;
  y_ = y;
  ShowAll();
}

void PlotView::Refresh() {
  // A zoomed view keeps its rectangle while the data grows; otherwise it takes the bounds of all
  // rows again.
  if (!zoomed_) {
    view_ = DataBounds();
  }
  update();
}

void PlotView::ShowAll() {
  zoomed_ = false;
  Refresh();
}

QRectF PlotView::Frame(const QSize& size) const {
  // The frame leaves 80 px at the left for the y labels, 16 at the right, 24 above for the y title
  // and 40 below for the x labels and title; a 640 x 480 widget gets a frame at (80, 24) of 544 x
  // 416.
  return QRectF(80, 24, size.width() - 96, size.height() - 64);
}

QRectF PlotView::DataBounds() const {
  double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
  // Rows are kept flat, `width` values after another, so column c of the row starting at r is at r
  // + c. Rows with a non-finite value in either column are left out of the bounds.
  if (history_.Active()) {
    const int width = history_.Columns().Count();
    const std::vector<double>& rows = history_.Kept();
    for (std::size_t r = 0; r < rows.size(); r += static_cast<std::size_t>(width)) {
      const double x = rows[r + static_cast<std::size_t>(x_)];
      const double y = rows[r + static_cast<std::size_t>(y_)];
      if (std::isfinite(x) && std::isfinite(y)) {
        xLow = std::min(xLow, x);
        xHigh = std::max(xHigh, x);
        yLow = std::min(yLow, y);
        yHigh = std::max(yHigh, y);
      }
    }
  }
  // No finite point, or no active run: the unit square, so that the view never has a zero width or
  // height to divide by in Render and ToData.
  if (xLow > xHigh) {
    return QRectF(0, 0, 1, 1);
  }
  auto widen = [](double& low, double& high) {
    // A spread gets 4% more at each end; a single value gets 10% of its size, at least 1e-12 when
    // it is zero, so the span is never zero. x from 2 to 12 becomes 1.6 to 12.4; y all 5 becomes
    // 4.5 to 5.5.
    const double pad = high > low ? (high - low) * 0.04 : std::max(std::fabs(low) * 0.1, 1e-12);
    low -= pad;
    high += pad;
  };
  widen(xLow, xHigh);
  widen(yLow, yHigh);
  return QRectF(xLow, yLow, xHigh - xLow, yHigh - yLow);
}

QPointF PlotView::ToData(const QPointF& pixel) const {
  const QRectF f = Frame(size());
  // The inverse of Render's mapping: pixel y grows downward and data y upward, hence the distance
  // from the frame's bottom. The frame's bottom-left corner maps to the view's smallest x and y.
  return {view_.left() + (pixel.x() - f.left()) / f.width() * view_.width(),
          view_.top() + (f.bottom() - pixel.y()) / f.height() * view_.height()};
}

void PlotView::Render(QPainter& p, const QSize& size) const {
  const QRectF f = Frame(size);
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  const QFontMetrics fm = p.fontMetrics();
  // Data to pixels over `view_` into the frame; a larger y gives a smaller pixel y.
  auto px = [&](double x) { return f.left() + (x - view_.left()) / view_.width() * f.width(); };
  auto py = [&](double y) { return f.bottom() - (y - view_.top()) / view_.height() * f.height(); };

  // Vertical grid lines with their labels centred below the frame; the y ticks then run from
  // view_.top(), the smallest y, to view_.bottom().
  for (const AxisTick& tick : AxisTicks(view_.left(), view_.right())) {
    const double x = px(tick.value);
    p.setPen(QColor(225, 225, 225));
    p.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
    p.setPen(Qt::black);
    p.drawText(QPointF(x - fm.horizontalAdvance(tick.label) / 2.0, f.bottom() + fm.height()),
               tick.label);
  }
  for (const AxisTick& tick : AxisTicks(view_.top(), view_.bottom())) {
    const double y = py(tick.value);
    p.setPen(QColor(225, 225, 225));
    p.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
    p.setPen(Qt::black);
    p.drawText(QPointF(f.left() - fm.horizontalAdvance(tick.label) - 4, y + fm.ascent() / 2.0),
               tick.label);
  }
  p.setPen(Qt::black);
  p.drawRect(f);
  // Without an active run only the empty frame and a prompt are drawn, and the history's columns
  // are not read.
  if (!history_.Active()) {
    p.drawText(f, Qt::AlignCenter, tr("Запустите пример"));
    return;
  }
  const std::vector<Column>& columns = history_.Columns().Columns();
  p.drawText(QRectF(f.left(), f.bottom() + fm.height() + 4, f.width(), fm.height()),
             Qt::AlignCenter, ColumnTitle(columns[static_cast<std::size_t>(x_)]));
  p.drawText(QPointF(f.left(), f.top() - 6), ColumnTitle(columns[static_cast<std::size_t>(y_)]));

  // Points that fall on the pixel of the one before add nothing: a curve of
  // a hundred thousand points costs no more than the pixels it crosses.
  p.save();
  // The clip reaches 2 px past the frame so that the curve along its edge is not cut, while points
  // off the view do not draw over the labels.
  p.setClipRect(f.adjusted(-2, -2, 2, 2));
  p.setPen(QPen(QColor(0, 0, 220), 1));  // one pixel wide: the fast path of the raster engine
  const int width = history_.Columns().Count();
  const std::vector<double>& rows = history_.Kept();
  QPolygonF line;
  // No real pixel equals INT_MIN, and the isEmpty test below also keeps the first point of every
  // new piece after a break.
  QPoint lastPixel(INT_MIN, INT_MIN);
  // Draws the piece gathered so far, a lone point as a dot and more as a polyline, and empties it
  // for the next piece.
  auto flush = [&] {
    if (line.size() == 1) {
      p.drawPoint(line.front());
    } else if (line.size() > 1) {
      p.drawPolyline(line);
    }
    line.clear();
  };
  std::optional<QPointF> latest;
  for (std::size_t r = 0; r < rows.size(); r += static_cast<std::size_t>(width)) {
    const double x = rows[r + static_cast<std::size_t>(x_)];
    const double y = rows[r + static_cast<std::size_t>(y_)];
    // A non-finite value breaks the curve: the piece so far is drawn and the next finite point
    // starts a new one, so no line joins across the gap.
    if (!std::isfinite(x) || !std::isfinite(y)) {
      flush();
      continue;
    }
    // Clamped to ±1e6 so that points far off a deep zoom stay within int range for toPoint; the
    // clip hides them anyway.
    const QPointF point(std::clamp(px(x), -1e6, 1e6), std::clamp(py(y), -1e6, 1e6));
    const QPoint pixel = point.toPoint();
    if (pixel != lastPixel || line.isEmpty()) {
      line << point;
      lastPixel = pixel;
    }
    // The latest finite point gets the red marker even when it shared a pixel with the one before
    // and was left out of the line.
    latest = point;
  }
  flush();
  if (latest) {
    p.setBrush(QColor(220, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(*latest, 3.5, 3.5);
  }
  p.restore();
}

void PlotView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QElapsedTimer clock;
  clock.start();
  Render(p, size());
  // Only Render is timed, not the overlays below; PlotWindow::Update sets its frame interval from
  // this.
  frameTime_ = clock.elapsed();
  const QRectF f = Frame(size());
  // The drag's rectangle shows only while the left button is held and the mouse has moved over the
  // widget.
  if (dragFrom_ && cursor_) {
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    p.drawRect(QRectF(*dragFrom_, *cursor_).normalized());
  }
  if (cursor_ && f.contains(*cursor_)) {
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
    p.drawLine(QPointF(f.left(), cursor_->y()), QPointF(f.right(), cursor_->y()));
    p.drawLine(QPointF(cursor_->x(), f.top()), QPointF(cursor_->x(), f.bottom()));
    const QPointF at = ToData(*cursor_);
    const QString text = QStringLiteral("x = %1   y = %2").arg(Short(at.x()), Short(at.y()));
    const QFontMetrics fm = p.fontMetrics();
    const QRectF box(f.right() - fm.horizontalAdvance(text) - 12, f.top() + 4,
                     fm.horizontalAdvance(text) + 8, fm.height() + 4);
    p.fillRect(box, QColor(255, 255, 230));
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
  }
}

void PlotView::wheelEvent(QWheelEvent* event) {
  // One wheel notch (120 units) scales the view by 0.85, forward zooming in and back out, and the
  // point under the cursor keeps its place. View 0..10, cursor at 4, one notch forward: left 4 - 4
  // * 0.85 = 0.6, width 8.5, so 0.6..9.1, with 4 still at 40% of the width.
  const double factor = std::pow(0.85, event->angleDelta().y() / 120.0);
  const QPointF at = ToData(event->position());
  ZoomTo(QRectF(at.x() - (at.x() - view_.left()) * factor, at.y() - (at.y() - view_.top()) * factor,
                view_.width() * factor, view_.height() * factor));
}

void PlotView::ZoomTo(const QRectF& view) {
  // No deeper than the numbers can be told apart.
  const QPointF centre = view.center();
  // A rectangle narrower than MinimumSpan at its centre, or with an infinite or NaN side, is
  // refused; the view and `zoomed_` then stay as they were.
  if (view.width() < MinimumSpan(centre.x()) || view.height() < MinimumSpan(centre.y()) ||
      !std::isfinite(view.width()) || !std::isfinite(view.height())) {
    return;
  }
  view_ = view;
  zoomed_ = true;
  update();
}

void PlotView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragFrom_ = event->position();
  }
}

void PlotView::mouseMoveEvent(QMouseEvent* event) {
  cursor_ = event->position();
  update();
}

void PlotView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragFrom_) {
    return;
  }
  // Normalized, so a drag in any direction spans the same rectangle.
  const QRectF pixels = QRectF(*dragFrom_, event->position()).normalized();
  dragFrom_.reset();
  // A click is not a rectangle.
  if (pixels.width() > 4 && pixels.height() > 4) {
    // The pixel rectangle's bottom-left gives the smallest data x and y, its top-right the
    // largest.
    const QPointF a = ToData(pixels.bottomLeft()), b = ToData(pixels.topRight());
    ZoomTo(QRectF(a, b).normalized());
  }
  // Repaints after a click too, so that the drag's rectangle goes away.
  update();
}

void PlotView::mouseDoubleClickEvent(QMouseEvent*) {
  ShowAll();
}

void PlotView::leaveEvent(QEvent*) {
  // The crosshair and its box go when the mouse leaves the widget.
  cursor_.reset();
  update();
}

PlotWindow::PlotWindow(const RunHistory& history, std::function<QString(int)> name, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), name_(std::move(name)) {
  setWindowTitle(tr("График"));
  xBox_ = new QComboBox(this);
  yBox_ = new QComboBox(this);
  view_ = new PlotView(history, this);
  accuracy_ = new QLabel(this);
  accuracy_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* png = new QPushButton(tr("Сохранить PNG…"), this);
  auto* svg = new QPushButton(tr("Сохранить SVG…"), this);

  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel(tr("по вертикали:"), this));
  choice->addWidget(yBox_, 1);
  choice->addWidget(new QLabel(tr("по горизонтали:"), this));
  choice->addWidget(xBox_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(accuracy_, 1);
  bottom->addWidget(png);
  bottom->addWidget(svg);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choice);
  layout->addWidget(view_, 1);
  layout->addLayout(bottom);
  resize(QSize(640, 520).boundedTo(ScreenRoom(this)));

  // A change in either box passes both current indexes to the view, which then drops any zoom.
  auto chosen = [this] { view_->SetColumns(xBox_->currentIndex(), yBox_->currentIndex()); };
  connect(xBox_, &QComboBox::currentIndexChanged, this, chosen);
  connect(yBox_, &QComboBox::currentIndexChanged, this, chosen);
  connect(png, &QPushButton::clicked, this, [this] { Export(false); });
  connect(svg, &QPushButton::clicked, this, [this] { Export(true); });
  // 40 ms to start with, 25 frames a second; Update lengthens it after slow frames.
  frame_.setInterval(40);
  connect(&frame_, &QTimer::timeout, this, [this] { Update(); });
  frame_.start();
  // Fills the boxes for a run already going when the window opens.
  RunStarted();
}

void PlotWindow::RunStarted() {
  // The titles are read before the boxes are cleared, so that the chosen columns can be found
  // again by title among the new run's columns.
  const QString x = xBox_->currentText(), y = yBox_->currentText();
  // The blockers keep clear and addItem from calling `chosen` on each change; the view gets its
  // columns once, below.
  const QSignalBlocker bx(xBox_), by(yBox_);
  xBox_->clear();
  yBox_->clear();
  if (history_.Active()) {
    for (const Column& c : history_.Columns().Columns()) {
      xBox_->addItem(ColumnTitle(c));
      yBox_->addItem(ColumnTitle(c));
    }
    // The first column against the first accuracy figure shows what the
    // step does; without one, against the second: the run's order puts
    // first what is best seen first.
    const std::vector<int>& accuracy = history_.Columns().AccuracyColumns();
    const int xIndex = xBox_->findText(x);
    const int yIndex = yBox_->findText(y);
    // For y with no earlier choice: accuracy columns {3} give 3; none and four columns give 1; a
    // single column gives 0.
    xBox_->setCurrentIndex(xIndex >= 0 ? xIndex : 0);
    yBox_->setCurrentIndex(yIndex >= 0                      ? yIndex
                           : !accuracy.empty()              ? accuracy.front()
                           : history_.Columns().Count() > 1 ? 1
                                                            : 0);
  }
  // With no active run the boxes are empty and give -1, hence the max with 0.
  view_->SetColumns(std::max(0, xBox_->currentIndex()), std::max(0, yBox_->currentIndex()));
  // -1 equals no row count, so the Update below always redraws.
  shownRows_ = -1;
  Update();
}

void PlotWindow::Update() {
  // A curve of many points takes a while to draw; the plot then refreshes
  // less often, so that it never takes more than a tenth of the window's
  // time from the example.
  frame_.setInterval(std::max<int>(40, static_cast<int>(10 * view_->LastFrameTime())));
  // The interval adapts even then, but a hidden window or an unchanged row count redraws nothing.
  if (!isVisible() || history_.Rows() == shownRows_) {
    return;
  }
  shownRows_ = history_.Rows();
  view_->Refresh();
  QStringList lines;
  if (history_.Active()) {
    const std::vector<Column>& columns = history_.Columns().Columns();
    // One line for each accuracy column with its value in the last row, then the count of steps.
    for (int c : history_.Columns().AccuracyColumns()) {
      lines << QStringLiteral("%1: %2").arg(ColumnTitle(columns[static_cast<std::size_t>(c)]),
                                            Short(history_.Last()[c]));
    }
    lines << tr("шагов: %1").arg(history_.Rows());
  }
  accuracy_->setText(lines.join(QLatin1Char('\n')));
}

void PlotWindow::Export(bool svg) {
  const QString filter = svg ? tr("Рисунок SVG (*.svg)") : tr("Рисунок PNG (*.png)");
  const QString suggested =
      SuggestedPath(QStandardPaths::PicturesLocation, name_(history_.Example()) + tr(" график"),
                    svg ? QStringLiteral("svg") : QStringLiteral("png"));
  const QString path =
      QFileDialog::getSaveFileName(this, tr("Сохранить график"), suggested, filter);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) {
    return;
  }
  RememberFolder(path);
  bool ok = false;
  if (svg) {
    QSvgGenerator generator;
    generator.setFileName(path);
    // The SVG has the widget's pixel size and view box, so Render's coordinates map one to one.
    generator.setSize(view_->size());
    generator.setViewBox(QRect(QPoint(0, 0), view_->size()));
    generator.setTitle(windowTitle());
    QPainter p;
    ok = p.begin(&generator);
    if (ok) {
      view_->Render(p, view_->size());
      ok = p.end();
    }
    // Beyond begin and end succeeding, an empty file also counts as a failure.
    ok = ok && QFileInfo(path).size() > 0;
  } else {
    // RGB32 has no alpha; Render fills the picture white itself. The painter ends before the save,
    // so the drawing is done.
    QImage image(view_->size(), QImage::Format_RGB32);
    QPainter p(&image);
    view_->Render(p, image.size());
    p.end();
    ok = image.save(path, "PNG");
  }
  if (!ok) {
    QMessageBox::warning(this, QStringLiteral("Vantelo"),
                         tr("Не удалось сохранить график в файл\n") + path);
  }
}

}  // namespace vantelo
