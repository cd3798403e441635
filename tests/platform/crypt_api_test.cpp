/*
 * Exercises a CryptoAPI-style layer: provider contexts, MD5 hash objects, RC2 keys derived from
 * hashes, block encryption with padding, handle checks and a per-thread last error. The fixture
 * acquires the default provider before each test and releases it after. Its helpers chain the
 * calls in the required order: create a hash, feed data, then read the value or derive a key, and
 * encrypt or decrypt in place with a length passed in and out. Failures return false and leave a
 * code for GetLastError.
 */
#include "platform/crypt_api.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <thread>

namespace vantelo {
namespace {

// Known answers were made with an independent RC2 (pycryptodome's ARC2 with a
// 16-byte key of MD5[0..4] and eleven zero bytes, effective key length 40,
// CBC, zero IV, PKCS#5 padding) and MD5.

std::uint8_t* Data(QByteArray& bytes) {
  // Needs a non-const QByteArray so the pointer can be written through.
  return reinterpret_cast<std::uint8_t*>(bytes.data());
}

// The APIs take lengths as unsigned 32-bit values.
std::uint32_t Size(const QByteArray& bytes) {
  return static_cast<std::uint32_t>(bytes.size());
}

class CryptApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty container name, the base provider, the full RSA type and no flags: the combination
    // later tests treat as the accepted one.
    ASSERT_TRUE(CryptAcquireContextA(&provider_, "", MS_DEF_PROV, PROV_RSA_FULL, 0));
  }
  void TearDown() override { CryptReleaseContext(provider_, 0); }

  // Takes data by value so a writable pointer can be taken; the hash is left open for more data.
  CryptHandle NewHash(QByteArray data) {
    CryptHandle hash = 0;
    EXPECT_TRUE(CryptCreateHash(provider_, CALG_MD5, 0, 0, &hash));
    EXPECT_TRUE(CryptHashData(hash, Data(data), Size(data), 0));
    return hash;
  }

  // 16 bytes is the MD5 size; length goes in as the capacity and comes out as the size written,
  // and the buffer is cut to it.
  QByteArray HashValue(CryptHandle hash) {
    QByteArray value(16, '\0');
    std::uint32_t length = Size(value);
    EXPECT_TRUE(CryptGetHashParam(hash, HP_HASHVAL, Data(value), &length, 0));
    value.truncate(length);
    return value;
  }

  // The hash is destroyed once the key is derived, and the key stays usable afterwards.
  CryptHandle KeyFor(const QByteArray& password) {
    const CryptHandle hash = NewHash(password);
    CryptHandle key = 0;
    EXPECT_TRUE(CryptDeriveKey(provider_, CALG_RC2, hash, 0, &key));
    EXPECT_TRUE(CryptDestroyHash(hash));
    return key;
  }

  // The buffer is grown by one block so padding fits: length enters as the plaintext size and
  // leaves as the ciphertext size, e.g. 9 bytes in a 17-byte buffer come out as 16. With final
  // false no padding is added.
  static QByteArray Encrypt(CryptHandle key, QByteArray data, bool final = true) {
    std::uint32_t length = Size(data);
    data.resize(data.size() + 8);
    EXPECT_TRUE(CryptEncrypt(key, 0, final, 0, Data(data), &length, Size(data)));
    data.truncate(length);
    return data;
  }

  // Decrypts in place; on success length shrinks to the plaintext size once the padding is
  // removed.
  static QByteArray Decrypt(CryptHandle key, QByteArray data, bool final = true) {
    std::uint32_t length = Size(data);
    EXPECT_TRUE(CryptDecrypt(key, 0, final, 0, Data(data), &length));
    data.truncate(length);
    return data;
  }

  CryptHandle provider_ = 0;
};

TEST_F(CryptApiTest, Md5KnownAnswers) {
  struct Case {
    const char* text;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"k.358", "94594f27776e022f2f12f962e42e0023"},
  };
  for (const Case& c : cases) {
    // A fresh hash per case, read once.
    EXPECT_EQ(HashValue(NewHash(c.text)).toHex(), c.digest) << c.text;
  }
  // Data fed in pieces hashes as a whole.
  const CryptHandle hash = NewHash("message");
  QByteArray rest = " digest";
  // Adds the rest to the same hash before its value is read.
  ASSERT_TRUE(CryptHashData(hash, Data(rest), Size(rest), 0));
  EXPECT_EQ(HashValue(hash).toHex(), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST_F(CryptApiTest, HashParametersReportTheirLengths) {
  const CryptHandle hash = NewHash("abc");
  std::uint32_t size = 0;
  std::uint32_t length = sizeof size;
  // HP_HASHSIZE writes the 16-byte digest size as a 4-byte integer and sets length to 4.
  ASSERT_TRUE(
      CryptGetHashParam(hash, HP_HASHSIZE, reinterpret_cast<std::uint8_t*>(&size), &length, 0));
  EXPECT_EQ(size, 16u);
  EXPECT_EQ(length, 4u);

  length = 0;
  // A null buffer asks only for the needed length and counts as success.
  EXPECT_TRUE(CryptGetHashParam(hash, HP_HASHVAL, nullptr, &length, 0));
  EXPECT_EQ(length, 16u);
  QByteArray small(15, '\0');
  length = Size(small);
  // A buffer one byte short fails with ERROR_MORE_DATA and still reports the full 16.
  EXPECT_FALSE(CryptGetHashParam(hash, HP_HASHVAL, Data(small), &length, 0));
  EXPECT_EQ(GetLastError(), ERROR_MORE_DATA);
  EXPECT_EQ(length, 16u);

  // An unknown parameter number gives NTE_BAD_TYPE.
  EXPECT_FALSE(CryptGetHashParam(hash, 3, Data(small), &length, 0));
  EXPECT_EQ(GetLastError(), NTE_BAD_TYPE);
}

TEST_F(CryptApiTest, HashTakesNoDataOnceItsValueWasReadOrUsed) {
  QByteArray more = "more";
  const CryptHandle sized = NewHash("abc");
  std::uint32_t size = 0;
  std::uint32_t length = sizeof size;
  ASSERT_TRUE(
      CryptGetHashParam(sized, HP_HASHSIZE, reinterpret_cast<std::uint8_t*>(&size), &length, 0));
  EXPECT_TRUE(CryptHashData(sized, Data(more), Size(more), 0)) << "the size alone ends nothing";

  const CryptHandle read = NewHash("abc");
  const QByteArray value = HashValue(read);
  // Reading the value closes the hash to further data, yet the value can be read again.
  EXPECT_FALSE(CryptHashData(read, Data(more), Size(more), 0));
  EXPECT_EQ(GetLastError(), NTE_BAD_HASH_STATE);
  EXPECT_EQ(HashValue(read), value) << "the value can be read again";

  const CryptHandle used = NewHash("abc");
  CryptHandle key = 0;
  ASSERT_TRUE(CryptDeriveKey(provider_, CALG_RC2, used, 0, &key));
  // Deriving a key closes the hash the same way reading its value does.
  EXPECT_FALSE(CryptHashData(used, Data(more), Size(more), 0));
  EXPECT_EQ(GetLastError(), NTE_BAD_HASH_STATE);
}

// Padding always adds bytes: 0 and 7 bytes give one 8-byte block, 8 and 9 give two; the 8- and
// 9-byte plaintexts share their first 8 bytes and so their first cipher block.
TEST_F(CryptApiTest, Rc2KnownAnswers) {
  struct Case {
    const char* password;
    QByteArray plaintext;
    const char* ciphertext;
  } cases[] = {
      {"k.358", "", "1d20fa21169201e0"},
      {"k.358", "1234567", "d1023bb1eef9c631"},
      {"k.358", "12345678", "55de0754d82a8bcba9ca00bb6088f192"},
      {"k.358", "123456789", "55de0754d82a8bcbd38c90d68f42ef01"},
      {"abc", QByteArray(),
       "07b24ed1eb94a37404f4e65eaf354c43a28f124e57692e27ce7b944970a393ec790b8fa2"
       "08e012cc72fbde94df540627b5d043db7d8ec010b61c9319f525b5d57ac27962cb89fc7b"},
  };
  // The last case's plaintext is filled with bytes 0 to 63 after the array is made; 64 bytes give
  // 72 of ciphertext.
  cases[4].plaintext.resize(64);
  for (int i = 0; i < 64; ++i) {
    cases[4].plaintext[i] = static_cast<char>(i);
  }
  for (const Case& c : cases) {
    const CryptHandle key = KeyFor(c.password);
    // Each call has final set, so the chaining starts afresh and the same key serves both
    // directions.
    const QByteArray sealed = Encrypt(key, c.plaintext);
    EXPECT_EQ(sealed.toHex(), c.ciphertext) << c.password << " " << c.plaintext.size();
    EXPECT_EQ(Decrypt(key, sealed), c.plaintext);
  }
}

TEST_F(CryptApiTest, EncryptionAsksForRoomForThePadding) {
  const CryptHandle key = KeyFor("k.358");
  for (std::uint32_t n : {0u, 7u, 8u, 9u, 4096u}) {
    std::uint32_t length = n;
    EXPECT_TRUE(CryptEncrypt(key, 0, true, 0, nullptr, &length, 0));
    // With a null buffer the needed size is the next whole block: 0 gives 8, 8 gives 16, 4096
    // gives 4104.
    EXPECT_EQ(length, (n / 8 + 1) * 8) << n;

    // A capacity one byte short of what is needed.
    QByteArray buffer(static_cast<int>(length) - 1, 'x');
    const QByteArray before = buffer;
    std::uint32_t tooLong = n;
    EXPECT_FALSE(CryptEncrypt(key, 0, true, 0, Data(buffer), &tooLong, Size(buffer)));
    EXPECT_EQ(GetLastError(), ERROR_MORE_DATA);
    EXPECT_EQ(tooLong, length);
    // The failed call wrote nothing to the buffer.
    EXPECT_EQ(buffer, before);
  }
}

TEST_F(CryptApiTest, DecryptionRejectsBadLengthsAndPadding) {
  const CryptHandle key = KeyFor("k.358");
  // Blocks whose plaintext ends in something other than valid padding.
  const QByteArray endsInZero = Encrypt(key, QByteArray(8, '\0'), false);
  const QByteArray endsInNine = Encrypt(key, QByteArray(7, 'a') + '\x09', false);
  const QByteArray unevenPad = Encrypt(key, QByteArray("abcdef\x01\x02", 8), false);
  struct Case {
    const char* what;
    QByteArray data;
    std::uint32_t error;
  } cases[] = {
      {"nothing", QByteArray(), NTE_BAD_LEN},
      {"seven bytes", QByteArray(7, 'a'), NTE_BAD_DATA},
      {"a cut block", Encrypt(key, "123456789").left(12), NTE_BAD_DATA},
      {"pad 0", endsInZero, NTE_BAD_DATA},
      {"pad 9", endsInNine, NTE_BAD_DATA},
      {"pad bytes differ", unevenPad, NTE_BAD_DATA},
  };
  for (Case& c : cases) {
    std::uint32_t length = Size(c.data);
    EXPECT_FALSE(CryptDecrypt(key, 0, true, 0, Data(c.data), &length)) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
    // On failure the length is left as it was passed in.
    EXPECT_EQ(length, Size(c.data)) << c.what;
  }
  // Fixes the two codes' values as signed 32-bit numbers.
  EXPECT_EQ(static_cast<std::int32_t>(NTE_BAD_DATA), -2146893819);
  EXPECT_EQ(static_cast<std::int32_t>(NTE_BAD_LEN), -2146893820);
}

TEST_F(CryptApiTest, CallsWithoutTheFinalFlagChainIntoOneMessage) {
  const CryptHandle key = KeyFor("k.358");
  const QByteArray whole = Encrypt(key, "0123456789abcdefXYZ");
  // A call with the final flag ends the chain, so the next message encrypts from the start again.
  EXPECT_EQ(Encrypt(key, "0123456789abcdefXYZ"), whole) << "each message starts afresh";
  // Sequenced on purpose: the second call continues where the first ended.
  const QByteArray head = Encrypt(key, "0123456789abcdef", false);
  // Sixteen bytes without the final flag stay unpadded, and the final call on the last three pads
  // and closes the same chain.
  EXPECT_EQ(head + Encrypt(key, "XYZ"), whole);
  const QByteArray start = Decrypt(key, whole.left(8), false);
  EXPECT_EQ(start + Decrypt(key, whole.mid(8)), "0123456789abcdefXYZ");

  QByteArray uneven = "12345";
  std::uint32_t length = Size(uneven);
  uneven.resize(16);
  // Without the final flag the data cannot be padded, so 5 bytes, not a whole block, fail with
  // NTE_BAD_DATA.
  EXPECT_FALSE(CryptEncrypt(key, 0, false, 0, Data(uneven), &length, Size(uneven)));
  EXPECT_EQ(GetLastError(), NTE_BAD_DATA);
}

TEST_F(CryptApiTest, StaleAndForeignHandlesAreInvalidParameters) {
  const CryptHandle key = KeyFor("k.358");
  const CryptHandle hash = NewHash("abc");
  const CryptHandle destroyedKey = KeyFor("x");
  const CryptHandle destroyedHash = NewHash("x");
  ASSERT_TRUE(CryptDestroyKey(destroyedKey));
  ASSERT_TRUE(CryptDestroyHash(destroyedHash));

  CryptHandle released = 0;
  // A second context whose hash and key outlive its release, to show they become invalid with it.
  ASSERT_TRUE(CryptAcquireContextA(&released, "", MS_DEF_PROV, PROV_RSA_FULL, 0));
  CryptHandle releasedHash = 0;
  ASSERT_TRUE(CryptCreateHash(released, CALG_MD5, 0, 0, &releasedHash));
  CryptHandle releasedKey = 0;
  ASSERT_TRUE(CryptDeriveKey(released, CALG_RC2, releasedHash, 0, &releasedKey));
  ASSERT_TRUE(CryptReleaseContext(released, 0));

  QByteArray buffer(16, 'a');
  std::uint32_t length = 8;
  CryptHandle out = 0;
  for (CryptHandle bad : {CryptHandle{0}, CryptHandle{0xDEADBEEF}, destroyedKey, destroyedHash,
                          released, releasedHash, releasedKey}) {
    // All ten calls are made with each bad handle in every role it can take.
    const bool results[] = {
        CryptReleaseContext(bad, 0),
        CryptCreateHash(bad, CALG_MD5, 0, 0, &out),
        CryptHashData(bad, Data(buffer), 4, 0),
        CryptGetHashParam(bad, HP_HASHVAL, Data(buffer), &length, 0),
        CryptDestroyHash(bad),
        CryptDeriveKey(bad, CALG_RC2, hash, 0, &out),
        CryptDeriveKey(provider_, CALG_RC2, bad, 0, &out),
        CryptDestroyKey(bad),
        CryptEncrypt(bad, 0, true, 0, Data(buffer), &length, Size(buffer)),
        CryptDecrypt(bad, 0, true, 0, Data(buffer), &length),
    };
    for (std::size_t i = 0; i < std::size(results); ++i) {
      EXPECT_FALSE(results[i]) << "handle " << bad << ", call " << i;
    }
    // Cleared first so the code read afterwards must come from the rejected call.
    SetLastError(0);
    CryptDestroyKey(bad);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << bad;
  }
  // A handle of one kind does not stand for another.
  EXPECT_FALSE(CryptDestroyKey(hash));
  EXPECT_FALSE(CryptDestroyHash(key));
  EXPECT_FALSE(CryptCreateHash(key, CALG_MD5, 0, 0, &out));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(CryptApiTest, OnlyTheBaseProviderAndItsAlgorithms) {
  CryptHandle h = 0;
  // CRYPT_NEWKEYSET is accepted, and so are null container and provider names.
  EXPECT_TRUE(CryptAcquireContextA(&h, "", MS_DEF_PROV, PROV_RSA_FULL, CRYPT_NEWKEYSET));
  EXPECT_TRUE(CryptReleaseContext(h, 0));
  EXPECT_TRUE(CryptAcquireContextA(&h, nullptr, nullptr, PROV_RSA_FULL, 0));
  EXPECT_TRUE(CryptReleaseContext(h, 0));

  // Each call is wrapped so its last error can be read straight after it.
  struct Case {
    const char* what;
    std::function<bool()> call;
    std::uint32_t error;
  } cases[] = {
      {"other provider",
       [&] { return CryptAcquireContextA(&h, "", "Other Provider", PROV_RSA_FULL, 0); },
       NTE_KEYSET_NOT_DEF},
      {"other type", [&] { return CryptAcquireContextA(&h, "", MS_DEF_PROV, 24, 0); },
       NTE_BAD_PROV_TYPE},
      {"acquire flags",
       [&] { return CryptAcquireContextA(&h, "", MS_DEF_PROV, PROV_RSA_FULL, 0x20); },
       NTE_BAD_FLAGS},
      {"RC2 as a hash", [&] { return CryptCreateHash(provider_, CALG_RC2, 0, 0, &h); },
       NTE_BAD_ALGID},
      {"MD5 as a key", [&] { return CryptDeriveKey(provider_, CALG_MD5, NewHash("a"), 0, &h); },
       NTE_BAD_ALGID},
      {"key flags", [&] { return CryptDeriveKey(provider_, CALG_RC2, NewHash("a"), 0x10, &h); },
       NTE_BAD_FLAGS},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.call()) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
}

// The last error set here is not seen by a new thread, which starts at 0 and sets its own code
// without changing this thread's.
TEST(CryptLastError, BelongsToTheCallingThread) {
  SetLastError(0);
  EXPECT_FALSE(CryptDestroyKey(0xDEADBEEF));
  std::uint32_t seen = 1;
  std::uint32_t after = 1;
  std::thread other([&] {
    seen = GetLastError();
    CryptHandle h = 0;
    CryptAcquireContextA(&h, "", MS_DEF_PROV, 24, 0);
    after = GetLastError();
  });
  other.join();
  EXPECT_EQ(seen, 0u);
  EXPECT_EQ(after, NTE_BAD_PROV_TYPE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace vantelo
