// The window on a desktop whose text is larger than usual, on a screen with
// room for the window grown with it (the small screen's own program tries it
// there too).

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTextCursor>

#include "app/main_window.h"
#include "tests/app/offscreen_main.h"
#include "tests/app/readable_layout.h"

namespace vantelo {
namespace {

// A desktop with text one and a half times Qt's own size: the captions grow,
// the column and the window grow with them so that every caption fits and
// none overlaps another, and the book's 100 % is as much larger, with the
// reader's zoom on top of it. The pictures keep the examples' own face.
TEST(DesktopFont, ALargerDesktopFontGrowsTheCaptionsTheLayoutAndTheBook) {
  double heading = 0;
  const auto headingSize = [](FormRWindow& window) {
    QTextCursor title(window.RichTextBox1->document());
    title.setPosition(1);
    return title.charFormat().font().pointSizeF();
  };
  // The analog example prints its captions on its picture.
  QImage scheme;
  {
    FormRWindow usual;
    ASSERT_TRUE(usual.OpenBookFile(QStringLiteral(VANTELO_SAMPLE_BOOK)));
    heading = headingSize(usual);
    usual.List1->setCurrentRow(5);
    scheme = usual.Picture3->surface().Image();
  }
  const DesktopFont font(QApplication::font().pointSizeF() * 1.5);
  FormRWindow window;
  window.show();
  ASSERT_DOUBLE_EQ(window.Scale(), 1.3);
  EXPECT_EQ(window.minimumSize(), QSize(1030, 745));
  EXPECT_EQ(window.size(), QSize(1030, 745));
  EXPECT_EQ(window.font().pixelSize(), 13);
  ExpectReadableLayout(window);
  window.List1->setCurrentRow(5);
  EXPECT_EQ(window.Picture3->surface().Image(), scheme);

  ASSERT_TRUE(window.OpenBookFile(QStringLiteral(VANTELO_SAMPLE_BOOK)));
  EXPECT_EQ(window.BookArea().Zoom(), 100);
  EXPECT_NEAR(headingSize(window), heading * 1.3, 0.01);
  ASSERT_TRUE(window.BookArea().SetZoom(200));
  EXPECT_NEAR(headingSize(window), heading * 2.6, 0.01);
  ASSERT_TRUE(window.BookArea().SetZoom(100));
  EXPECT_NEAR(headingSize(window), heading * 1.3, 0.01);

  // Room for the book too: the window made larger gives it all the width.
  window.resize(1600, 1000);
  QApplication::processEvents();
  ExpectReadableLayout(window);
}

}  // namespace
}  // namespace vantelo

int main(int argc, char** argv) {
  return vantelo::RunOnOffscreenScreens(
      argc, argv, R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1920,
                    "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
}
