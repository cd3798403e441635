#pragma once

// Finding words in the book as a reader expects: case does not matter, and
// «е» finds «ё» (printed books mostly write «е» for both).

#include <QString>
#include <QStringView>
#include <QTextDocument>
#include <vector>

namespace vantelo {

// The text with case and «ё» folded; one character for each character, so
// that a position in it is a position in the text.
QString FoldForSearch(QStringView text);

// Where `needle` starts in the folded text, every place, in order; matches
// do not overlap. An empty needle finds nothing.
std::vector<int> FindAllFolded(const QString& foldedText, const QString& needle);

// The document's text as positions count it (QTextCursor::position), folded.
QString FoldedDocumentText(const QTextDocument& document);

}  // namespace vantelo
