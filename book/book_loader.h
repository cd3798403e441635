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

// A book file larger than this is refused before it is read: a textbook is a
// few megabytes, and the reader's work grows with the file.
constexpr qint64 kMaxBookBytes = qint64{256} << 20;

struct BookFields {
  QString BookPath;
  QString BookPassword;
  // The book's rich text as bytes; kept from the last load that succeeded.
  QByteArray BookText;
};

// Reads and opens the file at BookPath, unless it is larger than
// kMaxBookBytes. BookText changes only when the book was opened; every failure has been reported
// through `messages` by then.
void LoadBook(BookFields& fields, MessageBox& messages);

}  // namespace vantelo
