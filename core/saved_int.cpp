#include "core/saved_int.h"

#include <cstdint>

#include "platform/engine/strings.h"

namespace pouty {

// Differences are taken in 64 bits: an int value near the range's edge minus
// the mask would overflow an int.
SavedInt::SavedInt(float start) : SavedValue(0) { SavedInt::Set(start); }

void SavedInt::Value(int newValue) { val = static_cast<float>(int64_t{newValue} - valR); }

void SavedInt::Set(float newVal) { val = static_cast<float>(int64_t{TruncToInt(newVal)} - valR); }

void SavedInt::Set(const SavedValue& newVal) { Set(static_cast<float>(TruncToInt(newVal.Value()))); }

void SavedInt::Change(float count) {
  int next = TruncToInt(static_cast<float>(Value()) + count);
  val = static_cast<float>(int64_t{next} - valR);
}

std::string SavedInt::ToString() const { return pouty::ToString(Value()); }

SavedValue operator+(const SavedInt& a, float b) {
  return SavedValue(static_cast<float>(int64_t{TruncToInt(b)} + a.Value()));
}

SavedValue operator-(const SavedInt& a, float b) {
  return SavedValue(static_cast<float>(int64_t{a.Value()} - TruncToInt(b)));
}

}  // namespace pouty
