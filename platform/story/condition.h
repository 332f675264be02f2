// Condition: the test of an if / else-if, on one variable of the flowchart.
//   if: "$relationLevel >= 2"      if: "$music"      if: "!$music"
//   if: {var: clothes, op: "==", value: Costume1}
// The right side is a literal of the variable's type or another variable
// ("$other") of the same type. Strings and bools compare with == and != only.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/story/command.h"
#include "platform/story/variable.h"

namespace pouty {

class Flowchart;

class Condition {
 public:
  enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

  static Condition Parse(CommandArgs& args);
  bool Evaluate(const Flowchart& flowchart) const;
  bool HasReference(std::string_view name) const;
  std::string Describe() const;

 private:
  std::string variable_;
  VariableType type_ = VariableType::Bool;
  Op op_ = Op::Eq;
  std::variant<BooleanData, IntegerData, FloatData, StringData> operand_;
  bool valid_ = false;
};

}  // namespace pouty
