#pragma once

// A model file as its author wrote it, before anything is compiled: the
// names in file order, each expression with the place in the file where its
// text begins, so that every later error can point at a line and a column.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/palette.h"

namespace vantelo {

// The limits that keep a model file from tying up the program.
inline constexpr qsizetype kMaxModelFileBytes = 1 << 20;
inline constexpr int kMaxStates = 100;
inline constexpr int kMaxExpressionChars = 10000;

struct SourcePlace {
  int line = 0;    // from 1
  int column = 0;  // from 1, in characters
};

// An expression's text, and where in the file each of its characters stands.
struct ModelExpression {
  std::string text;
  SourcePlace start;       // the place of the text's first character
  bool multiLine = false;  // a """ string whose first line break was dropped
  SourcePlace PlaceOf(std::size_t offset) const;
};

struct NamedExpression {
  std::string name;
  ModelExpression expr;
  SourcePlace place;  // the place of the name
  QString unit;       // a readout's, shown after its caption
};

struct ModelParameter {
  std::string name;
  QString caption, unit;
  double defaultValue = 0;
  std::optional<double> min, max;
  SourcePlace place;
};

enum class DrawKind { Circle, Line, Point, Trace, Text };

struct DrawItem {
  DrawKind kind = DrawKind::Point;
  std::vector<ModelExpression> args;  // x, y, r / x1, y1, x2, y2 / x, y
  QString text;
  Colour colour = Colour1;
  SourcePlace place;
};

struct ModelEvent {
  ModelExpression when;
  std::vector<NamedExpression> sets;
  SourcePlace place;
};

struct ModelDefinition {
  QString file;  // the name errors are reported under
  QString title, description;
  std::vector<ModelParameter> parameters;
  std::vector<NamedExpression> constants, states, lets, derivatives;
  ModelExpression step;
  int intervalMs = 1;
  std::optional<ModelExpression> stop;
  QString stopMessage;
  std::vector<ModelEvent> events;
  bool hasView = false;
  std::array<ModelExpression, 4> window;
  std::vector<DrawItem> draw;
  // Readouts and conserved quantities are named by their captions; an exact
  // answer by the state or intermediate quantity it gives.
  std::vector<NamedExpression> readouts, conserved, exact;
};

// Reads the text of a model file; `file` is the name its errors carry.
// Throws ModelFileError for anything that is not a well-formed model.
ModelDefinition ReadModelDefinition(const QByteArray& text, const QString& file);

}  // namespace vantelo
