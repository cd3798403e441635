#pragma once

// Password-based encryption of whole buffers, and the sealed message the book
// file is made of.
//
// The key is RC2 derived from the MD5 of the password's code page 1251 bytes.
// A sealed message is the encryption, as one message, of
//   "16" + MD5(payload) (16 bytes) + payload
// so that opening it can tell a wrong key or a damaged file from the book.
//
// Every member that calls the crypt API returns false when a call fails,
// after putting "Error <code> during <call>!" into ErrorMsg and showing it in a
// message box captioned "KL Crypto". Opening a sealed message whose content
// does not check out shows "File has been corrupted since original
// encryption." captioned "Vantelo" and leaves OutBuffer empty.
//
// Decrypting:  SetPassword, SetInBuffer(sealed), GeneratePasswordKey,
//              DecryptFileData, DestroySessionKey; OutBuffer is the payload.
// Sealing:     SetPassword, SetInBuffer(payload), GeneratePasswordKey, HashFile,
//              EncryptFileData; OutBuffer is the sealed message.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/control_interfaces.h"
#include "platform/crypt_api.h"

namespace vantelo {

class clsCrypto {
 public:
  // Opens the provider context; when that fails, reports it and stays usable,
  // every later call then failing and reporting on its own.
  explicit clsCrypto(MessageBox& messages, CryptApi& api = SystemCryptApi());
  // Releases the provider context, which ends any key still alive.
  ~clsCrypto();
  clsCrypto(const clsCrypto&) = delete;
  clsCrypto& operator=(const clsCrypto&) = delete;

  QByteArray InBuffer() const { return InBuffer_; }
  void SetInBuffer(const QByteArray& bytes) { InBuffer_ = bytes; }
  // The result of the last operation that succeeded.
  QByteArray OutBuffer() const { return OutBuffer_; }
  // The last failure report; success does not clear it.
  QString ErrorMsg() const { return ErrorMsg_; }
  // A new session key from the password. A key made earlier stays alive.
  bool GeneratePasswordKey();
  QString Password() const { return Password_; }
  // Hashed as code page 1251 bytes; a character the code page lacks counts as '?'.
  void SetPassword(const QString& password) { Password_ = password; }
  // Encrypts InBuffer as one padded message into OutBuffer.
  bool EncryptMessageData();
  bool DestroySessionKey();
  // Decrypts InBuffer as one padded message into OutBuffer.
  bool DecryptMessageData();
  // The MD5 of InBuffer, kept for EncryptFileData; InBuffer is unchanged.
  bool HashFile();
  // Seals InBuffer with the check value of the last HashFile, which must have
  // run on the same bytes. InBuffer holds the plaintext of the seal afterwards.
  bool EncryptFileData();
  // Opens the sealed message in InBuffer; on success OutBuffer is the payload.
  // On every failure OutBuffer is empty.
  bool DecryptFileData();

 private:
  bool OpenKeyContainer();
  bool Report(const char* tail);
  bool Corrupted();
  template <class F>
  bool Call(F&& call);
  template <class F>
  void Guard(F&& statement);

  MessageBox& messages_;
  CryptApi& api_;

  QString Password_;
  QByteArray InBuffer_;
  QByteArray OutBuffer_;
  QString ErrorMsg_;
  CryptHandle ProviderHandle_ = 0;
  CryptHandle SessionKey_ = 0;
  QByteArray HashValue_;
  std::int32_t HashLength_ = 0;
};

}  // namespace vantelo
