/*
 * Joins the book's text browser with a find bar, a contents pane and a bar of actions along the
 * bottom, and keeps the zoom, the way back and forward, the open book's path and the area laid out
 * as shared state. Opening a file, dropping one or picking one in a dialog all go through OpenFile
 * and then BookShown, which measures the new document, fits the zoom to it, refreshes the contents
 * and resets history for a different path. The constructor builds the find bar and the pane before
 * CreateBar, and CreateBar before ShowZoom, which reads the zoom button and the find bar. Nothing
 * is placed until SetGeometry gives a non-empty area. Printing and PDF work on an unzoomed copy of
 * the document.
 */
#include "app/book_view.h"

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMimeData>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextCursor>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "book/book_loader.h"
#include "book/book_zoom.h"
#include "book/rtf_reader.h"

namespace vantelo {
namespace {

// The contents pane takes a third of the book's width, at most this much.
constexpr int kContentsWidth = 260;
// One notch of a mouse wheel.
constexpr int kWheelNotch = 120;

// Only the first shortcut is named, in the platform's notation; an empty list gives an empty
// string.
QString KeysText(const QList<QKeySequence>& keys) {
  return keys.isEmpty() ? QString() : keys.first().toString(QKeySequence::NativeText);
}

}  // namespace

BookView::BookView(QWidget* window, QTextBrowser* book, BookNavigation& navigation,
                   MessageBox& messages, double fontFactor)
    : QObject(window),
      window_(window),
      book_(book),
      navigation_(navigation),
      messages_(messages),
      fontFactor_(fontFactor) {
  find_ = new FindBar(book_, window_);
  contents_ = new ContentsPane(book_, window_);
  contents_->hide();
  CreateBar();
  // The book's area lies under the examples' drawing surfaces, as the text does.
  for (QWidget* part : {static_cast<QWidget*>(find_), static_cast<QWidget*>(contents_), bar_}) {
    part->stackUnder(book_);
    // The filter sees the find bar's Show and Hide, which change the layout, and mouse back and
    // forward presses on any of the three parts.
    part->installEventFilter(this);
  }

  // Each jump by a link or by find first records the place in view, so Back can return to it.
  navigation_.onLeave = [this] { LeavePlace(); };
  find_->onLeave = [this] { LeavePlace(); };
  find_->reveal = [this](int position) { navigation_.Reveal(position); };
  // A click in the contents is recorded in history like a link, then the chosen heading is put at
  // the top.
  contents_->go = [this](int position) {
    LeavePlace();
    GoToPlace(position);
  };
  contents_->placeInView = [this] { return PlaceInView(); };

  // The viewport's filter handles Ctrl+wheel zoom, the mouse's back and forward buttons, and
  // dropped files.
  book_->viewport()->installEventFilter(this);
  book_->viewport()->setAcceptDrops(true);
  ShowZoom();
  // Back and forward start disabled or enabled to match the history, which is empty for a new
  // view.
  UpdateHistoryActions();
}

QAction* BookView::Action(const QString& text, const QList<QKeySequence>& keys,
                          const std::function<void()>& handler) {
  // Each action belongs to the window with a window-wide shortcut, so its keys work wherever focus
  // is in the window.
  auto* action = new QAction(text, window_);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  // Without keys the tooltip stays the action's own text; with keys it reads, for example, "Назад
  // (Alt+Left)", naming only the first key.
  if (!keys.isEmpty()) {
    action->setToolTip(text + QStringLiteral(" (") + KeysText(keys) + u')');
  }
  connect(action, &QAction::triggered, this, handler);
  window_->addAction(action);
  return action;
}

void BookView::CreateBar() {
  bar_ = new QWidget(window_);
  bar_->setObjectName(QStringLiteral("BookBar"));
  bar_->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(bar_);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(1);
  // Builds a flat tool button that mirrors an action and never takes focus, so clicking it leaves
  // the keyboard focus in the text.
  const auto button = [this, layout](QAction* action, const char* name) {
    auto* tool = new QToolButton(bar_);
    tool->setObjectName(QLatin1String(name));
    tool->setDefaultAction(action);
    // Read by its name, also where the bar shows a sign or a figure.
    tool->setAccessibleName(action->text());
    tool->setAutoRaise(true);
    tool->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(tool);
    return tool;
  };

  // The action is checkable, so when the handler runs isChecked already holds the new state.
  contentsAction_ = Action(tr("Содержание"), {QKeySequence(Qt::CTRL | Qt::Key_T)},
                           [this] { ShowContents(contentsAction_->isChecked()); });
  contentsAction_->setCheckable(true);
  contentsAction_->setObjectName(QStringLiteral("ShowContents"));
  button(contentsAction_, "ContentsButton");
  // The keyboard's own back and forward keys, where it has them, do the same.
  back_ = Action(tr("Назад"), {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)},
                 [this] { Back(); });
  back_->setIconText(tr("◀ Назад"));
  forward_ =
      Action(tr("Вперёд"), {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)},
             [this] { Forward(); });
  forward_->setIconText(tr("Вперёд ▶"));
  button(back_, "BackButton");
  button(forward_, "ForwardButton");
  layout->addSpacing(8);

  button(Action(tr("Найти"), {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] { find_->Open(); }),
         "FindButton");
  // F3 alone: the Ctrl+G of other programs draws the run's plot here.
  Action(tr("Найти далее"), {QKeySequence(Qt::Key_F3)}, [this] {
    find_->Open();
    find_->Next();
  });
  Action(tr("Найти назад"), {QKeySequence(Qt::SHIFT | Qt::Key_F3)}, [this] {
    find_->Open();
    find_->Previous();
  });
  layout->addSpacing(8);

  // The bar shows the zoom as signs and a figure; F1 and the tooltips name it.
  QAction* smaller = Action(tr("Мельче"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                            [this] { SetZoom(ZoomOut(zoom_)); });
  smaller->setIconText(QStringLiteral("−"));
  button(smaller, "ZoomOutButton");
  QAction* actual =
      Action(tr("Обычный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { SetZoom(100); });
  // This button shows the zoom figure as its text (set by ShowZoom), and clicking it returns to
  // 100.
  zoomShown_ = button(actual, "ZoomButton");
  QAction* larger =
      Action(tr("Крупнее"),
             {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
             [this] { SetZoom(ZoomIn(zoom_)); });
  larger->setIconText(QStringLiteral("+"));
  button(larger, "ZoomInButton");
  layout->addStretch(1);

  button(Action(tr("Открыть книгу…"), {QKeySequence(Qt::CTRL | Qt::Key_O)},
                [this] { ChooseAndOpen(); }),
         "OpenButton");
  button(Action(tr("Печать…"), {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { Print(); }),
         "PrintButton");
  // This action has no shortcut, so its tooltip is its plain text.
  button(Action(tr("Сохранить как PDF…"), {}, [this] { ChooseAndSavePdf(); }), "PdfButton");
}

void BookView::SetGeometry(const QRect& area) {
  area_ = area;
  Relayout();
}

void BookView::Relayout() {
  // Until SetGeometry gives a non-empty area nothing is placed.
  if (area_.isEmpty()) {
    return;
  }
  const int barHeight = bar_->sizeHint().height();
  // Example: area (0,0,900,600) and a bar 30 high give bottom 570, so the bar takes y 570 to 599.
  const int bottom = area_.bottom() + 1 - barHeight;
  bar_->setGeometry(area_.left(), bottom, area_.width(), barHeight);
  // The pane gets the scaled width but never more than a third of the area: at factor 1 and width
  // 900, min(260, 300) = 260; hidden, it gets width 0.
  const int paneWidth =
      ContentsShown() ? std::min(static_cast<int>(kContentsWidth * fontFactor_), area_.width() / 3)
                      : 0;
  contents_->setGeometry(area_.right() + 1 - paneWidth, area_.top(), paneWidth,
                         bottom - area_.top());
  // The find bar, when shown, takes its height above the bar and the text shrinks by as much: with
  // 28 it ends at 542.
  int textBottom = bottom;
  if (!find_->isHidden()) {
    const int findHeight = find_->sizeHint().height();
    textBottom -= findHeight;
    find_->setGeometry(area_.left(), textBottom, area_.width() - paneWidth, findHeight);
  }
  book_->setGeometry(area_.left(), area_.top(), area_.width() - paneWidth,
                     textBottom - area_.top());
}

void BookView::BookShown(const QString& path) {
  // An empty path, or the same path, keeps the history; a different book clears it, since its
  // positions belonged to the old text.
  if (!path.isEmpty() && path != path_) {
    path_ = path;
    history_.Clear();
  }
  QTextDocument& document = *book_->document();
  ForgetZoom(document);
  // The zoom stays from book to book, as far as the new one allows.
  const double height = document.documentLayout()->documentSize().height();
  int fits = zoom_;
  // Steps the reader's zoom down while the document would be scaled above 100 % and ZoomFits
  // rejects the height at that scale, stopping at kMinZoom; a zoom at or below the document's own
  // size is kept without a check.
  while (fits > kMinZoom && DocumentPercent(fits) > 100 &&
         !ZoomFits(height, 100, DocumentPercent(fits))) {
    fits = ZoomOut(fits);
  }
  zoom_ = fits;
  // At a document percent of exactly 100 the document is left unscaled.
  if (DocumentPercent(zoom_) != 100) {
    ZoomDocument(document, DocumentPercent(zoom_));
  }
  ShowZoom();
  // An open find bar is closed for the new text.
  if (!find_->isHidden()) {
    find_->Close();
  }
  contents_->Refresh();
  navigation_.Outside().SetBook(path_);
  window_->setWindowTitle(path_.isEmpty()
                              ? QStringLiteral("Vantelo")
                              : QFileInfo(path_).fileName() + QStringLiteral(" — Vantelo"));
  UpdateHistoryActions();
}

bool BookView::OpenFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  QString reason;
  const std::optional<QByteArray> bytes = ReadBookBytes(path, reason);
  if (!bytes) {
    messages_.Show(tr("Не удалось открыть книгу «%1»: %2").arg(name, reason),
                   QStringLiteral("Vantelo"));
    return false;
  }
  std::optional<QByteArray> rtf;
  // Plain RTF bytes are used as they are; other bytes must pass CanBeSealed, else one message and
  // the shown book stays.
  if (IsPlainRtf(*bytes)) {
    rtf = bytes;
  } else if (!CanBeSealed(*bytes)) {
    messages_.Show(tr("Файл «%1» — не книга: это не книга Vantelo и не документ "
                      "RTF.")
                       .arg(name),
                   QStringLiteral("Vantelo"));
    return false;
  } else {
    // The viewer's own password is tried first, without asking; only if it fails is the reader
    // asked.
    rtf = OpenSealedQuietly(*bytes, kBookPassword);
    QString prompt = tr("Книга «%1» закрыта другим паролем.\nВведите её пароль:");
    // Asks again after each wrong password, with a prompt that says the last one failed, until one
    // opens the book or the reader cancels.
    while (!rtf) {
      bool ok = false;
      const QString password = QInputDialog::getText(window_, tr("Пароль книги"), prompt.arg(name),
                                                     QLineEdit::Password, QString(), &ok);
      if (!ok) {
        return false;  // the reader chose not to open it: the book shown stays
      }
      rtf = OpenSealedQuietly(*bytes, password);
      prompt =
          tr("Пароль не подошёл (или файл «%1» повреждён).\nВведите пароль "
             "книги ещё раз:");
    }
  }
  // The handler gets the RTF before it replaces the text box's document.
  if (onOpened) {
    onOpened(path, *rtf);
  }
  ReadRtf(*rtf, *book_->document());
  // The absolute path is passed, so the same file reached by another relative path compares equal
  // to path_ and keeps its history.
  BookShown(QFileInfo(path).absoluteFilePath());
  return true;
}

bool BookView::SetZoom(int percent) {
  // The request is clamped to kMinZoom..kMaxZoom; if that equals the current zoom nothing changes
  // and it reports success.
  percent = std::clamp(percent, kMinZoom, kMaxZoom);
  if (percent == zoom_) {
    return true;
  }
  QTextDocument& document = *book_->document();
  const double height = document.documentLayout()->documentSize().height();
  // ZoomFits is given the height at the current scale, the current scale and the new one; a
  // refusal shows a tooltip at the zoom button and leaves everything as it was.
  if (!ZoomFits(height, DocumentPercent(zoom_), DocumentPercent(percent))) {
    QToolTip::showText(zoomShown_->mapToGlobal(QPoint(0, 0)),
                       tr("Крупнее нельзя: книга слишком длинная, текст перестал бы "
                          "помещаться в окно просмотра."),
                       zoomShown_);
    return false;
  }
  // The place at the top is taken before rescaling and restored after, so the same text stays at
  // the top of the view.
  const int place = PlaceInView();
  ZoomDocument(document, DocumentPercent(percent));
  zoom_ = percent;
  GoToPlace(place);
  ShowZoom();
  return true;
}

int BookView::DocumentPercent(int zoom) const {
  // Example: zoom 110 at factor 1.25 gives 137.5, rounded to 138.
  return static_cast<int>(std::lround(zoom * fontFactor_));
}

void BookView::ShowZoom() {
  // After a zoom change the figure reads, for example, "125 %", and the find bar's highlighting is
  // redone.
  zoomShown_->defaultAction()->setIconText(tr("%1 %").arg(zoom_));
  find_->Highlight();
}

bool BookView::ContentsShown() const {
  return contentsAction_->isChecked();
}

void BookView::ShowContents(bool shown) {
  // Setting the check keeps the action in step when the pane is shown from outside its button;
  // Relayout then gives the pane its width.
  contentsAction_->setChecked(shown);
  contents_->setVisible(shown);
  Relayout();
  contents_->MarkSection();
}

void BookView::LeavePlace() {
  history_.Leave(PlaceInView());
  UpdateHistoryActions();
}

void BookView::Back() {
  // History gives the place to return to, taking the current place so Forward can come back; with
  // nothing to return to, only the actions' states are refreshed.
  Return(history_.Back(PlaceInView()));
}

void BookView::Forward() {
  Return(history_.Forward(PlaceInView()));
}

void BookView::Return(std::optional<int> place) {
  if (place) {
    GoToPlace(*place);
  }
  UpdateHistoryActions();
}

void BookView::UpdateHistoryActions() {
  back_->setEnabled(history_.CanGoBack());
  forward_->setEnabled(history_.CanGoForward());
}

void BookView::ChooseAndOpen() {
  // The dialog starts in the open book's folder; with no book it uses the dialog's default.
  const QString folder = path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath();
  const QString path = QFileDialog::getOpenFileName(window_, tr("Открыть книгу"), folder,
                                                    tr("Книги (*.oco *.rtf);;Все файлы (*)"));
  // A cancelled dialog gives an empty path and nothing opens.
  if (!path.isEmpty()) {
    OpenFile(path);
  }
}

std::unique_ptr<QTextDocument> BookView::PrintedCopy(bool selectionOnly) const {
  std::unique_ptr<QTextDocument> copy = UnzoomedCopy(*book_->document());
  const QTextCursor selection = book_->textCursor();
  // Positions of the view's selection are applied to the copy. The tail is removed first so the
  // start position still points at the same text: selection 100..250 in 1000 characters removes
  // 250..end, then 0..100, leaving 150.
  if (selectionOnly && selection.hasSelection()) {
    QTextCursor cut(copy.get());
    cut.setPosition(selection.selectionEnd());
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    cut.setPosition(0);
    cut.setPosition(selection.selectionStart(), QTextCursor::KeepAnchor);
    cut.removeSelectedText();
  }
  return copy;
}

void BookView::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(window_->windowTitle());
  QPrintDialog dialog(&printer, window_);
  dialog.setWindowTitle(tr("Печать книги"));
  const bool selected = book_->textCursor().hasSelection();
  // The selection choice is offered only when text is selected, and then it is preselected; the
  // reader's choice in the dialog decides what is printed.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, selected);
  if (selected) {
    printer.setPrintRange(QPrinter::Selection);
  }
  if (dialog.exec() != QDialog::Accepted) {
    return;
  }
  PrintedCopy(printer.printRange() == QPrinter::Selection)->print(&printer);
  // A printer error after printing gives one message.
  if (printer.printerState() == QPrinter::Error) {
    messages_.Show(tr("Не удалось напечатать книгу: принтер сообщил об ошибке."),
                   QStringLiteral("Vantelo"));
  }
}

bool BookView::SaveAsPdf(const QString& path) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed save
  // leaves any old file untouched.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    {
      // The writer is scoped so it is gone before commit and the file is complete when committed.
      QPdfWriter writer(&file);
      writer.setPageSize(QPageSize(QPageSize::A4));
      writer.setTitle(window_->windowTitle());
      writer.setCreator(QStringLiteral("Vantelo"));
      PrintedCopy(false)->print(&writer);
    }
    if (file.commit()) {
      return true;
    }
  }
  // A failed open or commit gives one message with the file's error text and returns false.
  messages_.Show(tr("Не удалось сохранить PDF «%1»: %2").arg(path, file.errorString()),
                 QStringLiteral("Vantelo"));
  return false;
}

void BookView::ChooseAndSavePdf() {
  const QFileInfo book(path_);
  // Suggests the book's base name with .pdf in the book's folder, or a default name when no book
  // is open.
  const QString suggested = path_.isEmpty() ? tr("книга.pdf")
                                            : book.absolutePath() + u'/' + book.completeBaseName() +
                                                  QStringLiteral(".pdf");
  QString path = QFileDialog::getSaveFileName(window_, tr("Сохранить книгу как PDF"), suggested,
                                              QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) {
    return;
  }
  // A name without the extension gets it: "notes" becomes "notes.pdf"; "A.PDF" is kept as typed.
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    path += QStringLiteral(".pdf");
  }
  SaveAsPdf(path);
}

bool BookView::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
      if (watched == find_) {
        Relayout();
      }
      break;
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      if (watched == book_->viewport() && (wheel->modifiers() & Qt::ControlModifier)) {
        // Wheel turns are summed until they make whole notches: three touchpad steps of 40 make
        // one zoom step, a turn of 240 makes two, and any remainder waits for the next event.
        wheel_ += wheel->angleDelta().y();
        for (; wheel_ >= kWheelNotch; wheel_ -= kWheelNotch) {
          SetZoom(ZoomIn(zoom_));
        }
        for (; wheel_ <= -kWheelNotch; wheel_ += kWheelNotch) {
          SetZoom(ZoomOut(zoom_));
        }
        // Ctrl+wheel is always taken here, so the text box neither scrolls nor zooms on its own.
        return true;
      }
      break;
    }
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::BackButton) {
        Back();
        return true;
      }
      if (mouse->button() == Qt::ForwardButton) {
        Forward();
        return true;
      }
      break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      const QList<QUrl> urls = drag->mimeData()->urls();
      // Only a drag of exactly one local file is accepted; anything else goes on to the viewport's
      // own handling.
      if (watched == book_->viewport() && urls.size() == 1 && urls.first().isLocalFile()) {
        drag->acceptProposedAction();
        return true;
      }
      break;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QList<QUrl> urls = drop->mimeData()->urls();
      if (watched == book_->viewport() && urls.size() == 1 && urls.first().isLocalFile()) {
        drop->acceptProposedAction();
        OpenFile(urls.first().toLocalFile());
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vantelo
