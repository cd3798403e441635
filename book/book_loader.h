#pragma once

// Reading the book file: the whole file, opened with the crypto service class
// under the program's fixed password.

#include <QByteArray>
#include <QString>
#include <optional>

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

// The whole of a book file, unless it is missing, unreadable or larger than
// kMaxBookBytes; then nothing, and `reason` says why in Russian.
std::optional<QByteArray> ReadBookBytes(const QString& path, QString& reason);

// Whether the bytes are an RTF document as they stand (a book not sealed).
bool IsPlainRtf(const QByteArray& bytes);
// Whether the bytes can be a sealed book at all: whole cipher blocks, and at
// least the check value of an empty text.
bool CanBeSealed(const QByteArray& bytes);
// The book's RTF from a sealed book, or nothing when it does not open with
// this password (or is damaged). Nothing is shown: the caller says what failed.
std::optional<QByteArray> OpenSealedQuietly(const QByteArray& sealed, const QString& password);

// Reads and opens the file at BookPath, unless it is larger than
// kMaxBookBytes. BookText changes only when the book was opened; every failure has been reported
// through `messages` by then.
void LoadBook(BookFields& fields, MessageBox& messages);

}  // namespace vantelo
