#pragma once

#include <QStringList>

namespace vantelo {

// The entries of the example list; an entry's index is its example number.
QStringList CatalogueEntries();

}  // namespace vantelo
