/*
 * Form1 is a fixed-size window with a read-only text of help about the viewer and a label under
 * it, both sized and set in a font by FontFactor() through Scaled and CaptionFont. It deletes
 * itself when closed and Escape closes it. Form_Load, run at the end of the constructor, puts the
 * help text into Text1.
 */
#include "app/description_window.h"

#include <QShortcut>

#include "app/look.h"

namespace vantelo {

Form1::Form1() : Text1(new QPlainTextEdit(this)), Label1(new QLabel(this)) {
  // The window is deleted when closed, so each time it is shown a new one must be made.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Описание просмотрщика Vantelo"));
  // Its text and its size grow with the desktop's text, as the main window's.
  const double scale = FontFactor();
  // Example: at a scale of 1.25 Scaled turns 443 by 230 into about 554 by 288.
  setFixedSize(Scaled(QSize(443, 230), scale));
  setFont(CaptionFont(scale));

  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(Scaled(QRect(0, 0, 441, 201), scale));
  // Without scroll bars the text wraps at the box's width; text longer than the box is cut off.
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Text1->setReadOnly(true);
  Text1->setPlainText(QStringLiteral("Text1"));
  Text1->setAccessibleName(tr("Описание просмотрщика"));

  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(Scaled(QRect(0, 200, 441, 25), scale));
  Label1->setText(
      tr("© 2026 Команда Vantelo. Текст книги и программа охраняются "
         "авторским правом."));
  // Tab goes from the text to the label.
  setTabOrder(Text1, Label1);
  // The shortcut belongs to the window and closes it, which also deletes it.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);

  Form_Load();
}

// The help text is kept in HelpText as well as shown in Text1.
void Form1::Form_Load() {
  HelpText =
      tr("Данная программа просмотрщик электронных книг Vantelo позволяет просматривать "
         "текст книги //Квелинор// и запускать "
         "несколько примеров, иллюстрирующих материал книги на выполнение. "
         "Для просмотра текста книги необходимо нажать кнопку //Загрузить текст//, а "
         "для работы с примерами надо сначала выбрать номер примера, а потом нажать "
         "кнопку //Начать//. Чтобы остановить пример, надо нажать кнопку //остановить//, "
         "а, чтобы его продолжить нажать кнопку //продолжить// или кнопку //сделать 1 шаг//."
         "Чтбы начать новый пример, надо закончить предыдущий - нажать кнопку //закрыть "
         "пример//, а затем выбрать номер нового примера. При этом, во время выполнения "
         "примеров Вы можете изменять некоторые начальные данные (смотрите описание к "
         "примеру в окошке ниже) и видеть не только на графике изменение параметров "
         "функционирования системы, но и в текстовых окошках (какие смотрите также в "
         "описание конкретного примера).");
  Text1->setPlainText(HelpText);
}

}  // namespace vantelo
