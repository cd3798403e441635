#include "platform/cp1251_text.h"

#include "platform/code_pages.h"

namespace vantelo {
namespace {

const CodePage& Cp1251() {
  static const CodePage* const page = CodePage::Find(1251);
  return *page;
}

// The one byte the code page leaves undefined travels as the C1 control of the
// same number, so that any byte text survives a round trip through QString.
constexpr unsigned char kUndefinedByte = 0x98;
constexpr char16_t kUndefinedCarrier = 0x0098;

}  // namespace

QByteArray ToCp1251(const QString& text) {
  QByteArray bytes = Cp1251().Encode(text);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i).unicode() == kUndefinedCarrier) {
      bytes[i] = static_cast<char>(kUndefinedByte);
    }
  }
  return bytes;
}

QString FromCp1251(const QByteArray& bytes) {
  QString text = Cp1251().Decode(bytes);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes.at(i)) == kUndefinedByte) {
      text[i] = QChar(kUndefinedCarrier);
    }
  }
  return text;
}

bool FitsCp1251(const QString& text) {
  const QByteArray bytes = ToCp1251(text);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (bytes.at(i) == '?' && text.at(i) != u'?') {
      return false;
    }
  }
  return true;
}

}  // namespace vantelo
