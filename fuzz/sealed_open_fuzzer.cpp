// Opening a sealed book file. Random bytes seldom get past the decryption, so
// half the inputs are first encrypted under the book's key: their bytes are
// then what the opener finds after decrypting, header and check value
// included. The first byte chooses the half.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "book/book_loader.h"
#include "book/crypto_service.h"
#include "platform/control_interfaces.h"

namespace {

class SilentBox : public vantelo::MessageBox {
 public:
  void Show(const QString&, const QString&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  SilentBox box;
  if (data[0] & 1) {
    vantelo::clsCrypto sealer(box);
    sealer.SetPassword(vantelo::kBookPassword);
    sealer.SetInBuffer(bytes);
    if (!sealer.GeneratePasswordKey() || !sealer.EncryptMessageData()) {
      std::abort();  // encrypting any bytes must work
    }
    bytes = sealer.OutBuffer();
  }
  vantelo::clsCrypto opener(box);
  opener.SetPassword(vantelo::kBookPassword);
  opener.SetInBuffer(bytes);
  if (opener.GeneratePasswordKey() && !opener.DecryptFileData() && !opener.OutBuffer().isEmpty()) {
    std::abort();  // a file that does not open gives no text
  }
  return 0;
}
