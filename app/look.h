#pragma once

#include <QPixmap>

namespace vantelo {

// The program's picture: an open book under an orbit, 32 x 32 in 16 colours.
QPixmap VanteloIcon();

}  // namespace vantelo
