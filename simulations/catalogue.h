#pragma once

#include <QStringList>

namespace vantelo {

// The entries of the example list; an entry's index is its example number.
QStringList CatalogueEntries();

// The description of an example, line by line, to be joined with nothing in
// between; empty for the numbers without an example.
QStringList DescriptionLines(int exampleNo);

}  // namespace vantelo
