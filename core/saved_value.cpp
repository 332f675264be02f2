/*
 * Stores a number as a random whole mask plus a remainder, and rebuilds it by adding the two.
 * Writes go through Set, which keeps the mask, or Change, which moves the value to a new one. The
 * operators read their operands through Value() and wrap the result in a new object, while the
 * comparison operators forward to the pointer versions so that both follow one set of rules.
 */
#include "core/saved_value.h"

#include <cmath>
#include <random>

#include "platform/engine/random.h"
#include "platform/engine/strings.h"

namespace pouty {

int TruncToInt(float v) {
  if (std::isnan(v)) return 0;
  // 2^31 is exact in float; anything at or beyond it does not fit.
  if (v >= 2147483648.0f) return 2147483647;
  // Both limits are tested first because casting a float outside the int range is undefined. The
  // lowest int is written as a subtraction because 2147483648 does not fit an int literal.
  if (v <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(v);
}

// The distribution includes both ends, and whole numbers this small convert to float exactly.
int SavedValue::DrawMask() { return std::uniform_int_distribution<int>(10, 999)(Random::Std()); }

// The mask has to be drawn before Set subtracts it. The qualified call makes plain that no
// override runs while the base is being built.
SavedValue::SavedValue(float startingVal) : valR(DrawMask()) { SavedValue::Set(startingVal); }

void SavedValue::Set(float newVal) { val = newVal - static_cast<float>(valR); }

// Goes through the virtual float overload, so a derived class's rule for floats applies here too.
void SavedValue::Set(const SavedValue& newVal) { Set(newVal.Value()); }

// Adds the count, then swaps masks without altering the sum. With mask 10 and remainder 90, adding
// 5 gives 95; putting the old mask back gives 105, and taking off a new mask of 50 leaves 55,
// which again reads as 105.
void SavedValue::Change(float count) {
  val += count;
  int mask = DrawMask();
  val += static_cast<float>(valR);
  val -= static_cast<float>(mask);
  valR = mask;
}

void SavedValue::Change(const SavedValue& sv) { Change(sv.Value()); }

std::string SavedValue::ToString() const { return pouty::ToString(Value()); }

bool SavedValue::Equal(const SavedValue* a, const SavedValue* b) {
  // The same object equals itself even when it holds NaN, which the value comparison below would
  // deny. Two null pointers also match here.
  if (a == b) return true;
  if (!a || !b) return false;
  return a->Value() == b->Value();
}
// With an absent side Less and GreaterEqual are both false, so one cannot be replaced by negating
// the other.
bool SavedValue::Less(const SavedValue* a, const SavedValue* b) { return a && b && a->Value() < b->Value(); }
bool SavedValue::Greater(const SavedValue* a, const SavedValue* b) { return a && b && a->Value() > b->Value(); }
bool SavedValue::LessEqual(const SavedValue* a, const SavedValue* b) { return a && b && a->Value() <= b->Value(); }
bool SavedValue::GreaterEqual(const SavedValue* a, const SavedValue* b) {
  return a && b && a->Value() >= b->Value();
}
bool SavedValue::Less(const SavedValue* a, float b) { return a && a->Value() < b; }
bool SavedValue::Greater(const SavedValue* a, float b) { return a && a->Value() > b; }
bool SavedValue::LessEqual(const SavedValue* a, float b) { return a && a->Value() <= b; }
bool SavedValue::GreaterEqual(const SavedValue* a, float b) { return a && a->Value() >= b; }
bool SavedValue::Less(float a, const SavedValue* b) { return b && a < b->Value(); }
bool SavedValue::Greater(float a, const SavedValue* b) { return b && a > b->Value(); }
bool SavedValue::LessEqual(float a, const SavedValue* b) { return b && a <= b->Value(); }
bool SavedValue::GreaterEqual(float a, const SavedValue* b) { return b && a >= b->Value(); }

// Value() is not virtual, so a SavedInt operand is read here as its unrounded float sum, and the
// result is not truncated: 3 * 1.5 gives 4.5.
SavedValue operator+(const SavedValue& a, const SavedValue& b) { return SavedValue(a.Value() + b.Value()); }
SavedValue operator-(const SavedValue& a, const SavedValue& b) { return SavedValue(a.Value() - b.Value()); }
SavedValue operator*(const SavedValue& a, const SavedValue& b) { return SavedValue(a.Value() * b.Value()); }
SavedValue operator/(const SavedValue& a, const SavedValue& b) { return SavedValue(a.Value() / b.Value()); }
SavedValue operator+(const SavedValue& a, float b) { return SavedValue(a.Value() + b); }
SavedValue operator-(const SavedValue& a, float b) { return SavedValue(a.Value() - b); }
SavedValue operator*(const SavedValue& a, float b) { return SavedValue(a.Value() * b); }
SavedValue operator/(const SavedValue& a, float b) { return SavedValue(a.Value() / b); }

bool operator==(const SavedValue& a, const SavedValue& b) { return SavedValue::Equal(&a, &b); }
bool operator<(const SavedValue& a, const SavedValue& b) { return SavedValue::Less(&a, &b); }
bool operator>(const SavedValue& a, const SavedValue& b) { return SavedValue::Greater(&a, &b); }
bool operator<=(const SavedValue& a, const SavedValue& b) { return SavedValue::LessEqual(&a, &b); }
bool operator>=(const SavedValue& a, const SavedValue& b) { return SavedValue::GreaterEqual(&a, &b); }
bool operator<(const SavedValue& a, float b) { return SavedValue::Less(&a, b); }
bool operator>(const SavedValue& a, float b) { return SavedValue::Greater(&a, b); }
bool operator<=(const SavedValue& a, float b) { return SavedValue::LessEqual(&a, b); }
bool operator>=(const SavedValue& a, float b) { return SavedValue::GreaterEqual(&a, b); }
bool operator<(float a, const SavedValue& b) { return SavedValue::Less(a, &b); }
bool operator>(float a, const SavedValue& b) { return SavedValue::Greater(a, &b); }
bool operator<=(float a, const SavedValue& b) { return SavedValue::LessEqual(a, &b); }
bool operator>=(float a, const SavedValue& b) { return SavedValue::GreaterEqual(a, &b); }

}  // namespace pouty
