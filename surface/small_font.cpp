/*
 * Builds the small sans-serif face the examples print with, at a fixed size of ten pixels; the
 * style hint lets Qt pick another sans-serif face when the named one is missing.
 */
#include "surface/small_font.h"

namespace vantelo {

QFont SmallFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(10);
  return font;
}

}  // namespace vantelo
