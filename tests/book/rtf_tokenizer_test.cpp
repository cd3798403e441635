/*
 * Checks how RtfTokenizer splits RTF bytes into tokens by rendering each token stream through Dump
 * as a compact string and comparing it with the expected one. Each case also states whether the
 * tokenizer must flag the input as damaged, for input cut short or malformed such as a \bin longer
 * than its data, or a \' without two hex digits. The second test mixes Next with SkipGroup, which
 * must pass over a whole group while ignoring escaped braces and \bin data, and must return false
 * when the data ends first.
 */
#include "book/rtf_tokenizer.h"

#include <gtest/gtest.h>

#include <string>

namespace vantelo {
namespace {

// The tokens in a short written form: { } W(word,param) S(symbol) H(hex) T(text) B(binary).
std::string Dump(RtfTokenizer& tokens) {
  std::string out;
  // The loop stops at End, which Dump never writes, so empty input gives an empty string.
  for (RtfToken t = tokens.Next(); t.kind != RtfTokenKind::End; t = tokens.Next()) {
    if (!out.empty()) {
      out += ' ';
    }
    switch (t.kind) {
      case RtfTokenKind::GroupOpen:
        out += '{';
        break;
      case RtfTokenKind::GroupClose:
        out += '}';
        break;
      case RtfTokenKind::ControlWord:
        out += "W(";
        out += t.word;
        if (t.hasParameter) {
          out += ',';
          out += std::to_string(t.parameter);
        }
        out += ')';
        break;
      case RtfTokenKind::ControlSymbol:
        out += t.symbol == '\n' ? std::string("S(nl)") : "S(" + std::string(1, t.symbol) + ")";
        break;
      case RtfTokenKind::HexByte: {
        char hex[8];
        // %02x gives two lowercase digits, so \'C4 shows as H(c4); eight bytes hold "H(xx)" and
        // its terminator.
        std::snprintf(hex, sizeof hex, "H(%02x)", t.byte);
        out += hex;
        break;
      }
      case RtfTokenKind::Text:
        out += "T(" + std::string(t.bytes) + ")";
        break;
      case RtfTokenKind::Binary:
        out += "B(" + std::string(t.bytes) + ")";
        break;
      case RtfTokenKind::End:
        break;
    }
  }
  return out;
}

TEST(RtfTokenizer, SplitsWhatWritersWrite) {
  const struct {
    const char* rtf;
    const char* tokens;
    bool damaged;
  } cases[] = {
      {"{\\rtf1 abc}", "{ W(rtf,1) T(abc) }", false},
      {"\\b0 x\\b  y", "W(b,0) T(x) W(b) T( y)", false},  // one blank ends the word
      {"\\li-720x\\fi-x", "W(li,-720) T(x) W(fi) T(-x)", false},
      {"\\fs99999999999999999999 ", "W(fs,1000000000)", false},
      {"\\u-3913?", "W(u,-3913) T(?)", false},
      {"\\'e9\\'C4x", "H(e9) H(c4) T(x)", false},
      {"\\{\\}\\\\\\~\\-\\*", "S({) S(}) S(\\) S(~) S(-) S(*)", false},
      {"a\r\nb\nc", "T(a) T(b) T(c)", false},
      {"a\\\r\nb", "T(a) S(nl) T(b)", false},
      {"\\bin3 }{\\x", "B(}{\\) T(x)", false},  // binary data may hold anything
      {"\\bin0 x\\bin-4 y", "B() T(x) B() T(y)", false},
      {"\\bin9 ab", "B(ab)", true},
      {"a\\'e", "T(a)", true},
      {"a\\'zz", "T(a) T(zz)", true},
      {"a\\", "T(a)", true},
  };
  for (const auto& c : cases) {
    RtfTokenizer tokens(c.rtf);
    EXPECT_EQ(Dump(tokens), c.tokens) << c.rtf;
    EXPECT_EQ(tokens.damaged(), c.damaged) << c.rtf;
  }
}

TEST(RtfTokenizer, SkipsAGroupWithWhatItHolds) {
  // Escaped braces and the data of \bin do not count as braces.
  RtfTokenizer tokens("a{\\x{b}\\}\\bin2 }}}c{d");
  EXPECT_EQ(tokens.Next().kind, RtfTokenKind::Text);
  EXPECT_EQ(tokens.Next().kind, RtfTokenKind::GroupOpen);
  EXPECT_EQ(tokens.Next().word, "x");
  // Trace: the group opened before x holds {b}, the escaped \} and the two bytes "}}" of \bin2, so
  // the third } closes it and the next token is the text c.
  EXPECT_TRUE(tokens.SkipGroup());
  EXPECT_EQ(tokens.Next().bytes, "c");
  EXPECT_EQ(tokens.Next().kind, RtfTokenKind::GroupOpen);
  // The group opened before d never closes.
  EXPECT_FALSE(tokens.SkipGroup());  // the data ends first
  EXPECT_TRUE(tokens.damaged());
  EXPECT_EQ(tokens.Next().kind, RtfTokenKind::End);
}

}  // namespace
}  // namespace vantelo
