// SavedValue: a masked number. Balances and mini-game scores never sit in
// memory as one plain field but as a random integer mask (10..999) plus the
// remainder, whose float sum is the value; a memory scanner looking for the
// balance finds nothing. SavedInt (saved_int.h) keeps whole numbers,
// SavedFloat (saved_float.h) is the plain float kind.
//
// Masked numbers are never saved as such: callers store and load the plain
// value. The masks come from Random::Std(), so a seeded run draws the same.
//
// Sections: the class, then arithmetic (each result a fresh SavedValue with
// its own mask, never a SavedInt), then comparisons. Comparisons exist twice:
// as operators between present numbers, and as SavedValue::Equal, Less ...
// over pointers, where a null pointer is an absent number (a balance not
// loaded yet): == is true only for the same object or both absent, and every
// ordering with an absent side is false.
#pragma once

#include <string>

namespace pouty {

// float to int, truncated toward zero, saturated to the int range; NaN is 0.
int TruncToInt(float v);

class SavedValue {
 public:
  explicit SavedValue(float startingVal);
  virtual ~SavedValue() = default;
  SavedValue(const SavedValue&) = default;
  SavedValue& operator=(const SavedValue&) = default;

  float Value() const { return val + static_cast<float>(valR); }
  void Value(float newValue) { val = newValue - static_cast<float>(valR); }

  // Set keeps the mask; the base Change draws a new one every time.
  virtual void Set(float newVal);
  virtual void Set(const SavedValue& newVal);
  virtual void Change(float count);
  virtual void Change(const SavedValue& sv);
  // The value in the shortest text that reads back to the same float,
  // whatever the process locale ("1.5", never "1,5").
  virtual std::string ToString() const;

  static bool Equal(const SavedValue* a, const SavedValue* b);
  static bool NotEqual(const SavedValue* a, const SavedValue* b) { return !Equal(a, b); }
  static bool Less(const SavedValue* a, const SavedValue* b);
  static bool Greater(const SavedValue* a, const SavedValue* b);
  static bool LessEqual(const SavedValue* a, const SavedValue* b);
  static bool GreaterEqual(const SavedValue* a, const SavedValue* b);
  static bool Less(const SavedValue* a, float b);
  static bool Greater(const SavedValue* a, float b);
  static bool LessEqual(const SavedValue* a, float b);
  static bool GreaterEqual(const SavedValue* a, float b);
  static bool Less(float a, const SavedValue* b);
  static bool Greater(float a, const SavedValue* b);
  static bool LessEqual(float a, const SavedValue* b);
  static bool GreaterEqual(float a, const SavedValue* b);

 protected:
  static int DrawMask();

  float val = 0;  // the value minus the mask
  int valR = 0;   // the mask
};

SavedValue operator+(const SavedValue& a, const SavedValue& b);
SavedValue operator-(const SavedValue& a, const SavedValue& b);
SavedValue operator*(const SavedValue& a, const SavedValue& b);
SavedValue operator/(const SavedValue& a, const SavedValue& b);
SavedValue operator+(const SavedValue& a, float b);
SavedValue operator-(const SavedValue& a, float b);
SavedValue operator*(const SavedValue& a, float b);
SavedValue operator/(const SavedValue& a, float b);

bool operator==(const SavedValue& a, const SavedValue& b);
bool operator<(const SavedValue& a, const SavedValue& b);
bool operator>(const SavedValue& a, const SavedValue& b);
bool operator<=(const SavedValue& a, const SavedValue& b);
bool operator>=(const SavedValue& a, const SavedValue& b);
bool operator<(const SavedValue& a, float b);
bool operator>(const SavedValue& a, float b);
bool operator<=(const SavedValue& a, float b);
bool operator>=(const SavedValue& a, float b);
bool operator<(float a, const SavedValue& b);
bool operator>(float a, const SavedValue& b);
bool operator<=(float a, const SavedValue& b);
bool operator>=(float a, const SavedValue& b);

}  // namespace pouty
