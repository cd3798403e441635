#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <exception>
#include <new>

#include "app/look.h"
#include "book/rtf_reader.h"
#include "platform/errors.h"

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

// The window is frozen for the load, as a single-threaded window is: no
// example step runs until it is over, also while one of its messages is open.
// However the load ends, the steps resume, the pointer comes back and the bar
// is full.
class LoadingScope {
 public:
  LoadingScope(QWidget* window, QProgressBar* bar, int& busy)
      : window_(window), bar_(bar), busy_(busy) {
    bar_->setValue(10);
    bar_->repaint();
    window_->setCursor(Qt::WaitCursor);
  }
  ~LoadingScope() {
    window_->unsetCursor();
    bar_->setValue(100);
  }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  QWidget* window_;
  QProgressBar* bar_;
  BusyScope busy_;
};

}  // namespace

FormRWindow::FormRWindow() {
  setWindowTitle(QStringLiteral("Vantelo"));
  setWindowIcon(QIcon(VanteloIcon()));
  setFixedSize(792, 573);
  setFont(ControlFont());
  CreateControls();

  text2_ = std::make_unique<PlainTextBox>(Text2);
  text3_ = std::make_unique<LineEditBox>(Text3);
  text4_ = std::make_unique<LineEditBox>(Text4);
  text5_ = std::make_unique<LineEditBox>(Text5);
  text6_ = std::make_unique<LineEditBox>(Text6);
  label4_ = std::make_unique<LabelCaption>(Label4);
  list1_ = std::make_unique<QtListBox>(List1);
  slider1_ = std::make_unique<QtSlider>(Slider1);
  timer2_ = std::make_unique<QtTimer>(Timer2);
  messages_ = std::make_unique<QtMessageBox>(this, &busy_);
  controls_ = std::make_unique<Controls>(Controls{
      *text2_, *text3_, *text4_, *text5_, *text6_, *label4_, *list1_, *slider1_, *timer2_,
      Picture1->surface(), Picture2->surface(), Picture3->surface(), *messages_, sleeper_});
  form_ = std::make_unique<FormR>(*controls_);

  Connect();
  Run([this] { form_->Form_Load(); });
}

FormRWindow::~FormRWindow() = default;

void FormRWindow::CreateControls() {
  // The book fills the left part; the picture boxes lie over it, and the
  // column of controls on the right over everything, so that every button
  // stays usable whatever a picture covers.
  RichTextBox1 = Place(new QTextBrowser(this), "RichTextBox1", 0, 0, 687, 581);
  RichTextBox1->setOpenExternalLinks(true);
  RichTextBox1->document()->setDefaultFont(RtfDefaultFont());
  Picture1 = Place(new PictureBox(this), "Picture1", 1, 0, 2, 2);
  Picture2 = Place(new PictureBox(this), "Picture2", 2, 0, 9, 2);
  Picture3 = Place(new PictureBox(this), "Picture3", 3, 0, 17, 2);
  Picture1->surface().SetPosition(1, 0);
  Picture2->surface().SetPosition(2, 0);
  Picture2->surface().SetSize(9, 2);
  Picture3->surface().SetPosition(3, 0);
  Picture3->surface().SetSize(17, 2);

  Command1 = Button(this, "Command1", QStringLiteral("Загрузить текст"), 688, 128, 105, 20);
  Command2 = Button(this, "Command2", QStringLiteral("Выход"), 742, 72, 49, 17);
  ProgressBar1 = Place(new QProgressBar(this), "ProgressBar1", 688, 110, 105, 15);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  Text2 = Place(new QPlainTextEdit(QStringLiteral("Text2"), this), "Text2", 688, 392, 121, 113);
  Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Command3 = Button(this, "Command3", QStringLiteral("начать пример"), 696, 232, 89, 17);
  Command4 = Button(this, "Command4", QStringLiteral("остановить"), 696, 256, 89, 17);
  Command5 = Button(this, "Command5", QStringLiteral("закрыть пример"), 696, 328, 97, 17);
  Command6 = Button(this, "Command6", QStringLiteral("продолжить"), 696, 280, 89, 17);
  Command7 = Button(this, "Command7", QStringLiteral("сделать 1 шаг "), 696, 304, 89, 17);
  List1 = Place(new QListWidget(this), "List1", 688, 168, 113, 56);
  List1->viewport()->installEventFilter(this);
  Text3 = Box(this, "Text3", 760, 152, 25, 19);
  Text4 = Box(this, "Text4", 744, 504, 55, 19);
  Text5 = Box(this, "Text5", 696, 528, 103, 19);
  Text6 = Box(this, "Text6", 696, 552, 103, 19);
  Label1 = Caption(this, "Label1", QStringLiteral("№ примера"), 696, 152, 65, 17);
  Label3 = Caption(this, "Label3", QStringLiteral("Alfa0, град"), 691, 508, 57, 17);
  Slider1 = Place(new QSlider(Qt::Horizontal, this), "Slider1", 688, 368, 105, 17);
  Slider1->setRange(0, 100);
  Slider1->setValue(50);
  Label4 = Caption(this, "Label4", QStringLiteral("начальная скорость"), 688, 352, 105, 17);
  Label6 = Caption(this, "Label6", QStringLiteral("T="), 688, 528, 17, 17);
  Label7 = Caption(this, "Label7", QStringLiteral("L="), 688, 552, 17, 17);
  Command8 = Button(this, "Command8", QStringLiteral("Описание"), 696, 90, 65, 20);
  Image1 = Place(new QLabel(this), "Image1", 696, 0, 89, 89);
  Image1->setPixmap(VanteloIcon());
  Image1->setScaledContents(true);
  Image1->installEventFilter(this);
  // The picture sits behind the buttons it overlaps ("Выход"), and the short
  // captions in front of the boxes that overlap them, so both stay readable.
  Image1->stackUnder(Command1);
  for (QLabel* label : {Label1, Label3, Label6, Label7}) {
    label->raise();
  }

  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setTimerType(Qt::PreciseTimer);
  Timer2->setInterval(1);

  QWidget* tabOrder[] = {Command1, Command2, Text2,        Command3, Command4, Command5,
                         Command6, Command7, List1,        Text3,    Text4,    Text5,
                         Text6,    Slider1,  RichTextBox1, Command8};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
  }
}

void FormRWindow::Connect() {
  connect(Command1, &QPushButton::clicked, this, [this] { Run([this] { Command1_Click(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { Run([this] { Command2_Click(); }); });
  connect(Command3, &QPushButton::clicked, this,
          [this] { Run([this] { form_->Command3_Click(); }); });
  connect(Command4, &QPushButton::clicked, this,
          [this] { Run([this] { form_->Command4_Click(); }); });
  connect(Command5, &QPushButton::clicked, this,
          [this] { Run([this] { form_->Command5_Click(); }); });
  connect(Command6, &QPushButton::clicked, this,
          [this] { Run([this] { form_->Command6_Click(); }); });
  connect(Command7, &QPushButton::clicked, this,
          [this] { Run([this] { form_->Command7_Click(); }); });
  connect(Command8, &QPushButton::clicked, this, [this] { Run([this] { Command8_Click(); }); });
  // A selection by mouse or keyboard is a click on the list, and so is a
  // click on the entry that is already selected.
  connect(List1, &QListWidget::currentRowChanged, this,
          [this] { Run([this] { form_->List1_Click(); }); });
  connect(List1, &QListWidget::itemClicked, this, [this] {
    if (List1->currentRow() == rowBeforePress_) {
      Run([this] { form_->List1_Click(); });
    }
  });
  connect(Slider1, &QSlider::valueChanged, this,
          [this] { Run([this] { form_->Slider1_Change(); }); });
  connect(Timer2, &QTimer::timeout, this, [this] {
    if (busy_ == 0) {
      Run([this] { form_->Timer2_Timer(); });
    }
  });
}

// Nothing may escape into Qt's event loop, which cannot carry an exception:
// whatever a handler throws ends here, is shown, and the window goes on.
void FormRWindow::Run(const std::function<void()>& handler) {
  QString text;
  try {
    handler();
    return;
  } catch (const RuntimeError& error) {
    text = QStringLiteral("Ошибка выполнения: ") + QString::fromUtf8(error.what());
  } catch (const std::bad_alloc&) {
    text = QStringLiteral("Не хватило памяти; действие прервано.");
  } catch (const std::exception& error) {
    text = QStringLiteral("Внутренняя ошибка: ") + QString::fromLocal8Bit(error.what());
  } catch (...) {
    text = QStringLiteral("Внутренняя ошибка неизвестного рода.");
  }
  messages_->Show(text, QStringLiteral("Vantelo"));
}

void FormRWindow::Command1_Click() {
  book_.BookPath = QCoreApplication::applicationDirPath() + u'/' + kBookFileName;
  const LoadingScope loading(this, ProgressBar1, busy_);
  book_.BookPassword = kBookPassword;
  LoadBook(book_, *messages_);
  ReadRtf(book_.BookText, *RichTextBox1->document());
  QGuiApplication::clipboard()->clear();
}

void FormRWindow::Command2_Click() {
  close();
  if (form1_) {
    form1_->close();
  }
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
  messages_->Show(QStringLiteral("Любите книгу - источник знаний"), QString());
}

bool FormRWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress) {
    rowBeforePress_ = List1->currentRow();
  }
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
    Run([this] { Image1_Click(); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vantelo
