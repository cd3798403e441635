/*
 * Lets the main window open model windows in three ways: an action with a file dialog, local files
 * dropped on the window, and book links passed to FollowLink. The constructor creates the action,
 * parents this object to the main window, and installs the object as that window's event filter,
 * so drags and drops reach this code first. Every route ends in NewWindow. NewWindow parents a
 * ModelWindow to the main window, makes it delete itself when closed, and records it in last_.
 * Because last_ is a QPointer, it turns null once that window is gone.
 */
#include "app/model_opener.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

#include "app/save_path.h"
#include "window_logic/model_link.h"

namespace vantelo {
namespace {

// The local files among dropped URLs.
QStringList DroppedFiles(const QMimeData* data) {
  QStringList files;
  // Null mime data, or data without URLs, gives an empty list, and non-local URLs are skipped. The
  // event filter treats an empty list as nothing to accept.
  if (data != nullptr && data->hasUrls()) {
    for (const QUrl& url : data->urls()) {
      if (url.isLocalFile()) {
        files << url.toLocalFile();
      }
    }
  }
  return files;
}

}  // namespace

ModelOpener::ModelOpener(QWidget* window, std::function<QString()> bookFile)
    : QObject(window), window_(window), bookFile_(std::move(bookFile)) {
  open_ = new QAction(tr("Открыть модель…"), window);
  open_->setObjectName(QStringLiteral("OpenModel"));
  open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  open_->setShortcutContext(Qt::WindowShortcut);
  open_->setShortcutVisibleInContextMenu(true);
  connect(open_, &QAction::triggered, this, [this] {
    // The folder used last in this session, at first the user's documents.
    const QString folder =
        QFileInfo(SuggestedPath(QStandardPaths::DocumentsLocation, QString(), QString()))
            .absolutePath();
    const QString path = QFileDialog::getOpenFileName(window_, tr("Открыть модель"), folder,
                                                      tr("Модели (*.toml);;Все файлы (*)"));
    // A cancelled dialog returns an empty path and opens nothing. Otherwise the chosen file's
    // folder is remembered before the window opens.
    if (!path.isEmpty()) {
      RememberFolder(path);
      Open(path);
    }
  });
  window->setAcceptDrops(true);
  window->installEventFilter(this);
}

ModelWindow* ModelOpener::NewWindow() {
  // The main window is the parent, but the Qt::Window flag in ModelWindow's constructor makes this
  // a separate top-level window. WA_DeleteOnClose frees it when closed, and last_ then clears
  // itself.
  auto* w = new ModelWindow(window_);
  w->setAttribute(Qt::WA_DeleteOnClose);
  last_ = w;
  return w;
}

ModelWindow* ModelOpener::Open(const QString& path) {
  ModelWindow* w = NewWindow();
  // The window is shown before the file is read, so any warning or error line from OpenFile
  // appears over a visible window. The window is returned even when the file is not a model.
  w->show();
  w->OpenFile(path);
  w->raise();
  w->activateWindow();
  return w;
}

void ModelOpener::FollowLink(const QString& target) {
  auto refuse = [&](const QString& reason) {
    QMessageBox::warning(window_, QCoreApplication::translate("UserModel", kModelLinkTitle),
                         ModelLinkMessage(target, reason));
  };
  // Three stages can refuse a link: parsing it, opening its model against the current book file,
  // and reading the model's file for the editor. Each refusal shows the same warning built from
  // the link text and a reason.
  const ModelLinkParse parsed = ParseModelLink(target);
  if (const auto* error = std::get_if<LinkError>(&parsed)) {
    refuse(error->reason);
    return;
  }
  const ModelLink& link = std::get<ModelLink>(parsed);
  auto opened = OpenLinkedModel(link, bookFile_());
  if (const auto* error = std::get_if<LinkError>(&opened)) {
    refuse(error->reason);
    return;
  }
  // bookFile_ is called again here. The text of the file found is read only up to
  // kMaxModelFileBytes.
  const QString path = FindLinkedModel(link.name, bookFile_());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    refuse(file.errorString());
    return;
  }
  ModelWindow* w = NewWindow();
  // Show takes the model already opened with the link's parameters, so the text is not parsed a
  // second time.
  w->Show(std::move(std::get<std::unique_ptr<Model>>(opened)), path,
          QString::fromUtf8(file.read(kMaxModelFileBytes)));
  w->show();
  w->raise();
  w->activateWindow();
  if (link.start) {
    // Start runs inside Run, so an exception from it becomes a warning in the new window and does
    // not leave FollowLink.
    w->Run([w] { w->Start(); });
  }
}

bool ModelOpener::eventFilter(QObject* watched, QEvent* event) {
  // A drag is accepted only when it carries at least one local file. Returning true keeps the
  // event from the main window. Other events, and drags with no local file, go to the default
  // filter.
  if (watched == window_ && event->type() == QEvent::DragEnter) {
    auto* drag = static_cast<QDragEnterEvent*>(event);
    if (!DroppedFiles(drag->mimeData()).isEmpty()) {
      drag->acceptProposedAction();
      return true;
    }
  } else if (watched == window_ && event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList files = DroppedFiles(drop->mimeData());
    if (!files.isEmpty()) {
      drop->acceptProposedAction();
      // Each dropped file gets its own window, so last_ ends at the last file in the list.
      for (const QString& path : files) {
        Open(path);
      }
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vantelo
