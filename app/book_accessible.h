#pragma once

// The book's text box as a screen reader reads it. Qt's bridge to the
// desktop's accessibility bus carries no hypertext: a text box is its text
// alone, a picture in it a bare object character. So the book adds to its
// text an object for each heading, link and picture, in the order of the
// text: a reader lists and follows them as it would on a web page. A link is
// pressed as a click presses it; a heading brings its section into view;
// a picture is named by its caption.

#include <QTextBrowser>
#include <functional>

namespace vantelo {

class BookBrowser : public QTextBrowser {
 public:
  explicit BookBrowser(QWidget* parent);

  // Set by the window. How a link is followed, as a click on it is.
  std::function<void(const QString& target)> followLink;
  // What the link's tooltip says of it.
  std::function<QString(const QString& target)> describeLink;
  // Brings a position of the book into view: at the top (a section's
  // heading), or only into sight.
  std::function<void(int position, bool atTop)> goTo;
};

}  // namespace vantelo
