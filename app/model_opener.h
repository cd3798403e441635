#pragma once

// Where the main window's models come from: "Открыть модель…" (Ctrl+M, also
// in the drawing surfaces' menu), a model file dropped on the window, the
// command line and the book's model links. Each model opens in a model
// window of its own.

#include <QAction>
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "app/model_window.h"

namespace vantelo {

class ModelOpener : public QObject {
  Q_DECLARE_TR_FUNCTIONS(ModelOpener)

 public:
  // `bookFile` gives the file of the book shown now: its links find their
  // models in a folder "models" beside it.
  ModelOpener(QWidget* window, std::function<QString()> bookFile);

  QAction* OpenAction() const { return open_; }
  // The file in a new model window; the window shows what is wrong with it.
  ModelWindow* Open(const QString& path);
  // A vantelo:model/ link: its model opened, its parameters set and, with
  // start=1, started; a link that cannot be followed is reported and does
  // nothing.
  void FollowLink(const QString& target);
  // The window opened last, while it is open.
  ModelWindow* LastWindow() const { return last_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ModelWindow* NewWindow();

  QWidget* window_;
  std::function<QString()> bookFile_;
  QAction* open_;
  QPointer<ModelWindow> last_;
};

}  // namespace vantelo
