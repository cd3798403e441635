/*
 * Builds and runs the window for one model: an editor with the model's text on one side, and the
 * picture, run buttons, parameter form and readouts on the other. Text becomes a Model through
 * OpenFile or Apply, both of which go through Read. Show instead takes a model that is already
 * built. Either way, Take installs the model, rebuilds the form and draws its starting picture.
 * Start hands the parameter boxes to the model, begins a RunHistory record and enables the paced
 * timer. Each Tick then steps through Advance and redraws at most once per kFrameMs. Handlers are
 * wrapped in Run, which turns a std::exception into a stop and a warning.
 */
#include "app/model_window.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <cmath>

#include "app/look.h"
#include "app/save_path.h"
#include "platform/number_text.h"

namespace vantelo {
namespace {

// The picture's longer side, as large as the examples' surface.
constexpr int kPictureSide = 420;
// While a model runs, its picture and readouts are drawn at most this often.
constexpr int kFrameMs = 16;

// Each run button takes its function key as a shortcut, and its tooltip names that key in the
// platform's native notation.
QPushButton* RunButton(const QString& caption, Qt::Key key, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  button->setShortcut(QKeySequence(key));
  button->setToolTip(ModelWindow::tr("Клавиша ") +
                     QKeySequence(key).toString(QKeySequence::NativeText));
  return button;
}

}  // namespace

ModelWindow::ModelWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowIcon(QIcon(VanteloIcon()));
  setWindowTitle(tr("Модель"));
  resize(1180, 720);
  CreateControls();
  timer_ = new QTimer(this);
  // Made before anything else connects to the timer: it re-arms first.
  paced_ = std::make_unique<QtTimer>(timer_);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  // The instruments receive the history, the picture, the readouts as "caption = value" lines in
  // form order, and a file name. The file name is the model's title, or "Модель" when there is no
  // model or the title is empty. They also receive a constant -1 for the int callback and Run, so
  // their handlers get the same exception handling.
  instruments_ = std::make_unique<InstrumentActions>(
      this, history_, [this] { return picture_; },
      [this] {
        QString text;
        for (const auto& [caption, box] : readoutBoxes_) {
          text += caption + QStringLiteral(" = ") + box->text() + QLatin1Char('\n');
        }
        return text;
      },
      // Files are named after the model.
      [this](int) {
        return model_ && !model_->Definition().title.isEmpty() ? model_->Definition().title
                                                               : tr("Модель");
      },
      [] { return -1; }, [this](const std::function<void()>& action) { Run(action); });
  addActions(instruments_->Actions());
  // CreateActions must follow CreateControls and the creation of paced_. Its call to SetPace
  // writes to paced_ and to the picture's tooltip.
  CreateActions();
}

ModelWindow::~ModelWindow() = default;

void ModelWindow::CreateControls() {
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->addWidget(splitter);

  // The model's text, with what reads it and writes it.
  auto* textSide = new QWidget(splitter);
  auto* textLayout = new QVBoxLayout(textSide);
  textLayout->setContentsMargins(0, 0, 0, 0);
  textLayout->addWidget(new QLabel(tr("Текст модели:"), textSide));
  editor_ = new CodeEditor(textSide);
  editor_->setObjectName(QStringLiteral("ModelText"));
  textLayout->addWidget(editor_, 1);
  error_ = new QLabel(textSide);
  error_->setObjectName(QStringLiteral("ModelError"));
  error_->setWordWrap(true);
  error_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  error_->setStyleSheet(QStringLiteral("color: #c00000"));
  textLayout->addWidget(error_);
  auto* textButtons = new QHBoxLayout;
  auto* apply = new QPushButton(tr("Применить"), textSide);
  apply->setObjectName(QStringLiteral("Apply"));
  apply->setAutoDefault(false);
  apply->setToolTip(tr("Прочитать текст и запустить модель заново (Ctrl+Return)"));
  connect(apply, &QPushButton::clicked, this, [this] { Run([this] { Apply(); }); });
  auto* save = new QPushButton(tr("Сохранить модель как…"), textSide);
  save->setObjectName(QStringLiteral("SaveModelAs"));
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, [this] {
    // The dialog suggests the current file. For text never saved, it suggests a path SuggestedPath
    // builds from the documents location, the window title and the suffix toml. The save itself
    // runs through Run.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Сохранить модель"),
        path_.isEmpty() ? SuggestedPath(QStandardPaths::DocumentsLocation, windowTitle(),
                                        QStringLiteral("toml"))
                        : path_,
        tr("Модель (*.toml)"));
    if (!path.isEmpty()) {
      Run([this, path] { SaveAs(path); });
    }
  });
  textButtons->addWidget(apply);
  textButtons->addWidget(save);
  textButtons->addStretch();
  textLayout->addLayout(textButtons);

  // The run: picture, buttons, parameters, readouts.
  auto* scroll = new QScrollArea(splitter);
  scroll->setWidgetResizable(true);
  auto* runSide = new QWidget(scroll);
  scroll->setWidget(runSide);
  auto* runLayout = new QVBoxLayout(runSide);
  title_ = new QLabel(runSide);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  runLayout->addWidget(title_);
  description_ = new QLabel(runSide);
  description_->setWordWrap(true);
  description_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  runLayout->addWidget(description_);
  // The surface places itself at (0, 0) of its parent: a frame of its size
  // holds it in the layout.
  pictureFrame_ = new QWidget(runSide);
  picture_ = new PictureBox(pictureFrame_);
  picture_->setObjectName(QStringLiteral("ModelPicture"));
  // The surface and its frame both start as a kPictureSide square. Show resizes them together when
  // the model asks for another size.
  picture_->surface().SetSize(kPictureSide, kPictureSide);
  pictureFrame_->setFixedSize(kPictureSide, kPictureSide);
  picture_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(picture_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowMenu(at); });
  runLayout->addWidget(pictureFrame_, 0, Qt::AlignLeft);

  auto* buttons = new QHBoxLayout;
  start_ = RunButton(tr("начать"), Qt::Key_F5, runSide);
  stop_ = RunButton(tr("остановить"), Qt::Key_F6, runSide);
  continue_ = RunButton(tr("продолжить"), Qt::Key_F7, runSide);
  step_ = RunButton(tr("сделать 1 шаг"), Qt::Key_F8, runSide);
  close_ = RunButton(tr("закрыть"), Qt::Key_F9, runSide);
  for (QPushButton* b : {start_, stop_, continue_, step_, close_}) {
    buttons->addWidget(b);
  }
  buttons->addStretch();
  runLayout->addLayout(buttons);
  // Every run button goes through Run, so a throwing handler stops the timer instead of escaping
  // the click.
  connect(start_, &QPushButton::clicked, this, [this] { Run([this] { Start(); }); });
  connect(stop_, &QPushButton::clicked, this, [this] { Run([this] { Stop(); }); });
  connect(continue_, &QPushButton::clicked, this, [this] { Run([this] { Continue(); }); });
  connect(step_, &QPushButton::clicked, this, [this] { Run([this] { StepOnce(); }); });
  connect(close_, &QPushButton::clicked, this, [this] { Run([this] { CloseRun(); }); });

  status_ = new QLabel(runSide);
  status_->setObjectName(QStringLiteral("ModelStatus"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  runLayout->addWidget(status_);

  auto* forms = new QHBoxLayout;
  parameters_ = new QGroupBox(tr("Параметры"), runSide);
  parameterForm_ = new QFormLayout(parameters_);
  readouts_ = new QGroupBox(tr("Показания"), runSide);
  readoutForm_ = new QFormLayout(readouts_);
  forms->addWidget(parameters_, 0, Qt::AlignTop);
  forms->addWidget(readouts_, 0, Qt::AlignTop);
  forms->addStretch();
  runLayout->addLayout(forms);
  runLayout->addStretch();

  splitter->addWidget(textSide);
  splitter->addWidget(scroll);
  // As the window grows, the text side and run side share extra width 2:3. They start at 460 and
  // 700 pixels.
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 3);
  splitter->setSizes({460, 700});
}

void ModelWindow::CreateActions() {
  auto* apply = new QAction(tr("Применить"), this);
  // Both Ctrl+Return and Ctrl with keypad Enter apply. With WindowShortcut, the action fires from
  // the editor or any box in this window.
  apply->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  apply->setShortcutContext(Qt::WindowShortcut);
  connect(apply, &QAction::triggered, this, [this] { Run([this] { Apply(); }); });
  addAction(apply);

  paces_ = std::make_unique<PaceActions>(
      this, [this] { return paced_->CurrentPace(); }, [this](Pace pace) { SetPace(pace); });
  // Setting Normal pace at creation also checks its menu entry and writes the picture's tooltip.
  SetPace(Pace::Normal);
}

void ModelWindow::SetPace(Pace pace) {
  paced_->SetPace(pace);
  // The pace's action is checked, so the menu shows the pace in force whether it was chosen from
  // the menu or set here.
  paces_->For(pace)->setChecked(true);
  picture_->setToolTip(tr("Темп модели: ") + PaceName(pace) +
                       tr("\nПравая кнопка мыши: инструменты и выбор темпа; "
                          "%1 и %2: быстрее и медленнее, %3: x1")
                           .arg(FasterPaceKey().toString(QKeySequence::NativeText),
                                SlowerPaceKey().toString(QKeySequence::NativeText),
                                OwnPaceKey().toString(QKeySequence::NativeText)));
}

void ModelWindow::ShowMenu(const QPoint& at) {
  // The menu is built anew on each request: the instrument entries for the picture, then a section
  // of pace choices. exec blocks until the menu closes, and the menu opens at the click point
  // mapped to screen coordinates.
  QMenu menu(this);
  instruments_->AddTo(menu, picture_);
  menu.addSection(tr("Темп модели"));
  paces_->AddTo(menu);
  menu.exec(picture_->mapToGlobal(at));
}

void ModelWindow::Run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // Any std::exception from a handler stops the timer, and redraws if a run had begun, before
    // the message is shown.
    Stop();
    QMessageBox::warning(this, QStringLiteral("Vantelo"),
                         tr("Ошибка выполнения: ") + QString::fromUtf8(error.what()));
  }
}

bool ModelWindow::OpenFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    QMessageBox::warning(
        this, QStringLiteral("Vantelo"),
        tr("Не удаётся прочитать файл модели\n%1\n%2").arg(path, file.errorString()));
    return false;
  }
  // Reading one byte past the limit tells a file of exactly kMaxModelFileBytes from a larger one.
  // If the limit is N and N + 1 bytes come back, the file is too large.
  const QByteArray bytes = file.read(kMaxModelFileBytes + 1);
  // path_ and the remembered folder are set even if the text then fails to parse. Save As
  // therefore suggests this file, and Read names errors after it.
  path_ = path;
  RememberFolder(path);
  // A file too large for a model is not put into the editor either.
  editor_->setPlainText(bytes.size() > kMaxModelFileBytes ? QString() : QString::fromUtf8(bytes));
  if (bytes.size() > kMaxModelFileBytes) {
    // The error goes only to the error line. No model is taken, so a model already in the window
    // stays.
    error_->setText(ModelFileError(path, {},
                                   tr("файл больше 1 МБ: это не похоже на "
                                      "модель"))
                        .Text());
    return false;
  }
  // Read(false) installs the model without starting it.
  return Read(false);
}

void ModelWindow::Show(std::unique_ptr<Model> model, const QString& path, const QString& text) {
  path_ = path;
  // typed_ is cleared and refilled from this model's own parameter values, so names from an
  // earlier model do not carry over.
  typed_.clear();
  for (std::size_t i = 0; i < model->Definition().parameters.size(); ++i) {
    typed_[QString::fromStdString(model->Definition().parameters[i].name)] = model->Parameter(i);
  }
  {
    // The signal blocker keeps the editor's change signals from firing while its text is replaced.
    const QSignalBlocker quiet(editor_);
    editor_->setPlainText(text);
  }
  // The model was already read from this text, so any earlier error mark and error line are
  // cleared.
  editor_->MarkError(0, 0);
  error_->clear();
  Take(std::move(model));
}

bool ModelWindow::Apply() {
  return Read(true);
}

bool ModelWindow::Read(bool start) {
  // Stop comes first so no tick reaches the old model while the text is read. Each box's value is
  // then saved into typed_. A box that is not a number removes its name from typed_, so the new
  // model keeps its default for that parameter.
  Stop();
  // What the user typed stays, where the new text has the same parameter.
  for (const auto& [name, box] : parameterBoxes_) {
    try {
      typed_[name] = TextToDouble(box->text());
    } catch (const RuntimeError&) {
      typed_.erase(name);
    }
  }
  std::unique_ptr<Model> model;
  try {
    model = Model::FromText(editor_->toPlainText().toUtf8(),
                            path_.isEmpty() ? tr("модель") : QFileInfo(path_).fileName());
  } catch (const ModelFileError& error) {
    editor_->MarkError(error.Place().line, error.Place().column);
    error_->setText(error.Text());
    editor_->setFocus();
    return false;
  }
  editor_->MarkError(0, 0);
  error_->clear();
  for (const auto& [name, value] : typed_) {
    model->SetParameter(name, value);  // a value the new range refuses keeps the default
  }
  Take(std::move(model));
  if (start) {
    Start();
  }
  return true;
}

void ModelWindow::Take(std::unique_ptr<Model> model) {
  // Stopping the timer ends any run of the previous model before it is replaced.
  timer_->stop();
  model_ = std::move(model);
  const ModelDefinition& d = model_->Definition();
  const QString file = path_.isEmpty() ? QString() : QFileInfo(path_).fileName();
  // A model titled "Маятник" read from pend.toml gets "Модель: Маятник — pend.toml". A missing
  // title gives "без названия", and text with no file drops the dash part.
  setWindowTitle(tr("Модель: %1%2")
                     .arg(d.title.isEmpty() ? tr("без названия") : d.title,
                          file.isEmpty() ? QString() : QStringLiteral(" — ") + file));
  title_->setText(d.title);
  description_->setText(d.description.trimmed());
  description_->setVisible(!d.description.trimmed().isEmpty());
  model_->KeepTraces(true);
  BuildForm();
  SetStatus(tr("Нажмите «начать» (F5)."), false);
  // The start's picture, before the run; a model that cannot start says so
  // when it is started.
  try {
    model_->Start();
    // Show(true) draws at once, bypassing the frame limit.
    Show(true);
  } catch (const ModelStopped&) {
    picture_->surface().Clear();
  }
}

void ModelWindow::BuildForm() {
  // removeRow deletes each row's widgets, so the old boxes are gone before the vectors holding
  // pointers to them are cleared.
  while (parameterForm_->rowCount() > 0) {
    parameterForm_->removeRow(0);
  }
  while (readoutForm_->rowCount() > 0) {
    readoutForm_->removeRow(0);
  }
  parameterBoxes_.clear();
  readoutBoxes_.clear();
  const ModelDefinition& d = model_->Definition();
  for (std::size_t i = 0; i < d.parameters.size(); ++i) {
    const ModelParameter& p = d.parameters[i];
    auto* row = new QWidget(parameters_);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each box starts with the model's current value. After Read, that value is either a typed
    // value the new range accepted or the default. The object name is the parameter's name, so the
    // box can be found by name.
    auto* box = new QLineEdit(NumToText(model_->Parameter(i)), row);
    box->setObjectName(QString::fromStdString(p.name));
    box->setMaximumWidth(110);
    QString range;
    // With min 0 and no max, the tooltip reads "g, от 0 до +∞". With neither bound, it shows the
    // name alone.
    if (p.min || p.max) {
      range = tr("от %1 до %2")
                  .arg(p.min ? NumToText(*p.min) : QStringLiteral("−∞"),
                       p.max ? NumToText(*p.max) : QStringLiteral("+∞"));
    }
    box->setToolTip(QString::fromStdString(p.name) +
                    (range.isEmpty() ? QString() : QStringLiteral(", ") + range));
    layout->addWidget(box);
    layout->addWidget(new QLabel(p.unit, row));
    parameterForm_->addRow(p.caption + QLatin1Char(':'), row);
    parameterBoxes_.emplace_back(QString::fromStdString(p.name), box);
  }
  parameters_->setVisible(!d.parameters.empty());

  // The time readout always comes first, captioned "t". Show asks the model for a value by each
  // caption, so the readout names are also the model's value names.
  auto* time = new QLineEdit(readouts_);
  time->setReadOnly(true);
  time->setMaximumWidth(150);
  readoutForm_->addRow(tr("t, с:"), time);
  readoutBoxes_.emplace_back(QStringLiteral("t"), time);
  for (const NamedExpression& r : d.readouts) {
    auto* box = new QLineEdit(readouts_);
    box->setReadOnly(true);
    box->setMaximumWidth(150);
    const QString caption = QString::fromStdString(r.name);
    readoutForm_->addRow(
        caption + (r.unit.isEmpty() ? QString() : QStringLiteral(", ") + r.unit) + QLatin1Char(':'),
        box);
    readoutBoxes_.emplace_back(caption, box);
  }
}

// Reading stops at the first bad box, and boxes after it are not read. Boxes before it have
// already been given to the model and to typed_.
bool ModelWindow::ReadParameters() {
  for (const auto& [name, box] : parameterBoxes_) {
    double value = 0;
    try {
      value = TextToDouble(box->text());
    } catch (const RuntimeError&) {
      SetStatus(tr("Параметр %1: «%2» — не число.").arg(name, box->text()), true);
      box->setFocus();
      box->selectAll();
      return false;
    }
    if (const std::optional<QString> error = model_->SetParameter(name, value)) {
      // The first tr("параметр ").size() characters of the model's message are replaced by the
      // capitalised word, and a full stop is added. For example, "параметр g: вне диапазона"
      // becomes "Параметр g: вне диапазона.".
      SetStatus(tr("Параметр ") + error->mid(tr("параметр ").size()) + QLatin1Char('.'), true);
      box->setFocus();
      box->selectAll();
      return false;
    }
    typed_[name] = value;
  }
  return true;
}

void ModelWindow::Start() {
  if (!model_) {
    return;
  }
  // The timer stops first, so an ongoing run does not tick while parameters are read. A bad
  // parameter leaves the run stopped.
  timer_->stop();
  if (!ReadParameters()) {
    return;
  }
  try {
    model_->Start();
  } catch (const ModelStopped& stop) {
    // Fault shows the text in red, and its redraw does nothing unless the model reports itself
    // started. The history and timer are left untouched.
    Fault(stop.Text());
    return;
  }
  std::vector<int> accuracy;
  std::vector<Column> columns;
  const std::vector<Model::Figure> names = model_->RowNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Columns follow RowNames in order, with "t" given the unit "с". The indices of figures
    // flagged with accuracy are collected for RunColumns.
    columns.push_back({names[i].name, names[i].name == QLatin1String("t") ? tr("с") : QString()});
    if (names[i].accuracy) {
      accuracy.push_back(static_cast<int>(i));
    }
  }
  // saved is one plus the counts of states and lets. For example, 2 states and 1 let give 4.
  const int saved =
      1 + static_cast<int>(model_->Definition().states.size() + model_->Definition().lets.size());
  // A history that cannot begin only produces a red status; the run goes on without saving.
  if (!history_.Begin(std::make_unique<RunColumns>(columns, accuracy, saved))) {
    SetStatus(tr("Данные этого прогона не будут сохранены: ") + history_.Error(), true);
  } else {
    SetStatus(tr("Модель считается."), false);
  }
  instruments_->RunStarted();
  Show(true);
  paced_->SetInterval(model_->Definition().intervalMs);
  // The interval comes from the model definition. Enabling the paced timer is what starts the
  // ticks.
  paced_->SetEnabled(true);
}

void ModelWindow::Stop() {
  timer_->stop();
  // Only a started model is redrawn, so the picture shows where the run stopped.
  if (model_ && model_->Started()) {
    Show(true);
  }
}

void ModelWindow::Continue() {
  // Nothing happens before a start or after the model finishes. The run resumes without reading
  // the parameter boxes again.
  if (model_ && model_->Started() && !model_->Finished()) {
    paced_->SetInterval(model_->Definition().intervalMs);
    paced_->SetEnabled(true);
  }
}

void ModelWindow::StepOnce() {
  if (!model_ || !model_->Started() || model_->Finished()) {
    return;
  }
  // A running timer is stopped first, so a single step also pauses the run.
  timer_->stop();
  Advance();
  Show(true);
}

void ModelWindow::CloseRun() {
  // The picture, readouts and status are cleared, but the model is kept. Continue and StepOnce can
  // still act on it, and the next draw refills the picture.
  timer_->stop();
  picture_->surface().Clear();
  for (const auto& [caption, box] : readoutBoxes_) {
    box->clear();
  }
  SetStatus(QString(), false);
}

void ModelWindow::Tick() {
  if (!model_ || !model_->Started()) {
    timer_->stop();
    return;
  }
  Advance();
  // Advance stops the timer when the model finishes or fails, so that last frame is drawn at once.
  // While the timer runs, Show(false) keeps to the frame limit.
  Show(!timer_->isActive());
}

void ModelWindow::Advance() {
  // Step, row and record share one try block. A ModelStopped from any of them skips the rest, so a
  // failed step is not recorded.
  try {
    model_->Step();
    model_->Row(row_);
    history_.Record(row_.data());
  } catch (const ModelStopped& stop) {
    Fault(stop.Text());
    return;
  }
  if (model_->Finished()) {
    timer_->stop();
    const QString message = model_->Definition().stopMessage;
    // An empty stop message from the model falls back to "Модель остановилась.".
    SetStatus(message.isEmpty() ? tr("Модель остановилась.") : message, false);
  }
}

void ModelWindow::Fault(const QString& message) {
  timer_->stop();
  SetStatus(message, true);
  Show(true);
}

void ModelWindow::Show(bool now) {
  // With kFrameMs at 16, a call 10 ms after the last draw returns early unless now is set. The
  // clock restarts even when no model gets drawn.
  if (!now && lastShown_.isValid() && lastShown_.elapsed() < kFrameMs) {
    return;
  }
  lastShown_.start();
  if (!model_ || !model_->Started()) {
    return;
  }
  const auto [width, height] = model_->PictureSize(kPictureSide);
  // The surface and its frame are resized only when the model's picture size changes, and they are
  // kept equal so the layout slot matches the surface.
  if (picture_->surface().Width() != width || picture_->surface().Height() != height) {
    picture_->surface().SetSize(width, height);
    pictureFrame_->setFixedSize(width, height);
  }
  try {
    model_->Draw(picture_->surface());
    for (const auto& [caption, box] : readoutBoxes_) {
      const std::optional<double> v = model_->Value(caption);
      box->setText(v ? NumToText(*v) : QString());
    }
  } catch (const ModelStopped& stop) {
    // A ModelStopped while drawing stops the run and shows its text. Readouts not yet set keep
    // their previous text.
    timer_->stop();
    SetStatus(stop.Text(), true);
  }
}

void ModelWindow::SetStatus(const QString& text, bool error) {
  status_->setText(text);
  status_->setStyleSheet(error ? QStringLiteral("color: #c00000") : QString());
}

bool ModelWindow::SaveAs(const QString& path) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves the existing file as it was.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(editor_->toPlainText().toUtf8()) < 0 ||
      !out.commit()) {
    QMessageBox::warning(
        this, QStringLiteral("Vantelo"),
        tr("Не удалось сохранить модель в файл\n%1\n%2").arg(path, out.errorString()));
    return false;
  }
  // The new path and folder are kept only after a successful commit.
  path_ = path;
  RememberFolder(path);
  if (model_) {
    setWindowTitle(
        tr("Модель: %1 — %2").arg(model_->Definition().title, QFileInfo(path).fileName()));
  }
  return true;
}

QLineEdit* ModelWindow::ParameterBox(const QString& name) const {
  // This is a linear search by parameter name, returning nullptr when the model has no such
  // parameter.
  for (const auto& [n, box] : parameterBoxes_) {
    if (n == name) {
      return box;
    }
  }
  return nullptr;
}

QLineEdit* ModelWindow::ReadoutBox(const QString& caption) const {
  // "t" finds the time box, and other captions are the model's readout names.
  for (const auto& [c, box] : readoutBoxes_) {
    if (c == caption) {
      return box;
    }
  }
  return nullptr;
}

}  // namespace vantelo
