// SavedInt: a masked whole number (balances, best scores, counters). Every
// write truncates toward zero and saturates at the int range (NaN gives 0);
// its Change keeps the mask, unlike the base one. Arithmetic on it gives a
// plain SavedValue; only + and - with a float truncate that float first.
// Values are exact up to 16,777,216 in magnitude, the float sum's limit.
#pragma once

#include <string>

#include "core/saved_value.h"

namespace pouty {

class SavedInt : public SavedValue {
 public:
  explicit SavedInt(float start);

  int Value() const { return TruncToInt(SavedValue::Value()); }
  void Value(int newValue);

  void Set(float newVal) override;
  void Set(const SavedValue& newVal) override;
  void Change(float count) override;
  using SavedValue::Change;
  std::string ToString() const override;
};

// The float truncated toward zero, then added to (taken from) the int value.
SavedValue operator+(const SavedInt& a, float b);
SavedValue operator-(const SavedInt& a, float b);

}  // namespace pouty
