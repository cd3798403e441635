/*
 * Tests LoadBook against files written into a temporary directory. The fixture seals RTF bytes
 * with clsCrypto the way a book is written (key, then hash, then encrypt) and writes them to the
 * book path in fields. Each test checks what LoadBook leaves in fields.BookText and which messages
 * it records. A good load must record no message. A failed load must keep the previous BookText
 * and record exactly one message, whose text and title show which kind of failure happened.
 */
#include "book/book_loader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "book/crypto_service.h"
#include "headless/memory_controls.h"

namespace vantelo {
namespace {

class LoadBookTest : public ::testing::Test {
 protected:
  // Calls key derivation, hashing and encryption in that order, because the digest from HashFile
  // is what EncryptFileData seals with the payload. It uses its own message box so that sealing
  // never adds to messages.
  QByteArray Sealed(const QByteArray& payload, const QString& password) {
    RecordingMessageBox quiet;
    clsCrypto crypto(quiet);
    crypto.SetPassword(password);
    crypto.SetInBuffer(payload);
    EXPECT_TRUE(crypto.GeneratePasswordKey() && crypto.HashFile() && crypto.EncryptFileData());
    return crypto.OutBuffer();
  }
  // WriteOnly truncates, so each case starts from exactly these bytes with nothing left from an
  // earlier write.
  void Write(const QByteArray& bytes) {
    QFile file(fields.BookPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir dir;
  // The book path lies inside dir, so every written file goes away with the fixture; dir must be
  // declared before fields because fields reads its path during construction.
  BookFields fields{dir.filePath(kBookFileName), kBookPassword, {}};
  RecordingMessageBox messages;
  const QByteArray book = QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}");
};

TEST_F(LoadBookTest, OpensTheBookAndOpensItAgain) {
  Write(Sealed(book, kBookPassword));
  LoadBook(fields, messages);
  EXPECT_EQ(fields.BookText, book);
  fields.BookText.clear();
  LoadBook(fields, messages);
  EXPECT_EQ(fields.BookText, book);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(LoadBookTest, FailuresReportAndKeepThePreviousText) {
  const QByteArray earlier = "earlier book";
  QByteArray tampered = Sealed(book, kBookPassword);
  struct Case {
    const char* what;
    std::function<void()> prepare;
    QString text;
    QString title;
  } cases[] = {
      {"missing file", [&] { QFile::remove(fields.BookPath); },
       QStringLiteral("Не удалось прочитать файл книги\n") + fields.BookPath +
           QStringLiteral("\nФайл не найден."),
       QStringLiteral("Vantelo")},
      {"wrong password", [&] { Write(Sealed(book, QStringLiteral("k.359"))); },
       QStringLiteral("Error -2146893819 during CryptDecrypt!"), QStringLiteral("KL Crypto")},
      {"cut last block", [&] { Write(tampered.left(tampered.size() - 8)); },
       QStringLiteral("Error -2146893819 during CryptDecrypt!"), QStringLiteral("KL Crypto")},
      {"empty file", [&] { Write({}); }, QStringLiteral("Error -2146893820 during CryptDecrypt!"),
       QStringLiteral("KL Crypto")},
      // Sparse: it takes no disk, but its length is what counts.
      {"file above the limit",
       [&] {
         // Creating the file empty lets resize stretch it to one byte over kMaxBookBytes; the
         // expected text shows that size as 257 МБ against a 256 МБ limit.
         Write({});
         QFile file(fields.BookPath);
         ASSERT_TRUE(file.resize(kMaxBookBytes + 1));
       },
       QStringLiteral("Не удалось прочитать файл книги\n") + fields.BookPath +
           QStringLiteral("\nФайл слишком велик: 257 МБ, а книга может занимать не больше 256 МБ."),
       QStringLiteral("Vantelo")},
  };
  // Each case resets BookText and the recorded messages, so it is judged only by its own LoadBook
  // call.
  for (const Case& c : cases) {
    fields.BookText = earlier;
    messages.Forget();
    c.prepare();
    LoadBook(fields, messages);
    EXPECT_EQ(fields.BookText, earlier) << c.what;
    ASSERT_EQ(messages.Messages().size(), 1u) << c.what;
    EXPECT_EQ(messages.Messages()[0].text, c.text) << c.what;
    EXPECT_EQ(messages.Messages()[0].title, c.title) << c.what;
  }
}

TEST_F(LoadBookTest, AStaleCheckValueIsCorruption) {
  RecordingMessageBox quiet;
  clsCrypto crypto(quiet);
  crypto.SetPassword(kBookPassword);
  crypto.SetInBuffer(book);
  ASSERT_TRUE(crypto.GeneratePasswordKey() && crypto.HashFile());
  // Swapping the input after HashFile means the sealed digest describes other bytes, so decryption
  // succeeds but the check fails.
  crypto.SetInBuffer(book + "!");
  ASSERT_TRUE(crypto.EncryptFileData());
  Write(crypto.OutBuffer());
  fields.BookText = "earlier";
  LoadBook(fields, messages);
  EXPECT_EQ(fields.BookText, QByteArray("earlier"));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            QStringLiteral("File has been corrupted since original encryption."));
}

}  // namespace
}  // namespace vantelo
