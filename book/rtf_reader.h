#pragma once

// The rich text of the book as the text box shows it: RTF bytes read into a
// QTextDocument, and the plain text of such a document.

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QTextDocument>

namespace vantelo {

// The font of an empty text box: MS Shell Dlg at 8.5 pt, or where the machine
// lacks it, the first of its stand-ins that it has (a sans-serif with Cyrillic).
QFont RtfDefaultFont();

// Replaces the whole content of `document` with the RTF (bytes as the file
// holds them). Any bytes are accepted: what cannot be read is left out and the
// rest is shown. Bytes that are not RTF are shown as plain text in code page
// 1251. Returns false where something could not be read (cut short, unbalanced
// braces, a group nested too deep).
bool ReadRtf(const QByteArray& rtf, QTextDocument& document);

// One line per paragraph, each table cell's paragraphs on lines of their own,
// line breaks within a paragraph as line ends; pictures leave no text.
QString RtfPlainText(const QTextDocument& document);

}  // namespace vantelo
