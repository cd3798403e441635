#pragma once

// Splits RTF bytes into groups, control words, escapes and text. It reads any
// bytes to the end without failing: what it cannot read (a truncated escape, a
// \bin longer than the data) is dropped and remembered as damage.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantelo {

enum class RtfTokenKind {
  End,            // no more data
  GroupOpen,      // {
  GroupClose,     // }
  ControlWord,    // \word or \wordN
  ControlSymbol,  // \ followed by one character that is not a letter
  HexByte,        // \'xx
  Text,           // bytes without a backslash, brace or line end
  Binary,         // the data of \binN
};

struct RtfToken {
  RtfTokenKind kind = RtfTokenKind::End;
  std::string_view word{};  // ControlWord: its letters
  bool hasParameter = false;
  std::int32_t parameter = 0;  // ControlWord: clamped to +-kMaxParameter
  char symbol = 0;             // ControlSymbol; '\n' for a backslash before a line end
  unsigned char byte = 0;      // HexByte
  std::string_view bytes{};    // Text, Binary
};

class RtfTokenizer {
 public:
  // Parameters beyond this are clamped: no real document needs more, and the
  // reader may add and scale them without overflowing.
  static constexpr std::int32_t kMaxParameter = 1'000'000'000;

  explicit RtfTokenizer(std::string_view data) : data_(data) {}

  RtfToken Next();

  // Skips the rest of the group whose opening brace was read last, up to and
  // including its closing brace. Returns false where the data ends first.
  bool SkipGroup();

  // Something was cut short: an escape, a \bin, or the data itself inside a group
  // being skipped.
  bool damaged() const { return damaged_; }
  std::size_t position() const { return pos_; }

 private:
  RtfToken ReadControl();
  bool AtEnd() const { return pos_ >= data_.size(); }
  unsigned char Peek() const { return static_cast<unsigned char>(data_[pos_]); }

  std::string_view data_;
  std::size_t pos_ = 0;
  bool damaged_ = false;
};

}  // namespace vantelo
