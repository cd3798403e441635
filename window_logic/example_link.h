#pragma once

// Links from the book to the examples. A hyperlink of the book whose target
// is
//
//   vantelo:example/N[?KEY=VALUE[&KEY=VALUE]...]
//
// sets up example N (0..8) as a reader would: it selects the entry in the list
// (as a click there does), writes numbers into the input boxes, moves the
// slider and, if asked, presses "начать пример". Keys, in any letter case:
//
//   Text3, Text4, Text5, Text6   the input boxes; also by their captions:
//   Alfa0, T, L                  Alfa0 = Text4, T = Text5, L = Text6
//   slider (or Slider1)          the slider's position, a whole number 0..100
//   start                        1 presses "начать пример", 0 does not
//
// A box's value is a number written with "." or "," (sign and exponent
// allowed); the box receives it in the reader's own number form, so one link
// works whatever the reader's locale. Keys and values may be percent-encoded
// (UTF-8); "+" is a plus sign, not a blank. Boxes are written in the order the
// link names them, always after the selection and before the slider and the
// start. A key may appear only once. A link with any fault does nothing.

#include <QString>

#include <QCoreApplication>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "window_logic/main_window_logic.h"

namespace vantelo {

// The input boxes a link can write.
enum class LinkBox { Text3, Text4, Text5, Text6 };

struct ExampleLink {
  struct BoxValue {
    LinkBox box;
    double value;
  };
  int example = 0;
  std::vector<BoxValue> boxes;  // in the link's order
  std::optional<int> slider;
  bool start = false;
};

// Why a link cannot be followed, in Russian, without the link itself.
struct LinkError {
  QString reason;
};

using ExampleLinkParse = std::variant<ExampleLink, LinkError>;

// A part of a link percent-decoded into UTF-8 text (characters already
// outside ASCII stand for themselves, as a word processor may leave them),
// or nothing when the encoding is faulty or decodes to a control or format
// character.
std::optional<QString> DecodeLinkPart(const QString& part);
// A number written with "." or "," (sign and exponent allowed), or nothing.
std::optional<double> LinkNumber(const QString& text);

// One "key=value" of a link's query, both percent-decoded, or why it cannot
// be read.
struct LinkParameter {
  QString key;
  QString value;
};
std::variant<LinkParameter, LinkError> ReadLinkParameter(const QString& pair);
// The value of a link's "start" (0 or 1) into `start`, `seen` marking that
// the link has given one; the reason when it is given twice or is neither.
std::optional<LinkError> ReadStartValue(const QString& value, bool& seen, bool& start);

// Whether the target uses the examples' own scheme ("vantelo:", any case).
// Such a link is never handed to a web browser, even when it is malformed.
bool IsExampleLink(const QString& target);

// Reads a target of the examples' scheme. No side effects.
ExampleLinkParse ParseExampleLink(const QString& target);

// The box a link writes, by its name in the window.
QString LinkBoxName(LinkBox box);

// What a link sets up, in a few Russian words: "пример 3; Alfa0 = 30; пуск".
QString DescribeExampleLink(const ExampleLink& link);

// The message shown for a link that cannot be followed.
QString ExampleLinkMessage(const QString& target, const LinkError& error);
inline constexpr char kExampleLinkTitle[] = QT_TRANSLATE_NOOP("ExampleLink", "Ссылка на пример");

// Sets up the example as the link says, through the form's handlers and
// controls. `selectEntry` makes entry N the list's selection without running
// any handler: this routine runs List1_Click itself, once, as a click on the
// list does, whether or not the entry was selected before. A running example
// is treated as that click treats it.
void ApplyExampleLink(const ExampleLink& link, FormR& form,
                      const std::function<void(int)>& selectEntry);

// Parses and applies a target; a link with a fault changes nothing and is
// reported once in the form's message box. Returns whether it was applied.
bool FollowExampleLink(const QString& target, FormR& form,
                       const std::function<void(int)>& selectEntry);

}  // namespace vantelo
