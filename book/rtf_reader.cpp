/*
 * Reads RTF into a QTextDocument by parsing it into a model and building the document from that,
 * and walks such a document back to plain text. The walk recurses through frames and tables in
 * document order, one line per block, with AppendFrame and AppendTable calling each other.
 */
#include "book/rtf_reader.h"

#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include "book/rtf_builder.h"
#include "book/rtf_parser.h"

namespace vantelo {
namespace {

void AppendBlock(const QTextBlock& block, QString& out) {
  QString text = block.text();
  text.replace(QChar::LineSeparator, u'\n');
  // Object replacement characters stand for pictures, so removing them leaves pictures without
  // text.
  text.remove(QChar::ObjectReplacementCharacter);
  text.remove(QChar::SoftHyphen);
  out += text;
  out += u'\n';
}

void AppendFrame(QTextFrame::iterator it, QString& out);

void AppendTable(const QTextTable& table, QString& out) {
  for (int r = 0; r < table.rows(); ++r) {
    for (int c = 0; c < table.columns(); ++c) {
      const QTextTableCell cell = table.cellAt(r, c);
      if (cell.row() == r && cell.column() == c) {  // not a place that a merged cell covers
        AppendFrame(cell.begin(), out);
      }
    }
  }
}

void AppendFrame(QTextFrame::iterator it, QString& out) {
  // A frame that opens with a table has an empty block before it, which the
  // document needs and the text never had.
  if (!it.atEnd() && it.currentBlock().isValid() && it.currentBlock().length() == 1) {
    // A block of length 1 holds only its separator, so it is empty; it is skipped only when a
    // frame comes next.
    QTextFrame::iterator next = it;
    ++next;
    if (!next.atEnd() && next.currentFrame() != nullptr) {
      it = next;
    }
  }
  for (; !it.atEnd(); ++it) {
    if (const QTextFrame* child = it.currentFrame()) {
      if (const auto* table = qobject_cast<const QTextTable*>(child)) {
        AppendTable(*table, out);
      } else {
        AppendFrame(child->begin(), out);
      }
    } else {
      AppendBlock(it.currentBlock(), out);
    }
  }
}

}  // namespace

QFont RtfDefaultFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Shell Dlg"), QStringLiteral("MS Shell Dlg 2"),
                    QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.5);
  return font;
}

bool ReadRtf(const QByteArray& rtf, QTextDocument& document) {
  // The model is parsed before the document is cleared; the return value comes from the parser's
  // damaged flag alone.
  const RtfModel model = ParseRtf(rtf);
  document.clear();
  document.setUndoRedoEnabled(false);  // a viewer: no edits to undo
  document.setDefaultFont(RtfDefaultFont());
  BuildDocument(model, document);
  return !model.damaged;
}

QString RtfPlainText(const QTextDocument& document) {
  QString out;
  AppendFrame(document.rootFrame()->begin(), out);
  // Each block adds a line end; dropping the last one makes an empty document give an empty
  // string.
  if (out.endsWith(u'\n')) {
    out.chop(1);
  }
  return out;
}

}  // namespace vantelo
