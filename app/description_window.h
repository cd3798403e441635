#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

namespace vantelo {

// The description window: what the program does and how to run an example.
class Form1 : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(Form1)

 public:
  Form1();

  QString HelpText;

 private:
  void Form_Load();

  QPlainTextEdit* Text1;
  QLabel* Label1;
};

}  // namespace vantelo
