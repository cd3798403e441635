#pragma once

#include <QFont>

namespace vantelo {

// The small face of the text the examples print on their pictures, with
// Cyrillic letters; the windows' captions at the usual text size of a desktop
// too (they grow with a larger one). Small enough for every caption to fit
// its button and box.
QFont SmallFont();

}  // namespace vantelo
