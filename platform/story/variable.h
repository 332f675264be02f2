// Story variables: the typed values a flowchart keeps by name, and the
// parameter kinds commands take (a literal, or a reference to a variable read
// at the moment the command runs).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

// The value `text` stands for in a variable of `type`, as the story files
// and the scenario `set` write it: bool as ParseBool reads it, int a whole
// number that fits 32 bits, float a number inside float range, string as it
// is. Nothing otherwise; `outOfRange` (when given) tells a number too large
// for the type from text that is no such value at all.
std::optional<VariableValue> ParseVariableValue(VariableType type, std::string_view text,
                                                bool* outOfRange = nullptr);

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

// Replaces each "{$name}" in `text` with lookup(name); a name the lookup
// does not know (nullopt) is left as written.
std::string SubstituteText(std::string_view text,
                           const std::function<std::optional<std::string>(std::string_view)>& lookup);
// The names referenced as "{$name}" in `text`, in order of first use.
std::vector<std::string> ReferencedVariables(std::string_view text);

}  // namespace pouty
