/*
 * Recolours every run that has a colour of its own so it contrasts with what lies under it. It
 * walks each fragment of each block once, inside one edit block, so the whole pass undoes as one
 * step. A run's starting colour is read from kOwnForeground once it has been recorded, so a call
 * for another page begins from the book's colour and not from an earlier adjustment.
 */
#include "book/legible_text.h"

#include <QTextBlock>
#include <QTextCursor>

#include "platform/contrast.h"

namespace vantelo {
namespace {

// Where the book's own colour of a run is kept once it is changed.
constexpr int kOwnForeground = QTextFormat::UserProperty + 1;

Colour ToColour(const QColor& c) {
  return RGB(c.red(), c.green(), c.blue());
}

}  // namespace

int KeepLegible(QTextDocument& document, Colour page) {
  int changed = 0;
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat paragraph = block.blockFormat();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      // Runs with no colour of their own are skipped.
      if (format.foreground().style() == Qt::NoBrush) {
        continue;
      }
      const QColor own = format.hasProperty(kOwnForeground) ? format.colorProperty(kOwnForeground)
                                                            : format.foreground().color();
      Colour under = page;
      if (format.background().style() != Qt::NoBrush) {
        under = ToColour(format.background().color());
      } else if (paragraph.background().style() != Qt::NoBrush) {
        under = ToColour(paragraph.background().color());
      }
      const Colour wanted = WithContrast(ToColour(own), under, kTextContrast);
      // The run already shows the wanted colour: either it was legible as written, or an earlier
      // call for this page changed it.
      if (wanted == ToColour(format.foreground().color())) {
        continue;
      }
      QTextCharFormat change;
      change.setForeground(QColor(RedOf(wanted), GreenOf(wanted), BlueOf(wanted)));
      // The own colour is written again on every change, so it survives any number of calls.
      change.setProperty(kOwnForeground, own);
      // Selects exactly this fragment; mergeCharFormat keeps its other properties.
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.mergeCharFormat(change);
      ++changed;
    }
  }
  cursor.endEditBlock();
  return changed;
}

}  // namespace vantelo
