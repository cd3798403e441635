#pragma once

// The links and bookmarks of a book as the text box holds it: what an author
// checks before sealing, and where the window scrolls to.

#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <vector>

namespace vantelo {

struct BookLink {
  QString target;  // as the document holds it: "#name" for a place in the book
  QString text;    // the words that carry the link
  int begin = 0;   // where its words start in the document
  int end = 0;     // and where they end
};

// Every link in the order of the text, tables included; a link split over
// several runs of formatting is one link.
std::vector<BookLink> DocumentLinks(const QTextDocument& document);

// Every bookmark name, in the order of the text.
QStringList DocumentBookmarks(const QTextDocument& document);

// Where a bookmark starts in the document, or -1 when there is none.
int BookmarkPosition(const QTextDocument& document, const QString& name);

// The bookmark at the start of an example's section, where "Открыть в книге"
// leads: example_0 .. example_8.
QString ExampleBookmark(int exampleNo);

// The bookmark a link to a place in the book leads to ("#name" gives
// "name"), or an empty string for a link that leaves the book.
QString InternalTarget(const QString& target);

}  // namespace vantelo
