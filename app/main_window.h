#pragma once

// The main window: the controls at their places, wired to the window's logic
// in FormR.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/description_window.h"
#include "app/qt_controls.h"
#include "book/book_loader.h"
#include "engine/window_controls.h"
#include "platform/pause.h"
#include "window_logic/main_window_logic.h"

namespace vantelo {

class FormRWindow : public QWidget {
 public:
  FormRWindow();
  ~FormRWindow() override;

  FormR& Form() { return *form_; }
  const BookFields& Book() const { return book_; }
  Form1* DescriptionWindow() const { return form1_; }
  // Every handler of the window runs through here: whatever it throws is
  // shown in a message box and the program keeps running.
  void Run(const std::function<void()>& handler);

  // The controls, by their names in the window.
  QPushButton* Command1;
  QPushButton* Command2;
  QProgressBar* ProgressBar1;
  QPlainTextEdit* Text2;
  QPushButton* Command3;
  QPushButton* Command4;
  QPushButton* Command5;
  QPushButton* Command6;
  QPushButton* Command7;
  QListWidget* List1;
  QLineEdit* Text3;
  QLineEdit* Text4;
  QLineEdit* Text5;
  QLineEdit* Text6;
  QLabel* Label1;
  PictureBox* Picture1;
  QLabel* Label3;
  PictureBox* Picture2;
  QSlider* Slider1;
  QLabel* Label4;
  QLabel* Label6;
  QLabel* Label7;
  QTextBrowser* RichTextBox1;
  PictureBox* Picture3;
  QPushButton* Command8;
  QLabel* Image1;
  QTimer* Timer2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void Connect();

  void Command1_Click();
  void Command2_Click();
  void Command8_Click();
  void Image1_Click();

  // Raised while a modal box of the model is open: no example step runs then.
  int busy_ = 0;
  int rowBeforePress_ = -1;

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
};

}  // namespace vantelo
