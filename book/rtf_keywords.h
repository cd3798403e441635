#pragma once

// The control words the RTF parser acts on, and the limits it puts on their
// parameters. Words that mean the same to us (\lin and \li, the many dashed
// underlines, every border style) share one keyword, so the parser switches
// over a small enum instead of comparing strings.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantelo::rtf {

// A twips or size parameter beyond this is nonsense; clamping keeps the
// arithmetic on it (sums, scaling to pixels) well inside int.
constexpr std::int32_t kMaxTwips = 31680 * 4;  // 88 inches

inline std::int32_t Twips(std::int32_t value) {
  return std::clamp(value, -kMaxTwips, kMaxTwips);
}

// clang-format off
enum class Kw : std::uint8_t {
  // destinations
  SkipDest, FontTable, ColorTable, Field, FldInst, FldRslt, Pict, ShpPict, Shp, ShpInst, Sp, Sn,
  Sv, ShpRslt, Footnote, BkmkStart, NestTableProps, ListText, Upr, Ud, TextDest,
  // document
  Mac, Pc, Pca, AnsiCpg, Deff, DefTab, Uc, U,
  // font table
  F, FCharset, Cpg, FRoman, FSwiss, FModern, FScript, FDecor,
  // colour table
  Red, Green, Blue,
  // character formatting
  Plain, B, I, Strike, Ul, UlD, UlDash, UlDb, UlWave, UlTh, UlW, UlNone, Super, Sub, NoSuperSub,
  Up, Dn, Fs, Cf, Cb, V, Caps, SCaps,
  // paragraph formatting
  Pard, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa, Sl, SlMult, Tx, Tqr, Tqc, TqDec, PageBb, OutlineLevel,
  CbPat, InTbl, Itap,
  // breaks and special characters
  Par, Sect, Page, Line, Tab, EmDash, EnDash, EmSpace, EnSpace, QmSpace, Bullet, LQuote, RQuote,
  LDblQuote, RDblQuote, Zwj, Zwnj, LtrMark, RtlMark, Zwbo, ChFtn,
  // tables
  TRowD, CellX, ClMgf, ClMrg, ClVmgf, ClVmrg, ClCbPat, ClBrdr, TrBrdr, BrdrOn, BrdrOff, TrLeft,
  TrQl, TrQc, TrQr, Cell, Row, NestCell, NestRow,
  // pictures
  PngBlip, JpegBlip, EmfBlip, WMetafile, DiBitmap, WBitmap, MacPict, PmMetafile, PicW, PicH,
  PicWGoal, PicHGoal, PicScaleX, PicScaleY,
};
// clang-format on

// The keyword of a control word's letters, or nothing for a word we do not know.
std::optional<Kw> FindKeyword(std::string_view word);

}  // namespace vantelo::rtf
