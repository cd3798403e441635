#pragma once

// What the viewer keeps between runs, in the desktop's usual place for a
// program's settings (~/.config/Vantelo/vantelo.conf), or in a file of the
// caller's choice (tests, and VANTELO_SETTINGS). A damaged or foreign file
// is never fatal: what cannot be read is left at its default, and the next
// save writes the file anew.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/timer_pace.h"

namespace vantelo {

struct ViewerState {
  QString book;    // the book file shown last; empty for none
  int place = 0;   // the position at the top of the view in it
  int zoom = 100;  // percent
  Pace pace = Pace::Normal;
  bool contents = false;      // the contents pane shown
  bool highContrast = false;  // the pictures in high-contrast colours
  QByteArray geometry;        // the main window's size and position
  QStringList trustedBooks;   // books whose web links open without a question
};

class ViewerSettings {
 public:
  // An empty path: VANTELO_SETTINGS when it is set, else the desktop's place.
  explicit ViewerSettings(QString path = {});

  ViewerState Load() const;
  // Returns false when the file could not be written.
  bool Save(const ViewerState& state) const;
  const QString& Path() const { return path_; }

 private:
  QString path_;
};

}  // namespace vantelo
