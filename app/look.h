#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace vantelo {

// The program's picture: an open book under an orbit, 32 x 32 in 16 colours.
QPixmap VanteloIcon();

// How much larger than usual the desktop's text is: the application's font
// as the desktop gives it, in pixels, against the usual 10 points at 96 dots
// an inch; never below 1 (the window stays as designed), at most 3, and in
// tenths, so that the captions' face is a whole number of pixels. The
// window's captions and its fixed layout grow by it, and so does the book.
double FontFactor();
// The face of the window's captions at that factor.
QFont CaptionFont(double factor);
// A rectangle of the window's design at that factor: its edges scaled, so
// that controls side by side stay side by side.
QRect Scaled(const QRect& designed, double factor);
QSize Scaled(const QSize& designed, double factor);

// The room a window has on its screen: the screen's available area less the
// frame the window system puts round the window (before the window is shown,
// a title bar's height).
QSize ScreenRoom(const QWidget* window);
// Brings a shown window whose frame sticks out of its screen back onto it.
void KeepOnScreen(QWidget* window);

}  // namespace vantelo
