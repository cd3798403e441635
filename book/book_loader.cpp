/*
 * Reads a book file into memory within a size limit and opens it through clsCrypto, which derives
 * a key from the password, decrypts and checks the stored digest. LoadBook reports each failure
 * through the caller's MessageBox. OpenSealedQuietly takes the same steps with a box that discards
 * every message, so only its result tells whether it worked. The steps run in a fixed order:
 * password and input set, key derived, data decrypted, session key destroyed, output read.
 */
#include "book/book_loader.h"

#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>

#include "book/crypto_service.h"

namespace vantelo {
namespace {

// The crypto class's boxes, kept instead of shown.
class QuietMessageBox : public MessageBox {
 public:
  // Discards the text and caption.
  void Show(const QString&, const QString&) override {}
};

}  // namespace

std::optional<QByteArray> ReadBookBytes(const QString& path, QString& reason) {
  QFile file(path);
  // False both for a missing path and for a directory; both get the same reason.
  if (!QFileInfo(file).isFile()) {
    reason = QCoreApplication::translate("LoadBook", "Файл не найден.");
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    reason = file.errorString();
    return std::nullopt;
  }
  const qint64 n = file.size();
  // Checked before reading. The size shown is rounded up to whole megabytes: 300 MB plus one byte
  // reads as 301.
  if (n > kMaxBookBytes) {
    reason = QCoreApplication::translate("LoadBook",
                                         "Файл слишком велик: %1 МБ, а книга может занимать не "
                                         "больше %2 МБ.")
                 .arg((n + (1 << 20) - 1) >> 20)
                 .arg(kMaxBookBytes >> 20);
    return std::nullopt;
  }
  QByteArray buffer = file.read(n);
  // A short read fails instead of returning part of a book.
  if (buffer.size() != n) {
    reason = file.errorString();
    return std::nullopt;
  }
  return buffer;
}

bool IsPlainRtf(const QByteArray& bytes) {
  return bytes.startsWith("{\\rtf");
}

bool CanBeSealed(const QByteArray& bytes) {
  // Whole 8-byte blocks; the least is 24, the two header digits and a 16-byte digest padded up.
  return bytes.size() >= 24 && bytes.size() % 8 == 0;
}

std::optional<QByteArray> OpenSealedQuietly(const QByteArray& sealed, const QString& password) {
  QuietMessageBox quiet;
  clsCrypto crypto(quiet);
  crypto.SetPassword(password);
  crypto.SetInBuffer(sealed);
  if (!crypto.GeneratePasswordKey() || !crypto.DecryptFileData()) {
    return std::nullopt;
  }
  crypto.DestroySessionKey();
  return crypto.OutBuffer();
}

void LoadBook(BookFields& fields, MessageBox& messages) {
  QString reason;
  const std::optional<QByteArray> buffer = ReadBookBytes(fields.BookPath, reason);
  if (!buffer) {
    messages.Show(QCoreApplication::translate("LoadBook", "Не удалось прочитать файл книги\n%1\n%2")
                      .arg(fields.BookPath, reason),
                  QStringLiteral("Vantelo"));
    return;
  }

  // The caller's box, so clsCrypto's own reports reach the user; on any failure BookText is left
  // as it was.
  clsCrypto crypto(messages);
  crypto.SetPassword(fields.BookPassword);
  crypto.SetInBuffer(*buffer);
  if (!crypto.GeneratePasswordKey()) {
    return;
  }
  if (!crypto.DecryptFileData()) {
    return;
  }
  crypto.DestroySessionKey();
  fields.BookText = crypto.OutBuffer();
}

}  // namespace vantelo
