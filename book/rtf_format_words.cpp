/*
 * Turns formatting control words into changes of a format by table lookup. Each constant rule list
 * pairs a keyword with a small setter. Rules spreads that list at compile time into an array
 * indexed by the keyword's offset from the first keyword of its range, so a lookup is one bounds
 * check and one call through a pointer. The public functions wrap the token and the header tables
 * into a Word and hand it to the matching table. Special characters are found by a linear search
 * of a short list.
 */
#include "book/rtf_format_words.h"

#include <algorithm>
#include <array>

namespace vantelo::rtf {
namespace {

// What a word says: on (no parameter, or one that is not 0) or off, and its
// parameter.
struct Word {
  // True where the token has no parameter or a nonzero one, so \b and \b1 turn bold on and \b0
  // turns it off.
  bool on;
  bool has;
  std::int32_t parameter;
  // Held by reference: a Word is a temporary built by Of for a single Apply call, and the tables
  // outlive it.
  const HeaderTables& tables;
};

// A rule sets one property of a format of type F.
template <typename F>
struct Rule {
  Kw kw;
  // Each setter in the lists is a captureless lambda, so it converts to a plain function pointer
  // and the lists can stay constexpr.
  void (*set)(F&, const Word&);
};

// A table of rules by keyword, from `first` to `last`.
template <typename F, Kw first, Kw last, std::size_t n>
class Rules {
 public:
  // Every listed keyword must lie between first and last, since the slot is the keyword's offset
  // from first with no check; a keyword listed twice keeps its last setter.
  constexpr explicit Rules(const Rule<F> (&rules)[n]) {
    for (const Rule<F>& rule : rules) {
      byKeyword_[static_cast<std::size_t>(rule.kw) - kFirst] = rule.set;
    }
  }

  // False both for keywords outside the range and for those inside it that no rule fills.
  bool Has(Kw kw) const {
    const auto k = static_cast<std::size_t>(kw);
    return k >= kFirst && k <= kLast && byKeyword_[k - kFirst] != nullptr;
  }

  bool Apply(Kw kw, const Word& word, F& format) const {
    if (!Has(kw)) {
      return false;
    }
    byKeyword_[static_cast<std::size_t>(kw) - kFirst](format, word);
    return true;
  }

 private:
  static constexpr auto kFirst = static_cast<std::size_t>(first);
  static constexpr auto kLast = static_cast<std::size_t>(last);
  // One slot per keyword of the range, value-initialised to null, so gaps between listed keywords
  // read as no rule.
  std::array<void (*)(F&, const Word&), kLast - kFirst + 1> byKeyword_{};
};

// Any nonzero parameter counts as on, negatives included, and so does a missing one.
Word Of(const RtfToken& token, const HeaderTables& tables) {
  return {.on = !token.hasParameter || token.parameter != 0,
          .has = token.hasParameter,
          .parameter = token.parameter,
          .tables = tables};
}

// clang-format off
constexpr Rule<RtfCharFormat> kCharacterRules[] = {
    {Kw::B, [](RtfCharFormat& f, const Word& w) { f.bold = w.on; }},
    {Kw::I, [](RtfCharFormat& f, const Word& w) { f.italic = w.on; }},
    {Kw::Strike, [](RtfCharFormat& f, const Word& w) { f.strike = w.on; }},
    {Kw::Ul, [](RtfCharFormat& f, const Word& w) { f.underline = w.on ? RtfUnderline::Single : RtfUnderline::None; }},
    {Kw::UlD, [](RtfCharFormat& f, const Word& w) { f.underline = w.on ? RtfUnderline::Dotted : RtfUnderline::None; }},
    {Kw::UlDash, [](RtfCharFormat& f, const Word& w) { f.underline = w.on ? RtfUnderline::Dashed : RtfUnderline::None; }},
    {Kw::UlDb, [](RtfCharFormat& f, const Word& w) { f.underline = w.on ? RtfUnderline::Double : RtfUnderline::None; }},
    {Kw::UlWave, [](RtfCharFormat& f, const Word& w) { f.underline = w.on ? RtfUnderline::Wave : RtfUnderline::None; }},
    {Kw::UlTh, [](RtfCharFormat& f, const Word& w) { f.underline = w.on ? RtfUnderline::Thick : RtfUnderline::None; }},
    {Kw::UlW, [](RtfCharFormat& f, const Word& w) { f.underline = w.on ? RtfUnderline::Words : RtfUnderline::None; }},
    {Kw::UlNone, [](RtfCharFormat& f, const Word&) { f.underline = RtfUnderline::None; }},
    {Kw::Super, [](RtfCharFormat& f, const Word& w) { f.vertical = w.on ? RtfVertical::Super : RtfVertical::Normal; }},
    {Kw::Sub, [](RtfCharFormat& f, const Word& w) { f.vertical = w.on ? RtfVertical::Sub : RtfVertical::Normal; }},
    {Kw::NoSuperSub, [](RtfCharFormat& f, const Word&) { f.vertical = RtfVertical::Normal; }},
    // \up and \dn raise and lower by their parameter: any raise is a superscript.
    {Kw::Up, [](RtfCharFormat& f, const Word& w) { f.vertical = !w.has || w.parameter > 0 ? RtfVertical::Super : RtfVertical::Normal; }},
    {Kw::Dn, [](RtfCharFormat& f, const Word& w) { f.vertical = !w.has || w.parameter > 0 ? RtfVertical::Sub : RtfVertical::Normal; }},
    {Kw::Fs, [](RtfCharFormat& f, const Word& w) { f.halfPoints = w.has ? std::clamp(w.parameter, 2, 3276) : 24; }},
    {Kw::Cf, [](RtfCharFormat& f, const Word& w) { f.foreground = w.tables.Colour(w.parameter); }},
    {Kw::Cb, [](RtfCharFormat& f, const Word& w) { f.background = w.tables.Colour(w.parameter); }},
    {Kw::Caps, [](RtfCharFormat& f, const Word& w) { f.caps = w.on ? RtfCaps::All : RtfCaps::Normal; }},
    {Kw::SCaps, [](RtfCharFormat& f, const Word& w) { f.caps = w.on ? RtfCaps::Small : RtfCaps::Normal; }},
};
// clang-format on

// clang-format off
constexpr Rule<RtfParaFormat> kParagraphRules[] = {
    {Kw::Ql, [](RtfParaFormat& f, const Word&) { f.align = RtfAlign::Left; }},
    {Kw::Qc, [](RtfParaFormat& f, const Word&) { f.align = RtfAlign::Centre; }},
    {Kw::Qr, [](RtfParaFormat& f, const Word&) { f.align = RtfAlign::Right; }},
    {Kw::Qj, [](RtfParaFormat& f, const Word&) { f.align = RtfAlign::Justify; }},
    {Kw::Li, [](RtfParaFormat& f, const Word& w) { f.left = Twips(w.parameter); }},
    {Kw::Ri, [](RtfParaFormat& f, const Word& w) { f.right = Twips(w.parameter); }},
    {Kw::Fi, [](RtfParaFormat& f, const Word& w) { f.firstLine = Twips(w.parameter); }},
    {Kw::Sb, [](RtfParaFormat& f, const Word& w) { f.spaceBefore = std::max(0, Twips(w.parameter)); }},
    {Kw::Sa, [](RtfParaFormat& f, const Word& w) { f.spaceAfter = std::max(0, Twips(w.parameter)); }},
    {Kw::Sl, [](RtfParaFormat& f, const Word& w) { f.lineSpacing = Twips(w.parameter); }},
    {Kw::SlMult, [](RtfParaFormat& f, const Word& w) { f.lineMultiple = w.on; }},
    {Kw::PageBb, [](RtfParaFormat& f, const Word& w) { f.pageBreakBefore = w.on; }},
    // 9 is body text.
    {Kw::OutlineLevel, [](RtfParaFormat& f, const Word& w) { f.outlineLevel = w.parameter >= 0 && w.parameter <= 8 ? w.parameter : -1; }},
    {Kw::CbPat, [](RtfParaFormat& f, const Word& w) { f.background = w.tables.Colour(w.parameter); }},
};

// Cell words set `next`, the cell whose definition is still being read, while \trleft and the \trq
// words set the row as a whole.
constexpr Rule<RowDef> kRowRules[] = {
    {Kw::ClMgf, [](RowDef& d, const Word&) { d.next.horizontal = RtfMerge::First; }},
    {Kw::ClMrg, [](RowDef& d, const Word&) { d.next.horizontal = RtfMerge::Continue; }},
    {Kw::ClVmgf, [](RowDef& d, const Word&) { d.next.vertical = RtfMerge::First; }},
    {Kw::ClVmrg, [](RowDef& d, const Word&) { d.next.vertical = RtfMerge::Continue; }},
    {Kw::ClCbPat, [](RowDef& d, const Word& w) { d.next.background = w.tables.Colour(w.parameter); }},
    {Kw::TrLeft, [](RowDef& d, const Word& w) { d.left = Twips(w.parameter); }},
    {Kw::TrQl, [](RowDef& d, const Word&) { d.align = RtfAlign::Left; }},
    {Kw::TrQc, [](RowDef& d, const Word&) { d.align = RtfAlign::Centre; }},
    {Kw::TrQr, [](RowDef& d, const Word&) { d.align = RtfAlign::Right; }},
};

// Words that stand for one character, each with its Unicode code point, e.g. \emdash gives U+2014.
constexpr struct {
  Kw kw;
  char16_t c;
} kSpecialCharacters[] = {
    {Kw::EmDash, 0x2014}, {Kw::EnDash, 0x2013}, {Kw::EmSpace, 0x2003}, {Kw::EnSpace, 0x2002},
    {Kw::QmSpace, 0x2005}, {Kw::Bullet, 0x2022}, {Kw::LQuote, 0x2018}, {Kw::RQuote, 0x2019},
    {Kw::LDblQuote, 0x201C}, {Kw::RDblQuote, 0x201D}, {Kw::Zwj, 0x200D}, {Kw::Zwnj, 0x200C},
    {Kw::LtrMark, 0x200E}, {Kw::RtlMark, 0x200F}, {Kw::Zwbo, 0x200B},
};
// clang-format on

constexpr Rules<RtfCharFormat, Kw::B, Kw::SCaps, std::size(kCharacterRules)> kCharacter(
    kCharacterRules);
// The bounds given as template arguments must enclose every keyword of the list, because the
// constructor indexes by offset from the first.
constexpr Rules<RtfParaFormat, Kw::Ql, Kw::CbPat, std::size(kParagraphRules)> kParagraph(
    kParagraphRules);
constexpr Rules<RowDef, Kw::ClMgf, Kw::TrQr, std::size(kRowRules)> kRow(kRowRules);

}  // namespace

// For example, \fs with no parameter sets 24 half-points, \fs0 is raised to 2, and \fs5000 is
// lowered to 3276.
bool ApplyCharacterWord(Kw kw, const RtfToken& token, const HeaderTables& tables,
                        RtfCharFormat& format) {
  return kCharacter.Apply(kw, Of(token, tables), format);
}

// Spacing before and after is held at 0 or more, while the indents and the first-line value keep
// whatever Twips gives, negative included.
bool ApplyParagraphWord(Kw kw, const RtfToken& token, const HeaderTables& tables,
                        RtfParaFormat& format) {
  return kParagraph.Apply(kw, Of(token, tables), format);
}

// Lets the caller pick out row words before applying them, since ApplyRowWord reports nothing.
bool IsRowWord(Kw kw) {
  return kRow.Has(kw);
}

// The result of Apply is dropped; a word the table lacks leaves `def` unchanged.
void ApplyRowWord(Kw kw, const RtfToken& token, const HeaderTables& tables, RowDef& def) {
  kRow.Apply(kw, Of(token, tables), def);
}

// A linear search over fifteen entries; no entry maps to 0, so 0 safely means none.
char16_t SpecialCharacter(Kw kw) {
  for (const auto& [word, c] : kSpecialCharacters) {
    if (word == kw) {
      return c;
    }
  }
  return 0;
}

}  // namespace vantelo::rtf
