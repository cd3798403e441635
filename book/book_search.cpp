#include "book/book_search.h"

namespace vantelo {

QString FoldForSearch(QStringView text) {
  QString out(text.size(), Qt::Uninitialized);
  QChar* to = out.data();
  for (const QChar c : text) {
    QChar folded = c.toCaseFolded();
    if (folded == u'ё') {
      folded = u'е';
    }
    *to++ = folded;
  }
  return out;
}

std::vector<int> FindAllFolded(const QString& foldedText, const QString& needle) {
  std::vector<int> found;
  const QString folded = FoldForSearch(needle);
  if (folded.isEmpty()) {
    return found;
  }
  for (qsizetype at = foldedText.indexOf(folded); at >= 0;
       at = foldedText.indexOf(folded, at + folded.size())) {
    found.push_back(static_cast<int>(at));
  }
  return found;
}

QString FoldedDocumentText(const QTextDocument& document) {
  // The raw text keeps the document's own separators, so that its indices
  // are the cursor's positions; a match never spans a paragraph's end.
  return FoldForSearch(document.toRawText());
}

}  // namespace vantelo
