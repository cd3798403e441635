#pragma once

#include <QFont>

namespace vantelo {

// The one small face of the program: the controls' captions and the text the
// examples print on their pictures. Small enough for every caption to fit its
// button and box, with Cyrillic letters.
QFont SmallFont();

}  // namespace vantelo
