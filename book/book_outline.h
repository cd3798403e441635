#pragma once

// The headings of a book, for its table of contents beside the text: the
// paragraphs its author marked as headings (an outline level in RTF, which
// Word's and LibreOffice's heading styles write).

#include <QString>
#include <QTextDocument>
#include <vector>

namespace vantelo {

struct BookHeading {
  int level = 1;  // 1 for a chapter, 2 for its sections, ...
  QString text;
  int position = 0;  // where the heading starts in the document
};

// In the order of the text; headings without any text are left out.
std::vector<BookHeading> DocumentHeadings(const QTextDocument& document);

// The heading of the section that `position` lies in: the index of the last
// heading at or before it, or -1 before the first.
int HeadingAt(const std::vector<BookHeading>& headings, int position);

}  // namespace vantelo
