// Reading a model file: TOML through toml++, then the model's own rules on
// top of it (which tables, which keys, names and their kinds). Everything
// that is wrong is reported at its place in the file.

#include <toml++/toml.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <set>

#include "models/model_errors.h"

namespace vantelo {
namespace {

// The number of characters (code points) in UTF-8 bytes.
int CodePoints(std::string_view bytes) {
  // Reads a model's TOML text into a ModelDefinition and throws ModelFileError at the first thing
  // that is wrong. Read parses the whole text with toml++, hands each known top-level key to
  // Parameters, Run, Events or View, and then reads the expression sections by name. Each of these
  // builds its expressions through Expression, which looks back into the raw text split by the
  // constructor to find where an expression's characters begin. ModelExpression::PlaceOf later
  // turns an offset inside that text into a line and column. The Reader keeps views into the
  // caller's bytes, so those bytes must outlive it.
  return static_cast<int>(std::count_if(bytes.begin(), bytes.end(), [](char c) {
    // A byte of the form 10xxxxxx continues a UTF-8 sequence, so counting the other bytes counts
    // code points: "ab" followed by one two-byte letter is 4 bytes but 3 characters.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Only the start of the region is kept; toml++ numbers lines and columns from 1, as SourcePlace
// does.
SourcePlace PlaceOf(const toml::source_region& region) {
  return {static_cast<int>(region.begin.line), static_cast<int>(region.begin.column)};
}

class Reader {
 public:
  // Splits at '\n' only, so a CRLF line keeps its '\r'. For "a\nb" this gives "a" and "b". For
  // "a\n" it gives "a" and an empty last line, because the loop runs while at <= size. The result
  // is always one line more than there are line breaks.
  Reader(const QByteArray& text, const QString& file) : text_(text), file_(file) {
    for (qsizetype at = 0; at <= text.size();) {
      const qsizetype end = text.indexOf('\n', at);
      lines_.emplace_back(text.constData() + at, (end < 0 ? text.size() : end) - at);
      at = end < 0 ? text.size() + 1 : end + 1;
    }
  }

  ModelDefinition Read();

 private:
  [[noreturn]] void Fail(SourcePlace place, const QString& message) const {
    throw ModelFileError(file_, place, message);
  }
  [[noreturn]] void Fail(const toml::node& node, const QString& message) const {
    Fail(PlaceOf(node.source()), message);
  }

  // The raw text of the file from a place on.
  std::string_view From(SourcePlace place) const;

  ModelExpression Expression(const toml::node& node, const QString& what) const;
  QString Text(const toml::node& node, const QString& what) const;
  double Number(const toml::node& node, const QString& what) const;
  const toml::table& Table(const toml::node& node, const QString& what) const;
  std::string Name(const toml::key& key) const;
  // The entries of a table in the order the file gives them: toml++ keeps
  // them sorted by key, and the order of [state] and [let] matters.
  std::vector<std::pair<const toml::key*, const toml::node*>> InFileOrder(
      const toml::table& table) const;
  std::vector<NamedExpression> Expressions(const toml::table& root, const char* section,
                                           bool names) const;
  void Parameters(const toml::table& table, ModelDefinition& d) const;
  void Run(const toml::table& table, ModelDefinition& d) const;
  void Events(const toml::node& node, ModelDefinition& d) const;
  void View(const toml::table& table, ModelDefinition& d) const;
  DrawItem Draw(const toml::table& table) const;

  // A reference, and lines_ holds views into the same bytes, so nothing here may be used after the
  // caller's QByteArray is gone.
  const QByteArray& text_;
  QString file_;
  std::vector<std::string_view> lines_;
};

// Walks the line one code point per column, skipping continuation bytes, and stops at the line's
// end when the column lies past it. A line outside 1..lines_.size() yields an empty view, which
// starts with no quotes.
std::string_view Reader::From(SourcePlace place) const {
  if (place.line < 1 || place.line > static_cast<int>(lines_.size())) {
    return {};
  }
  std::string_view line = lines_[static_cast<std::size_t>(place.line - 1)];
  std::size_t at = 0;
  for (int column = 1; column < place.column && at < line.size(); ++column) {
    ++at;
    while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) {
      ++at;
    }
  }
  // The rest of the file from here, so that a """ string's next line is seen.
  const std::size_t offset = static_cast<std::size_t>(line.data() - text_.constData()) + at;
  return std::string_view(text_.constData() + offset,
                          static_cast<std::size_t>(text_.size()) - offset);
}

// A string gives its value as the text. A float is written with to_chars in its shortest
// round-trip form, and an integer with to_string, so every expression reaches the compiler as
// text. Any other TOML value, such as a table, array or boolean, fails here.
ModelExpression Reader::Expression(const toml::node& node, const QString& what) const {
  ModelExpression e;
  e.start = PlaceOf(node.source());
  if (const auto* s = node.as_string()) {
    e.text = s->get();
    const std::string_view raw = From(e.start);
    // toml++ places a string at its opening quote. A triple quote is told from a single one by
    // reading the file's own characters there.
    const bool triple = raw.starts_with("\"\"\"") || raw.starts_with("'''");
    if (triple) {
      e.multiLine = true;
      const std::string_view after = raw.substr(3);
      // TOML drops a line break that directly follows an opening triple quote, so the text then
      // begins at column 1 of the next line. Otherwise it begins three columns after the quotes;
      // for example, a triple quote at column 7 puts the first character at column 10.
      e.start = after.starts_with('\n') || after.starts_with("\r\n")
                    ? SourcePlace{e.start.line + 1, 1}
                    : SourcePlace{e.start.line, e.start.column + 3};
    } else {
      // Skips the one opening quote, ' or ".
      e.start.column += 1;
    }
  } else if (const auto* f = node.as_floating_point()) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, f->get()).ptr;
    e.text.assign(buffer, end);
    // The text is made before this check; for inf or nan it is never used, because Fail does not
    // return.
    if (!std::isfinite(f->get())) {
      Fail(node, QCoreApplication::translate("UserModel", "%1: нужно конечное число").arg(what));
    }
  } else if (const auto* i = node.as_integer()) {
    e.text = std::to_string(i->get());
  } else {
    Fail(node, QCoreApplication::translate("UserModel", "%1: нужно число или выражение в кавычках")
                   .arg(what));
  }
  // std::string::size counts bytes, so text in a multi-byte script reaches the limit in fewer
  // characters.
  if (e.text.size() > static_cast<std::size_t>(kMaxExpressionChars)) {
    Fail(node, QCoreApplication::translate("UserModel", "%1: выражение длиннее %2 знаков")
                   .arg(what, QString::number(kMaxExpressionChars)));
  }
  // A text made only of spaces, tabs and line breaks, including the empty string, counts as empty.
  if (e.text.find_first_not_of(" \t\r\n") == std::string::npos) {
    Fail(node, QCoreApplication::translate("UserModel", "%1: пустое выражение").arg(what));
  }
  return e;
}

QString Reader::Text(const toml::node& node, const QString& what) const {
  const auto* s = node.as_string();
  if (s == nullptr) {
    Fail(node, QCoreApplication::translate("UserModel", "%1: нужен текст в кавычках").arg(what));
  }
  return QString::fromStdString(s->get());
}

// Both floats and integers are accepted; an integer is converted to double, which is exact only up
// to 2^53. Anything else falls through to Fail, which does not return.
double Reader::Number(const toml::node& node, const QString& what) const {
  if (const auto* f = node.as_floating_point()) {
    if (!std::isfinite(f->get())) {
      Fail(node, QCoreApplication::translate("UserModel", "%1: нужно конечное число").arg(what));
    }
    return f->get();
  }
  if (const auto* i = node.as_integer()) {
    return static_cast<double>(i->get());
  }
  Fail(node, QCoreApplication::translate("UserModel", "%1: нужно число").arg(what));
}

const toml::table& Reader::Table(const toml::node& node, const QString& what) const {
  const auto* t = node.as_table();
  if (t == nullptr) {
    Fail(node, QCoreApplication::translate("UserModel", "%1: нужна таблица").arg(what));
  }
  return *t;
}

std::string Reader::Name(const toml::key& key) const {
  // Only ASCII letters, digits and '_' are accepted, with no leading digit, so a name in another
  // script fails here with its place.
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  const QString name = QString::fromStdString(std::string(key.str()));
  if (!identifier.match(name).hasMatch()) {
    Fail(PlaceOf(key.source()),
         QCoreApplication::translate("UserModel",
                                     "«%1» не годится в имена: имя начинается с латинской буквы "
                                     "или \"_\" и состоит из латинских букв, цифр и \"_\"")
             .arg(name));
  }
  return std::string(key.str());
}

// Copies pointers to the keys and nodes, so the table must outlive the result. Keys are ordered by
// where they begin, line first and then column.
std::vector<std::pair<const toml::key*, const toml::node*>> Reader::InFileOrder(
    const toml::table& table) const {
  std::vector<std::pair<const toml::key*, const toml::node*>> entries;
  for (const auto& [key, node] : table) {
    entries.emplace_back(&key, &node);
  }
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    const auto& pa = a.first->source().begin;
    const auto& pb = b.first->source().begin;
    return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
  });
  return entries;
}

// An absent section gives an empty vector, not an error. With `names` false the keys are taken as
// they stand, which lets readouts and conserved quantities use free captions.
std::vector<NamedExpression> Reader::Expressions(const toml::table& root, const char* section,
                                                 bool names) const {
  std::vector<NamedExpression> out;
  const toml::node* node = root.get(section);
  if (node == nullptr) {
    return out;
  }
  const QString where = QStringLiteral("[%1]").arg(QString::fromLatin1(section));
  for (const auto& [key, value] : InFileOrder(Table(*node, where))) {
    NamedExpression n;
    n.name = names ? Name(*key) : std::string(key->str());
    n.place = PlaceOf(key->source());
    const QString what = where + QLatin1Char(' ') + QString::fromStdString(n.name);
    const toml::table* withUnit = value->as_table();
    // The {value, unit} form is only accepted in [readouts]. A table in any other section goes to
    // Expression and fails there as not a number or expression.
    if (withUnit != nullptr && std::string_view(section) == "readouts") {
      // "caption" = { value = "expression", unit = "..." }
      const toml::node* v = withUnit->get("value");
      if (v == nullptr) {
        Fail(*value,
             QCoreApplication::translate("UserModel", "%1: не задано выражение value").arg(what));
      }
      n.expr = Expression(*v, what);
      // Both keys are checked over the whole table; value is read before the loop, so a missing
      // value fails first.
      for (const auto& [k, field] : *withUnit) {
        if (k.str() == "unit") {
          n.unit = Text(field, what + QStringLiteral(".unit"));
        } else if (k.str() != "value") {
          Fail(PlaceOf(k.source()), QCoreApplication::translate(
                                        "UserModel", "%1: неизвестный ключ «%2» (есть value, unit)")
                                        .arg(what, QString::fromStdString(std::string(k.str()))));
        }
      }
    } else {
      n.expr = Expression(*value, what);
    }
    out.push_back(std::move(n));
  }
  return out;
}

void Reader::Parameters(const toml::table& table, ModelDefinition& d) const {
  // A parameter is a bare number, taken as its default, or a table. Anything else fails in Table.
  // The caption falls back to the name when none is given.
  for (const auto& [key, node] : InFileOrder(table)) {
    ModelParameter p;
    p.name = Name(*key);
    p.place = PlaceOf(key->source());
    const QString what = QStringLiteral("[parameters] ") + QString::fromStdString(p.name);
    p.caption = QString::fromStdString(p.name);
    if (node->is_number()) {
      p.defaultValue = Number(*node, what);
    } else {
      bool haveDefault = false;
      // Iterates in toml++'s key order rather than file order. That is harmless here because each
      // field is independent.
      for (const auto& [k, v] : Table(*node, what)) {
        const std::string_view field = k.str();
        if (field == "caption") {
          p.caption = Text(v, what + QStringLiteral(".caption"));
        } else if (field == "unit") {
          p.unit = Text(v, what + QStringLiteral(".unit"));
        } else if (field == "default") {
          p.defaultValue = Number(v, what + QStringLiteral(".default"));
          haveDefault = true;
        } else if (field == "min") {
          p.min = Number(v, what + QStringLiteral(".min"));
        } else if (field == "max") {
          p.max = Number(v, what + QStringLiteral(".max"));
        } else {
          Fail(PlaceOf(k.source()),
               QCoreApplication::translate("UserModel",
                                           "%1: неизвестный ключ «%2» (есть caption, unit, "
                                           "default, min, max)")
                   .arg(what, QString::fromStdString(std::string(field))));
        }
      }
      if (!haveDefault) {
        Fail(*node,
             QCoreApplication::translate("UserModel", "%1: не задано значение по умолчанию default")
                 .arg(what));
      }
    }
    // Both bounds are inclusive and either may be missing. A bare number has neither, so these
    // checks only bite on the table form.
    if (p.min && p.max && *p.min > *p.max) {
      Fail(*node, QCoreApplication::translate("UserModel", "%1: min больше max").arg(what));
    }
    if ((p.min && p.defaultValue < *p.min) || (p.max && p.defaultValue > *p.max)) {
      Fail(*node, QCoreApplication::translate("UserModel",
                                              "%1: значение по умолчанию вне пределов min..max")
                      .arg(what));
    }
    d.parameters.push_back(std::move(p));
  }
}

void Reader::Run(const toml::table& table, ModelDefinition& d) const {
  bool haveStep = false;
  // Each field is read at most once, since TOML rejects duplicate keys. A missing interval_ms
  // leaves the definition's default of 1.
  for (const auto& [k, v] : table) {
    const std::string_view field = k.str();
    if (field == "step") {
      d.step = Expression(v, QStringLiteral("[run] step"));
      haveStep = true;
    } else if (field == "interval_ms") {
      const auto* i = v.as_integer();
      // Only a TOML integer counts here; 5.0 is rejected like 0 or 10001.
      if (i == nullptr || i->get() < 1 || i->get() > 10000) {
        Fail(v, QCoreApplication::translate("UserModel",
                                            "[run] interval_ms: нужно целое число от 1 до 10000"));
      }
      d.intervalMs = static_cast<int>(i->get());
    } else if (field == "stop") {
      d.stop = Expression(v, QStringLiteral("[run] stop"));
    } else if (field == "stop_message") {
      d.stopMessage = Text(v, QStringLiteral("[run] stop_message"));
    } else {
      Fail(PlaceOf(k.source()),
           QCoreApplication::translate("UserModel",
                                       "[run]: неизвестный ключ «%1» (есть step, interval_ms, "
                                       "stop, stop_message)")
               .arg(QString::fromStdString(std::string(field))));
    }
  }
  if (!haveStep) {
    // A missing step is reported at the [run] table itself, because there is no node for it.
    Fail(PlaceOf(table.source()),
         QCoreApplication::translate("UserModel", "[run]: не задан шаг step"));
  }
}

void Reader::Events(const toml::node& node, ModelDefinition& d) const {
  const auto* array = node.as_array();
  // is_array_of_tables ensures that each item's as_table below is not null.
  if (array == nullptr || !array->is_array_of_tables()) {
    Fail(node, QCoreApplication::translate("UserModel", "event: нужны таблицы [[event]]"));
  }
  for (const toml::node& item : *array) {
    const toml::table& table = *item.as_table();
    ModelEvent e;
    e.place = PlaceOf(table.source());
    bool haveWhen = false;
    for (const auto& [k, v] : table) {
      if (k.str() == "when") {
        e.when = Expression(v, QStringLiteral("[[event]] when"));
        haveWhen = true;
      } else if (k.str() == "set") {
        // The assignments are kept in file order, and each target must be a valid name.
        for (const auto& [key, value] : InFileOrder(Table(v, QStringLiteral("[[event]] set")))) {
          NamedExpression n;
          n.name = Name(*key);
          n.place = PlaceOf(key->source());
          n.expr =
              Expression(*value, QStringLiteral("[[event]] set ") + QString::fromStdString(n.name));
          e.sets.push_back(std::move(n));
        }
      } else {
        Fail(PlaceOf(k.source()),
             QCoreApplication::translate("UserModel",
                                         "[[event]]: неизвестный ключ «%1» (есть when, set)")
                 .arg(QString::fromStdString(std::string(k.str()))));
      }
    }
    if (!haveWhen) {
      e.when.text = "1";  // an event without a condition happens after every step
      // Given the event's own place, so errors in this made-up "1" point at its [[event]] header;
      // multiLine stays false.
      e.when.start = e.place;
    }
    d.events.push_back(std::move(e));
  }
}

// Names must match exactly and in lower case, so "Red" fails. `ok` tells an unknown name from a
// real black result, since both return Colour1.
Colour ParseColour(const QString& name, bool& ok) {
  struct Named {
    const char* name;
    Colour colour;
  };
  static const Named kColours[] = {
      {"black", Colour1},
      {"red", Red},
      {"green", Green},
      {"blue", Blue},
      {"grey", AxisGrey},
      {"gray", AxisGrey},
      {"white", RGB(255, 255, 255)},
      {"yellow", RGB(230, 200, 0)},
      {"orange", RGB(250, 140, 0)},
      {"magenta", RGB(200, 0, 200)},
      {"cyan", RGB(0, 180, 200)},
      {"brown", RGB(140, 80, 20)},
      {"purple", RGB(120, 0, 160)},
  };
  ok = true;
  for (const Named& c : kColours) {
    if (name == QLatin1String(c.name)) {
      return c.colour;
    }
  }
  static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
  if (hex.match(name).hasMatch()) {
    // Six hex digits give at most 0xFFFFFF, split into channels by the shifts: "#FF8000" gives
    // 255, 128, 0.
    const uint v = name.mid(1).toUInt(nullptr, 16);
    // #000000 would be the colour 0, which the pictures treat as black too;
    // it is drawn as the grid's black.
    const Colour c = RGB(static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 0xFF),
                         static_cast<int>(v & 0xFF));
    return c == 0 ? Colour1 : c;
  }
  ok = false;
  return Colour1;
}

// The kind fixes which fields are needed and the order of args: circle x, y, r; line x1, y1, x2,
// y2; point, trace and text x, y. A required field's error is placed at the item's table, since
// that field has no node.
DrawItem Reader::Draw(const toml::table& table) const {
  DrawItem item;
  item.place = PlaceOf(table.source());
  const toml::node* kind = table.get("kind");
  if (kind == nullptr) {
    Fail(item.place, QCoreApplication::translate("UserModel", "[[view.draw]]: не задан вид kind"));
  }
  const QString k = Text(*kind, QStringLiteral("[[view.draw]] kind"));
  std::vector<const char*> fields;
  if (k == QLatin1String("circle")) {
    item.kind = DrawKind::Circle;
    fields = {"x", "y", "r"};
  } else if (k == QLatin1String("line")) {
    item.kind = DrawKind::Line;
    fields = {"x1", "y1", "x2", "y2"};
  } else if (k == QLatin1String("point") || k == QLatin1String("trace") ||
             k == QLatin1String("text")) {
    item.kind = k == QLatin1String("point")   ? DrawKind::Point
                : k == QLatin1String("trace") ? DrawKind::Trace
                                              : DrawKind::Text;
    fields = {"x", "y"};
  } else {
    Fail(*kind, QCoreApplication::translate("UserModel",
                                            "[[view.draw]] kind: «%1» — нет такого вида (есть "
                                            "circle, line, point, trace, text)")
                    .arg(k));
  }
  for (const char* f : fields) {
    const toml::node* v = table.get(f);
    const QString what = QStringLiteral("[[view.draw]] ") + QLatin1String(f);
    if (v == nullptr) {
      Fail(item.place, QCoreApplication::translate("UserModel", "%1: не задано (для %2 нужны %3)")
                           .arg(what, k, QString::fromLatin1(f)));
    }
    item.args.push_back(Expression(*v, what));
  }
  // A second pass rejects every other key. "text" is allowed only for kind "text", where it may
  // also be missing and stay empty. Both spellings of colour are accepted.
  for (const auto& [key, v] : table) {
    const std::string_view name = key.str();
    if (name == "colour" || name == "color") {
      bool ok = false;
      item.colour = ParseColour(Text(v, QStringLiteral("[[view.draw]] colour")), ok);
      if (!ok) {
        Fail(v, QCoreApplication::translate(
                    "UserModel",
                    "[[view.draw]] colour: нужно имя цвета (black, red, green, blue, grey, yellow, "
                    "orange, magenta, cyan, brown, purple, white) или \"#rrggbb\""));
      }
    } else if (name == "text" && item.kind == DrawKind::Text) {
      item.text = Text(v, QStringLiteral("[[view.draw]] text"));
    } else if (name != "kind" && std::none_of(fields.begin(), fields.end(),
                                              [&](const char* f) { return name == f; })) {
      Fail(PlaceOf(key.source()),
           QCoreApplication::translate("UserModel", "[[view.draw]]: ключ «%1» не нужен для %2")
               .arg(QString::fromStdString(std::string(name)), k));
    }
  }
  return item;
}

void Reader::View(const toml::table& table, ModelDefinition& d) const {
  d.hasView = true;
  const toml::node* window = table.get("window");
  const auto* corners = window != nullptr ? window->as_array() : nullptr;
  // The window must be an array of exactly four entries. Each entry may be a number or an
  // expression, and it is checked before any other key of [view].
  if (corners == nullptr || corners->size() != 4) {
    Fail(window != nullptr ? PlaceOf(window->source()) : PlaceOf(table.source()),
         QCoreApplication::translate("UserModel",
                                     "[view] window: нужны четыре числа [x0, y0, x1, y1]"));
  }
  for (std::size_t i = 0; i < 4; ++i) {
    d.window[i] = Expression(*corners->get(i), QStringLiteral("[view] window"));
  }
  for (const auto& [key, v] : table) {
    if (key.str() == "draw") {
      const auto* items = v.as_array();
      if (items == nullptr || !items->is_array_of_tables()) {
        Fail(v,
             QCoreApplication::translate("UserModel", "[view] draw: нужны таблицы [[view.draw]]"));
      }
      for (const toml::node& item : *items) {
        d.draw.push_back(Draw(*item.as_table()));
      }
    } else if (key.str() != "window") {
      Fail(PlaceOf(key.source()),
           QCoreApplication::translate("UserModel",
                                       "[view]: неизвестный ключ «%1» (есть window, draw)")
               .arg(QString::fromStdString(std::string(key.str()))));
    }
  }
}

// Only the keys handled directly are read in the loop. The seven expression sections are let
// through there and read by name afterwards, so a malformed [state] is reported after every other
// root key has passed.
ModelDefinition Reader::Read() {
  ModelDefinition d;
  d.file = file_;
  if (text_.size() > kMaxModelFileBytes) {
    Fail(SourcePlace{},
         QCoreApplication::translate("UserModel", "файл больше 1 МБ: это не похоже на модель"));
  }
  toml::table root;
  try {
    root = toml::parse(std::string_view(text_.constData(), static_cast<std::size_t>(text_.size())));
  } catch (const toml::parse_error& error) {
    Fail(PlaceOf(error.source()),
         QCoreApplication::translate("UserModel", "ошибка TOML: ") +
             QString::fromUtf8(error.description().data(),
                               static_cast<qsizetype>(error.description().size())));
  }
  bool haveRun = false;
  for (const auto& [key, node] : root) {
    const std::string_view k = key.str();
    const QString what = QString::fromStdString(std::string(k));
    if (k == "title") {
      d.title = Text(node, what);
    } else if (k == "description") {
      d.description = Text(node, what);
    } else if (k == "parameters") {
      Parameters(Table(node, QStringLiteral("[parameters]")), d);
    } else if (k == "run") {
      Run(Table(node, QStringLiteral("[run]")), d);
      haveRun = true;
    } else if (k == "event") {
      Events(node, d);
    } else if (k == "view") {
      View(Table(node, QStringLiteral("[view]")), d);
    } else if (k != "constants" && k != "state" && k != "let" && k != "derivatives" &&
               k != "readouts" && k != "conserved" && k != "exact") {
      Fail(PlaceOf(key.source()),
           QCoreApplication::translate(
               "UserModel",
               "неизвестный раздел или ключ «%1» (есть title, description, [parameters], "
               "[constants], [state], [let], [derivatives], [run], [[event]], [view], [readouts], "
               "[conserved], [exact])")
               .arg(what));
    }
  }
  // [readouts] and [conserved] are read without name checks because their keys are captions.
  d.constants = Expressions(root, "constants", true);
  d.states = Expressions(root, "state", true);
  d.lets = Expressions(root, "let", true);
  d.derivatives = Expressions(root, "derivatives", true);
  d.readouts = Expressions(root, "readouts", false);
  d.conserved = Expressions(root, "conserved", false);
  d.exact = Expressions(root, "exact", true);
  if (d.states.empty()) {
    Fail({1, 1}, QCoreApplication::translate("UserModel",
                                             "нет раздела [state]: модели нечего интегрировать"));
  }
  if (static_cast<int>(d.states.size()) > kMaxStates) {
    // Points at the first state past the limit, so with kMaxStates 100 it is the 101st state, at
    // index 100.
    Fail(
        d.states[kMaxStates].place,
        QCoreApplication::translate("UserModel", "больше %1 переменных состояния").arg(kMaxStates));
  }
  if (!haveRun) {
    Fail({1, 1}, QCoreApplication::translate("UserModel", "нет раздела [run] с шагом step"));
  }
  return d;
}

}  // namespace

SourcePlace ModelExpression::PlaceOf(std::size_t offset) const {
  const std::string_view before = std::string_view(text).substr(0, std::min(offset, text.size()));
  const std::size_t lastBreak = before.rfind('\n');
  if (lastBreak == std::string_view::npos) {
    return {start.line, start.column + CodePoints(before)};
  }
  return {start.line + static_cast<int>(std::count(before.begin(), before.end(), '\n')),
          1 + CodePoints(before.substr(lastBreak + 1))};
}

ModelDefinition ReadModelDefinition(const QByteArray& text, const QString& file) {
  // The Reader is a temporary, so its views into `text` last only for this call; the returned
  // definition holds copies.
  return Reader(text, file).Read();
}

}  // namespace vantelo
