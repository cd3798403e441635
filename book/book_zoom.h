#pragma once

// The book's letters made larger or smaller. Every length the document holds
// (font sizes, indents, spacing, tab stops, pictures, table padding) is
// scaled from the size it had when the book was read, so that zooming in and
// out again returns to exactly that size.

#include <QTextDocument>
#include <memory>

namespace vantelo {

constexpr int kMinZoom = 50;
constexpr int kMaxZoom = 300;
// The reader's largest zoom over a desktop's text three times the usual size.
constexpr int kMaxDocumentZoom = 3 * kMaxZoom;

// The steps of Ctrl++ and Ctrl+-, in percent, as readers know them from
// browsers.
int ZoomIn(int percent);
int ZoomOut(int percent);

// The text box stops making progress on a document taller than about eight
// million pixels. A larger zoom makes the book taller by at most the square of
// the ratio (taller lines, and more of them); a zoom that could pass half of
// that height is not made.
constexpr double kMaxZoomedHeight = 4e6;
bool ZoomFits(double heightNow, int percentNow, int percentWanted);

// Scales the document to `percent` of the size it was read at (at most
// kMaxDocumentZoom).
void ZoomDocument(QTextDocument& document, int percent);
// After the document was read anew: its sizes now are the ones to scale from.
void ForgetZoom(QTextDocument& document);
// A copy of the document at the size it was read at, for printing.
std::unique_ptr<QTextDocument> UnzoomedCopy(const QTextDocument& document);

}  // namespace vantelo
