#pragma once

#include <QFont>
#include <QPixmap>

namespace vantelo {

// The program's picture: an open book under an orbit, 32 x 32 in 16 colours.
QPixmap VanteloIcon();

// The font of the controls: small enough for every caption to fit its button
// and box, with Cyrillic letters.
QFont ControlFont();

}  // namespace vantelo
