#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <cstdio>
#include <exception>
#include <new>

#include "app/book_accessible.h"
#include "app/help_window.h"
#include "app/look.h"
#include "book/legible_text.h"
#include "book/rtf_reader.h"
#include "platform/errors.h"
#include "window_logic/handler_guard.h"

namespace vantelo {
namespace {

template <typename W>
W* Place(W* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height) {
  auto* button = Place(new QPushButton(caption, parent), name, left, top, width, height);
  button->setAutoDefault(false);
  return button;
}

QLineEdit* Box(QWidget* parent, const char* name, int left, int top, int width, int height) {
  return Place(new QLineEdit(QString::fromLatin1(name), parent), name, left, top, width, height);
}

QLabel* Caption(QWidget* parent, const char* name, const QString& caption, int left, int top,
                int width, int height) {
  return Place(new QLabel(caption, parent), name, left, top, width, height);
}

// The window's size as designed; it may grow but not shrink below it, unless
// the screen is smaller.
constexpr QSize kDefaultSize(792, 573);
// The smallest window on a small screen: the column and some of the book.
constexpr QSize kSmallestSize(360, 240);
// The book box's width at the default size; the right-hand column begins after it.
constexpr int kBookWidth = 687;

// The window is frozen for the load, as a single-threaded window is: no
// example step runs until it is over, also while one of its messages is open.
// However the load ends, the steps resume, the hourglass goes and the bar is
// full.
class LoadingScope {
 public:
  LoadingScope(QProgressBar* bar, int& busy) : bar_(bar), busy_(busy) {
    bar_->setValue(10);
    bar_->repaint();
    // Over the whole program: the book box and the description box too.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~LoadingScope() {
    QGuiApplication::restoreOverrideCursor();
    bar_->setValue(100);
  }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  QProgressBar* bar_;
  BusyScope busy_;
};

}  // namespace

FormRWindow::FormRWindow()
    : scale_(FontFactor()),
      defaultSize_(Scaled(kDefaultSize, scale_)),
      bookWidth_(Scaled(QRect(0, 0, kBookWidth, 1), scale_).width()) {
  setWindowTitle(QStringLiteral("Vantelo"));
  setWindowIcon(QIcon(VanteloIcon()));
  setMinimumSize(defaultSize_);
  resize(defaultSize_);
  // The captions at the desktop's text size; the pictures keep the examples'
  // own small face, as they draw it.
  setFont(CaptionFont(scale_));
  CreateControls();
  FitToScreen();

  text2_ = std::make_unique<PlainTextBox>(Text2);
  text3_ = std::make_unique<LineEditBox>(Text3, &lastRead_);
  text4_ = std::make_unique<LineEditBox>(Text4, &lastRead_);
  text5_ = std::make_unique<LineEditBox>(Text5, &lastRead_);
  text6_ = std::make_unique<LineEditBox>(Text6, &lastRead_);
  label4_ = std::make_unique<LabelCaption>(Label4);
  list1_ = std::make_unique<QtListBox>(List1);
  slider1_ = std::make_unique<QtSlider>(Slider1);
  timer2_ = std::make_unique<QtTimer>(Timer2);
  messages_ = std::make_unique<QtMessageBox>(this, &busy_);
  controls_ = std::make_unique<Controls>(Controls{
      *text2_, *text3_, *text4_, *text5_, *text6_, *label4_, *list1_, *slider1_, *timer2_,
      Picture1->surface(), Picture2->surface(), Picture3->surface(), *messages_, sleeper_});
  form_ = std::make_unique<FormR>(*controls_);
  narrator_ = std::make_unique<Narrator>(this, *form_,
                                         std::array<PictureBox*, 3>{Picture1, Picture2, Picture3},
                                         [this] { return ExampleSurface(); });
  navigation_ =
      new BookNavigation(this, RichTextBox1, List1, Text2, {Picture1, Picture2, Picture3}, *form_,
                         *messages_, [this](const std::function<void()>& h) { Run(h); });
  navigation_->onExampleLink = [this](bool started) {
    ShowExampleSurface();
    if (started) {
      StartHistory();
      narrator_->Started();
    }
  };
  bookView_ = new BookView(this, RichTextBox1, *navigation_, *messages_, scale_);
  bookView_->onOpened = [this](const QString& path, const QByteArray& rtf) {
    // The book shown is the one "Загрузить текст" keeps when it fails.
    book_.BookPath = path;
    book_.BookText = rtf;
  };
  PlaceForSize();

  CreatePaceActions();
  CreateShortcuts();
  instruments_ = std::make_unique<InstrumentActions>(
      this, history_,
      [this] {
        PictureBox* picture = ExampleSurface();
        return picture ? picture : Picture1;
      },
      [this] {
        return Label6->text() + text5_->Text() + QLatin1Char('\n') + Label7->text() +
               text6_->Text() + QLatin1Char('\n');
      },
      [](int example) {
        const QString entry = example >= 0 ? FindExample(example).entry : QString();
        return entry.isEmpty() ? QStringLiteral("Vantelo") : entry;
      },
      [this] { return static_cast<int>(form_->Model().ExampleNo); },
      [this](const std::function<void()>& action) { Run(action); });
  addActions(instruments_->Actions());
  models_ = new ModelOpener(this, [this] {
    return book_.BookPath.isEmpty() ? QCoreApplication::applicationDirPath() + u'/' + kBookFileName
                                    : book_.BookPath;
  });
  addAction(models_->OpenAction());
  navigation_->onModelLink = [this](const QString& target) { models_->FollowLink(target); };

  Connect();
  Run([this] { form_->Form_Load(); });
  ShowExampleSurface();
}

FormRWindow::~FormRWindow() {
  disconnect(focusWatch_);
}

void FormRWindow::CreateControls() {
  // The book fills the left part; the picture boxes lie over it, and the
  // right-hand column, an opaque panel with its controls, over everything, so
  // that every button stays usable and readable whatever a picture covers.
  auto* book = Place(new BookBrowser(this), "RichTextBox1", 0, 0, kBookWidth, 573);
  book->followLink = [this](const QString& target) { navigation_->FollowLink(target); };
  book->describeLink = [this](const QString& target) { return navigation_->Describe(target); };
  book->goTo = [this](int position, bool atTop) {
    if (atTop) {
      bookView_->LeavePlace();
      bookView_->GoToPlace(position);
    } else {
      navigation_->Reveal(position);
    }
  };
  RichTextBox1 = book;
  RichTextBox1->setTabChangesFocus(true);
  RichTextBox1->document()->setDefaultFont(RtfDefaultFont());
  Picture1 = Place(new PictureBox(this), "Picture1", 1, 0, 2, 2);
  Picture2 = Place(new PictureBox(this), "Picture2", 2, 0, 9, 2);
  Picture3 = Place(new PictureBox(this), "Picture3", 3, 0, 17, 2);
  Picture1->surface().SetPosition(1, 0);
  Picture2->surface().SetPosition(2, 0);
  Picture2->surface().SetSize(9, 2);
  Picture3->surface().SetPosition(3, 0);
  Picture3->surface().SetSize(17, 2);
  column_ = new QWidget(this);
  column_->setObjectName(QStringLiteral("Column"));
  column_->setAutoFillBackground(true);

  // The column's controls end at the window's right edge, and no caption
  // overlaps the box beside it.
  Command1 = Button(this, "Command1", tr("Загрузить текст"), 688, 128, 104, 20);
  Command2 = Button(this, "Command2", tr("Выход"), 742, 72, 49, 17);
  ProgressBar1 = Place(new QProgressBar(this), "ProgressBar1", 688, 110, 104, 15);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  Text2 = Place(new QPlainTextEdit(QStringLiteral("Text2"), this), "Text2", 688, 392, 104, 113);
  Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Text2->setTabChangesFocus(true);
  Text2->installEventFilter(this);
  Command3 = Button(this, "Command3", tr("начать пример"), 696, 232, 89, 17);
  Command4 = Button(this, "Command4", tr("остановить"), 696, 256, 89, 17);
  Command5 = Button(this, "Command5", tr("закрыть пример"), 696, 328, 96, 17);
  Command6 = Button(this, "Command6", tr("продолжить"), 696, 280, 89, 17);
  Command7 = Button(this, "Command7", tr("сделать 1 шаг "), 696, 304, 89, 17);
  List1 = Place(new ExampleList(this), "List1", 688, 168, 104, 56);
  List1->viewport()->installEventFilter(this);
  List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text3 = Box(this, "Text3", 760, 152, 25, 16);
  Text4 = Box(this, "Text4", 748, 505, 44, 19);
  Text5 = Box(this, "Text5", 702, 528, 90, 19);
  Text6 = Box(this, "Text6", 702, 552, 90, 19);
  Label1 = Caption(this, "Label1", tr("№ примера"), 696, 152, 65, 17);
  Label3 = Caption(this, "Label3", tr("Alfa0, град"), 691, 508, 57, 17);
  Slider1 = Place(new QSlider(Qt::Horizontal, this), "Slider1", 688, 368, 104, 17);
  Slider1->setRange(0, 100);
  Slider1->setValue(50);
  Label4 = Caption(this, "Label4", tr("начальная скорость"), 688, 352, 104, 17);
  // "начальная скорость" and the longest entries of the list ("4-Брахистохрона")
  // are a little wider than the column in the controls' face.
  QFont narrow = font();
  narrow.setStretch(QFont::SemiCondensed);
  Label4->setFont(narrow);
  List1->setFont(narrow);
  Label6 = Caption(this, "Label6", QStringLiteral("T="), 688, 528, 17, 17);
  Label7 = Caption(this, "Label7", QStringLiteral("L="), 688, 552, 17, 17);
  Command8 = Button(this, "Command8", tr("Описание"), 696, 90, 65, 20);
  Image1 = Place(new QLabel(this), "Image1", 696, 0, 89, 89);
  Image1->setPixmap(VanteloIcon());
  Image1->setScaledContents(true);
  Image1->installEventFilter(this);
  // The picture sits behind the button it overlaps ("Выход").
  Image1->stackUnder(Command1);

  // Placed above at the design's coordinates; the column grows with the
  // desktop's text, and PlaceForSize puts them there.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->geometry().left() >= kBookWidth) {
      columnPlaces_.emplace_back(w, Scaled(w->geometry(), scale_));
    }
  }
  columnScroll_ = new QScrollBar(Qt::Vertical, this);
  columnScroll_->setObjectName(QStringLiteral("ColumnScroll"));
  columnScroll_->setSingleStep(20);
  columnScroll_->hide();
  connect(columnScroll_, &QScrollBar::valueChanged, this, [this] { PlaceForSize(); });
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { ShowInColumn(now); });
  PlaceForSize();

  NameControls();

  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(1);

  QWidget* tabOrder[] = {Command1, Command2, Text2,        Command3, Command4, Command5,
                         Command6, Command7, List1,        Text3,    Text4,    Text5,
                         Text6,    Slider1,  RichTextBox1, Command8};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
  }
}

void FormRWindow::NameControls() {
  // What a screen reader calls each control: a box and the slider by the
  // caption beside them, the rest by what they are.
  Label1->setBuddy(Text3);
  Label3->setBuddy(Text4);
  Label6->setBuddy(Text5);
  Label7->setBuddy(Text6);
  Label4->setBuddy(Slider1);
  Text2->setAccessibleName(tr("Описание примера"));
  List1->setAccessibleName(tr("Список примеров"));
  RichTextBox1->setAccessibleName(tr("Книга"));
  ProgressBar1->setAccessibleName(tr("Загрузка книги"));
  Image1->setAccessibleName(tr("Эмблема Vantelo"));
  Image1->setAccessibleDescription(tr("Щелчок показывает девиз"));
  columnScroll_->setAccessibleName(tr("Прокрутка правой колонки"));
  NameSlider();
  // Where the keyboard is, also in the list, the book and the description,
  // whose own frames do not show it.
  const QString focusFrame = QStringLiteral(":focus { border: 2px solid palette(highlight); }");
  for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(RichTextBox1),
                     static_cast<QWidget*>(Text2)}) {
    w->setStyleSheet(QLatin1String(w->metaObject()->className()) + focusFrame);
  }
}

void FormRWindow::NameSlider() {
  // The slider is read with its caption ("V0 = 10 м/с"), which follows it.
  Slider1->setAccessibleName(Label4->text().trimmed());
}

void FormRWindow::ShowHelp() {
  if (!help_) {
    help_ = new HelpWindow(InstalledKeys(*this));
    help_->setWindowIcon(windowIcon());
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void FormRWindow::CreateShortcuts() {
  // The run control's keys, top to bottom as the buttons stand.
  const std::pair<QPushButton*, Qt::Key> keys[] = {
      {Command3, Qt::Key_F5}, {Command4, Qt::Key_F6}, {Command6, Qt::Key_F7},
      {Command7, Qt::Key_F8}, {Command5, Qt::Key_F9},
  };
  for (const auto& [button, key] : keys) {
    button->setShortcut(QKeySequence(key));
    button->setToolTip(tr("Клавиша ") + QKeySequence(key).toString(QKeySequence::NativeText));
  }
  for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    button->installEventFilter(this);
  }
  helpAction_ = new QAction(tr("Клавиши программы"), this);
  helpAction_->setShortcut(QKeySequence(Qt::Key_F1));
  helpAction_->setShortcutContext(Qt::WindowShortcut);
  connect(helpAction_, &QAction::triggered, this, [this] { Run([this] { ShowHelp(); }); });
  addAction(helpAction_);
}

void FormRWindow::CreatePaceActions() {
  paces_ = std::make_unique<PaceActions>(
      this, [this] { return timer2_->CurrentPace(); }, [this](Pace pace) { SetPace(pace); });

  highContrast_ = new QAction(tr("Контрастные цвета рисунка"), this);
  highContrast_->setCheckable(true);
  connect(highContrast_, &QAction::toggled, this, [this](bool on) {
    for (PictureBox* picture : {Picture1, Picture2, Picture3}) {
      picture->surface().SetHighContrast(on);
    }
  });

  for (PictureBox* picture : {Picture1, Picture2, Picture3}) {
    picture->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(picture, &QWidget::customContextMenuRequested, this,
            [this, picture](const QPoint& position) { ShowSurfaceMenu(picture, position); });
  }
  SetPace(timer2_->CurrentPace());
}

void FormRWindow::ShowSurfaceMenu(PictureBox* picture, const QPoint& position) {
  QMenu menu(this);
  instruments_->AddTo(menu, picture);
  menu.addAction(models_->OpenAction());
  menu.addSection(tr("Темп примера"));
  paces_->AddTo(menu);
  menu.addSeparator();
  menu.addAction(highContrast_);
  menu.exec(picture->mapToGlobal(position));
}

void FormRWindow::SetPace(Pace pace) {
  timer2_->SetPace(pace);
  paces_->For(pace)->setChecked(true);
  const QString text = tr("Темп примера: ") + PaceName(pace);
  for (PictureBox* picture : {Picture1, Picture2, Picture3}) {
    picture->setToolTip(text + tr("\nПравая кнопка мыши: выбор темпа; "
                                  "%1 и %2: быстрее и медленнее, %3: x1")
                                   .arg(FasterPaceKey().toString(QKeySequence::NativeText),
                                        SlowerPaceKey().toString(QKeySequence::NativeText),
                                        OwnPaceKey().toString(QKeySequence::NativeText)));
  }
  if (isVisible()) {
    QToolTip::showText(mapToGlobal(QPoint(8, 8)), text, this);
  }
}

void FormRWindow::PlaceForSize() {
  const int hidden = defaultSize_.height() - height();
  const bool scrolls = hidden > 0;
  const int bar = columnScroll_->sizeHint().width();
  // The bar stands right of the column, which moves left by its width.
  const int shift = width() - defaultSize_.width() - (scrolls ? bar : 0);
  const QRect bookArea(0, 0, bookWidth_ + shift, height());
  if (bookView_) {
    bookView_->SetGeometry(bookArea);
  } else {
    RichTextBox1->setGeometry(bookArea);
  }
  column_->setGeometry(bookWidth_ + shift, 0, width() - bookWidth_ - shift, height());
  {
    const QSignalBlocker quiet(columnScroll_);
    columnScroll_->setRange(0, std::max(0, hidden));
    columnScroll_->setPageStep(height());
  }
  columnScroll_->setGeometry(width() - bar, 0, bar, height());
  columnScroll_->setVisible(scrolls);
  const int offset = scrolls ? columnScroll_->value() : 0;
  for (const auto& [control, place] : columnPlaces_) {
    control->setGeometry(place.translated(shift, -offset));
  }
}

void FormRWindow::FitToScreen() {
  const QSize room = ScreenRoom(this);
  if (room.width() >= defaultSize_.width() && room.height() >= defaultSize_.height()) {
    setMinimumSize(defaultSize_);
    return;
  }
  setMinimumSize(Scaled(kSmallestSize, scale_).boundedTo(room));
  resize(defaultSize_.boundedTo(room));
  KeepOnScreen(this);
}

void FormRWindow::ShowInColumn(QWidget* focused) {
  while (focused && focused->parentWidget() != this) {
    focused = focused->parentWidget();
  }
  if (!focused || !columnScroll_->isVisible()) {
    return;
  }
  for (const auto& [control, place] : columnPlaces_) {
    if (control == focused) {
      const int top = place.top(), bottom = place.bottom() + 1;
      if (top < columnScroll_->value()) {
        columnScroll_->setValue(top);
      } else if (bottom > columnScroll_->value() + height()) {
        columnScroll_->setValue(bottom - height());
      }
      return;
    }
  }
}

void FormRWindow::ShowExampleSurface() {
  PictureBox* shown = ExampleSurface();
  for (PictureBox* picture : {Picture1, Picture2, Picture3}) {
    picture->setVisible(picture == shown);
  }
  if (shown) {
    shown->stackUnder(column_);
  }
}

void FormRWindow::Connect() {
  connect(Command1, &QPushButton::clicked, this, [this] { Run([this] { Command1_Click(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { Run([this] { Command2_Click(); }); });
  connect(Command3, &QPushButton::clicked, this, [this] { Run([this] { Command3_Click(); }); });
  connect(Command4, &QPushButton::clicked, this, [this] {
    const bool wasRunning = timer2_->Enabled();
    Run([this] { form_->Command4_Click(); });
    narrator_->Stopped(wasRunning);
  });
  connect(Command5, &QPushButton::clicked, this, [this] {
    Run([this] { form_->Command5_Click(); });
    narrator_->Closed();
  });
  connect(Command6, &QPushButton::clicked, this, [this] {
    Run([this] { form_->Command6_Click(); });
    narrator_->Continued();
  });
  connect(Command7, &QPushButton::clicked, this, [this] {
    const bool wasRunning = timer2_->Enabled();
    const int messages = messages_->Shown();
    Run([this, wasRunning, messages] {
      form_->Command7_Click();
      AfterStep(wasRunning, messages);
    });
  });
  connect(Command8, &QPushButton::clicked, this, [this] { Run([this] { Command8_Click(); }); });
  // A selection by mouse or keyboard is a click on the list, and so is a
  // click on the entry that is already selected.
  connect(List1, &QListWidget::currentRowChanged, this, [this] {
    Run([this] { form_->List1_Click(); });
    ShowExampleSurface();
    narrator_->Selected(List1->currentItem() ? List1->currentItem()->text() : QString());
  });
  // A screen reader selects an entry through the list's selection, which
  // leaves the current entry where it was: the selection makes it current,
  // as the arrow keys would.
  connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.size() == 1 && List1->row(selected.front()) != List1->currentRow()) {
      List1->setCurrentRow(List1->row(selected.front()));
    }
  });
  connect(List1, &QListWidget::itemClicked, this, [this] {
    if (List1->currentRow() == rowBeforePress_) {
      Run([this] { form_->List1_Click(); });
      ShowExampleSurface();
      narrator_->Selected(List1->currentItem()->text());
    }
  });
  connect(Slider1, &QSlider::valueChanged, this, [this] {
    Run([this] { form_->Slider1_Change(); });
    NameSlider();
  });
  connect(Timer2, &QTimer::timeout, this, [this] {
    if (busy_ == 0) {
      const int messages = messages_->Shown();
      Run([this, messages] {
        form_->Timer2_Timer();
        AfterStep(true, messages);
      });
    }
  });
}

void FormRWindow::StartHistory() {
  if (!history_.Begin(form_->Model())) {
    messages_->Show(tr("Данные этого прогона не будут сохранены: ") + history_.Error(),
                    QStringLiteral("Vantelo"));
  }
  instruments_->RunStarted();
}

void FormRWindow::RecordStep() {
  history_.Record(form_->Model(), form_->Fields());
  // A box that does not wait for its OK: the run goes on behind it.
  if (const QString stop = history_.TakeStopMessage(); !stop.isEmpty()) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vantelo"), stop,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
  }
}

void FormRWindow::AfterStep(bool wasRunning, int messagesBefore) {
  RecordStep();
  // A step that failed has stopped the run with a message of its own.
  narrator_->Stepped(wasRunning && messages_->Shown() == messagesBefore);
}

PictureBox* FormRWindow::ExampleSurface() const {
  switch (FindExample(form_->Model().ExampleNo).picture) {
    case ExamplePicture::Picture1:
      return Picture1;
    case ExamplePicture::Picture2:
      return Picture2;
    case ExamplePicture::Picture3:
      return Picture3;
    case ExamplePicture::None:
      break;
  }
  return nullptr;  // no example: no surface of its own
}

// Nothing may escape into Qt's event loop, which cannot carry an exception:
// whatever a handler throws ends here, is shown, and the window goes on.
void FormRWindow::Run(const std::function<void()>& handler) {
  RunHandler(*messages_, handler);
}

void FormRWindow::Command1_Click() {
  book_.BookPath = QCoreApplication::applicationDirPath() + u'/' + kBookFileName;
  const LoadingScope loading(ProgressBar1, busy_);
  book_.BookPassword = kBookPassword;
  const int shown = messages_->Shown();
  LoadBook(book_, *messages_);
  ReadRtf(book_.BookText, *RichTextBox1->document());
  KeepBookLegible();
  QGuiApplication::clipboard()->clear();
  // Without a message the book beside the viewer opened; else the box shows
  // again the book it showed.
  bookView_->BookShown(messages_->Shown() == shown ? book_.BookPath : QString());
}

bool FormRWindow::OpenBookFile(const QString& path) {
  bool opened = false;
  Run([&] { opened = bookView_->OpenFile(path); });
  return opened;
}

void FormRWindow::RestoreSettings(std::unique_ptr<ViewerSettings> settings) {
  settings_ = std::move(settings);
  restored_ = settings_->Load();
  if (!restored_.geometry.isEmpty()) {
    restoreGeometry(restored_.geometry);
  }
  SetPace(restored_.pace);
  bookView_->SetZoom(restored_.zoom);
  bookView_->ShowContents(restored_.contents);
  highContrast_->setChecked(restored_.highContrast);
  navigation_->Outside().SetTrustedBooks(restored_.trustedBooks);
}

void FormRWindow::RestoreBook() {
  // A book that is gone since is no news worth a message at start-up.
  if (restored_.book.isEmpty() || !QFileInfo::exists(restored_.book)) {
    return;
  }
  if (OpenBookFile(restored_.book)) {
    bookView_->GoToPlace(restored_.place);
  }
}

void FormRWindow::Command2_Click() {
  close();
}

void FormRWindow::Command3_Click() {
  lastRead_.box = nullptr;
  const int shown = messages_->Shown();
  Run([this] { form_->Command3_Click(); });
  ShowExampleSurface();
  // A start that ended in a complaint: the box read last held the bad value.
  if (messages_->Shown() != shown && lastRead_.box) {
    lastRead_.box->setFocus(Qt::OtherFocusReason);
    lastRead_.box->selectAll();
  }
  StartHistory();
  narrator_->Started();
}

void FormRWindow::Command8_Click() {
  if (!form1_) {
    form1_ = new Form1();
    form1_->setWindowIcon(windowIcon());
  }
  form1_->show();
  form1_->raise();
  form1_->activateWindow();
}

void FormRWindow::Image1_Click() {
  messages_->Show(tr("Любите книгу - источник знаний"), QString());
}

void FormRWindow::resizeEvent(QResizeEvent* event) {
  PlaceForSize();
  QWidget::resizeEvent(event);
}

void FormRWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!screenWatched_ && windowHandle()) {
    screenWatched_ = true;
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { FitToScreen(); });
  }
  // The window system's frame is known once the window is shown.
  QTimer::singleShot(0, this, [this] { FitToScreen(); });
}

void FormRWindow::wheelEvent(QWheelEvent* event) {
  // The wheel over the column's captions, buttons and boxes scrolls it.
  if (columnScroll_->isVisible() && event->position().x() >= column_->x()) {
    columnScroll_->setValue(columnScroll_->value() -
                            event->angleDelta().y() * columnScroll_->singleStep() / 40);
    event->accept();
    return;
  }
  QWidget::wheelEvent(event);
}

void FormRWindow::closeEvent(QCloseEvent* event) {
  // However the window is closed, the program ends: no example runs on in a
  // hidden window, and the description window goes with it.
  timer2_->SetEnabled(false);
  if (form1_) {
    form1_->close();
  }
  if (settings_) {
    const ViewerState state{.book = bookView_->BookPath(),
                            .place = bookView_->PlaceInView(),
                            .zoom = bookView_->Zoom(),
                            .pace = timer2_->CurrentPace(),
                            .contents = bookView_->ContentsShown(),
                            .highContrast = highContrast_->isChecked(),
                            .geometry = saveGeometry(),
                            .trustedBooks = navigation_->Outside().TrustedBooks()};
    if (!settings_->Save(state)) {
      std::fprintf(stderr, "vantelo: the settings could not be written to %s\n",
                   qPrintable(settings_->Path()));
    }
  }
  QWidget::closeEvent(event);
}

void FormRWindow::KeepBookLegible() {
  const QColor page = RichTextBox1->palette().color(QPalette::Base);
  KeepLegible(*RichTextBox1->document(), RGB(page.red(), page.green(), page.blue()));
}

void FormRWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange && RichTextBox1) {
    KeepBookLegible();
  }
  QWidget::changeEvent(event);
}

bool FormRWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (auto* button = qobject_cast<QPushButton*>(watched); button && enter) {
      button->animateClick();
      return true;
    }
    // Tab leaves the description box; Ctrl+Tab is how a tab is typed into it.
    if (watched == Text2 && key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
      Text2->insertPlainText(QStringLiteral("\t"));
      return true;
    }
  }
  // The event's type first: the filter sees the controls' own events (a new
  // font) while the window is still making the controls after them.
  if (event->type() == QEvent::MouseButtonPress && watched == List1->viewport()) {
    rowBeforePress_ = List1->currentRow();
  }
  if (event->type() == QEvent::MouseButtonRelease && watched == Image1) {
    Run([this] { Image1_Click(); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vantelo
