#pragma once

// The single-byte code pages that Windows documents are written in. Rich text
// names them by number (\ansicpg1251) or by a font's character set
// (\fcharset204), and the byte text of the book is code page 1251.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vantelo {

// The number Windows gives the Symbol font's own encoding (CP_SYMBOL). Its
// letters are Greek and its upper half holds mathematical signs and bullets.
inline constexpr int kSymbolCodePage = 42;

// One single-byte code page: every byte stands for one UTF-16 unit.
class CodePage {
 public:
  // The code page with that number, or nullptr where we have no table for it.
  // Known: 437, 850, 866, 874, 1250 to 1258, 10000 (Mac Roman), 10007 (Mac
  // Cyrillic) and kSymbolCodePage.
  static const CodePage* Find(int number);

  int number() const { return number_; }

  // Bytes the code page leaves undefined become U+FFFD.
  char16_t ToUnicode(unsigned char byte) const {
    return byte < 0x80 ? low_[byte] : high_[byte - 0x80];
  }
  QString Decode(QByteArrayView bytes) const;

  // Characters the code page cannot hold become '?'.
  QByteArray Encode(QStringView text) const;

  constexpr CodePage(int number, const char16_t* low, const char16_t* high)
      : number_(number), low_(low), high_(high) {}

 private:
  int number_;
  const char16_t* low_;   // 128 entries for 0x00..0x7F
  const char16_t* high_;  // 128 entries for 0x80..0xFF
};

}  // namespace vantelo
