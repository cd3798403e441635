#pragma once

// What a reader who cannot see the page moves through: the book's headings,
// its links and its pictures with their captions, in the order of the text.

#include <QString>
#include <QTextDocument>
#include <vector>

namespace vantelo {

struct BookLandmark {
  enum class Kind { Heading, Link, Picture };
  Kind kind = Kind::Heading;
  int begin = 0;  // where it starts in the document
  int end = 0;    // where it ends
  // A heading's words, a link's words, a picture's caption (empty where the
  // book gives it none).
  QString text;
  QString target;  // a link's target as the document holds it
  int level = 0;   // a heading's level: 1 for a chapter
};

// In the order of the text; where two start at one place, a heading comes
// before a link, a link before a picture.
std::vector<BookLandmark> DocumentLandmarks(const QTextDocument& document);

// The caption the book gives the picture in `block`: the nearest paragraph
// that reads as one («Рис. 3. …», «Рисунок 3 …») — the picture's own, the
// next or the one before — or an empty string.
QString PictureCaption(const QTextBlock& block);

}  // namespace vantelo
