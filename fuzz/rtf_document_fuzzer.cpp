// The whole road of a book's text: parse, build the document, lay it out at
// the width of the viewer's text box. Slow; run with a bounded input length.

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

#include "book/rtf_reader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Broken pictures make the image readers talk; here that is only noise.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QTextDocument document;
  vantelo::ReadRtf(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                   document);
  document.setTextWidth(687);
  static_cast<void>(document.documentLayout()->documentSize());
  static_cast<void>(vantelo::RtfPlainText(document));
  return 0;
}
