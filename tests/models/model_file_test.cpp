// A model file that is not a model: each fault reported at its line and
// column, with a message that says what is wrong.

#include <gtest/gtest.h>

#include "models/model.h"

namespace vantelo {
namespace {

// A broken model text and where its fault must be reported; line and column 0 stand for a fault
// with no place, as with the over-1-MB file.
struct BadFile {
  const char* what;
  std::string text;
  int line, column;
  const char* message;  // a part of the message
};

// Lets gtest name a failing case by its description instead of printing its text, which can be a
// megabyte long.
void PrintTo(const BadFile& bad, std::ostream* os) {
  *os << bad.what;
}

// Closes most cases with a step, so the missing-step fault does not stand in front of the one
// under test.
const std::string kTail = "\n[run]\nstep = 0.1\n";

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    out += s;
  }
  return out;
}

std::string ManyStates(int n) {
  std::string states = "[state]\n", derivatives = "[derivatives]\n";
  for (int i = 0; i < n; ++i) {
    states += "x" + std::to_string(i) + " = 0\n";
    derivatives += "x" + std::to_string(i) + " = 1\n";
  }
  return states + derivatives + kTail;
}

class ModelFileTest : public testing::TestWithParam<BadFile> {};

// FromText must throw ModelFileError; returning at all means the bad file was accepted.
TEST_P(ModelFileTest, FaultIsReportedAtItsPlace) {
  const BadFile& bad = GetParam();
  try {
    Model::FromText(QByteArray::fromStdString(bad.text), QStringLiteral("m.toml"));
    FAIL() << "accepted: " << bad.what;
  } catch (const ModelFileError& error) {
    EXPECT_EQ(error.Place().line, bad.line) << error.Text().toStdString();
    EXPECT_EQ(error.Place().column, bad.column) << error.Text().toStdString();
    EXPECT_TRUE(error.Message().contains(QString::fromUtf8(bad.message)))
        << error.Text().toStdString();
    // Only a fault with a place is checked for the "file:line:column: " prefix.
    if (bad.line > 0) {
      EXPECT_TRUE(
          error.Text().startsWith(QStringLiteral("m.toml:%1:%2: ").arg(bad.line).arg(bad.column)));
    }
  }
}

// Columns count from the start of the file line, quotes included: in v = "-g * zz" the g is column
// 7, and only the first unknown name, g, is expected in the message.
INSTANTIATE_TEST_SUITE_P(
    Faults, ModelFileTest,
    testing::Values(
        BadFile{"TOML that does not parse", "title = \"a\"\n[state\nx = 0\n", 2, 7, "ошибка TOML"},
        BadFile{"unknown name", "[state]\nv = 0\n[derivatives]\nv = \"-g * zz\"" + kTail, 4, 7,
                "неизвестное имя «g»"},
        BadFile{"syntax", "[state]\nv = 0\n[derivatives]\nv = \"2 * (v + 1\"" + kTail, 4, 16,
                "скобки"},
        BadFile{"an assignment", "[state]\nv = 0\n[derivatives]\nv = \"v = 1\"" + kTail, 4, 8,
                "«==»"},
        BadFile{"a multi-line expression",
                "[state]\nv = 0\n[derivatives]\nv = \"\"\"\n  v +\n  sin(v) $ 2\"\"\"" + kTail, 6,
                10, "непонятный знак"},
        BadFile{"state without derivative",
                "[state]\nx = 0\nv = 0\n[derivatives]\nx = \"v\"" + kTail, 3, 1, "нет производной"},
        BadFile{"derivative without state", "[state]\nx = 0\n[derivatives]\nx = 1\ny = 2" + kTail,
                5, 1, "такой переменной нет"},
        BadFile{"let in a circle",
                "[state]\nx = 0\n[let]\na = \"b + x\"\nb = \"c\"\nc = \"a\"\n[derivatives]\nx = "
                "\"a\"" +
                    kTail,
                4, 1, "a → b → c → a"},
        BadFile{"default outside its range",
                "[parameters]\nk = { default = 5, max = 1 }\n[state]\nx = 0\n[derivatives]\nx = "
                "\"k\"" +
                    kTail,
                2, 5, "вне пределов"},
        BadFile{"a name taken twice",
                "[parameters]\nx = 1\n[state]\nx = 0\n[derivatives]\nx = 1" + kTail, 4, 1,
                "уже есть"},
        BadFile{"a reserved name", "[state]\nsin = 0\n[derivatives]\nsin = 1" + kTail, 2, 1,
                "занято"},
        BadFile{"an unknown section", "[stat]\nx = 0\n" + kTail, 1, 2, "неизвестный раздел"},
        BadFile{"no step", "[state]\nx = 0\n[derivatives]\nx = 1\n[run]\ninterval_ms = 5\n", 5, 1,
                "не задан шаг"},
        BadFile{"an expression too long",
                "[state]\nx = 0\n[derivatives]\nx = \"" + Repeat("1+", 5000) + "1\"" + kTail, 4, 5,
                "длиннее 10000"},
        BadFile{"too many states", ManyStates(101), 102, 1, "больше 100"},
        BadFile{"a file over 1 MB", "# " + std::string(1 << 20, 'x') + "\n", 0, 0, "больше 1 МБ"},
        BadFile{"an event that sets a parameter",
                "[parameters]\nk = 1\n[state]\nx = 0\n[derivatives]\nx = 1\n[[event]]\nwhen = "
                "\"x > 1\"\nset = { k = 2 }" +
                    kTail,
                9, 9, "только переменные из [state]"}),
    [](const testing::TestParamInfo<BadFile>& param) {
      // Test names may hold only letters, digits and underscores, so every other character of the
      // description becomes '_'.
      std::string name = param.param.what;
      for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name;
    });

// A hundred states, the most allowed, still form a model.
TEST(ModelFile, HundredStatesAndLetsInAnyOrderAreAModel) {
  EXPECT_NO_THROW(Model::FromText(QByteArray::fromStdString(ManyStates(100)), QStringLiteral("m")));
  // b is read by a, though it stands below it: the order follows what reads what.
  auto m = Model::FromText(
      "[state]\nx = 1\n[let]\na = \"2 * b\"\nb = \"x + 1\"\n[derivatives]\nx = \"a\"\n[run]\n"
      "step = 0.5\n",
      QStringLiteral("m"));
  // After Start, x = 1 gives b = x + 1 = 2 and a = 2·b = 4, though a is written above b.
  m->Start();
  EXPECT_EQ(m->Value(QStringLiteral("a")), 4.0);
}

}  // namespace
}  // namespace vantelo
