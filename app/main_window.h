#pragma once

// The main window: the controls at their places, wired to the window's logic
// in FormR.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/book_navigation.h"
#include "app/book_view.h"
#include "app/description_window.h"
#include "app/help_window.h"
#include "app/instrument_actions.h"
#include "app/model_opener.h"
#include "app/narration.h"
#include "app/pace_keys.h"
#include "app/qt_controls.h"
#include "app/settings.h"
#include "book/book_loader.h"
#include "engine/window_controls.h"
#include "instruments/run_history.h"
#include "platform/pause.h"
#include "window_logic/main_window_logic.h"

namespace vantelo {

class FormRWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(FormRWindow)

 public:
  FormRWindow();
  ~FormRWindow() override;

  FormR& Form() { return *form_; }
  const BookFields& Book() const { return book_; }
  Form1* DescriptionWindow() const { return form1_; }
  QtTimer& PacedTimer2() { return *timer2_; }
  // The pace's items of the drawing surfaces' context menu, by pace.
  QAction* PaceAction(Pace pace) const { return paces_->For(pace); }
  RunHistory& History() { return history_; }
  InstrumentActions& Instruments() { return *instruments_; }
  BookView& BookArea() { return *bookView_; }
  // What the last run kept: the window's size and place, the zoom, the pace
  // and the contents pane now, before the window is shown; the book and the
  // place in it by RestoreBook, once it is. The settings are saved when the
  // window closes.
  void RestoreSettings(std::unique_ptr<ViewerSettings> settings);
  void RestoreBook();
  // A book given on the command line, dropped, or chosen: see BookView::OpenFile.
  bool OpenBookFile(const QString& path);
  ModelOpener& Models() { return *models_; }
  BookNavigation& Navigation() { return *navigation_; }
  Narrator& Narration() { return *narrator_; }
  // The keys at F1, while that window is open.
  HelpWindow* Help() const { return help_; }
  // The surfaces' colours at 3 : 1 or more against their background.
  QAction* HighContrastAction() const { return highContrast_; }
  // Every handler of the window runs through here: whatever it throws is
  // shown in a message box and the program keeps running.
  void Run(const std::function<void()>& handler);

  // How much larger than designed the window's captions and layout are:
  // the desktop's font size against the usual one (FontFactor).
  double Scale() const { return scale_; }

  // The controls, by their names in the window.
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPlainTextEdit* Text2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;
  QPushButton* Command7 = nullptr;
  QListWidget* List1 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLineEdit* Text4 = nullptr;
  QLineEdit* Text5 = nullptr;
  QLineEdit* Text6 = nullptr;
  QLabel* Label1 = nullptr;
  PictureBox* Picture1 = nullptr;
  QLabel* Label3 = nullptr;
  PictureBox* Picture2 = nullptr;
  QSlider* Slider1 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QTextBrowser* RichTextBox1 = nullptr;
  PictureBox* Picture3 = nullptr;
  QPushButton* Command8 = nullptr;
  QLabel* Image1 = nullptr;
  QTimer* Timer2 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void CreateShortcuts();
  void NameControls();
  void NameSlider();
  void ShowHelp();
  void CreatePaceActions();
  void Connect();
  // The right-hand column keeps to the right edge; the book takes the room
  // that a larger window gives. A window lower than the column scrolls the
  // column. The drawing surfaces stay where the examples put them.
  void PlaceForSize();
  // On a screen smaller than the window's default size, the window takes
  // the screen's size and may shrink further; elsewhere it keeps at least
  // the default size.
  void FitToScreen();
  // The column scrolls to show the control that got the focus.
  void ShowInColumn(QWidget* focused);
  // The drawing surfaces' context menu.
  void ShowSurfaceMenu(PictureBox* picture, const QPoint& position);
  void SetPace(Pace pace);
  // The book's coloured text legible on the page the desktop's palette gives.
  void KeepBookLegible();
  // A step of the timer or of "сделать 1 шаг ", recorded and told.
  void AfterStep(bool wasRunning, int messagesBefore);
  // Only the surface the selected example draws on is shown: no picture of
  // another example stays beside or under it.
  void ShowExampleSurface();

  // The run's record for the instruments: a new one on "начать пример",
  // a row after every step.
  void StartHistory();
  void RecordStep();
  // The surface the selected example draws on; none when no example is selected.
  PictureBox* ExampleSurface() const;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command8_Click();
  void Image1_Click();

  // Raised while a modal box of the model is open and while the book loads
  // (the load's hourglass): no example step runs then.
  int busy_ = 0;
  int rowBeforePress_ = -1;
  const double scale_;
  // The window's default size and the book's width in it, at that scale.
  const QSize defaultSize_;
  const int bookWidth_;
  // The opaque background of the right-hand column, above the surfaces.
  QWidget* column_ = nullptr;
  // Scrolls the column where the window is too low for it.
  QScrollBar* columnScroll_ = nullptr;
  // Focus moves while the children are torn down; the window must stop
  // listening before it is no longer a FormRWindow.
  QMetaObject::Connection focusWatch_;
  bool screenWatched_ = false;
  // The controls of the right-hand column at the window's default size.
  std::vector<std::pair<QWidget*, QRect>> columnPlaces_;
  std::unique_ptr<PaceActions> paces_;
  QAction* highContrast_ = nullptr;
  QAction* helpAction_ = nullptr;
  QPointer<HelpWindow> help_;
  LastRead lastRead_;

  std::unique_ptr<LineEditBox> text3_, text4_, text5_, text6_;
  std::unique_ptr<PlainTextBox> text2_;
  std::unique_ptr<LabelCaption> label4_;
  std::unique_ptr<QtListBox> list1_;
  std::unique_ptr<QtSlider> slider1_;
  std::unique_ptr<QtTimer> timer2_;
  std::unique_ptr<QtMessageBox> messages_;
  ThreadPause sleeper_;
  std::unique_ptr<Controls> controls_;
  std::unique_ptr<FormR> form_;
  QPointer<Form1> form1_;
  BookFields book_;
  BookNavigation* navigation_ = nullptr;  // a child of the window, which deletes it
  BookView* bookView_ = nullptr;          // likewise
  std::unique_ptr<ViewerSettings> settings_;
  ViewerState restored_;
  RunHistory history_;
  std::unique_ptr<InstrumentActions> instruments_;
  ModelOpener* models_ = nullptr;  // a child of the window, which deletes it
  std::unique_ptr<Narrator> narrator_;
};

}  // namespace vantelo
