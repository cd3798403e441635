#pragma once

// Reading the book file: the whole file, opened with the crypto service class
// under the program's fixed password.

#include <QByteArray>
#include <QString>

#include "platform/control_interfaces.h"

namespace vantelo {

// The book file beside the executable, and the password it is sealed with.
inline const QString kBookFileName = QStringLiteral("vemudz68.oco");
inline const QString kBookPassword = QStringLiteral("k.358");

struct BookFields {
  QString BookPath;
  QString BookPassword;
  // The book's rich text as bytes; kept from the last load that succeeded.
  QByteArray BookText;
};

// Reads and opens the file at BookPath. BookText changes only when the book
// was opened; every failure has been reported through `messages` by then.
void LoadBook(BookFields& fields, MessageBox& messages);

}  // namespace vantelo
