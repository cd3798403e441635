/*
 * Provides a small Windows-style cryptography service on Nettle: provider contexts, MD5 hashes,
 * and RC2 keys in CBC mode derived from a hash. Each object lives in one process-wide registry
 * under a numeric handle, and the calls look that handle up before using the object. A refused
 * call stores its error code in the calling thread's last error and returns false. The calls
 * expect this order: acquire a context, create and feed a hash, derive a key (which freezes the
 * hash value), encrypt or decrypt, then destroy. Releasing a context also drops its hashes and
 * keys.
 */
#include "platform/crypt_api.h"

#include <nettle/arctwo.h>
#include <nettle/cbc.h>
#include <nettle/md5.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>

namespace vantelo {
namespace {

// Kept per thread, so one thread's failure never overwrites the code another thread reads; a
// successful call leaves it unchanged.
thread_local std::uint32_t lastError = 0;

// Returning false lets a check end with return Fail(code), and lets the destroy calls use it on
// the right of ||.
bool Fail(std::uint32_t code) {
  lastError = code;
  return false;
}

// RC2 works on 8-byte blocks; both the CBC chaining and the final padding count in units of this.
constexpr std::uint32_t kBlock = ARCTWO_BLOCK_SIZE;
// The provider's default RC2 key: 40 bits of the hash value, then zero salt up
// to 16 bytes. The salt goes into the key schedule; only the effective key
// length stays at 40 bits.
constexpr std::size_t kKeyBytes = 5;
constexpr std::size_t kKeyWithSaltBytes = 16;
constexpr unsigned kEffectiveKeyBits = 40;

// One MD5 computation tied to the provider it was made under; it takes data until Finish freezes
// value, after which CryptHashData refuses with NTE_BAD_HASH_STATE.
struct Hash {
  CryptHandle provider = 0;
  md5_ctx md5{};
  bool finished = false;
  std::array<std::uint8_t, MD5_DIGEST_SIZE> value{};

  // Once the value is known the hash takes no more data.
  void Finish() {
    // The flag makes Finish idempotent, so reading the value and deriving a key can both call it,
    // in either order, without digesting twice.
    if (!finished) {
      md5_digest(&md5, value.size(), value.data());
      finished = true;
    }
  }
};

// An RC2 key schedule with its running CBC state; the provider field lets RemoveProvider drop it
// together with its context.
struct Key {
  CryptHandle provider = 0;
  arctwo_ctx rc2{};
  // The chaining vector: zero at the start of every message.
  std::array<std::uint8_t, kBlock> chain{};
};

// Every live object by handle. Handles are not reused (until the 32-bit count
// wraps), so a stale handle stays invalid instead of naming a newer object.
// The lock guards the maps, not the objects: a hash's or key's running state is
// used unlocked, since each handle belongs to the one clsCrypto that made it
// and that object lives and dies in one thread.
class Objects {
 public:
  // A provider is only a handle in a set; nothing else is kept for it.
  CryptHandle AddProvider() {
    std::lock_guard lock(mutex_);
    const CryptHandle h = Issue();
    providers_.insert(h);
    return h;
  }
  CryptHandle Add(std::shared_ptr<Hash> hash) {
    std::lock_guard lock(mutex_);
    const CryptHandle h = Issue();
    hashes_.emplace(h, std::move(hash));
    return h;
  }
  CryptHandle Add(std::shared_ptr<Key> key) {
    std::lock_guard lock(mutex_);
    const CryptHandle h = Issue();
    keys_.emplace(h, std::move(key));
    return h;
  }

  bool HasProvider(CryptHandle h) {
    std::lock_guard lock(mutex_);
    return providers_.contains(h);
  }
  // Returns a shared_ptr copy, so the object stays alive for the current call even if another call
  // removes its handle meanwhile.
  std::shared_ptr<Hash> FindHash(CryptHandle h) { return Find(hashes_, h); }
  std::shared_ptr<Key> FindKey(CryptHandle h) { return Find(keys_, h); }

  bool RemoveHash(CryptHandle h) {
    std::lock_guard lock(mutex_);
    return hashes_.erase(h) > 0;
  }
  bool RemoveKey(CryptHandle h) {
    std::lock_guard lock(mutex_);
    return keys_.erase(h) > 0;
  }
  // The provider's hashes and keys end with it.
  bool RemoveProvider(CryptHandle h) {
    std::lock_guard lock(mutex_);
    if (providers_.erase(h) == 0) {
      return false;
    }
    // Objects made under other providers stay, since each compares the provider handle it was
    // created with.
    std::erase_if(hashes_, [h](const auto& entry) { return entry.second->provider == h; });
    std::erase_if(keys_, [h](const auto& entry) { return entry.second->provider == h; });
    return true;
  }

 private:
  // Shared locked lookup for hashes and keys; an unknown handle gives nullptr.
  template <class T>
  std::shared_ptr<T> Find(const std::map<CryptHandle, std::shared_ptr<T>>& objects, CryptHandle h) {
    std::lock_guard lock(mutex_);
    const auto it = objects.find(h);
    return it == objects.end() ? nullptr : it->second;
  }

  // Runs with mutex_ already held by the caller. It skips 0, which the calls treat as no handle (a
  // key of 0 to CryptCreateHash, a hash of 0 to the ciphers), and, once the count wraps, any
  // handle still in use.
  CryptHandle Issue() {
    do {
      ++next_;
    } while (next_ == 0 || providers_.contains(next_) || hashes_.contains(next_) ||
             keys_.contains(next_));
    return next_;
  }

  std::mutex mutex_;
  CryptHandle next_ = 0;
  std::set<CryptHandle> providers_;
  std::map<CryptHandle, std::shared_ptr<Hash>> hashes_;
  std::map<CryptHandle, std::shared_ptr<Key>> keys_;
};

// A function-local static, initialised once on first use even when threads race to it, and shared
// by all of them.
Objects& Live() {
  static Objects objects;
  return objects;
}

// Nettle's block functions take a mutable context although they do not change it.
void Rc2Encrypt(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  arctwo_encrypt(const_cast<arctwo_ctx*>(static_cast<const arctwo_ctx*>(ctx)), length, dst, src);
}
void Rc2Decrypt(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  arctwo_decrypt(const_cast<arctwo_ctx*>(static_cast<const arctwo_ctx*>(ctx)), length, dst, src);
}

}  // namespace

// Reads only the calling thread's code.
std::uint32_t GetLastError() {
  return lastError;
}
void SetLastError(std::uint32_t code) {
  lastError = code;
}

// There is one key container and nothing is kept in it, so every container
// name opens it and CRYPT_NEWKEYSET makes no difference.
bool CryptAcquireContextA(CryptHandle* provider, [[maybe_unused]] const char* container,
                          const char* providerName, std::uint32_t providerType,
                          std::uint32_t flags) {
  if (provider == nullptr) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // A null provider name means the default provider; any name other than MS_DEF_PROV is refused.
  if (providerName != nullptr && std::string_view(providerName) != MS_DEF_PROV) {
    return Fail(NTE_KEYSET_NOT_DEF);
  }
  if (providerType != PROV_RSA_FULL) {
    return Fail(NTE_BAD_PROV_TYPE);
  }
  // CRYPT_NEWKEYSET is the only flag accepted; any other bit set fails.
  if ((flags & ~CRYPT_NEWKEYSET) != 0) {
    return Fail(NTE_BAD_FLAGS);
  }
  *provider = Live().AddProvider();
  return true;
}

bool CryptReleaseContext(CryptHandle provider, std::uint32_t flags) {
  // The handle is checked before the flags, so a bad handle with bad flags reports
  // ERROR_INVALID_PARAMETER.
  if (!Live().HasProvider(provider)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (flags != 0) {
    return Fail(NTE_BAD_FLAGS);
  }
  Live().RemoveProvider(provider);
  return true;
}

bool CryptCreateHash(CryptHandle provider, std::uint32_t algorithm, CryptHandle key,
                     std::uint32_t flags, CryptHandle* hash) {
  if (hash == nullptr || !Live().HasProvider(provider)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (algorithm != CALG_MD5) {
    return Fail(NTE_BAD_ALGID);
  }
  // Only unkeyed MD5 is offered, so a nonzero key handle is refused.
  if (key != 0) {
    return Fail(NTE_BAD_KEY);
  }
  if (flags != 0) {
    return Fail(NTE_BAD_FLAGS);
  }
  auto h = std::make_shared<Hash>();
  h->provider = provider;
  md5_init(&h->md5);
  *hash = Live().Add(std::move(h));
  return true;
}

bool CryptHashData(CryptHandle hash, const std::uint8_t* data, std::uint32_t length,
                   std::uint32_t flags) {
  const auto h = Live().FindHash(hash);
  // A null buffer is accepted only with a length of 0, which adds nothing to the hash.
  if (!h || (data == nullptr && length != 0)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (flags != 0) {
    return Fail(NTE_BAD_FLAGS);
  }
  if (h->finished) {
    return Fail(NTE_BAD_HASH_STATE);
  }
  md5_update(&h->md5, length, data);
  return true;
}

bool CryptGetHashParam(CryptHandle hash, std::uint32_t parameter, std::uint8_t* data,
                       std::uint32_t* length, std::uint32_t flags) {
  const auto h = Live().FindHash(hash);
  if (!h || length == nullptr) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (flags != 0) {
    return Fail(NTE_BAD_FLAGS);
  }
  // needed is the byte count of the parameter: 4 for HP_HASHSIZE and 16 for HP_HASHVAL.
  std::uint32_t needed = 0;
  switch (parameter) {
    case HP_HASHSIZE:
      needed = sizeof(std::uint32_t);
      break;
    case HP_HASHVAL:
      needed = MD5_DIGEST_SIZE;
      break;
    default:
      return Fail(NTE_BAD_TYPE);
  }
  // A null buffer asks for the size only and does not finish the hash, so more data can still be
  // added after it.
  if (data == nullptr) {
    *length = needed;
    return true;
  }
  // A buffer that is too small fails, but length still reports the size the caller must provide.
  if (*length < needed) {
    *length = needed;
    return Fail(ERROR_MORE_DATA);
  }
  if (parameter == HP_HASHSIZE) {
    // Writes the digest size, 16, as a 4-byte number in host byte order.
    const std::uint32_t size = MD5_DIGEST_SIZE;
    std::memcpy(data, &size, sizeof size);
  } else {
    // Reading the value finishes the hash; later CryptHashData calls on it fail.
    h->Finish();
    std::memcpy(data, h->value.data(), h->value.size());
  }
  *length = needed;
  return true;
}

bool CryptDestroyHash(CryptHandle hash) {
  // Fail runs only when no hash had that handle, and its false becomes the result.
  return Live().RemoveHash(hash) || Fail(ERROR_INVALID_PARAMETER);
}

bool CryptDeriveKey(CryptHandle provider, std::uint32_t algorithm, CryptHandle hash,
                    std::uint32_t flags, CryptHandle* key) {
  const auto h = Live().FindHash(hash);
  // The hash must belong to the same provider that the key is made under.
  if (key == nullptr || !Live().HasProvider(provider) || !h || h->provider != provider) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (algorithm != CALG_RC2) {
    return Fail(NTE_BAD_ALGID);
  }
  if (flags != 0) {
    return Fail(NTE_BAD_FLAGS);
  }
  // Deriving freezes the hash, so it takes no more data afterwards, though it can still derive
  // another key with the same value.
  h->Finish();
  std::array<std::uint8_t, kKeyWithSaltBytes> material{};
  std::memcpy(material.data(), h->value.data(), kKeyBytes);
  auto k = std::make_shared<Key>();
  k->provider = provider;
  arctwo_set_key_ekb(&k->rc2, material.size(), material.data(), kEffectiveKeyBits);
  *key = Live().Add(std::move(k));
  return true;
}

bool CryptDestroyKey(CryptHandle key) {
  return Live().RemoveKey(key) || Fail(ERROR_INVALID_PARAMETER);
}

namespace {

// The key of an encryption or decryption, after the checks both share; null
// (with the thread's last error set) when the call is refused.
std::shared_ptr<Key> CipherKey(CryptHandle key, CryptHandle hash, std::uint32_t flags,
                               const std::uint32_t* length) {
  // The checks run in a fixed order, first the handle and length, then the hash, then the flags,
  // so the reported error is the first that applies.
  auto k = Live().FindKey(key);
  if (!k || length == nullptr) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (hash != 0) {
    Fail(NTE_BAD_HASH);
    return nullptr;
  }
  if (flags != 0) {
    Fail(NTE_BAD_FLAGS);
    return nullptr;
  }
  return k;
}

}  // namespace

bool CryptEncrypt(CryptHandle key, CryptHandle hash, bool final, std::uint32_t flags,
                  std::uint8_t* data, std::uint32_t* length, std::uint32_t bufferLength) {
  const auto k = CipherKey(key, hash, flags, length);
  if (!k) {
    return false;
  }
  // Held in 64 bits so that the padded size can be compared with the 32-bit limit without
  // wrapping.
  const std::uint64_t n = *length;
  // A non-final piece must be whole blocks, because the chain carries on into the next call.
  if (!final && n % kBlock != 0) {
    return Fail(NTE_BAD_DATA);
  }
  // A final message always gains padding: a whole block when n fills its blocks.
  const std::uint64_t needed = final ? (n / kBlock + 1) * kBlock : n;
  if (needed > UINT32_MAX) {
    return Fail(NTE_BAD_LEN);
  }
  // A null buffer only reports the output size; nothing is encrypted and the chain is unchanged.
  if (data == nullptr) {
    *length = static_cast<std::uint32_t>(needed);
    return true;
  }
  // The room available is bufferLength, not *length, and it must hold the padded output.
  if (needed > bufferLength) {
    *length = static_cast<std::uint32_t>(needed);
    return Fail(ERROR_MORE_DATA);
  }
  if (final) {
    // Example: n = 13 gives needed 16 and three pad bytes of value 3, while n = 16 gives 24 and
    // eight bytes of value 8, written just past the data.
    const auto pad = static_cast<std::uint8_t>(needed - n);
    std::memset(data + n, pad, pad);
  }
  // Encrypts in place; chain keeps the last cipher block, so a message split over non-final calls
  // chains as a single message.
  cbc_encrypt(&k->rc2, Rc2Encrypt, kBlock, k->chain.data(), needed, data, data);
  if (final) {
    // Resetting after the final piece lets the same key start its next message from a zero vector.
    k->chain.fill(0);
  }
  *length = static_cast<std::uint32_t>(needed);
  return true;
}

bool CryptDecrypt(CryptHandle key, CryptHandle hash, bool final, std::uint32_t flags,
                  std::uint8_t* data, std::uint32_t* length) {
  const auto k = CipherKey(key, hash, flags, length);
  if (!k) {
    return false;
  }
  const std::uint32_t n = *length;
  // An empty final piece cannot hold the pad block that every final message ends with.
  if (final && n == 0) {
    return Fail(NTE_BAD_LEN);
  }
  if (n % kBlock != 0) {
    return Fail(NTE_BAD_DATA);
  }
  // An empty non-final piece does nothing and succeeds, even with a null buffer.
  if (n == 0) {
    return true;
  }
  if (data == nullptr) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // Decrypts in place, advancing the same chain that encryption uses.
  cbc_decrypt(&k->rc2, Rc2Decrypt, kBlock, k->chain.data(), n, data, data);
  if (!final) {
    return true;
  }
  // The chain is reset before the padding is checked, so a message rejected for bad padding still
  // leaves the key ready for a new message.
  k->chain.fill(0);
  // n is a whole number of blocks here, at least one, so a pad of 1..8 fits.
  const std::uint8_t pad = data[n - 1];
  if (pad < 1 || pad > kBlock) {
    return Fail(NTE_BAD_DATA);
  }
  // Each of the last pad bytes must equal pad: a tail of 03 03 03 drops three bytes, while 02 03
  // 03 fails with the data already decrypted and length unchanged.
  for (std::uint32_t i = n - pad; i < n; ++i) {
    if (data[i] != pad) {
      return Fail(NTE_BAD_DATA);
    }
  }
  *length = n - pad;
  return true;
}

// These members pass their arguments straight to the free functions, so they share the same
// per-thread last error.
std::uint32_t CryptApi::GetLastError() {
  return vantelo::GetLastError();
}
void CryptApi::SetLastError(std::uint32_t code) {
  vantelo::SetLastError(code);
}

bool CryptApi::CryptAcquireContextA(CryptHandle* provider, const char* container,
                                    const char* providerName, std::uint32_t providerType,
                                    std::uint32_t flags) {
  return vantelo::CryptAcquireContextA(provider, container, providerName, providerType, flags);
}

bool CryptApi::CryptReleaseContext(CryptHandle provider, std::uint32_t flags) {
  return vantelo::CryptReleaseContext(provider, flags);
}

bool CryptApi::CryptCreateHash(CryptHandle provider, std::uint32_t algorithm, CryptHandle key,
                               std::uint32_t flags, CryptHandle* hash) {
  return vantelo::CryptCreateHash(provider, algorithm, key, flags, hash);
}

bool CryptApi::CryptHashData(CryptHandle hash, const std::uint8_t* data, std::uint32_t length,
                             std::uint32_t flags) {
  return vantelo::CryptHashData(hash, data, length, flags);
}

bool CryptApi::CryptGetHashParam(CryptHandle hash, std::uint32_t parameter, std::uint8_t* data,
                                 std::uint32_t* length, std::uint32_t flags) {
  return vantelo::CryptGetHashParam(hash, parameter, data, length, flags);
}

bool CryptApi::CryptDestroyHash(CryptHandle hash) {
  return vantelo::CryptDestroyHash(hash);
}

bool CryptApi::CryptDeriveKey(CryptHandle provider, std::uint32_t algorithm, CryptHandle hash,
                              std::uint32_t flags, CryptHandle* key) {
  return vantelo::CryptDeriveKey(provider, algorithm, hash, flags, key);
}

bool CryptApi::CryptDestroyKey(CryptHandle key) {
  return vantelo::CryptDestroyKey(key);
}

bool CryptApi::CryptEncrypt(CryptHandle key, CryptHandle hash, bool final, std::uint32_t flags,
                            std::uint8_t* data, std::uint32_t* length, std::uint32_t bufferLength) {
  return vantelo::CryptEncrypt(key, hash, final, flags, data, length, bufferLength);
}

bool CryptApi::CryptDecrypt(CryptHandle key, CryptHandle hash, bool final, std::uint32_t flags,
                            std::uint8_t* data, std::uint32_t* length) {
  return vantelo::CryptDecrypt(key, hash, final, flags, data, length);
}

// One static CryptApi, built on first use, returned to every caller.
CryptApi& SystemCryptApi() {
  static CryptApi api;
  return api;
}

}  // namespace vantelo
