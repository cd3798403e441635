/*
 * Collects the paragraphs that carry a positive heading level, with their text cleaned, and finds
 * by binary search which heading a position falls under. HeadingAt needs the headings sorted by
 * position, as DocumentHeadings yields them.
 */
#include "book/book_outline.h"

#include <QTextBlock>
#include <algorithm>

namespace vantelo {

std::vector<BookHeading> DocumentHeadings(const QTextDocument& document) {
  std::vector<BookHeading> headings;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level <= 0) {
      continue;
    }
    QString text = block.text();
    text.replace(QChar::LineSeparator, u' ');
    text.remove(QChar::ObjectReplacementCharacter);
    text = text.simplified();
    if (!text.isEmpty()) {
      headings.push_back({level, text, block.position()});
    }
  }
  return headings;
}

int HeadingAt(const std::vector<BookHeading>& headings, int position) {
  const auto after =
      std::upper_bound(headings.begin(), headings.end(), position,
                       [](int at, const BookHeading& heading) { return at < heading.position; });
  // Headings at 0, 50 and 120: position 60 finds index 2 and gives 1; headings starting at 5 give
  // -1 for position 3.
  return static_cast<int>(after - headings.begin()) - 1;
}

}  // namespace vantelo
