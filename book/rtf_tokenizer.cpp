/*
 * Splits a byte string into tokens, one per Next call. Next skips line ends and returns braces and
 * text runs itself, and hands every backslash to ReadControl. A broken escape sets damaged_ and
 * comes back as End, which Next treats as "read on", so End reaches callers only at the end of the
 * data. SkipGroup counts raw braces and borrows ReadControl for control words, so a \bin payload
 * cannot upset the count. Token views point into data_, so the data must outlive them.
 */
#include "book/rtf_tokenizer.h"

#include <algorithm>

namespace vantelo {
namespace {

bool IsLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}

int HexValue(unsigned char c) {
  if (IsDigit(c)) {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// Bytes that end a run of text.
bool EndsText(unsigned char c) {
  // Next drops line ends, so a text run broken by a line end gives two Text tokens.
  return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
}

}  // namespace

RtfToken RtfTokenizer::Next() {
  while (!AtEnd()) {
    const unsigned char c = Peek();
    switch (c) {
      case '{':
        ++pos_;
        return {.kind = RtfTokenKind::GroupOpen};
      case '}':
        ++pos_;
        return {.kind = RtfTokenKind::GroupClose};
      case '\r':
      case '\n':
        ++pos_;
        continue;
      case '\\': {
        RtfToken token = ReadControl();
        if (token.kind != RtfTokenKind::End) {
          return token;
        }
        continue;  // a broken escape yields nothing; read on
      }
      default: {
        const std::size_t start = pos_;
        while (!AtEnd() && !EndsText(Peek())) {
          ++pos_;
        }
        // Every byte in EndsText is handled by a case above, so this run always holds at least one
        // byte.
        return {.kind = RtfTokenKind::Text, .bytes = data_.substr(start, pos_ - start)};
      }
    }
  }
  return {};
}

// Reads what follows a backslash. Returns a token of kind End where the escape
// is broken; the caller reads on.
RtfToken RtfTokenizer::ReadControl() {
  ++pos_;  // the backslash
  if (AtEnd()) {
    damaged_ = true;
    return {};
  }
  const unsigned char c = Peek();
  if (IsLetter(c)) {
    RtfToken token{.kind = RtfTokenKind::ControlWord};
    const std::size_t start = pos_;
    while (!AtEnd() && IsLetter(Peek())) {
      ++pos_;
    }
    token.word = data_.substr(start, pos_ - start);
    bool negative = false;
    // A '-' counts as a sign only when a digit follows it; otherwise it stays for the text that
    // follows.
    if (!AtEnd() && Peek() == '-' && pos_ + 1 < data_.size() &&
        IsDigit(static_cast<unsigned char>(data_[pos_ + 1]))) {
      negative = true;
      ++pos_;
    }
    if (!AtEnd() && IsDigit(Peek())) {
      std::int64_t value = 0;
      while (!AtEnd() && IsDigit(Peek())) {
        // Clamped at every digit, so value * 10 never exceeds about 1e10 and fits in int64. Both
        // "\fs99999999999" and "\fs1000000000" give 1000000000.
        value = std::min<std::int64_t>(value * 10 + (Peek() - '0'), kMaxParameter);
        ++pos_;
      }
      token.hasParameter = true;
      token.parameter = static_cast<std::int32_t>(negative ? -value : value);
    }
    // Only one space is taken, so "\b  x" leaves " x" as text.
    if (!AtEnd() && Peek() == ' ') {
      ++pos_;  // the delimiter belongs to the control word
    }
    if (token.word == "bin") {
      // The data follows at once and may hold any byte, braces included.
      std::size_t length = token.parameter > 0 ? static_cast<std::size_t>(token.parameter) : 0;
      // pos_ never passes the data's size here, so the subtraction cannot wrap. With \bin10 and 4
      // bytes left, the 4 bytes are returned and damage is noted.
      if (length > data_.size() - pos_) {
        damaged_ = true;
        length = data_.size() - pos_;
      }
      RtfToken binary{.kind = RtfTokenKind::Binary, .bytes = data_.substr(pos_, length)};
      pos_ += length;
      return binary;
    }
    return token;
  }
  if (c == '\'') {
    ++pos_;
    // On failure, pos_ has already passed the quote, so in "\'g1" the "g1" is read next as text.
    const int high = AtEnd() ? -1 : HexValue(Peek());
    if (high < 0) {
      damaged_ = true;
      return {};
    }
    ++pos_;
    const int low = AtEnd() ? -1 : HexValue(Peek());
    if (low < 0) {
      damaged_ = true;
      return {};
    }
    ++pos_;
    // For example, \'e9 gives 14 * 16 + 9 = 233.
    return {.kind = RtfTokenKind::HexByte, .byte = static_cast<unsigned char>(high * 16 + low)};
  }
  // Any other character, such as '{', '}', '\\' or '~', becomes a ControlSymbol.
  ++pos_;
  if (c == '\r' || c == '\n') {
    // A CR LF pair after a backslash is taken whole and gives one '\n' symbol.
    if (c == '\r' && !AtEnd() && Peek() == '\n') {
      ++pos_;
    }
    return {.kind = RtfTokenKind::ControlSymbol, .symbol = '\n'};
  }
  return {.kind = RtfTokenKind::ControlSymbol, .symbol = static_cast<char>(c)};
}

bool RtfTokenizer::SkipGroup() {
  // Starts at 1 because the caller has already read the opening brace.
  int depth = 1;
  while (!AtEnd()) {
    const unsigned char c = static_cast<unsigned char>(data_[pos_++]);
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth == 0) {
        return true;
      }
    } else if (c == '\\') {
      if (AtEnd()) {
        break;
      }
      if (IsLetter(Peek())) {
        // Steps back onto the backslash, because ReadControl begins by stepping over it.
        --pos_;
        const RtfToken token = ReadControl();  // steps over \bin data as well
        static_cast<void>(token);
      } else {
        // Steps over the escaped byte, so \{ and \} leave the depth unchanged.
        ++pos_;  // an escaped brace or backslash does not count
      }
    }
  }
  // Reached only when the data ends before the matching brace.
  damaged_ = true;
  return false;
}

}  // namespace vantelo
