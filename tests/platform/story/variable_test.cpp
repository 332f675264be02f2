// Typed values from text, as story defaults and the scenario `set` read them.
#include "platform/story/variable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pouty {
namespace {

// A failed parse gives an empty optional, and the flag tells why: 2147483648 is a number too big
// for an int, while "1.5" and "lots" are not whole numbers.
TEST(VariableValueText, ParsesEachTypeAndTellsOutOfRangeFromNotANumber) {
  struct Case {
    VariableType type;
    const char* text;
    std::optional<VariableValue> value;
    bool outOfRange;
  };
  // The lowest int is written as -2147483647 - 1 because 2147483648 by itself does not fit an int.
  // 1e39 lies beyond the largest float, about 3.4e38. As a String, 4294967297 is plain text and
  // has no range.
  const Case cases[] = {
      {VariableType::Int, "7", VariableValue(7), false},
      {VariableType::Int, "-2147483648", VariableValue(-2147483647 - 1), false},
      {VariableType::Int, "2147483647", VariableValue(2147483647), false},
      {VariableType::Int, "2147483648", std::nullopt, true},
      {VariableType::Int, "4294967297", std::nullopt, true},  // would wrap to 1
      {VariableType::Int, "-2147483649", std::nullopt, true},
      {VariableType::Int, "1.5", std::nullopt, false},
      {VariableType::Int, "lots", std::nullopt, false},
      {VariableType::Float, "0.25", VariableValue(0.25f), false},
      {VariableType::Float, "-3e38", VariableValue(-3e38f), false},
      {VariableType::Float, "1e39", std::nullopt, true},
      {VariableType::Float, "-1e39", std::nullopt, true},
      {VariableType::Float, "abc", std::nullopt, false},
      {VariableType::Bool, "yes", VariableValue(true), false},
      {VariableType::Bool, "0", VariableValue(false), false},
      {VariableType::Bool, "maybe", std::nullopt, false},
      {VariableType::String, "4294967297", VariableValue(std::string("4294967297")), false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected flag, so a parser that leaves it unset fails the
    // check, on success as well as on failure.
    bool outOfRange = !c.outOfRange;
    EXPECT_EQ(ParseVariableValue(c.type, c.text, &outOfRange), c.value)
        << VariableTypeName(c.type) << " " << c.text;
    EXPECT_EQ(outOfRange, c.outOfRange) << VariableTypeName(c.type) << " " << c.text;
  }
}

}  // namespace
}  // namespace pouty
