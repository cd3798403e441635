#pragma once

// Fields: of all the kinds that writers put in, only hyperlinks matter to a reader.
// The parser gathers each field's instruction text; what the field becomes
// is read from that text here.

#include <QString>

namespace vantelo::rtf {

// A field being read: {\field {\*\fldinst ...} {\fldrslt ...}}.
struct Field {
  QString instruction;
  int link = 0;  // 1-based index into RtfModel::links of its target; 0: no link
};

// The target of a HYPERLINK field ("url", with \l "place" as its #fragment),
// or an empty string for any other field.
QString HyperlinkTarget(const QString& instruction);

}  // namespace vantelo::rtf
