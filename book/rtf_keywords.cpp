/*
 * Builds, on first use, one hash table from the letters of every control word the parser acts on
 * to its Kw, and answers lookups from it through FindKeyword. The table is filled from three
 * lists: destinations to skip, words with their own keyword, and border styles. Several words can
 * share one entry value, so callers switch over the enum and never compare strings. Keys are
 * string_views of string literals, which live for the whole program, so the views stay valid.
 * Lookups are exact and case-sensitive; letters not in the table yield no keyword.
 */
#include "book/rtf_keywords.h"

#include <unordered_map>
#include <utility>

namespace vantelo::rtf {
namespace {

// clang-format off
const std::unordered_map<std::string_view, Kw>& Keywords() {
  // A function-local static is initialised once, on the first call, and C++ makes that
  // initialisation thread-safe. Later calls return the same table without rebuilding it.
  static const std::unordered_map<std::string_view, Kw> table = [] {
    std::unordered_map<std::string_view, Kw> t;
    // Destinations whose text is not part of the document. Writers mark most of
    // them with \*, which skips them anyway; these come without it as well.
    for (const char* word : {
        "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "xe", "tc", "tcn", "txe", "rxe", "nonshppict", "pn", "pntxta",
        "pntxtb", "pnseclvl", "nonesttables", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
        "aftnsepc", "aftncn", "comment", "title", "author", "operator", "subject", "keywords",
        "doccomm", "company", "category", "manager", "hlinkbase", "template", "userprops",
        "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "objdata", "objclass",
        "objname", "datastore", "themedata", "colorschememapping", "latentstyles", "generator",
        "pgdsctbl", "xmlnstbl", "fname", "falt", "panose", "atnid", "atnauthor", "annotation",
        "atrfstart", "atrfend", "private", "docvar", "mmathPr", "bkmkend", "fldtype",
        "datafield", "background", "listpicture", "shptxt", "do", "formfield", "mhtmltag",
        "htmltag", "xmlopen", "xmlclose", "xmlattrname", "xmlattrvalue", "printim",
        "wgrffmtfilter", "passwordhash", "protusertbl"}) {
      // emplace does not replace a key that is already present. If a word ever appeared both here
      // and in a later list, it would stay SkipDest.
      t.emplace(word, Kw::SkipDest);
    }
    // Aliases map to one keyword. For example, \lin and \li are both Li, every dashed underline is
    // UlDash, and \highlight and \chcbpat are both Cb.
    const std::pair<const char*, Kw> words[] = {
        {"fonttbl", Kw::FontTable}, {"colortbl", Kw::ColorTable}, {"field", Kw::Field},
        {"fldinst", Kw::FldInst}, {"fldrslt", Kw::FldRslt}, {"pict", Kw::Pict},
        {"shppict", Kw::ShpPict}, {"shp", Kw::Shp}, {"shpinst", Kw::ShpInst}, {"sp", Kw::Sp},
        {"sn", Kw::Sn}, {"sv", Kw::Sv}, {"shprslt", Kw::ShpRslt}, {"footnote", Kw::Footnote},
        {"bkmkstart", Kw::BkmkStart}, {"nesttableprops", Kw::NestTableProps},
        {"pntext", Kw::ListText}, {"listtext", Kw::ListText}, {"upr", Kw::Upr}, {"ud", Kw::Ud},
        {"object", Kw::TextDest}, {"result", Kw::TextDest},
        {"mac", Kw::Mac}, {"pc", Kw::Pc}, {"pca", Kw::Pca}, {"ansicpg", Kw::AnsiCpg},
        {"deff", Kw::Deff}, {"deftab", Kw::DefTab}, {"uc", Kw::Uc}, {"u", Kw::U},
        {"f", Kw::F}, {"fcharset", Kw::FCharset}, {"cpg", Kw::Cpg}, {"froman", Kw::FRoman},
        {"fswiss", Kw::FSwiss}, {"fmodern", Kw::FModern}, {"fscript", Kw::FScript},
        {"fdecor", Kw::FDecor},
        {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
        {"plain", Kw::Plain}, {"b", Kw::B}, {"i", Kw::I}, {"strike", Kw::Strike},
        {"striked", Kw::Strike}, {"ul", Kw::Ul}, {"uld", Kw::UlD}, {"ulthd", Kw::UlD},
        {"uldash", Kw::UlDash}, {"uldashd", Kw::UlDash}, {"uldashdd", Kw::UlDash},
        {"ulldash", Kw::UlDash}, {"ulthdash", Kw::UlDash}, {"ulthldash", Kw::UlDash},
        {"ulthdashd", Kw::UlDash}, {"ulthdashdd", Kw::UlDash}, {"uldb", Kw::UlDb},
        {"ulwave", Kw::UlWave}, {"ulhwave", Kw::UlWave}, {"ululdbwave", Kw::UlWave},
        {"ulth", Kw::UlTh}, {"ulw", Kw::UlW}, {"ulnone", Kw::UlNone}, {"super", Kw::Super},
        {"sub", Kw::Sub}, {"nosupersub", Kw::NoSuperSub}, {"up", Kw::Up}, {"dn", Kw::Dn},
        {"fs", Kw::Fs}, {"cf", Kw::Cf}, {"cb", Kw::Cb}, {"highlight", Kw::Cb},
        {"chcbpat", Kw::Cb}, {"v", Kw::V}, {"webhidden", Kw::V}, {"caps", Kw::Caps},
        {"scaps", Kw::SCaps},
        {"pard", Kw::Pard}, {"ql", Kw::Ql}, {"qc", Kw::Qc}, {"qr", Kw::Qr}, {"qj", Kw::Qj},
        {"qd", Kw::Qj}, {"li", Kw::Li}, {"lin", Kw::Li}, {"ri", Kw::Ri}, {"rin", Kw::Ri},
        {"fi", Kw::Fi}, {"sb", Kw::Sb}, {"sa", Kw::Sa}, {"sl", Kw::Sl}, {"slmult", Kw::SlMult},
        {"tx", Kw::Tx}, {"tb", Kw::Tx}, {"tqr", Kw::Tqr}, {"tqc", Kw::Tqc},
        {"tqdec", Kw::TqDec}, {"pagebb", Kw::PageBb}, {"cbpat", Kw::CbPat}, {"intbl", Kw::InTbl},
        {"itap", Kw::Itap}, {"outlinelevel", Kw::OutlineLevel},
        {"par", Kw::Par}, {"sect", Kw::Sect}, {"column", Kw::Sect}, {"page", Kw::Page},
        {"line", Kw::Line}, {"tab", Kw::Tab}, {"emdash", Kw::EmDash}, {"endash", Kw::EnDash},
        {"emspace", Kw::EmSpace}, {"enspace", Kw::EnSpace}, {"qmspace", Kw::QmSpace},
        {"bullet", Kw::Bullet}, {"lquote", Kw::LQuote}, {"rquote", Kw::RQuote},
        {"ldblquote", Kw::LDblQuote}, {"rdblquote", Kw::RDblQuote}, {"zwj", Kw::Zwj},
        {"zwnj", Kw::Zwnj}, {"ltrmark", Kw::LtrMark}, {"rtlmark", Kw::RtlMark},
        {"zwbo", Kw::Zwbo}, {"chftn", Kw::ChFtn},
        {"trowd", Kw::TRowD}, {"cellx", Kw::CellX}, {"clmgf", Kw::ClMgf}, {"clmrg", Kw::ClMrg},
        {"clvmgf", Kw::ClVmgf}, {"clvmrg", Kw::ClVmrg}, {"clcbpat", Kw::ClCbPat},
        {"clbrdrt", Kw::ClBrdr}, {"clbrdrl", Kw::ClBrdr}, {"clbrdrb", Kw::ClBrdr},
        {"clbrdrr", Kw::ClBrdr}, {"trbrdrt", Kw::TrBrdr}, {"trbrdrl", Kw::TrBrdr},
        {"trbrdrb", Kw::TrBrdr}, {"trbrdrr", Kw::TrBrdr}, {"trbrdrh", Kw::TrBrdr},
        {"trbrdrv", Kw::TrBrdr}, {"brdrnone", Kw::BrdrOff}, {"brdrtbl", Kw::BrdrOff},
        {"brdrnil", Kw::BrdrOff}, {"trleft", Kw::TrLeft}, {"trql", Kw::TrQl},
        {"trqc", Kw::TrQc}, {"trqr", Kw::TrQr}, {"cell", Kw::Cell}, {"row", Kw::Row},
        {"nestcell", Kw::NestCell}, {"nestrow", Kw::NestRow},
        {"pngblip", Kw::PngBlip}, {"jpegblip", Kw::JpegBlip}, {"emfblip", Kw::EmfBlip},
        {"wmetafile", Kw::WMetafile}, {"dibitmap", Kw::DiBitmap}, {"wbitmap", Kw::WBitmap},
        {"macpict", Kw::MacPict}, {"pmmetafile", Kw::PmMetafile}, {"picw", Kw::PicW},
        {"pich", Kw::PicH}, {"picwgoal", Kw::PicWGoal}, {"pichgoal", Kw::PicHGoal},
        {"picscalex", Kw::PicScaleX}, {"picscaley", Kw::PicScaleY},
    };
    // Added after the skipped destinations, so under emplace's first-wins rule any clash would
    // leave the earlier mapping in place.
    for (const auto& [word, kw] : words) {
      t.emplace(word, kw);
    }
    // Every drawn border style maps to BrdrOn. The styles that draw nothing (brdrnone, brdrtbl,
    // brdrnil) are BrdrOff in the list above.
    for (const char* style : {
        "brdrs", "brdrth", "brdrsh", "brdrdb", "brdrdot", "brdrdash", "brdrhair", "brdrdashsm",
        "brdrdashd", "brdrdashdd", "brdrtriple", "brdrthtnsg", "brdrtnthsg", "brdrwavy",
        "brdrinset", "brdroutset", "brdremboss", "brdrengrave", "brdrframe", "brdrdashdotstr"}) {
      t.emplace(style, Kw::BrdrOn);
    }
    return t;
  }();
  return table;
}
// clang-format on

}  // namespace

// Returns nothing for any word missing from the table. Parser::ControlWord then ignores the word,
// or skips its whole group when it followed \*.
std::optional<Kw> FindKeyword(std::string_view word) {
  const auto& keywords = Keywords();
  // find takes the string_view directly, so a lookup builds no string.
  const auto found = keywords.find(word);
  if (found == keywords.end()) {
    return std::nullopt;
  }
  return found->second;
}

}  // namespace vantelo::rtf
