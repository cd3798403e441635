#pragma once

// The book's part of the main window, as readers expect it of a document
// viewer: find, zoom, contents beside the text, back and forward, any book
// (opened, dropped or given on the command line), print and PDF. The text
// box stays where it was; a bar of the book's commands runs along its
// bottom, the find bar above it, the contents pane at its right.

#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTextBrowser>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/book_history.h"
#include "app/book_navigation.h"
#include "app/contents_pane.h"
#include "app/find_bar.h"
#include "platform/control_interfaces.h"

class QTextDocument;

namespace vantelo {

class BookView : public QObject {
  Q_DECLARE_TR_FUNCTIONS(BookView)

 public:
  // `fontFactor`: how much larger than usual the desktop's text is; the
  // book's 100 % is that much larger than the size it was written at.
  BookView(QWidget* window, QTextBrowser* book, BookNavigation& navigation, MessageBox& messages,
           double fontFactor = 1);

  // Lays out the book's area of the window.
  void SetGeometry(const QRect& area);

  // The text box now shows a book read from `path` (empty: the same book as
  // before, read again).
  void BookShown(const QString& path);
  // Opens a sealed book (with the viewer's password, else the reader's) or a
  // plain RTF file. On failure one message, and the book shown stays.
  // Returns whether the book was opened.
  bool OpenFile(const QString& path);
  // Called with a book that opened, before it is shown: the window keeps it
  // as the book it shows.
  std::function<void(const QString& path, const QByteArray& rtf)> onOpened;
  const QString& BookPath() const { return path_; }

  // The reader's zoom, 100 at the book's own size for the desktop's text.
  int Zoom() const { return zoom_; }
  // Returns false when the book would grow too tall for the text box.
  bool SetZoom(int percent);

  bool ContentsShown() const;
  void ShowContents(bool shown);

  void Back();
  void Forward();
  BookHistory& History() { return history_; }
  // Keeps the place in view before a jump, for the way back.
  void LeavePlace();

  int PlaceInView() const { return navigation_.PlaceInView(); }
  void GoToPlace(int position) { navigation_.ShowAtTop(position); }

  void Print();
  // Writes the book (at its own size, whatever the zoom) as a PDF file,
  // replaced only once all of it is written. Failures are shown.
  bool SaveAsPdf(const QString& path);

  FindBar* Find() const { return find_; }
  ContentsPane* Contents() const { return contents_; }
  QWidget* Bar() const { return bar_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* Action(const QString& text, const QList<QKeySequence>& keys,
                  const std::function<void()>& handler);
  void CreateBar();
  void Relayout();
  void ShowZoom();
  void UpdateHistoryActions();
  // The size the document is scaled to, in percent of the size it was
  // written at, for the reader's zoom.
  int DocumentPercent(int zoom) const;
  void ChooseAndOpen();
  void ChooseAndSavePdf();
  // Where the reader's way back and forward leads: to a place of the book.
  void Return(std::optional<int> place);
  // The book at its own size, or only the selected part of it.
  std::unique_ptr<QTextDocument> PrintedCopy(bool selectionOnly) const;

  QWidget* window_;
  QTextBrowser* book_;
  BookNavigation& navigation_;
  MessageBox& messages_;
  QWidget* bar_ = nullptr;
  FindBar* find_ = nullptr;
  ContentsPane* contents_ = nullptr;
  QAction* contentsAction_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  QToolButton* zoomShown_ = nullptr;
  BookHistory history_;
  QRect area_;
  QString path_;
  double fontFactor_;
  int zoom_ = 100;
  int wheel_ = 0;  // the wheel's turn not yet made into a step of zoom
};

}  // namespace vantelo
