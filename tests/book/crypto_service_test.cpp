/*
 * Tests clsCrypto, the password-based sealing of books, against known answers and against failures
 * of the crypto calls beneath it. A sealed file is made by GeneratePasswordKey, HashFile and
 * EncryptFileData in that order. It is opened by GeneratePasswordKey, DecryptFileData and
 * DestroySessionKey, while the bare EncryptMessageData and DecryptMessageData pair adds no digest.
 * TestCryptApi wraps the real CryptApi so that one named call can fail or throw, and it records
 * acquire flags, released providers and derived keys. Every message clsCrypto shows goes to a
 * RecordingMessageBox, which the tests read back as "caption: text" lines.
 */
#include "book/crypto_service.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "headless/memory_controls.h"
#include "platform/cp1251_text.h"

namespace vantelo {
namespace {

// Known answers were made with an independent RC2 and MD5 (pycryptodome):
// key = RC2 with the 16 bytes MD5(password)[0..4] + eleven zeros, effective
// length 40 bits, CBC, zero IV, PKCS#5 padding.

const QString kBookPassword = QStringLiteral("k.358");
// Shown under the Vantelo caption when decryption and padding succeed but the opened contents
// don't hold together.
const QString kCorrupted = QStringLiteral("File has been corrupted since original encryption.");

// The real service, except that one chosen call fails with NTE_FAIL or throws,
// and that it remembers what it was asked.
class TestCryptApi : public CryptApi {
 public:
  // Fail makes the broken call return false with NTE_FAIL as the last error; Throw raises
  // std::runtime_error instead, to reach clsCrypto's guards.
  enum class Fault { Fail, Throw };

  // Only one call can be broken at a time, and the name must match an override's string exactly or
  // nothing fails.
  void Break(std::string call, Fault fault) {
    broken_ = std::move(call);
    fault_ = fault;
  }
  // The answer to "how long will the ciphertext be?", whatever the data.
  void AnswerSizeWith(std::uint32_t size) { sizeAnswer_ = size; }

  // Flags of every CryptAcquireContextA attempt in order, recorded even when the attempt is made
  // to fail.
  std::vector<std::uint32_t> acquireFlags;
  // Provider handles passed to CryptReleaseContext, kept so a test can check that the provider is
  // released exactly once.
  std::vector<CryptHandle> released;
  // Keys from successful CryptDeriveKey calls only, so a test can probe them after clsCrypto is
  // done with them.
  std::vector<CryptHandle> derived;

  bool CryptAcquireContextA(CryptHandle* provider, const char* container, const char* name,
                            std::uint32_t type, std::uint32_t flags) override {
    acquireFlags.push_back(flags);
    return Works("CryptAcquireContextA") &&
           CryptApi::CryptAcquireContextA(provider, container, name, type, flags);
  }
  bool CryptReleaseContext(CryptHandle provider, std::uint32_t flags) override {
    released.push_back(provider);
    return Works("CryptReleaseContext") && CryptApi::CryptReleaseContext(provider, flags);
  }
  bool CryptCreateHash(CryptHandle provider, std::uint32_t algorithm, CryptHandle key,
                       std::uint32_t flags, CryptHandle* hash) override {
    return Works("CryptCreateHash") &&
           CryptApi::CryptCreateHash(provider, algorithm, key, flags, hash);
  }
  bool CryptHashData(CryptHandle hash, const std::uint8_t* data, std::uint32_t length,
                     std::uint32_t flags) override {
    return Works("CryptHashData") && CryptApi::CryptHashData(hash, data, length, flags);
  }
  bool CryptGetHashParam(CryptHandle hash, std::uint32_t parameter, std::uint8_t* data,
                         std::uint32_t* length, std::uint32_t flags) override {
    return Works("CryptGetHashParam") &&
           CryptApi::CryptGetHashParam(hash, parameter, data, length, flags);
  }
  bool CryptDestroyHash(CryptHandle hash) override {
    return Works("CryptDestroyHash") && CryptApi::CryptDestroyHash(hash);
  }
  bool CryptDeriveKey(CryptHandle provider, std::uint32_t algorithm, CryptHandle hash,
                      std::uint32_t flags, CryptHandle* key) override {
    const bool ok =
        Works("CryptDeriveKey") && CryptApi::CryptDeriveKey(provider, algorithm, hash, flags, key);
    if (ok) {
      derived.push_back(*key);
    }
    return ok;
  }
  bool CryptDestroyKey(CryptHandle key) override {
    return Works("CryptDestroyKey") && CryptApi::CryptDestroyKey(key);
  }
  bool CryptEncrypt(CryptHandle key, CryptHandle hash, bool final, std::uint32_t flags,
                    std::uint8_t* data, std::uint32_t* length,
                    std::uint32_t bufferLength) override {
    // A null data pointer is the length query. When an answer is set, the query is answered here
    // without calling through, so only the sizing step is faked.
    if (data == nullptr && sizeAnswer_) {
      *length = *sizeAnswer_;
      return true;
    }
    return Works("CryptEncrypt") &&
           CryptApi::CryptEncrypt(key, hash, final, flags, data, length, bufferLength);
  }
  bool CryptDecrypt(CryptHandle key, CryptHandle hash, bool final, std::uint32_t flags,
                    std::uint8_t* data, std::uint32_t* length) override {
    return Works("CryptDecrypt") && CryptApi::CryptDecrypt(key, hash, final, flags, data, length);
  }

 private:
  // Runs before each forwarded call, so a broken call never reaches the real service.
  bool Works(const std::string& call) {
    if (call != broken_) {
      return true;
    }
    if (fault_ == Fault::Throw) {
      throw std::runtime_error(call + " cannot be called");
    }
    SetLastError(NTE_FAIL);
    return false;
  }

  std::string broken_;
  Fault fault_ = Fault::Fail;
  std::optional<std::uint32_t> sizeAnswer_;
};

// Every message box as "caption: text".
QStringList Shown(const RecordingMessageBox& box) {
  QStringList lines;
  for (const auto& m : box.Messages()) {
    lines << m.title + QStringLiteral(": ") + m.text;
  }
  return lines;
}

QString KlCrypto(const QString& text) {
  return QStringLiteral("KL Crypto: ") + text;
}
QString Vantelo(const QString& text) {
  return QStringLiteral("Vantelo: ") + text;
}

// Seals as the book writer does and checks along the way that HashFile leaves InBuffer unchanged
// and that nothing is shown; any message shown is printed with the failure.
QByteArray Seal(const QByteArray& payload, const QString& password = kBookPassword) {
  RecordingMessageBox box;
  clsCrypto crypto(box);
  crypto.SetPassword(password);
  crypto.SetInBuffer(payload);
  EXPECT_TRUE(crypto.GeneratePasswordKey());
  EXPECT_TRUE(crypto.HashFile());
  EXPECT_EQ(crypto.InBuffer(), payload);
  EXPECT_TRUE(crypto.EncryptFileData());
  EXPECT_TRUE(box.Messages().empty()) << Shown(box).join('\n').toStdString();
  return crypto.OutBuffer();
}

// Encrypts any plaintext as one message, for building damaged sealed messages.
QByteArray Encrypt(const QByteArray& plaintext) {
  RecordingMessageBox box;
  clsCrypto crypto(box);
  crypto.SetPassword(kBookPassword);
  crypto.SetInBuffer(plaintext);
  EXPECT_TRUE(crypto.GeneratePasswordKey());
  // EncryptMessageData adds no count or digest, so the plaintext given here is exactly what
  // DecryptFileData finds once the padding is removed.
  EXPECT_TRUE(crypto.EncryptMessageData());
  return crypto.OutBuffer();
}

// What an opening leaves behind: its result, OutBuffer, InBuffer and the messages shown.
struct Opened {
  bool ok;
  QByteArray out;
  QByteArray in;
  QStringList shown;
};

// The book loader's sequence.
Opened Open(const QByteArray& sealed, const QString& password = kBookPassword) {
  RecordingMessageBox box;
  clsCrypto crypto(box);
  crypto.SetPassword(password);
  crypto.SetInBuffer(sealed);
  // Short-circuits so that DestroySessionKey runs only after a successful decryption; if it fails,
  // ok also becomes false.
  bool ok = crypto.GeneratePasswordKey() && crypto.DecryptFileData();
  if (ok) {
    ok = crypto.DestroySessionKey();
  }
  return {ok, crypto.OutBuffer(), crypto.InBuffer(), Shown(box)};
}

// Sizes 0, 7, 8 and 9 cover the padding, which always adds 1 to 8 bytes: 0 and 7 bytes give one
// 8-byte block, while 8 and 9 give two. The 8- and 9-byte answers share their first block because
// CBC with the same key and IV encrypts the same first eight bytes alike.
TEST(ClsCrypto, KeyDerivationAndPaddingKnownAnswers) {
  struct Case {
    QString password;
    QByteArray plaintext;
    const char* ciphertext;
  } cases[] = {
      {kBookPassword, "", "1d0b9bff7e564415"},
      {kBookPassword, "1234567", "d18628aca4670451"},
      {kBookPassword, "12345678", "551dc85f8088aa4b940da9204b25cd0d"},
      {kBookPassword, "123456789", "550db46ba18ccfcd54ecadebb52c6663"},
      // Hashed as its code page 1251 bytes, not as UTF-8.
      {QStringLiteral("пароль"), "123456789", "a200583a65663de895b5340d96ff1838"},
  };
  for (const Case& c : cases) {
    RecordingMessageBox box;
    clsCrypto crypto(box);
    crypto.SetPassword(c.password);
    crypto.SetInBuffer(c.plaintext);
    ASSERT_TRUE(crypto.GeneratePasswordKey());
    ASSERT_TRUE(crypto.EncryptMessageData());
    EXPECT_EQ(crypto.OutBuffer().toHex(), c.ciphertext) << c.plaintext.size();
    // Decrypting the ciphertext must undo the padding and give back the plaintext unchanged, the
    // empty one included.
    crypto.SetInBuffer(crypto.OutBuffer());
    ASSERT_TRUE(crypto.DecryptMessageData());
    EXPECT_EQ(crypto.OutBuffer(), c.plaintext);
    EXPECT_TRUE(box.Messages().empty());
  }
}

TEST(ClsCrypto, SealsTheEmptyPayloadInThreeBlocks) {
  // Worked size: 2 count bytes + 16 digest bytes + 0 payload bytes = 18, which padding takes to 24
  // bytes, three blocks.
  const QByteArray sealed = Seal("");
  EXPECT_EQ(sealed.toHex(), "93aa399930781e91911b8a00ed65646e40a99a1860db1241");
  const Opened opened = Open(sealed);
  EXPECT_TRUE(opened.ok);
  EXPECT_TRUE(opened.out.isEmpty());
  EXPECT_TRUE(opened.shown.isEmpty());
}

TEST(ClsCrypto, SealedMessageKnownAnswer) {
  EXPECT_EQ(Seal("{\\rtf1 Hello}").toHex(),
            "0ae7ab3dba78b7725d757cb6dd06ce3023a068f16cd09435bf5a16df19a13d7a");
}

TEST(ClsCrypto, RoundTripOfRussianText) {
  QString text;
  for (int i = 0; i < 60; ++i) {
    text += QStringLiteral(
                "{\\rtf1\\ansi\\ansicpg1251 Глава %1. Моделирование физических и "
                "технических систем — «Ахиллес и черепаха», № %1, Ёё.}\r\n")
                .arg(i);
  }
  QByteArray payload = ToCp1251(text);
  // Appends every byte value so that all 256 must survive, not only those the Cyrillic text
  // produces.
  for (int b = 0; b < 256; ++b) {
    payload += static_cast<char>(b);
  }
  ASSERT_GT(payload.size(), 4000);
  const QByteArray sealed = Seal(payload);
  // The count and digest add 18 bytes, and padding rounds down to a block and adds one more; for
  // example, 4000 payload bytes give 4018 / 8 * 8 + 8 = 4024.
  EXPECT_EQ(sealed.size(), (2 + 16 + payload.size()) / 8 * 8 + 8);
  const Opened opened = Open(sealed);
  ASSERT_TRUE(opened.ok);
  EXPECT_EQ(opened.out, payload);
  EXPECT_EQ(opened.in, payload);
  // Drops the 256 appended bytes before converting, to check that the code page 1251 text itself
  // comes back intact.
  EXPECT_EQ(FromCp1251(opened.out.left(opened.out.size() - 256)), text);
}

TEST(ClsCrypto, AStaleCheckValueIsReportedAsCorruption) {
  RecordingMessageBox box;
  clsCrypto crypto(box);
  crypto.SetPassword(kBookPassword);
  crypto.SetInBuffer("the first payload");
  ASSERT_TRUE(crypto.GeneratePasswordKey());
  ASSERT_TRUE(crypto.HashFile());
  // HashFile has digested the first payload, so the digest sealed here no longer matches the
  // payload sealed with it.
  crypto.SetInBuffer("another payload");
  ASSERT_TRUE(crypto.EncryptFileData());

  const Opened opened = Open(crypto.OutBuffer());
  EXPECT_FALSE(opened.ok);
  EXPECT_TRUE(opened.out.isEmpty());
  // Even when the check fails, InBuffer holds the decrypted payload while OutBuffer stays empty.
  EXPECT_EQ(opened.in, "another payload");
  EXPECT_EQ(opened.shown, QStringList{Vantelo(kCorrupted)});
}

TEST(ClsCrypto, ErrorMsgKeepsTheLastFailure) {
  RecordingMessageBox box;
  clsCrypto crypto(box);
  crypto.SetPassword(kBookPassword);
  ASSERT_TRUE(crypto.GeneratePasswordKey());
  EXPECT_EQ(crypto.ErrorMsg(), "");

  crypto.SetInBuffer("1234567");
  // Seven bytes are not a whole 8-byte block, so decryption fails.
  EXPECT_FALSE(crypto.DecryptMessageData());
  EXPECT_EQ(crypto.ErrorMsg(), "Error -2146893819 during CryptDecrypt!");
  ASSERT_TRUE(crypto.EncryptMessageData());
  // Later successful calls leave ErrorMsg as it was; only a new failure replaces it.
  ASSERT_TRUE(crypto.HashFile());
  EXPECT_EQ(crypto.ErrorMsg(), "Error -2146893819 during CryptDecrypt!");

  ASSERT_TRUE(crypto.DestroySessionKey());
  // The session key is already destroyed, so a second destroy fails and becomes the newest error.
  EXPECT_FALSE(crypto.DestroySessionKey());
  EXPECT_EQ(crypto.ErrorMsg(), "Error 87 during CryptDestroyKey!");
  EXPECT_EQ(Shown(box), (QStringList{KlCrypto("Error -2146893819 during CryptDecrypt!"),
                                     KlCrypto("Error 87 during CryptDestroyKey!")}));
}

TEST(ClsCrypto, ASecondKeyReplacesTheFirstWithoutDestroyingIt) {
  TestCryptApi api;
  RecordingMessageBox box;
  clsCrypto crypto(box, api);
  crypto.SetPassword(QStringLiteral("first"));
  ASSERT_TRUE(crypto.GeneratePasswordKey());
  crypto.SetPassword(kBookPassword);
  // A second GeneratePasswordKey takes a new key without destroying the first; derived holds both
  // handles.
  ASSERT_TRUE(crypto.GeneratePasswordKey());
  ASSERT_EQ(api.derived.size(), 2u);

  crypto.SetInBuffer("");
  ASSERT_TRUE(crypto.EncryptMessageData());
  EXPECT_EQ(crypto.OutBuffer().toHex(), "1d0b9bff7e564415") << "the second key encrypts";

  ASSERT_TRUE(crypto.DestroySessionKey());
  std::uint32_t length = 0;
  // These call the library's CryptEncrypt directly, not through api, as a length query: it
  // succeeds on a live key and fails on a destroyed one.
  EXPECT_TRUE(CryptEncrypt(api.derived[0], 0, true, 0, nullptr, &length, 0)) << "first alive";
  EXPECT_FALSE(CryptEncrypt(api.derived[1], 0, true, 0, nullptr, &length, 0)) << "second gone";
}

TEST(ClsCrypto, ReleasesItsProviderOnce) {
  TestCryptApi api;
  RecordingMessageBox box;
  { clsCrypto crypto(box, api); }
  // Construction acquires once with flags 0, and leaving the scope releases that provider exactly
  // once.
  EXPECT_EQ(api.acquireFlags, std::vector<std::uint32_t>{0});
  EXPECT_EQ(api.released.size(), 1u);
  EXPECT_TRUE(box.Messages().empty());
}

TEST(ClsCrypto, WithoutAProviderEveryCallReports) {
  for (auto fault : {TestCryptApi::Fault::Fail, TestCryptApi::Fault::Throw}) {
    TestCryptApi api;
    api.Break("CryptAcquireContextA", fault);
    RecordingMessageBox box;
    {
      clsCrypto crypto(box, api);
      EXPECT_EQ(crypto.ErrorMsg(), "Unable to initialize CryptoAPI.");
      crypto.SetPassword(kBookPassword);
      EXPECT_FALSE(crypto.GeneratePasswordKey());
    }
    // After the plain acquire fails, construction tries again with CRYPT_NEWKEYSET; since both
    // fail, there is no provider to release.
    EXPECT_EQ(api.acquireFlags, (std::vector<std::uint32_t>{0, CRYPT_NEWKEYSET}));
    EXPECT_TRUE(api.released.empty());
    // Both fault kinds give the same three reports, so a throwing acquire is caught and reported
    // like a failing one; later key generation fails at CryptCreateHash.
    EXPECT_EQ(Shown(box), (QStringList{KlCrypto("Error creating key container - -2146893792"),
                                       KlCrypto("Unable to initialize CryptoAPI."),
                                       KlCrypto("Error 87 during CryptCreateHash!")}));
  }
}

// A call that fails, or throws inside a guarded member, is reported with the
// call's name; the guard gives a throwing call the code NTE_FAIL.
TEST(ClsCrypto, FailureReportsNameTheFailedCall) {
  enum Member { Keying, Hashing, Encrypting, Decrypting, Destroying };
  struct Case {
    Member member;
    const char* call;
  } cases[] = {
      {Keying, "CryptCreateHash"},    {Keying, "CryptHashData"},       {Keying, "CryptDeriveKey"},
      {Keying, "CryptDestroyHash"},   {Hashing, "CryptCreateHash"},    {Hashing, "CryptHashData"},
      {Hashing, "CryptGetHashParam"}, {Hashing, "CryptDestroyHash"},   {Encrypting, "CryptEncrypt"},
      {Decrypting, "CryptDecrypt"},   {Destroying, "CryptDestroyKey"},
  };
  // Each call is broken only after a key exists, so the failure lands in the member under test;
  // the input is real ciphertext, so Decrypting reaches CryptDecrypt.
  for (const Case& c : cases) {
    for (auto fault : {TestCryptApi::Fault::Fail, TestCryptApi::Fault::Throw}) {
      TestCryptApi api;
      RecordingMessageBox box;
      clsCrypto crypto(box, api);
      crypto.SetPassword(kBookPassword);
      ASSERT_TRUE(crypto.GeneratePasswordKey());
      crypto.SetInBuffer(Encrypt("payload"));
      api.Break(c.call, fault);
      const QString report = QStringLiteral("Error -2146893792 during %1!").arg(c.call);
      const auto label =
          std::string(c.call) + (fault == TestCryptApi::Fault::Throw ? " throws" : "");
      // DestroySessionKey has no guard, so a throwing CryptDestroyKey escapes to the caller
      // instead of being reported.
      if (c.member == Destroying && fault == TestCryptApi::Fault::Throw) {
        EXPECT_THROW(crypto.DestroySessionKey(), std::runtime_error) << "no guard here";
        continue;
      }
      bool result = true;
      switch (c.member) {
        case Keying:
          result = crypto.GeneratePasswordKey();
          break;
        case Hashing:
          result = crypto.HashFile();
          break;
        case Encrypting:
          result = crypto.EncryptMessageData();
          break;
        case Decrypting:
          result = crypto.DecryptMessageData();
          break;
        case Destroying:
          result = crypto.DestroySessionKey();
          break;
      }
      EXPECT_FALSE(result) << label;
      EXPECT_EQ(crypto.ErrorMsg(), report) << label;
      EXPECT_EQ(Shown(box), QStringList{KlCrypto(report)}) << label;
    }
  }
}

TEST(ClsCrypto, AnOversizedBufferLengthIsReportedNotAllocated) {
  TestCryptApi api;
  RecordingMessageBox box;
  clsCrypto crypto(box, api);
  crypto.SetPassword(kBookPassword);
  ASSERT_TRUE(crypto.GeneratePasswordKey());
  crypto.SetInBuffer("payload");
  // This first encryption succeeds and fills the OutBuffer that the failing one must leave
  // untouched.
  crypto.EncryptMessageData();
  const QByteArray before = crypto.OutBuffer();
  // Twice this overflows 32 signed bits; the encryption then has no room.
  api.AnswerSizeWith(0x40000000);
  EXPECT_FALSE(crypto.EncryptMessageData());
  // The failure is reported as coming from CryptEncrypt, and OutBuffer keeps the earlier result.
  EXPECT_EQ(Shown(box), QStringList{KlCrypto("Error 234 during CryptEncrypt!")});
  EXPECT_EQ(crypto.OutBuffer(), before);
}

TEST(ClsCrypto, OpeningIsSafeOnAnyBytes) {
  const QByteArray hello = Seal("{\\rtf1 Hello}");
  const QByteArray digest(16, 'd');
  QByteArray pattern(64, '\0');
  for (int i = 0; i < pattern.size(); ++i) {
    // Fills 64 bytes from a simple formula, giving arbitrary input that is still a whole number of
    // 8-byte blocks.
    pattern[i] = static_cast<char>(i * 37 + 11);
  }
  const QString badData = KlCrypto("Error -2146893819 during CryptDecrypt!");
  struct Case {
    const char* what;
    QByteArray sealed;
    QString password;
    QString shown;
  } cases[] = {
      {"empty file", "", kBookPassword, KlCrypto("Error -2146893820 during CryptDecrypt!")},
      {"seven bytes", "1234567", kBookPassword, badData},
      {"last block cut short", hello.left(hello.size() - 3), kBookPassword, badData},
      {"last block cut off", hello.left(hello.size() - 8), kBookPassword, badData},
      {"random bytes", pattern, kBookPassword, badData},
      {"wrong password", hello, QStringLiteral("wrong0"), badData},
      {"wrong password, padding looks valid", hello, QStringLiteral("wrong187"),
       Vantelo(kCorrupted)},
      {"nothing but padding", Encrypt(""), kBookPassword, Vantelo(kCorrupted)},
      {"one byte", Encrypt("1"), kBookPassword, Vantelo(kCorrupted)},
      {"header of letters", Encrypt("xy" + digest + "text"), kBookPassword, Vantelo(kCorrupted)},
      {"negative count", Encrypt("-1" + digest + "text"), kBookPassword, Vantelo(kCorrupted)},
      {"blank in the count", Encrypt(" 6" + digest + "text"), kBookPassword, Vantelo(kCorrupted)},
      {"count beyond the data", Encrypt("99" + digest), kBookPassword, Vantelo(kCorrupted)},
      {"digest cut short", Encrypt("16" + digest.left(5)), kBookPassword, Vantelo(kCorrupted)},
      {"short count", Encrypt("08" + digest + "text"), kBookPassword, Vantelo(kCorrupted)},
  };
  // CryptDecrypt rejects the first kinds of case, which are shown under KL Crypto. The rest
  // decrypt with valid padding but have a count, digest or payload that doesn't fit, and are shown
  // under Vantelo as corruption. "wrong187" is a wrong password whose decryption happens to end in
  // valid padding.
  for (const Case& c : cases) {
    RecordingMessageBox box;
    clsCrypto crypto(box);
    crypto.SetPassword(c.password);
    ASSERT_TRUE(crypto.GeneratePasswordKey());
    // Something in OutBuffer before, which a failed opening must not leave.
    crypto.SetInBuffer("earlier result");
    ASSERT_TRUE(crypto.EncryptMessageData());
    crypto.SetInBuffer(c.sealed);
    // A failed opening must leave OutBuffer empty, so no earlier result can be taken for the book.
    EXPECT_FALSE(crypto.DecryptFileData()) << c.what;
    EXPECT_TRUE(crypto.OutBuffer().isEmpty()) << c.what;
    EXPECT_EQ(Shown(box), QStringList{c.shown}) << c.what;
  }
}

}  // namespace
}  // namespace vantelo
