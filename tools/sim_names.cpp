/*
 * Turns a name given on the command line into a reader that takes its value from a running form.
 * Plain names are looked up in one table built once, and names written as NAME(INDEX) are checked
 * against a second table that holds each array with its size. Every reader converts what it reads
 * to a SimValue through ValueOf, which picks the conversion from the member's type at compile
 * time. FormatSimValue and EscapeLine then turn such a value into text that fits on one line of
 * output.
 */
#include "tools/sim_names.h"

#include <QRegularExpression>
#include <map>
#include <type_traits>

namespace vantelo {
namespace {

// Any member of the record or the window's fields, as the runner prints it.
template <typename T>
SimValue ValueOf(const T& v) {
  // Real is unwrapped through value(). Other floating types widen to double, and integral types
  // (bool and the character types included) widen to long long. Any other type must convert to
  // QString, or the template does not compile.
  if constexpr (std::is_same_v<T, Real>) {
    return v.value();
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(v);
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<long long>(v);
  } else {
    return QString(v);
  }
}

using Row = std::pair<QString, SimReader>;

// A member of the shared model record.
template <typename T, typename Record>
Row Model(const char* name, T Record::*member) {
  // The member pointer is captured by value, so the reader reads the record's current value on
  // each call rather than a value taken when the table is built.
  return {QString::fromLatin1(name), [member](FormR& f) { return ValueOf(f.Model().*member); }};
}

// A field that the main window keeps outside the model record.
template <typename T>
Row Field(const char* name, T FormFields::*member) {
  // Same as Model, but it reads the window's fields instead of the model record.
  return {QString::fromLatin1(name), [member](FormR& f) { return ValueOf(f.Fields().*member); }};
}

// A control of the window, reached through its name in Controls.
Row Control(const char* name, SimValue (*read)(Controls&)) {
  // Read is a plain function pointer. The captureless lambdas in the table below convert to it
  // implicitly.
  return {QString::fromLatin1(name), [read](FormR& f) { return read(f.Ui()); }};
}

const std::map<QString, SimReader>& Scalars() {
  // The table is built by an immediately called lambda on first use. As a function-local static it
  // is initialised only once, even if several threads reach it at the same time.
  static const std::map<QString, SimReader> table = [] {
    // Built from an initializer list, a std::map keeps the first row of any repeated name and
    // drops the later ones.
    std::map<QString, SimReader> rows = {
        // Time and step.
        Model("H", &Dadeza::H),
        Model("T", &Dadeza::T),
        Model("TT", &Dadeza::TT),
        Model("TPlot", &Dadeza::TPlot),
        // Inertia.
        Model("M1", &Dadeza::M1),
        Model("M2", &Dadeza::M2),
        Model("M3", &Dadeza::M3),
        Model("J1", &Dadeza::J1),
        Model("J2", &Dadeza::J2),
        Model("J3", &Dadeza::J3),
        Model("J4", &Dadeza::J4),
        // Forces and moments.
        Model("FX1", &Dadeza::FX1),
        Model("FY1", &Dadeza::FY1),
        Model("FX2", &Dadeza::FX2),
        Model("FY2", &Dadeza::FY2),
        Model("FX3", &Dadeza::FX3),
        Model("FY3", &Dadeza::FY3),
        Model("MOM1", &Dadeza::MOM1),
        Model("MOM2", &Dadeza::MOM2),
        Model("MOM3", &Dadeza::MOM3),
        Model("MOM4", &Dadeza::MOM4),
        Model("F", &Dadeza::F),
        Model("FP", &Dadeza::FP),
        Model("FXA", &Dadeza::FXA),
        Model("FYA", &Dadeza::FYA),
        Model("FXB", &Dadeza::FXB),
        Model("FYB", &Dadeza::FYB),
        Model("FDXA", &Dadeza::FDXA),
        Model("FDYA", &Dadeza::FDYA),
        Model("FDXB", &Dadeza::FDXB),
        Model("FDYB", &Dadeza::FDYB),
        // Speeds and geometry.
        Model("V1", &Dadeza::V1),
        Model("V2", &Dadeza::V2),
        Model("V3", &Dadeza::V3),
        Model("RX", &Dadeza::RX),
        Model("RY", &Dadeza::RY),
        Model("R12", &Dadeza::R12),
        Model("ALF", &Dadeza::ALF),
        Model("LH", &Dadeza::LH),
        Model("XA", &Dadeza::XA),
        Model("YA", &Dadeza::YA),
        Model("XB", &Dadeza::XB),
        Model("YB", &Dadeza::YB),
        Model("VXA", &Dadeza::VXA),
        Model("VYA", &Dadeza::VYA),
        Model("VXB", &Dadeza::VXB),
        Model("VYB", &Dadeza::VYB),
        Model("RK", &Dadeza::RK),
        Model("RB", &Dadeza::RB),
        // Parameters.
        Model("C", &Dadeza::C),
        Model("KD", &Dadeza::KD),
        Model("KF", &Dadeza::KF),
        Model("F0", &Dadeza::F0),
        Model("MOMC", &Dadeza::MOMC),
        Model("V0", &Dadeza::V0),
        Model("SpeedFactor", &Dadeza::SpeedFactor),
        // Drawing.
        Model("SC", &Dadeza::SC),
        Model("SF", &Dadeza::SF),
        Model("SV", &Dadeza::SV),
        Model("X1S", &Dadeza::X1S),
        Model("Y1S", &Dadeza::Y1S),
        Model("X2S", &Dadeza::X2S),
        Model("Y2S", &Dadeza::Y2S),
        Model("X3S", &Dadeza::X3S),
        Model("Y3S", &Dadeza::Y3S),
        Model("X1SO", &Dadeza::X1SO),
        Model("Y1SO", &Dadeza::Y1SO),
        Model("X2SO", &Dadeza::X2SO),
        Model("Y2SO", &Dadeza::Y2SO),
        Model("X3SO", &Dadeza::X3SO),
        Model("Y3SO", &Dadeza::Y3SO),
        Model("XF1", &Dadeza::XF1),
        Model("YF1", &Dadeza::YF1),
        Model("XF2", &Dadeza::XF2),
        Model("YF2", &Dadeza::YF2),
        Model("XF3", &Dadeza::XF3),
        Model("YF3", &Dadeza::YF3),
        Model("XV1", &Dadeza::XV1),
        Model("YV1", &Dadeza::YV1),
        Model("XV2", &Dadeza::XV2),
        Model("YV2", &Dadeza::YV2),
        Model("XV3", &Dadeza::XV3),
        Model("YV3", &Dadeza::YV3),
        // Control.
        Model("ExampleNo", &Dadeza::ExampleNo),
        Model("K", &Dadeza::K),
        Model("KOld", &Dadeza::KOld),
        Model("IR", &Dadeza::IR),
        Model("TickCount", &Dadeza::TickCount),
        Model("TRAJ", &Dadeza::TRAJ),
        Model("I", &Dadeza::I),
        Model("DescriptionText", &Dadeza::DescriptionText),
        Model("V0Text", &Dadeza::V0Text),
        // Constants.
        Model("PI", &Dadeza::PI),
        Model("GAM", &Dadeza::GAM),
        Model("CL", &Dadeza::CL),
        Model("RH", &Dadeza::RH),
        Model("QE", &Dadeza::QE),
        Model("QA", &Dadeza::QA),
        Model("KC", &Dadeza::KC),
        Model("KE2", &Dadeza::KE2),
        Model("ME", &Dadeza::ME),
        Model("MP", &Dadeza::MP),
        // Fields of the main window.
        Field("Alfa", &FormFields::Alfa),
        Field("XT", &FormFields::XT),
        Field("YT", &FormFields::YT),
        Field("Wheelbase", &FormFields::Wheelbase),
        Field("StepLen", &FormFields::StepLen),
        Field("Rule", &FormFields::Rule),
        Field("RuleOld", &FormFields::RuleOld),
        Field("Steer", &FormFields::Steer),
        Field("Decision", &FormFields::Decision),
        Field("DecisionOld", &FormFields::DecisionOld),
        Field("TurnDeg", &FormFields::TurnDeg),
        Field("CourseDeg", &FormFields::CourseDeg),
        Field("XT0", &FormFields::XT0),
        // Controls.
        Control("Text2", [](Controls& c) -> SimValue { return c.Text2.Text(); }),
        Control("Text3", [](Controls& c) -> SimValue { return c.Text3.Text(); }),
        Control("Text4", [](Controls& c) -> SimValue { return c.Text4.Text(); }),
        Control("Text5", [](Controls& c) -> SimValue { return c.Text5.Text(); }),
        Control("Text6", [](Controls& c) -> SimValue { return c.Text6.Text(); }),
        Control("Label4", [](Controls& c) -> SimValue { return c.Label4.Text(); }),
        Control("Slider1",
                [](Controls& c) -> SimValue { return static_cast<long long>(c.Slider1.Value()); }),
        Control(
            "Timer2.Interval",
            [](Controls& c) -> SimValue { return static_cast<long long>(c.Timer2.Interval()); }),
    };
    // The bodies and rotations, by the names the state vector's table gives them.
    for (const StateVariable& v : kStateVariables) {
      // Insert does not overwrite. A state variable whose name already appears in the rows above
      // keeps the row above.
      rows.insert(Model(v.name, v.member));
    }
    return rows;
  }();
  return table;
}

using ArrayReader = std::function<SimValue(FormR&, long)>;

// Array::size() is read once, when the table is built, as the bound for indices. The reader
// indexes by calling the array as (record.*member)(i).
template <typename Array, typename Record>
std::pair<QString, std::pair<long, ArrayReader>> ModelArray(const char* name,
                                                            Array Record::*member) {
  return {QString::fromLatin1(name),
          {Array::size(), [member](FormR& f, long i) { return ValueOf((f.Model().*member)(i)); }}};
}

// Each array with its number of elements (indices from 0).
const std::map<QString, std::pair<long, ArrayReader>>& Arrays() {
  static const std::map<QString, std::pair<long, ArrayReader>> table = {
      ModelArray("Y", &Dadeza::Y),   ModelArray("DY", &Dadeza::DY),
      ModelArray("Y0", &Dadeza::Y0), ModelArray("K1", &Dadeza::K1),
      ModelArray("K2", &Dadeza::K2), ModelArray("K3", &Dadeza::K3),
      ModelArray("K4", &Dadeza::K4), ModelArray("ANGK", &Dadeza::ANGK),
      ModelArray("XK", &Dadeza::XK), ModelArray("YK", &Dadeza::YK),
      ModelArray("PA", &Dadeza::PA),
  };
  return table;
}

}  // namespace

std::optional<SimReader> FindSimName(const QString& name) {
  if (const auto it = Scalars().find(name); it != Scalars().end()) {
    return it->second;
  }
  // A word followed by one to six digits in parentheses: "Y(3)" captures "Y" and "3". "Y(-1)", "Y(
  // 3)" and "Y(1234567)" do not match, so the index is never negative and toLong cannot overflow.
  static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d{1,6})\\)$"));
  const QRegularExpressionMatch match = element.match(name);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  const auto it = Arrays().find(match.captured(1));
  const long index = match.captured(2).toLong();
  // An index equal to the size is rejected: an array of size 4 accepts Y(0) to Y(3). Leading zeros
  // are allowed, so "Y(03)" reads element 3.
  if (it == Arrays().end() || index >= it->second.first) {
    return std::nullopt;
  }
  // The lookup happens here, once. The returned reader only calls the stored array reader with its
  // fixed index.
  ArrayReader read = it->second.second;
  return [read, index](FormR& f) { return read(f, index); };
}

// Each character is handled alone. A backslash is doubled, so a text holding a backslash followed
// by n becomes three characters, while a real line feed becomes backslash n; the two stay apart.
// Tabs and other control characters pass through unchanged.
QString EscapeLine(const QString& text) {
  QString out;
  // Sized for the usual case, where nothing needs escaping.
  out.reserve(text.size());
  for (const QChar c : text) {
    if (c == QLatin1Char('\\')) {
      out += QStringLiteral("\\\\");
    } else if (c == QLatin1Char('\r')) {
      out += QStringLiteral("\\r");
    } else if (c == QLatin1Char('\n')) {
      out += QStringLiteral("\\n");
    } else {
      out += c;
    }
  }
  return out;
}

// 17 significant digits are enough to read back the same double: 0.1 prints as
// 0.10000000000000001. The 'g' format drops trailing zeros, so 2.5 prints as 2.5.
QString FormatSimValue(const SimValue& value) {
  if (const double* d = std::get_if<double>(&value)) {
    // QString::number ignores the locale: always "." and no grouping.
    return QString::number(*d, 'g', 17);
  }
  // Printed in full as a decimal integer, with no grouping.
  if (const long long* i = std::get_if<long long>(&value)) {
    return QString::number(*i);
  }
  // QString is the variant's only other alternative here, so std::get does not throw.
  return EscapeLine(std::get<QString>(value));
}

}  // namespace vantelo
