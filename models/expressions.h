#pragma once

// Expressions of a model compiled once, when the model is read, by muParser:
// C-like operators, the functions a model may call, and the model's names
// bound to the places where their values live. Evaluating never parses.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "models/model_definition.h"

namespace mu {
class Parser;
}

namespace vantelo {

// The model's names and the slots that hold their values. The slots never
// move: compiled expressions keep pointers into them.
class NameTable {
 public:
  explicit NameTable(std::size_t capacity) : slots_(capacity, 0.0) {}
  // False when the name is taken.
  bool Add(const std::string& name, int& slot);
  // -1 for an unknown name.
  int Find(const std::string& name) const;
  double* Slot(int slot) { return &slots_[static_cast<std::size_t>(slot)]; }
  double Value(int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
  double& operator[](int slot) { return slots_[static_cast<std::size_t>(slot)]; }

 private:
  std::vector<double> slots_;
  std::unordered_map<std::string, int> names_;
};

// One compiled expression, or several evaluated in order as one. The names
// each uses are kept, for the order of the intermediate quantities.
class Expressions {
 public:
  Expressions(NameTable& names, const QString& file);
  ~Expressions();
  Expressions(const Expressions&) = delete;
  Expressions& operator=(const Expressions&) = delete;

  // Compiles `expr`; with `assignTo` its value is stored under that name
  // when the expressions are evaluated, before the next one is. Returns the
  // slots the expression reads. Throws ModelFileError, at the place of the
  // fault, for an expression that does not compile or names what the model
  // does not have.
  std::vector<int> Add(const ModelExpression& expr, const std::string& assignTo = {});
  // Evaluates every expression in the order added; `out` gets one value each.
  void Evaluate(double* out);
  std::size_t Size() const { return count_; }

 private:
  struct Batch;
  void Seal();

  NameTable& names_;
  QString file_;
  std::vector<std::string> texts_;
  std::vector<std::string> targets_;
  std::vector<std::unique_ptr<Batch>> batches_;
  std::size_t count_ = 0;
  bool sealed_ = false;
};

}  // namespace vantelo
