// The RTF parser alone, on any bytes: the fast target, for depth of coverage.

#include <QtGlobal>
#include <cstddef>
#include <cstdint>

#include "book/rtf_parser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Broken pictures make the image readers talk; here that is only noise.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vantelo::RtfModel model =
      vantelo::ParseRtf(QByteArrayView(data, static_cast<qsizetype>(size)));
  static_cast<void>(model);
  return 0;
}
