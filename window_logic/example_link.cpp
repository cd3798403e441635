/*
 * Parses and applies hyperlink targets of the form vantelo:example/N?key=value&..., which set up
 * one example in the window. ParseExampleLink trims the target, checks the scheme, path and
 * example number, then reads each query pair through ReadLinkParameter, which percent-decodes it
 * with DecodeLinkPart. Box values go through LinkNumber and the start flag through ReadStartValue.
 * The result is either a complete ExampleLink or the first LinkError met. ApplyExampleLink drives
 * the form's handlers from a parsed link, and FollowExampleLink joins parsing, reporting and
 * applying.
 */
#include "window_logic/example_link.h"

#include <QCoreApplication>

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/number_text.h"

namespace vantelo {
namespace {

const QString kScheme = QStringLiteral("vantelo:");
const QString kPath = QStringLiteral("example/");

LinkError Fault(const QString& reason) {
  return LinkError{reason};
}

}  // namespace

// Builds the raw bytes first and decodes UTF-8 only once at the end, so a character split over
// several escapes, such as "%C3%A9", becomes one character.
std::optional<QString> DecodeLinkPart(const QString& part) {
  QByteArray bytes;
  for (qsizetype i = 0; i < part.size(); ++i) {
    if (part[i] != u'%') {
      // Characters other than "%" are re-encoded as UTF-8, so non-ASCII text already present
      // survives the final decode unchanged.
      bytes += QString(part[i]).toUtf8();
      continue;
    }
    const QString hex = part.mid(i + 1, 2);
    const auto isHex = [](QChar c) {
      return (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
    };
    // A "%" near the end, as in "ab%4", leaves fewer than two characters and fails here.
    if (hex.size() != 2 || !isHex(hex[0]) || !isHex(hex[1])) {
      return std::nullopt;
    }
    const int byte = hex.toInt(nullptr, 16);
    bytes += static_cast<char>(byte);
    // Skips the two hex digits just consumed; the loop's own increment steps past the "%".
    i += 2;
  }
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  // The decoder reports invalid byte sequences, for example a lone "%FF", through hasError after
  // decode.
  if (utf8.hasError()) {
    return std::nullopt;
  }
  // Decoded control and format characters (an escape, a right-to-left
  // override) would reach the message that quotes the part; no key, number
  // or model name has them.
  const auto hidden = [](QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
  };
  if (std::any_of(text.begin(), text.end(), hidden)) {
    return std::nullopt;
  }
  return text;
}

// The pattern allows only plain digits, one optional "." or "," and an optional exponent. For
// example, "-1,5e3" becomes "-1.5e3" and gives -1500, while "5." and ".5" are accepted as well.
std::optional<double> LinkNumber(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$)"));
  if (!number.match(text).hasMatch()) {
    return std::nullopt;
  }
  QString c = text;
  c.replace(u',', u'.');
  bool ok = false;
  const double value = c.toDouble(&ok);
  // isfinite rejects values too large for a double, such as "1e999".
  if (!ok || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

namespace {

// Lowers the key itself, so callers may pass any letter case; the aliases map to the same box as
// the box's own name.
std::optional<LinkBox> BoxNamed(const QString& key) {
  const QString k = key.toLower();
  if (k == u"text3") {
    return LinkBox::Text3;
  }
  if (k == u"text4" || k == u"alfa0") {
    return LinkBox::Text4;
  }
  if (k == u"text5" || k == u"t") {
    return LinkBox::Text5;
  }
  if (k == u"text6" || k == u"l") {
    return LinkBox::Text6;
  }
  return std::nullopt;
}

// Returns a reference to the form's own control; Text6 and any value outside the four cases both
// give ui.Text6.
TextBox& BoxOf(Controls& ui, LinkBox box) {
  switch (box) {
    case LinkBox::Text3:
      return ui.Text3;
    case LinkBox::Text4:
      return ui.Text4;
    case LinkBox::Text5:
      return ui.Text5;
    case LinkBox::Text6:
      break;
  }
  return ui.Text6;
}

// Accepts only ASCII 0..9 and rejects the empty string, so "" or "+5" never counts as a number.
bool AllDigits(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

// Without "=", left(-1) yields the whole pair as the key and the value is empty. An empty pair, as
// from a trailing "&", therefore fails as a key without "=".
std::variant<LinkParameter, LinkError> ReadLinkParameter(const QString& pair) {
  const qsizetype eq = pair.indexOf(u'=');
  const std::optional<QString> key = DecodeLinkPart(pair.left(eq));
  const std::optional<QString> value = DecodeLinkPart(eq < 0 ? QString() : pair.mid(eq + 1));
  // Encoding faults are checked before the missing "=", so "a%zz" is reported as a bad escape.
  if (!key || !value) {
    return Fault(QCoreApplication::translate("ExampleLink", "неверная %-запись в «%1»").arg(pair));
  }
  if (eq < 0) {
    return Fault(
        QCoreApplication::translate("ExampleLink", "«%1» без знака «=» и значения").arg(*key));
  }
  return LinkParameter{*key, *value};
}

std::optional<LinkError> ReadStartValue(const QString& value, bool& seen, bool& start) {
  // A repeated start is reported as repeated even when its second value is also invalid.
  if (seen) {
    return Fault(QCoreApplication::translate("ExampleLink", "«start» задан дважды"));
  }
  if (value != u"0" && value != u"1") {
    return Fault(
        QCoreApplication::translate("ExampleLink", "start может быть только 0 или 1, а не «%1»")
            .arg(value));
  }
  seen = true;
  start = value == u"1";
  return std::nullopt;
}

bool IsExampleLink(const QString& target) {
  return target.trimmed().startsWith(kScheme, Qt::CaseInsensitive);
}

ExampleLinkParse ParseExampleLink(const QString& target) {
  const QString text = target.trimmed();
  if (!IsExampleLink(text)) {
    return Fault(
        QCoreApplication::translate("ExampleLink", "ссылка на пример начинается с «vantelo:»"));
  }
  QString rest = text.mid(kScheme.size());
  if (rest.startsWith(QStringLiteral("//"))) {
    rest.remove(0, 2);
  }
  if (rest.contains(u'#')) {
    return Fault(QCoreApplication::translate("ExampleLink", "в ссылке на пример не бывает «#»"));
  }
  const qsizetype question = rest.indexOf(u'?');
  const QString path = question < 0 ? rest : rest.left(question);
  if (!path.startsWith(kPath, Qt::CaseInsensitive)) {
    return Fault(QCoreApplication::translate("ExampleLink",
                                             "нужно vantelo:example/N, где N — номер примера"));
  }
  const QString number = path.mid(kPath.size());
  // The length limit keeps toInt in range before FindExample is asked; leading zeros pass, so
  // "003" means example 3. For example, "vantelo:example/3?alfa0=30&start=1" yields example 3 with
  // Text4 set to 30 and start set, provided entry 3 is marked linked.
  if (!AllDigits(number) || number.size() > 3 || !FindExample(number.toInt()).linked) {
    return Fault(
        QCoreApplication::translate("ExampleLink", "нет примера «%1»: номер примера — от 0 до %2")
            .arg(number)
            .arg(LastLinkedExample()));
  }

  ExampleLink link;
  link.example = number.toInt();
  if (question < 0) {
    return link;
  }
  bool startSeen = false;
  // split keeps empty parts, so "example/3?" produces one empty pair and fails in
  // ReadLinkParameter.
  for (const QString& pair : rest.mid(question + 1).split(u'&')) {
    const std::variant<LinkParameter, LinkError> read = ReadLinkParameter(pair);
    if (const auto* error = std::get_if<LinkError>(&read)) {
      return *error;
    }
    const auto& [key, value] = std::get<LinkParameter>(read);
    // The emptiness check runs after decoding, so "t=" fails here rather than in LinkNumber.
    if (value.isEmpty()) {
      return Fault(QCoreApplication::translate("ExampleLink", "у «%1» пустое значение").arg(key));
    }
    const QString k = key.toLower();
    if (const std::optional<LinkBox> box = BoxNamed(k)) {
      // Duplicates are checked by box, not by key text, so "t=1&text5=2" fails as Text5 given
      // twice.
      for (const ExampleLink::BoxValue& earlier : link.boxes) {
        if (earlier.box == *box) {
          return Fault(QCoreApplication::translate("ExampleLink", "окошко %1 задано дважды")
                           .arg(LinkBoxName(*box)));
        }
      }
      const std::optional<double> v = LinkNumber(value);
      if (!v) {
        return Fault(QCoreApplication::translate("ExampleLink", "«%1» для %2 — не число")
                         .arg(value, LinkBoxName(*box)));
      }
      link.boxes.push_back({*box, *v});
    } else if (k == u"slider" || k == u"slider1") {
      if (link.slider) {
        return Fault(QCoreApplication::translate("ExampleLink", "положение движка задано дважды"));
      }
      // "100" passes, "101" fails on the value and "1000" fails on length; the length check
      // precedes toInt.
      if (!AllDigits(value) || value.size() > 3 || value.toInt() > 100) {
        return Fault(QCoreApplication::translate(
                         "ExampleLink", "положение движка «%1» — не целое число от 0 до 100")
                         .arg(value));
      }
      link.slider = value.toInt();
    } else if (k == u"start") {
      if (const std::optional<LinkError> error = ReadStartValue(value, startSeen, link.start)) {
        return *error;
      }
    } else {
      return Fault(
          QCoreApplication::translate("ExampleLink",
                                      "неизвестное окошко или параметр «%1» (есть Text3..Text6, "
                                      "Alfa0, T, L, slider, start)")
              .arg(key));
    }
  }
  return link;
}

QString LinkBoxName(LinkBox box) {
  switch (box) {
    case LinkBox::Text3:
      return QStringLiteral("Text3");
    case LinkBox::Text4:
      return QStringLiteral("Text4");
    case LinkBox::Text5:
      return QStringLiteral("Text5");
    case LinkBox::Text6:
      break;
  }
  return QStringLiteral("Text6");
}

QString DescribeExampleLink(const ExampleLink& link) {
  QStringList parts{QCoreApplication::translate("ExampleLink", "пример ") +
                    FindExample(link.example).entry};
  for (const ExampleLink::BoxValue& b : link.boxes) {
    // Prints up to 15 significant digits, so 30 shows as "30" and 0.1 as "0.1".
    parts << LinkBoxName(b.box) + QStringLiteral(" = ") + QString::number(b.value, 'g', 15);
  }
  if (link.slider) {
    parts << QCoreApplication::translate("ExampleLink", "движок ") + QString::number(*link.slider);
  }
  if (link.start) {
    parts << QCoreApplication::translate("ExampleLink", "пуск");
  }
  return parts.join(QStringLiteral("; "));
}

QString ExampleLinkMessage(const QString& target, const LinkError& error) {
  return QCoreApplication::translate("ExampleLink", "Ссылка «%1» не выполнена: %2.")
      .arg(target.trimmed(), error.reason);
}

// List1_Click clears Text5/Text6, writes the example's defaults and sets the slider to 50. Boxes
// and slider are therefore written after it, or they would be overwritten. Command3_Click comes
// last because it reads Text3 and starts the run.
void ApplyExampleLink(const ExampleLink& link, FormR& form,
                      const std::function<void(int)>& selectEntry) {
  Controls& ui = form.Ui();
  selectEntry(link.example);
  form.List1_Click();
  for (const ExampleLink::BoxValue& b : link.boxes) {
    BoxOf(ui, b.box).SetText(NumToText(b.value));
  }
  if (link.slider) {
    ui.Slider1.SetValue(*link.slider);
  }
  if (link.start) {
    form.Command3_Click();
  }
}

bool FollowExampleLink(const QString& target, FormR& form,
                       const std::function<void(int)>& selectEntry) {
  const ExampleLinkParse parsed = ParseExampleLink(target);
  // A faulty link is shown once in the form's message box and leaves the form untouched, because
  // ApplyExampleLink is not reached.
  if (const auto* error = std::get_if<LinkError>(&parsed)) {
    form.Ui().Messages.Show(ExampleLinkMessage(target, *error),
                            QCoreApplication::translate("ExampleLink", kExampleLinkTitle));
    return false;
  }
  ApplyExampleLink(std::get<ExampleLink>(parsed), form, selectEntry);
  return true;
}

}  // namespace vantelo
