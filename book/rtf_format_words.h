#pragma once

// Words of one shape as tables: those of character and of paragraph
// formatting that set one property of the format of their group (\b, \i, the
// underlines, the size, the colours; the alignment, the indents, the
// spacing), those of a table's row definition, and those that stand for a character (\emdash,
// \lquote). The words that reach beyond the format (\plain, \v, \pard, tab stops, table nesting)
// are the parser's.

#include "book/rtf_header_tables.h"
#include "book/rtf_keywords.h"
#include "book/rtf_model.h"
#include "book/rtf_tables.h"
#include "book/rtf_tokenizer.h"

namespace vantelo::rtf {

// Applies `kw` to `format`; false, leaving it alone, where the word is not one
// of the table's. Colours are looked up in `tables`.
bool ApplyCharacterWord(Kw kw, const RtfToken& token, const HeaderTables& tables,
                        RtfCharFormat& format);
bool ApplyParagraphWord(Kw kw, const RtfToken& token, const HeaderTables& tables,
                        RtfParaFormat& format);

// The words of a row definition that set one property of the row or of its
// next cell (merges, background, indent, alignment).
bool IsRowWord(Kw kw);
void ApplyRowWord(Kw kw, const RtfToken& token, const HeaderTables& tables, RowDef& def);

// The character a word stands for, or 0 where it stands for none.
char16_t SpecialCharacter(Kw kw);

}  // namespace vantelo::rtf
