/*
 * Walks every fragment of the document in order to build the book's links, list its bookmark names
 * and find where a bookmark starts. ForEachFragment sends an invalid fragment after each
 * paragraph; the link scan reads it as unlinked text, so no link runs across paragraphs.
 */
#include "book/book_links.h"

#include <QTextBlock>

namespace vantelo {
namespace {

// Calls `visit` with every fragment of text, tables included, in document order.
template <typename Visit>
void ForEachFragment(const QTextDocument& document, Visit visit) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      visit(it.fragment());
    }
    visit(QTextFragment());  // a paragraph's end ends a link too
  }
}

}  // namespace

std::vector<BookLink> DocumentLinks(const QTextDocument& document) {
  std::vector<BookLink> links;
  bool open = false;
  ForEachFragment(document, [&](const QTextFragment& fragment) {
    const QString href = fragment.isValid() ? fragment.charFormat().anchorHref() : QString();
    if (href.isEmpty()) {
      // Any unlinked text closes the open link, so two separate links to one target stay two
      // entries.
      open = false;
      return;
    }
    const int end = fragment.position() + fragment.length();
    // Adjacent runs with the same target merge: "see" at 10 (length 3) and " here" at 13 (length
    // 5), both "#a", become one link 10..18 reading "see here".
    if (open && links.back().target == href) {
      links.back().text += fragment.text();
      links.back().end = end;
    } else {
      links.push_back({href, fragment.text(), fragment.position(), end});
      open = true;
    }
  });
  // Simplified only after merging, so the spaces where runs join collapse as in one text.
  for (BookLink& link : links) {
    link.text = link.text.simplified();
  }
  return links;
}

QStringList DocumentBookmarks(const QTextDocument& document) {
  QStringList names;
  ForEachFragment(document, [&](const QTextFragment& fragment) {
    if (fragment.isValid()) {
      names << fragment.charFormat().anchorNames();
    }
  });
  return names;
}

int BookmarkPosition(const QTextDocument& document, const QString& name) {
  int position = -1;
  ForEachFragment(document, [&](const QTextFragment& fragment) {
    // The position check keeps the first fragment that carries the name; later ones are ignored.
    if (position < 0 && fragment.isValid() && fragment.charFormat().anchorNames().contains(name)) {
      position = fragment.position();
    }
  });
  return position;
}

QString ExampleBookmark(int exampleNo) {
  return QStringLiteral("example_%1").arg(exampleNo);
}

QString InternalTarget(const QString& target) {
  // "#intro" gives "intro"; a lone "#" gives an empty string, just as an outside link does.
  return target.startsWith(u'#') ? target.mid(1) : QString();
}

}  // namespace vantelo
