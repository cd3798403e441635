#pragma once

// The cryptographic service the book file was sealed with, rebuilt over Nettle:
// a provider context, MD5 hashes, RC2 keys derived from a hash, and whole-buffer
// encryption and decryption. The calls keep the argument lists, results and
// error codes of the desktop crypt API the sealed files come from, so that
// files sealed there open here and the failure reports read the same.
//
// Every object is named by an opaque 32-bit handle. A handle that was never
// issued, that names an object of another kind, or whose object was destroyed
// or released with its provider, makes a call fail with ERROR_INVALID_PARAMETER.
// Every call returns true on success; on failure it returns false and leaves
// an error code in the calling thread's last-error value.

#include <cstdint>

namespace vantelo {

using CryptHandle = std::uint32_t;

inline constexpr char MS_DEF_PROV[] = "Microsoft Base Cryptographic Provider v1.0";
inline constexpr std::uint32_t PROV_RSA_FULL = 1;
inline constexpr std::uint32_t CRYPT_NEWKEYSET = 8;
inline constexpr std::uint32_t CALG_MD5 = 0x8003;
inline constexpr std::uint32_t CALG_RC2 = 0x6602;
inline constexpr std::uint32_t HP_HASHVAL = 2;
inline constexpr std::uint32_t HP_HASHSIZE = 4;

// Error codes, as the desktop platform numbers them.
inline constexpr std::uint32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr std::uint32_t ERROR_MORE_DATA = 234;
inline constexpr std::uint32_t NTE_BAD_HASH = 0x80090002;
inline constexpr std::uint32_t NTE_BAD_KEY = 0x80090003;
inline constexpr std::uint32_t NTE_BAD_LEN = 0x80090004;
inline constexpr std::uint32_t NTE_BAD_DATA = 0x80090005;
inline constexpr std::uint32_t NTE_BAD_ALGID = 0x80090008;
inline constexpr std::uint32_t NTE_BAD_FLAGS = 0x80090009;
inline constexpr std::uint32_t NTE_BAD_TYPE = 0x8009000A;
inline constexpr std::uint32_t NTE_BAD_HASH_STATE = 0x8009000C;
inline constexpr std::uint32_t NTE_NO_MEMORY = 0x8009000E;
inline constexpr std::uint32_t NTE_BAD_PROV_TYPE = 0x80090014;
inline constexpr std::uint32_t NTE_KEYSET_NOT_DEF = 0x80090019;
inline constexpr std::uint32_t NTE_FAIL = 0x80090020;

// The calling thread's last error code; calls that succeed leave it alone.
std::uint32_t GetLastError();
void SetLastError(std::uint32_t code);

// Opens the one provider there is: MS_DEF_PROV (or a null name) of type
// PROV_RSA_FULL. Any container name is accepted; flags are 0 or CRYPT_NEWKEYSET.
bool CryptAcquireContextA(CryptHandle* provider, const char* container, const char* providerName,
                          std::uint32_t providerType, std::uint32_t flags);

// Ends the provider and every hash and key made with it.
bool CryptReleaseContext(CryptHandle provider, std::uint32_t flags);

// An MD5 hash (CALG_MD5; key 0, flags 0).
bool CryptCreateHash(CryptHandle provider, std::uint32_t algorithm, CryptHandle key,
                     std::uint32_t flags, CryptHandle* hash);

// Fails with NTE_BAD_HASH_STATE once the value was read or a key derived.
bool CryptHashData(CryptHandle hash, const std::uint8_t* data, std::uint32_t length,
                   std::uint32_t flags);

// HP_HASHSIZE (a 32-bit count) or HP_HASHVAL (the digest). With no
// buffer, stores the needed length; with a buffer too small, stores it and fails
// with ERROR_MORE_DATA.
bool CryptGetHashParam(CryptHandle hash, std::uint32_t parameter, std::uint8_t* data,
                       std::uint32_t* length, std::uint32_t flags);

bool CryptDestroyHash(CryptHandle hash);

// An RC2 key (CALG_RC2, flags 0) with the provider's defaults: 40 bits from the
// start of the hash value and eleven zero bytes of salt, so the key schedule
// takes 16 bytes with 40 effective bits. CBC mode, zero initial vector.
bool CryptDeriveKey(CryptHandle provider, std::uint32_t algorithm, CryptHandle hash,
                    std::uint32_t flags, CryptHandle* key);

bool CryptDestroyKey(CryptHandle key);

// Encrypts *length bytes at data in place. With final set the plaintext gets
// PKCS#5 padding (1 to 8 bytes) and the key's chaining starts afresh for the
// next message; without it, length must be a multiple of 8 and the chaining
// carries over. No data buffer: *length becomes the size needed. A buffer
// (bufferLength bytes) too small for the result: ERROR_MORE_DATA, and *length
// becomes the size needed. The hash argument must be 0.
bool CryptEncrypt(CryptHandle key, CryptHandle hash, bool final, std::uint32_t flags,
                  std::uint8_t* data, std::uint32_t* length, std::uint32_t bufferLength);

// Decrypts *length bytes at data in place; with final set, checks and removes
// the padding. A length that is not a multiple of 8, or bad padding:
// NTE_BAD_DATA; no data with final set: NTE_BAD_LEN. On failure *length is
// left as it was.
bool CryptDecrypt(CryptHandle key, CryptHandle hash, bool final, std::uint32_t flags,
                  std::uint8_t* data, std::uint32_t* length);

// The same service behind a seam: code that uses it through this class can be
// given a variant that makes a chosen call fail. Each member forwards to the
// function of the same name.
class CryptApi {
 public:
  virtual ~CryptApi() = default;

  virtual std::uint32_t GetLastError();
  virtual void SetLastError(std::uint32_t code);
  virtual bool CryptAcquireContextA(CryptHandle* provider, const char* container,
                                    const char* providerName, std::uint32_t providerType,
                                    std::uint32_t flags);
  virtual bool CryptReleaseContext(CryptHandle provider, std::uint32_t flags);
  virtual bool CryptCreateHash(CryptHandle provider, std::uint32_t algorithm, CryptHandle key,
                               std::uint32_t flags, CryptHandle* hash);
  virtual bool CryptHashData(CryptHandle hash, const std::uint8_t* data, std::uint32_t length,
                             std::uint32_t flags);
  virtual bool CryptGetHashParam(CryptHandle hash, std::uint32_t parameter, std::uint8_t* data,
                                 std::uint32_t* length, std::uint32_t flags);
  virtual bool CryptDestroyHash(CryptHandle hash);
  virtual bool CryptDeriveKey(CryptHandle provider, std::uint32_t algorithm, CryptHandle hash,
                              std::uint32_t flags, CryptHandle* key);
  virtual bool CryptDestroyKey(CryptHandle key);
  virtual bool CryptEncrypt(CryptHandle key, CryptHandle hash, bool final, std::uint32_t flags,
                            std::uint8_t* data, std::uint32_t* length, std::uint32_t bufferLength);
  virtual bool CryptDecrypt(CryptHandle key, CryptHandle hash, bool final, std::uint32_t flags,
                            std::uint8_t* data, std::uint32_t* length);
};

// The plain service, shared by everyone who needs no variant.
CryptApi& SystemCryptApi();

}  // namespace vantelo
