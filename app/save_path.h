#pragma once

// Where the instruments' save dialogs (a picture, a run's data, a plot) open.

#include <QStandardPaths>
#include <QString>

namespace vantelo {

// What a save dialog of the instruments proposes: a file named after `name`
// (the example) and the time, in the folder used last in this session; at
// first in the user's own folder of the kind (`Pictures`, `Documents`).
QString SuggestedPath(QStandardPaths::StandardLocation first, const QString& name,
                      const QString& suffix);
// Remembers the folder of a file the user saved to.
void RememberFolder(const QString& path);

}  // namespace vantelo
