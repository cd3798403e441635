// Opening a sealed book (decrypt, hash, compare) against the raw speed of the
// two primitives underneath, measured in the same run: the gap is what the
// crypto class and the crypt API layer cost.

#include <benchmark/benchmark.h>
#include <nettle/arctwo.h>
#include <nettle/cbc.h>
#include <nettle/md5.h>

#include <QByteArray>
#include <array>
#include <cstdint>

#include "book/crypto_service.h"
#include "headless/memory_controls.h"

namespace vantelo {
namespace {

// The same password seals the payload and opens it in each iteration.
const QString kPassword = QStringLiteral("k.358");

QByteArray Payload(std::int64_t size) {
  // Uninitialized because the loop below overwrites every byte.
  QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
  std::uint32_t x = 12345;
  for (char& c : bytes) {
    // A linear congruential generator with a fixed seed gives the same bytes on each run; the top
    // 8 bits of each state become one byte.
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return bytes;
}

QByteArray Sealed(const QByteArray& payload) {
  RecordingMessageBox box;
  clsCrypto crypto(box);
  crypto.SetPassword(kPassword);
  crypto.SetInBuffer(payload);
  // The hash is taken before encryption; a failing step returns an empty buffer.
  if (!crypto.GeneratePasswordKey() || !crypto.HashFile() || !crypto.EncryptFileData()) {
    return {};
  }
  return crypto.OutBuffer();
}

void BM_OpenSealedMessage(benchmark::State& state) {
  const QByteArray sealed = Sealed(Payload(state.range(0)));
  RecordingMessageBox box;
  for (auto _ : state) {
    // A new crypto object in each iteration, so key derivation is measured along with the
    // decryption.
    clsCrypto crypto(box);
    crypto.SetPassword(kPassword);
    crypto.SetInBuffer(sealed);
    if (!crypto.GeneratePasswordKey() || !crypto.DecryptFileData()) {
      state.SkipWithError("the sealed message did not open");
      break;
    }
    crypto.DestroySessionKey();
    benchmark::DoNotOptimize(crypto.OutBuffer().constData());
  }
  // The rate counts the sealed size, the bytes actually decrypted.
  state.SetBytesProcessed(state.iterations() * sealed.size());
}

void Rc2Decrypt(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  // The const_cast fits nettle's cipher callback, which receives the context as const, to
  // arctwo_decrypt, which takes it as non-const.
  arctwo_decrypt(const_cast<arctwo_ctx*>(static_cast<const arctwo_ctx*>(ctx)), length, dst, src);
}

void BM_NettleRc2CbcDecrypt(benchmark::State& state) {
  const QByteArray input = Payload(state.range(0));
  QByteArray output(input.size(), Qt::Uninitialized);
  std::array<std::uint8_t, 16> key{0x94, 0x59, 0x4f, 0x27, 0x77};
  arctwo_ctx ctx;
  // Only the first five of the 16 key bytes are set; the key is limited to 40 effective bits.
  arctwo_set_key_ekb(&ctx, key.size(), key.data(), 40);
  for (auto _ : state) {
    // cbc_decrypt advances the IV, so it is zeroed in each pass to decrypt the same input the same
    // way.
    std::array<std::uint8_t, ARCTWO_BLOCK_SIZE> iv{};
    // CBC needs a whole number of 8-byte blocks; 1 MiB and 10 MiB both divide evenly.
    cbc_decrypt(&ctx, Rc2Decrypt, iv.size(), iv.data(), static_cast<std::size_t>(input.size()),
                reinterpret_cast<std::uint8_t*>(output.data()),
                reinterpret_cast<const std::uint8_t*>(input.constData()));
    benchmark::DoNotOptimize(output.data());
  }
  state.SetBytesProcessed(state.iterations() * input.size());
}

void BM_NettleMd5(benchmark::State& state) {
  const QByteArray input = Payload(state.range(0));
  for (auto _ : state) {
    // A fresh context in each pass hashes the whole input from scratch.
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, static_cast<std::size_t>(input.size()),
               reinterpret_cast<const std::uint8_t*>(input.constData()));
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_digest(&ctx, digest.size(), digest.data());
    benchmark::DoNotOptimize(digest.data());
  }
  state.SetBytesProcessed(state.iterations() * input.size());
}

// Each primitive runs on 1 MiB and 10 MiB, the same sizes as the sealed message.
constexpr std::int64_t kMegabyte = 1 << 20;

BENCHMARK(BM_OpenSealedMessage)->Arg(kMegabyte)->Arg(10 * kMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NettleRc2CbcDecrypt)
    ->Arg(kMegabyte)
    ->Arg(10 * kMegabyte)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NettleMd5)->Arg(kMegabyte)->Arg(10 * kMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantelo

BENCHMARK_MAIN();
