#include "book/crypto_service.h"

#include <cstdint>
#include <limits>
#include <new>
#include <utility>

#include "platform/cp1251_text.h"
#include "platform/errors.h"
#include "platform/number_text.h"

namespace vantelo {
namespace {

const QString kCaption = QStringLiteral("KL Crypto");
const QString kProgramTitle = QStringLiteral("Vantelo");

// The crypt API counts bytes in 32 bits; a longer buffer cannot be handed to it.
std::uint32_t Length(const QByteArray& bytes) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw IntegerOverflow();
  }
  return static_cast<std::uint32_t>(bytes.size());
}

std::uint8_t* Bytes(QByteArray& bytes) {
  return reinterpret_cast<std::uint8_t*>(bytes.data());
}

const std::uint8_t* Bytes(const QByteArray& bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.constData());
}

// The size of an encryption buffer: twice what the ciphertext needs, in 32
// signed bits.
std::int32_t Doubled(std::uint32_t n) {
  const std::int64_t product = 2 * std::int64_t{n};
  if (product > std::numeric_limits<std::int32_t>::max()) {
    throw IntegerOverflow();
  }
  return static_cast<std::int32_t>(product);
}

// The hash length that opens a sealed message: exactly two decimal digits.
// -1 for anything else (a sign, a blank, a letter, a message too short).
int HeaderCount(const QByteArray& plaintext) {
  if (plaintext.size() < 2) {
    return -1;
  }
  const char tens = plaintext[0];
  const char units = plaintext[1];
  if (tens < '0' || tens > '9' || units < '0' || units > '9') {
    return -1;
  }
  return (tens - '0') * 10 + (units - '0');
}

}  // namespace

clsCrypto::clsCrypto(MessageBox& messages, CryptApi& api) : messages_(messages), api_(api) {
  if (!OpenKeyContainer()) {
    ErrorMsg_ = QStringLiteral("Unable to initialize CryptoAPI.");
    messages_.Show(ErrorMsg_, kCaption);
  }
}

clsCrypto::~clsCrypto() {
  if (ProviderHandle_ != 0) {
    // Nothing can be reported from here, and a destructor must not throw.
    try {
      api_.CryptReleaseContext(ProviderHandle_, 0);
    } catch (...) {
    }
  }
}

// One platform call of a guarded member. A call that throws instead of
// returning counts as a call that failed, so the check after it reports the
// failure instead of going on as if it had worked.
template <class F>
bool clsCrypto::Call(F&& call) {
  try {
    return call();
  } catch (const std::bad_alloc&) {
    api_.SetLastError(NTE_NO_MEMORY);
  } catch (...) {
    api_.SetLastError(NTE_FAIL);
  }
  return false;
}

// One other statement of a guarded member: if it throws, it stores nothing
// and the member goes on with the next statement.
template <class F>
void clsCrypto::Guard(F&& statement) {
  try {
    statement();
  } catch (...) {
  }
}

bool clsCrypto::Report(const char* tail) {
  ErrorMsg_ = QStringLiteral("Error ") + IntToText(static_cast<std::int32_t>(api_.GetLastError())) +
              QString::fromLatin1(tail);
  messages_.Show(ErrorMsg_, kCaption);
  return false;
}

bool clsCrypto::Corrupted() {
  messages_.Show(QStringLiteral("File has been corrupted since original encryption."),
                 kProgramTitle);
  OutBuffer_.clear();
  return false;
}

bool clsCrypto::OpenKeyContainer() {
  if (Call([&] {
        return api_.CryptAcquireContextA(&ProviderHandle_, "", MS_DEF_PROV, PROV_RSA_FULL, 0);
      })) {
    return true;
  }
  if (Call([&] {
        return api_.CryptAcquireContextA(&ProviderHandle_, "", MS_DEF_PROV, PROV_RSA_FULL,
                                         CRYPT_NEWKEYSET);
      })) {
    return true;
  }
  ErrorMsg_ = QStringLiteral("Error creating key container - ") +
              IntToText(static_cast<std::int32_t>(api_.GetLastError()));
  messages_.Show(ErrorMsg_, kCaption);
  return false;
}

bool clsCrypto::GeneratePasswordKey() {
  CryptHandle hash = 0;
  if (!Call([&] { return api_.CryptCreateHash(ProviderHandle_, CALG_MD5, 0, 0, &hash); })) {
    return Report(" during CryptCreateHash!");
  }
  if (!Call([&] {
        const QByteArray password = ToCp1251(Password_);
        return api_.CryptHashData(hash, Bytes(password), Length(password), 0);
      })) {
    return Report(" during CryptHashData!");
  }
  if (!Call(
          [&] { return api_.CryptDeriveKey(ProviderHandle_, CALG_RC2, hash, 0, &SessionKey_); })) {
    return Report(" during CryptDeriveKey!");
  }
  if (!Call([&] { return api_.CryptDestroyHash(hash); })) {
    return Report(" during CryptDestroyHash!");
  }
  return true;
}

bool clsCrypto::EncryptMessageData() {
  std::uint32_t n = 0;
  std::int32_t bufferLength = 0;
  QByteArray work;
  Guard([&] { n = Length(InBuffer_); });
  // Asks the size the ciphertext needs. The answer is not checked: the
  // encryption below checks the room it is given and reports when it is short.
  Call([&] { return api_.CryptEncrypt(SessionKey_, 0, true, 0, nullptr, &n, 0); });
  Guard([&] { bufferLength = Doubled(n); });
  Guard([&] { n = Length(InBuffer_); });
  Guard([&] {
    work = InBuffer_;
    if (bufferLength > work.size()) {
      work.append(QByteArray(bufferLength - work.size(), ' '));
    }
  });
  // The buffer length handed over is the work buffer's own, so the call can
  // never write past it whatever went wrong above.
  if (!Call([&] {
        return api_.CryptEncrypt(SessionKey_, 0, true, 0, Bytes(work), &n, Length(work));
      })) {
    return Report(" during CryptEncrypt!");
  }
  work.truncate(n);
  OutBuffer_ = std::move(work);
  return true;
}

bool clsCrypto::DestroySessionKey() {
  if (!api_.CryptDestroyKey(SessionKey_)) {
    return Report(" during CryptDestroyKey!");
  }
  return true;
}

bool clsCrypto::DecryptMessageData() {
  QByteArray work;
  Guard([&] { work = QByteArray(InBuffer_.constData(), InBuffer_.size()); });
  std::uint32_t n = 0;
  if (!Call([&] {
        n = Length(work);
        return api_.CryptDecrypt(SessionKey_, 0, true, 0, Bytes(work), &n);
      })) {
    return Report(" during CryptDecrypt!");
  }
  work.truncate(n);
  OutBuffer_ = std::move(work);
  return true;
}

bool clsCrypto::HashFile() {
  CryptHandle hash = 0;
  if (!Call([&] { return api_.CryptCreateHash(ProviderHandle_, CALG_MD5, 0, 0, &hash); })) {
    return Report(" during CryptCreateHash!");
  }
  if (!Call([&] {
        return api_.CryptHashData(hash, Bytes(std::as_const(InBuffer_)), Length(InBuffer_), 0);
      })) {
    return Report(" during CryptHashData!");
  }
  std::uint32_t size = 0;
  std::uint32_t length = sizeof size;
  if (!Call([&] {
        return api_.CryptGetHashParam(hash, HP_HASHSIZE, reinterpret_cast<std::uint8_t*>(&size),
                                      &length, 0);
      })) {
    return Report(" during CryptGetHashParam!");
  }
  QByteArray value;
  Guard([&] { value = QByteArray(size, '\0'); });
  // As with encryption, the length handed over is the buffer's own.
  if (!Call([&] {
        length = Length(value);
        return api_.CryptGetHashParam(hash, HP_HASHVAL, Bytes(value), &length, 0);
      })) {
    return Report(" during CryptGetHashParam!");
  }
  if (!Call([&] { return api_.CryptDestroyHash(hash); })) {
    return Report(" during CryptDestroyHash!");
  }
  value.truncate(length);
  HashValue_ = std::move(value);
  HashLength_ = static_cast<std::int32_t>(HashValue_.size());
  return true;
}

bool clsCrypto::EncryptFileData() {
  InBuffer_ = IntToText(HashLength_).trimmed().toLatin1() + HashValue_ + InBuffer_;
  return EncryptMessageData();
}

bool clsCrypto::DecryptFileData() {
  if (!DecryptMessageData()) {
    OutBuffer_.clear();
    return false;
  }
  const QByteArray plaintext = std::exchange(OutBuffer_, QByteArray());
  const int n = HeaderCount(plaintext);
  if (n < 0) {
    return Corrupted();
  }
  // Both slices stop at the end of the plaintext, so a count larger than what
  // follows gives a short digest that cannot match.
  const QByteArray stored = plaintext.mid(2, n);
  InBuffer_ = plaintext.mid(2 + n);
  if (!HashFile()) {
    return false;
  }
  if (HashValue_ != stored) {
    return Corrupted();
  }
  OutBuffer_ = InBuffer_;
  return true;
}

}  // namespace vantelo
