#pragma once

#include <QString>

namespace vantelo {

// The folder the instruments' file dialogs (a picture, a run's data, a plot)
// open in: the last one used in this session.
QString& LastFolder();

}  // namespace vantelo
