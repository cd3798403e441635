/*
 * Compiles model expressions with muParser in two stages. Add parses each text once on a throwaway
 * parser to check it and to learn, through the variable factory, which NameTable slots it reads,
 * then keeps the flattened text and its optional target name. Seal, which Evaluate runs whenever
 * an expression was added since the last seal, joins the kept texts into comma-separated batches
 * below kParserTextLimit, each on its own restricted parser bound directly to the slots. Evaluate
 * then runs the batches in order, writing one value per expression into out and storing assigned
 * values into the shared NameTable.
 */
#include "models/expressions.h"

#include <muParser.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <numbers>
#include <set>

#include "models/model_errors.h"

namespace vantelo {
namespace {

// muParser refuses longer texts; batches of expressions stay below it.
constexpr std::size_t kParserTextLimit = 9000;

// Backs the prefix operator "!": exactly 0 gives 1, anything else gives 0, so !3 is 0 and !0 is 1;
// NaN also gives 0.
double Not(double x) {
  return x == 0 ? 1 : 0;
}
double Floor(double x) {
  return std::floor(x);
}
// Zero gives 0, and so does NaN, since both comparisons fail for it.
double Sign(double x) {
  return x > 0 ? 1 : (x < 0 ? -1 : 0);
}
double Min(double a, double b) {
  return std::fmin(a, b);
}
double Max(double a, double b) {
  return std::fmax(a, b);
}
double Atan2(double y, double x) {
  return std::atan2(y, x);
}
double Ln(double x) {
  return std::log(x);
}
double Log10(double x) {
  return std::log10(x);
}
double Abs(double x) {
  return std::fabs(x);
}

// What the factory learns while a text is compiled: the slots it reads and
// the names the model lacks.
struct Lookup {
  // Table whose slots the factory hands out; it must be set before the parser compiles anything.
  NameTable* names;
  // Slots in the order the factory is called for them; Add returns this list to its caller.
  std::vector<int> used;
  // Names the table lacks, in the order they are met; Add reports only the first of them.
  std::vector<std::string> unknown;
  // Dummy storage for unknown names, so compiling goes on to the end and the error is reported
  // afterwards.
  double scratch = 0;
};

// muParser calls this for a name it does not know yet, with data pointing at a Lookup. The
// returned pointer becomes that variable's storage, so evaluation reads the slot in place.
double* Factory(const char* name, void* data) {
  auto* lookup = static_cast<Lookup*>(data);
  const int slot = lookup->names->Find(name);
  if (slot < 0) {
    lookup->unknown.emplace_back(name);
    return &lookup->scratch;
  }
  lookup->used.push_back(slot);
  return lookup->names->Slot(slot);
}

// Only the functions and constants a model may use: nothing that reads or
// writes anything but numbers.
void Prepare(mu::Parser& p, Lookup& lookup) {
  // Removes muParser's built-in functions, constants and postfix operators, so only the list below
  // can be called.
  p.ClearFun();
  p.ClearConst();
  p.ClearPostfixOprt();
  using F1 = double (*)(double);
  // Captureless lambdas convert to the plain function pointer type that DefineFun expects.
  const std::pair<const char*, F1> unary[] = {
      {"sin", [](double x) { return std::sin(x); }},
      {"cos", [](double x) { return std::cos(x); }},
      {"tan", [](double x) { return std::tan(x); }},
      {"asin", [](double x) { return std::asin(x); }},
      {"acos", [](double x) { return std::acos(x); }},
      {"atan", [](double x) { return std::atan(x); }},
      {"sqrt", [](double x) { return std::sqrt(x); }},
      {"exp", [](double x) { return std::exp(x); }},
      {"ln", Ln},
      {"log10", Log10},
      {"abs", Abs},
      {"sign", Sign},
      {"floor", Floor},
  };
  for (const auto& [name, f] : unary) {
    p.DefineFun(name, f);
  }
  // The two-argument functions are defined one by one because their pointer type differs from F1.
  p.DefineFun("atan2", Atan2);
  p.DefineFun("min", Min);
  p.DefineFun("max", Max);
  p.DefineInfixOprt("!", Not);
  p.DefineConst("pi", std::numbers::pi);
  p.DefineConst("e", std::numbers::e);
  // The parser keeps &lookup, so lookup has to live as long as p can still compile names; Add and
  // Batch keep the two side by side.
  p.SetVarFactory(Factory, &lookup);
}

// muParser's messages in the user's language; the code says what went wrong.
QString Explain(const mu::ParserError& error) {
  // The offending token, quoted in several of the messages below.
  const QString token = QString::fromStdString(error.GetToken());
  // Codes are grouped by what the user has to change; any code not listed falls to the generic
  // message at default.
  switch (error.GetCode()) {
    case mu::ecUNASSIGNABLE_TOKEN:
    case mu::ecINVALID_CHARACTERS_FOUND:
      return QCoreApplication::translate("UserModel", "непонятный знак «%1»").arg(token);
    case mu::ecUNEXPECTED_EOF:
      return QCoreApplication::translate(
          "UserModel", "выражение оборвалось: не хватает числа, имени или скобки");
    case mu::ecUNEXPECTED_ARG_SEP:
      return QCoreApplication::translate("UserModel", "запятая не на месте");
    case mu::ecUNEXPECTED_PARENS:
      return QCoreApplication::translate("UserModel", "скобка «%1» не на месте").arg(token);
    case mu::ecMISSING_PARENS:
      return QCoreApplication::translate("UserModel", "не хватает закрывающей скобки");
    case mu::ecTOO_MANY_PARAMS:
      return QCoreApplication::translate("UserModel", "у функции «%1» слишком много аргументов")
          .arg(token);
    case mu::ecTOO_FEW_PARAMS:
      return QCoreApplication::translate("UserModel", "у функции «%1» слишком мало аргументов")
          .arg(token);
    case mu::ecUNEXPECTED_OPERATOR:
      return QCoreApplication::translate("UserModel", "знак «%1» не на месте").arg(token);
    case mu::ecUNEXPECTED_VAL:
    case mu::ecUNEXPECTED_VAR:
    case mu::ecUNEXPECTED_FUN:
    case mu::ecUNEXPECTED_ARG:
      return QCoreApplication::translate("UserModel",
                                         "«%1» не на месте: не хватает знака действия?")
          .arg(token);
    case mu::ecUNEXPECTED_CONDITIONAL:
    case mu::ecMISSING_ELSE_CLAUSE:
    case mu::ecMISPLACED_COLON:
      return QCoreApplication::translate("UserModel",
                                         "условие пишется так: условие ? значение : иначе");
    case mu::ecEXPRESSION_TOO_LONG:
      return QCoreApplication::translate("UserModel", "выражение длиннее %1 знаков")
          .arg(kMaxExpressionChars);
    case mu::ecIDENTIFIER_TOO_LONG:
      return QCoreApplication::translate("UserModel", "слишком длинное имя");
    case mu::ecEMPTY_EXPRESSION:
      return QCoreApplication::translate("UserModel", "пустое выражение");
    default:
      return QCoreApplication::translate("UserModel", "ошибка в выражении");
  }
}

// Where a name stands first in a text as a whole word, or 0.
std::size_t FindWord(const std::string& text, const std::string& word) {
  const auto isName = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  };
  // Tries each occurrence in turn and skips those inside a longer name. For "x" in "xx + x", 0
  // fails because an 'x' follows, 1 fails because an 'x' precedes, and 5 matches.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool starts = at == 0 || !isName(text[at - 1]);
    const bool ends = at + word.size() >= text.size() || !isName(text[at + word.size()]);
    if (starts && ends) {
      return at;
    }
  }
  // A missing name also gives 0, so the error then points at the start of the expression.
  return 0;
}

// muParser would take "x = 1" as an assignment to x: a model's expression
// only computes, the comparison is "==".
std::size_t FindAssignment(const std::string& text) {
  // In "a <= b == c" the '=' at 3 follows '<' and the pair at 7 is skipped together, so npos is
  // returned. In "x = 1" the result is 2.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '=') {
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '=') {
      // Steps past both characters of "==", so the second one is never seen alone.
      ++i;
      continue;
    }
    if (i > 0 && (text[i - 1] == '<' || text[i - 1] == '>' || text[i - 1] == '!')) {
      continue;
    }
    return i;
  }
  return std::string::npos;
}

// Line breaks and tabs in a """ string are blanks to the expression; one
// character for one, so that places in the text stay where they are.
std::string Flatten(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') {
      c = ' ';
    }
  }
  return text;
}

}  // namespace

// Slots are handed out in order of addition, 0 first. Fails, leaving slot unchanged, for a name
// already present and also when every slot of the fixed capacity is in use.
bool NameTable::Add(const std::string& name, int& slot) {
  if (names_.contains(name) || names_.size() >= slots_.size()) {
    return false;
  }
  slot = static_cast<int>(names_.size());
  names_.emplace(name, slot);
  return true;
}

int NameTable::Find(const std::string& name) const {
  const auto it = names_.find(name);
  return it == names_.end() ? -1 : it->second;
}

// One muParser instance for the consecutive expressions texts_[first] to texts_[first + count -
// 1]; its Lookup only gives the factory the table.
struct Expressions::Batch {
  mu::Parser parser;
  Lookup lookup;
  std::size_t first = 0, count = 0;
  int target = -1;  // a single expression's slot, stored after it is evaluated
};

Expressions::Expressions(NameTable& names, const QString& file) : names_(names), file_(file) {}
Expressions::~Expressions() = default;

std::vector<int> Expressions::Add(const ModelExpression& expr, const std::string& assignTo) {
  // The flattened text is both checked and kept, so muParser's error positions map one to one back
  // to the source through PlaceOf.
  const std::string text = Flatten(expr.text);
  if (const std::size_t at = FindAssignment(text); at != std::string::npos) {
    throw ModelFileError(
        file_, expr.PlaceOf(at),
        QCoreApplication::translate("UserModel", "«=» в выражении: сравнение пишется «==»"));
  }
  // A fresh parser and lookup for each expression, so used and unknown hold only this text's
  // names.
  Lookup lookup{&names_, {}, {}, 0};
  mu::Parser parser;
  Prepare(parser, lookup);
  try {
    // Eval compiles the text and evaluates it once with whatever the slots hold now; only the
    // errors matter here.
    parser.SetExpr(text);
    parser.Eval();
  } catch (const mu::ParserError& error) {
    // A negative error position is clamped to 0, the start of the expression.
    throw ModelFileError(file_, expr.PlaceOf(static_cast<std::size_t>(std::max(0, error.GetPos()))),
                         Explain(error));
  }
  if (!lookup.unknown.empty()) {
    const std::string& name = lookup.unknown.front();
    throw ModelFileError(file_, expr.PlaceOf(FindWord(text, name)),
                         QCoreApplication::translate("UserModel", "неизвестное имя «%1»")
                             .arg(QString::fromStdString(name)));
  }
  int nResults = 0;
  // With a count, Eval reports how many comma-separated results the text gives; "a, b" gives 2 and
  // is refused, pointing at its first comma.
  parser.Eval(nResults);
  if (nResults != 1) {
    throw ModelFileError(file_, expr.PlaceOf(text.find(',')),
                         QCoreApplication::translate(
                             "UserModel", "запятая не на месте: здесь нужно одно выражение"));
  }
  texts_.push_back(text);
  targets_.push_back(assignTo);
  ++count_;
  // Clearing sealed_ makes the next Evaluate rebuild the batches so that they include this
  // expression.
  sealed_ = false;
  return lookup.used;
}

void Expressions::Seal() {
  // Batches are rebuilt from nothing, so expressions added after an earlier seal are batched
  // afresh with the rest.
  batches_.clear();
  for (std::size_t i = 0; i < texts_.size();) {
    auto batch = std::make_unique<Batch>();
    batch->lookup.names = &names_;
    batch->first = i;
    std::string joined;
    // As many of the following expressions as muParser takes in one text,
    // each in parentheses, those that are stored as an assignment.
    for (; i < texts_.size(); ++i) {
      // An assigned expression becomes the muParser assignment "name=(text)", e.g. "v=(a+b)". Its
      // value is stored into v's slot during evaluation, before later parts of the same batch read
      // it.
      std::string part =
          targets_[i].empty() ? "(" + texts_[i] + ")" : targets_[i] + "=(" + texts_[i] + ")";
      // The first part always goes in, however long. A later part starts a new batch when the
      // joined text plus a comma plus the part would pass the limit: at 8990 joined characters, a
      // 10-character part gives 9001.
      if (batch->count > 0 && joined.size() + 1 + part.size() > kParserTextLimit) {
        break;
      }
      joined += (batch->count > 0 ? "," : "") + part;
      ++batch->count;
    }
    // A batch of one uses the bare text. Its target, if there is one, is resolved to a slot here
    // and written by Evaluate, because the text itself holds no assignment.
    if (batch->count == 1) {
      joined = texts_[batch->first];
      batch->target = targets_[batch->first].empty() ? -1 : names_.Find(targets_[batch->first]);
    }
    Prepare(batch->parser, batch->lookup);
    batch->parser.SetExpr(joined);
    batches_.push_back(std::move(batch));
  }
  sealed_ = true;
}

void Expressions::Evaluate(double* out) {
  if (!sealed_) {
    Seal();
  }
  for (const auto& b : batches_) {
    // A single expression's value goes into its target slot before the next batch runs, just as an
    // assignment does inside a larger batch.
    if (b->count == 1) {
      const double v = b->parser.Eval();
      if (b->target >= 0) {
        names_[b->target] = v;
      }
      out[b->first] = v;
    } else {
      int n = 0;
      // Results come in the batch's order, one per part, and land at out[first] onward.
      const double* results = b->parser.Eval(n);
      std::copy_n(results, static_cast<std::size_t>(n), out + b->first);
    }
  }
}

}  // namespace vantelo
