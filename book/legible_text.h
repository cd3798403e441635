#pragma once

// A book's colours on the reader's page: written for a white page, a heading
// in navy or a link in blue vanishes on a dark one.

#include <QTextDocument>

#include "platform/palette.h"

namespace vantelo {

// Every run of text in its own colour stands out at least 4.5 : 1 from what
// lies under it (its own background, its paragraph's, or `page`): a colour
// that does not is made lighter or darker in its hue until it does. The
// book's own colour is kept beside, so that a later call for another page
// starts from it again; a run that is legible keeps its own colour.
// Returns how many runs were changed.
int KeepLegible(QTextDocument& document, Colour page);

}  // namespace vantelo
