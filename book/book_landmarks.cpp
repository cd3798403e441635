/*
 * Gathers a book's headings, links and pictures into one list of landmarks ordered by position.
 * Headings come from DocumentHeadings and links from DocumentLinks. Pictures come from a scan of
 * every fragment whose format is an image, each taking the caption PictureCaption finds near its
 * paragraph. A stable sort then orders the list by start and, at equal starts, by kind in the
 * enum's declared order.
 */
#include "book/book_landmarks.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <algorithm>

#include "book/book_links.h"
#include "book/book_outline.h"

namespace vantelo {
namespace {

// Line separators become spaces, picture placeholders vanish and whitespace runs collapse, so a
// caption broken over lines still reads as one phrase.
QString PlainText(const QTextBlock& block) {
  QString text = block.text();
  text.replace(QChar::LineSeparator, u' ');
  text.remove(QChar::ObjectReplacementCharacter);
  return text.simplified();
}

bool IsCaption(const QString& text) {
  // Static, so it is built once. Anchored at the start, so "Рис. 3" or "Figure 12" match, but a
  // sentence that mentions "fig. 2" midway does not; a digit must follow the word.
  static const QRegularExpression caption(
      QStringLiteral("^(рис\\.|рисунок|fig\\.|figure)\\s*\\d"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  return caption.match(text).hasMatch();
}

}  // namespace

QString PictureCaption(const QTextBlock& block) {
  // The picture's own paragraph is tried first, then the next, then the previous, and the first
  // match wins. Neighbours past the document's start or end are invalid and skipped.
  for (const QTextBlock& near : {block, block.next(), block.previous()}) {
    if (near.isValid()) {
      if (QString text = PlainText(near); IsCaption(text)) {
        return text;
      }
    }
  }
  return QString();
}

std::vector<BookLandmark> DocumentLandmarks(const QTextDocument& document) {
  std::vector<BookLandmark> landmarks;
  for (const BookHeading& heading : DocumentHeadings(document)) {
    const QTextBlock block = document.findBlock(heading.position);
    // block.length() counts the paragraph separator, so the end stops before it: a block at 100 of
    // length 11 gives 100..110.
    landmarks.push_back({BookLandmark::Kind::Heading, heading.position,
                         block.position() + block.length() - 1, heading.text, QString(),
                         heading.level});
  }
  for (BookLink& link : DocumentLinks(document)) {
    link.text.remove(QChar::ObjectReplacementCharacter);
    landmarks.push_back(
        {BookLandmark::Kind::Link, link.begin, link.end, link.text.simplified(), link.target, 0});
  }
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) {
        continue;
      }
      const QString caption = PictureCaption(block);
      // One picture for every character: pictures side by side are one
      // fragment when their formats are equal.
      for (int i = 0; i < fragment.length(); ++i) {
        // Each picture spans one character: a fragment at 40 of length 3 gives 40..41, 41..42 and
        // 42..43, all with the same caption.
        landmarks.push_back({BookLandmark::Kind::Picture, fragment.position() + i,
                             fragment.position() + i + 1, caption, QString(), 0});
      }
    }
  }
  // Stable, so landmarks with equal start and kind keep the order in which they were gathered.
  std::stable_sort(landmarks.begin(), landmarks.end(),
                   [](const BookLandmark& a, const BookLandmark& b) {
                     return a.begin != b.begin ? a.begin < b.begin : a.kind < b.kind;
                   });
  return landmarks;
}

}  // namespace vantelo
