// Story variables: the typed values a flowchart keeps by name, and the
// parameter kinds commands take (a literal, or a reference to a variable read
// at the moment the command runs).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pouty {

class Flowchart;

enum class VariableType { Bool, Int, Float, String };

// "bool", "int", "float", "string".
std::string_view VariableTypeName(VariableType type);
std::optional<VariableType> ParseVariableType(std::string_view name);

using VariableValue = std::variant<bool, int, float, std::string>;

VariableType TypeOf(const VariableValue& value);
// The value as substitution prints it: bools "true"/"false", floats in their
// shortest form, locale-independent.
std::string ValueText(const VariableValue& value);

struct Variable {
  std::string name;
  VariableValue value;
  VariableType type() const { return TypeOf(value); }
};

// A parameter that holds either a literal or the name of a variable of the
// running flowchart. A reference whose variable is missing or of another type
// at run time gives the literal (with a warning); the loader refuses such
// references before anything runs.
template <typename T>
struct ValueData {
  T literal{};
  std::string variable;  // empty: the literal
  bool IsReference() const { return !variable.empty(); }
  T Value(const Flowchart& flowchart) const;
};

using IntegerData = ValueData<int>;
using FloatData = ValueData<float>;
using BooleanData = ValueData<bool>;
using StringData = ValueData<std::string>;  // text; `{$name}` substituted when read

}  // namespace pouty
