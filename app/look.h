#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace vantelo {

// The program's picture: an open book under an orbit, 32 x 32 in 16 colours.
QPixmap VanteloIcon();

// The room a window has on its screen: the screen's available area less the
// frame the window system puts round the window (before the window is shown,
// a title bar's height).
QSize ScreenRoom(const QWidget* window);
// Brings a shown window whose frame sticks out of its screen back onto it.
void KeepOnScreen(QWidget* window);

}  // namespace vantelo
