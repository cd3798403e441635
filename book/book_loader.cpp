#include "book/book_loader.h"

#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>

#include "book/crypto_service.h"

namespace vantelo {
namespace {

void ReportUnreadable(MessageBox& messages, const QString& path, const QString& reason) {
  messages.Show(QCoreApplication::translate("LoadBook", "Не удалось прочитать файл книги\n%1\n%2")
                    .arg(path, reason),
                QStringLiteral("Vantelo"));
}

}  // namespace

void LoadBook(BookFields& fields, MessageBox& messages) {
  QFile file(fields.BookPath);
  if (!QFileInfo(file).isFile()) {
    ReportUnreadable(messages, fields.BookPath,
                     QCoreApplication::translate("LoadBook", "Файл не найден."));
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    ReportUnreadable(messages, fields.BookPath, file.errorString());
    return;
  }
  const qint64 n = file.size();
  if (n > kMaxBookBytes) {
    ReportUnreadable(
        messages, fields.BookPath,
        QCoreApplication::translate("LoadBook",
                                    "Файл слишком велик: %1 МБ, а книга может занимать не больше "
                                    "%2 МБ.")
            .arg((n + (1 << 20) - 1) >> 20)
            .arg(kMaxBookBytes >> 20));
    return;
  }
  const QByteArray buffer = file.read(n);
  if (buffer.size() != n) {
    ReportUnreadable(messages, fields.BookPath, file.errorString());
    return;
  }
  file.close();

  clsCrypto crypto(messages);
  crypto.SetPassword(fields.BookPassword);
  crypto.SetInBuffer(buffer);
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
