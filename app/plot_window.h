#pragma once

// A plot of one quantity of the current run against another, drawn live
// from the run's history, with the accuracy figures of the example beside
// it. It redraws on a frame timer of its own, never from the step, so that
// the example keeps its pace however many points there are.

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointF>
#include <QRectF>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "instruments/run_history.h"

namespace vantelo {

// The curve with its axes. The wheel zooms about the cursor, a drag with the
// left button zooms into the rectangle it spans, a double click goes back to
// the whole curve; the cursor's coordinates are shown beside the crosshair.
class PlotView : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(PlotView)

 public:
  PlotView(const RunHistory& history, QWidget* parent);

  void SetColumns(int x, int y);
  // Rows were added or a new run began: the view follows the whole curve
  // unless the user has zoomed.
  void Refresh();
  void ShowAll();
  // Draws the plot with `p` onto a picture of `size` pixels, for the screen
  // and for export.
  void Render(QPainter& p, const QSize& size) const;
  // How long the last frame on screen took to draw, in milliseconds.
  qint64 LastFrameTime() const { return frameTime_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The user's zoom, where the numbers still tell the grid lines apart.
  void ZoomTo(const QRectF& view);
  QRectF Frame(const QSize& size) const;
  QRectF DataBounds() const;
  QPointF ToData(const QPointF& pixel) const;

  const RunHistory& history_;
  int x_ = 0, y_ = 0;
  QRectF view_;  // the data shown, x to the right, y upward
  bool zoomed_ = false;
  std::optional<QPointF> cursor_, dragFrom_;
  qint64 frameTime_ = 0;
};

class PlotWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(PlotWindow)

 public:
  // `name` gives the name of an example by its number, for the files saved.
  PlotWindow(const RunHistory& history, std::function<QString(int)> name,
             QWidget* parent = nullptr);

  // A new run: its columns may differ; the choice is kept where it can be.
  void RunStarted();
  PlotView* View() const { return view_; }
  QComboBox* XBox() const { return xBox_; }
  QComboBox* YBox() const { return yBox_; }
  QLabel* Accuracy() const { return accuracy_; }

 private:
  void Update();
  void Export(bool svg);

  const RunHistory& history_;
  std::function<QString(int)> name_;
  QComboBox* xBox_;
  QComboBox* yBox_;
  PlotView* view_;
  QLabel* accuracy_;
  QTimer frame_;
  long shownRows_ = -1;
};

}  // namespace vantelo
