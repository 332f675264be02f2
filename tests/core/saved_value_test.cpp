/*
 * Checks numbers held under a random mask: a SavedInt or SavedFloat is built, written through Set,
 * Change or Value, and read back as a number and as text. The results must look as if no mask
 * existed, apart from float rounding. SavedInt works in whole numbers and keeps its mask, while
 * SavedFloat draws a new one on Change. Arithmetic on either yields the common base, SavedValue,
 * whose static comparisons also accept null pointers. Masks come from the shared Random, so the
 * tests that inspect them seed it first to make their draws repeatable.
 */
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <limits>
#include <locale>
#include <set>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "core/saved_float.h"
#include "core/saved_int.h"
#include "core/saved_value.h"
#include "platform/engine/random.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Lets a test see the mask, which the game never reads.
template <typename Base>
struct Peek : Base {
  using Base::Base;
  // Base is a template parameter, so valR needs this-> for the compiler to look it up in the base
  // class.
  int mask() const { return this->valR; }
};

TEST(SavedIntTest, WritesTruncateTowardZeroAndSaturate) {
  // Beyond 2^24 the float sum is coarse, so a saturated number reads back
  // within one float step (256 near 2^31) of the bound; it must never wrap.
  constexpr int64_t kStep = 256;
  struct Case {
    const char* name;
    float start;
    std::function<void(SavedInt&)> then;
    int expected;
    int64_t tolerance;
  };
  // 10.7 is cut to 10 on construction, so adding 2.5 gives 12.5 and reads 12; a kept fraction
  // would give 13.2 and read 13. NaN ends as 0 even when 5 was held before. Sums such as 2e9 + 2e9
  // = 4e9 lie beyond the int range and must stop at its bound.
  const Case cases[] = {
      {"start 10.7", 10.7f, nullptr, 10, 0},
      {"start -10.7", -10.7f, nullptr, -10, 0},
      {"10.7 then +2.5", 10.7f, [](SavedInt& s) { s.Change(2.5f); }, 12, 0},
      {"10 then -2.5", 10.f, [](SavedInt& s) { s.Change(-2.5f); }, 7, 0},
      {"Set 7.9", 0.f, [](SavedInt& s) { s.Set(7.9f); }, 7, 0},
      {"Set -7.9", 0.f, [](SavedInt& s) { s.Set(-7.9f); }, -7, 0},
      {"Set from a float number", 0.f, [](SavedInt& s) { s.Set(SavedFloat(3.75f)); }, 3, 0},
      {"Change by a masked number", 4.f, [](SavedInt& s) { s.Change(SavedFloat(2.5f)); }, 6, 0},
      {"written as int", 0.f, [](SavedInt& s) { s.Value(-42); }, -42, 0},
      {"written as -16e6", 0.f, [](SavedInt& s) { s.Value(-16'000'000); }, -16'000'000, 0},
      {"start NaN", kNaN, nullptr, 0, 0},
      {"Change by NaN", 5.f, [](SavedInt& s) { s.Change(kNaN); }, 0, 0},
      {"Set NaN", 5.f, [](SavedInt& s) { s.Set(kNaN); }, 0, 0},
      {"start 3e9", 3e9f, nullptr, kMax, kStep},
      {"start -3e9", -3e9f, nullptr, kMin, kStep},
      {"start +inf", kInf, nullptr, kMax, kStep},
      {"start -inf", -kInf, nullptr, kMin, kStep},
      {"Change past the top", 2e9f, [](SavedInt& s) { s.Change(2e9f); }, kMax, kStep},
      {"Change past the bottom", -2e9f, [](SavedInt& s) { s.Change(-2e9f); }, kMin, kStep},
  };
  Random::Seed(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int draw = 0; draw < 50; ++draw) {  // several masks
      SavedInt s(c.start);
      // An empty function means the case tests construction alone.
      if (c.then) c.then(s);
      // Widening to 64 bits keeps the subtraction from overflowing: a result wrapped to kMax where
      // kMin was expected differs by 4294967295, which an int cannot hold.
      EXPECT_LE(std::abs(int64_t{s.Value()} - c.expected), c.tolerance) << s.Value();
      // A saturated number may read back a little off the bound, so its exact text is not fixed.
      if (c.tolerance == 0) {
        EXPECT_EQ(s.ToString(), ToString(c.expected));
      }
    }
  }
}

TEST(SavedIntTest, KeepsItsMaskThroughSetAndChange) {
  Random::Seed(11);
  Peek<SavedInt> s(100.f);
  const int mask = s.mask();
  EXPECT_GE(mask, 10);
  EXPECT_LE(mask, 999);
  s.Change(25.f);
  s.Set(3.f);
  s.Change(-1.f);
  // Neither Set nor Change may draw again. The value goes 100, 125, 3, 2 on the way here.
  EXPECT_EQ(s.mask(), mask);
  EXPECT_EQ(s.Value(), 2);
}

TEST(SavedValueTest, ChangeRedrawsTheMaskAndMovesTheValue) {
  Random::Seed(3);
  Peek<SavedFloat> s(250.f);
  // The set begins with the constructor's mask, so it can reach 21 entries after the 20 changes.
  std::set<int> masks{s.mask()};
  float expected = 250.f;
  for (int i = 0; i < 20; ++i) {
    s.Change(1.5f);
    expected += 1.5f;
    EXPECT_GE(s.mask(), 10);
    EXPECT_LE(s.mask(), 999);
    masks.insert(s.mask());
  }
  // Draws may repeat, so only more than half of the 21 possible masks have to differ.
  EXPECT_GT(masks.size(), 10u);
  EXPECT_FLOAT_EQ(s.Value(), expected);

  // Taken after the last Change, since each Change may replace the mask, whereas Set must leave it
  // alone.
  const int before = s.mask();
  s.Set(-4.25f);
  EXPECT_EQ(s.mask(), before);
  EXPECT_EQ(s.Value(), -4.25f);
}

TEST(SavedValueTest, EqualValuesUnderDifferentMasksCompareEqual) {
  Random::Seed(5);
  Peek<SavedInt> first(500.f);
  std::set<int> masks{first.mask()};
  for (int i = 0; i < 10; ++i) {
    Peek<SavedInt> other(500.f);
    masks.insert(other.mask());
    EXPECT_TRUE(first == other);
    EXPECT_FALSE(first != other);
    EXPECT_TRUE(first <= other && first >= other);
  }
  // Guards the test itself: had all the masks been the same, comparing the raw masked contents
  // would have passed too.
  EXPECT_GT(masks.size(), 1u);
}

TEST(SavedValueTest, ArithmeticGivesAFreshPlainSavedValue) {
  SavedInt three(3.f);
  SavedInt minusThree(-3.f);
  SavedFloat half(0.5f);
  // The result type is the base and not SavedInt, which is why 3 * 0.5 can stay 1.5 instead of
  // being cut to 1.
  static_assert(std::is_same_v<decltype(three + 5.f), SavedValue>);
  static_assert(std::is_same_v<decltype(three * three), SavedValue>);

  struct Case {
    const char* name;
    SavedValue result;
    float value;
    const char* text;
  };
  // Cutting 2.9 to 2 first makes -3 + 2.9 equal -1; plain float arithmetic would give about -0.1.
  // A SavedFloat operand is not cut, so 3 + 0.5 stays 3.5.
  const Case cases[] = {
      // The int forms truncate the float operand before adding.
      {"int + 2.9", three + 2.9f, 5.f, "5"},
      {"int - 2.9", three - 2.9f, 1.f, "1"},
      {"-3 + 2.9", minusThree + 2.9f, -1.f, "-1"},
      // Everything else is float arithmetic, shown as float text.
      {"int * 0.5", three * 0.5f, 1.5f, "1.5"},
      {"int / int", SavedInt(7.f) / SavedInt(2.f), 3.5f, "3.5"},
      {"int + masked half", three + half, 3.5f, "3.5"},
      {"int - masked half", three - half, 2.5f, "2.5"},
      {"float + float", SavedFloat(1.25f) + 1.f, 2.25f, "2.25"},
      {"float / 0", SavedFloat(1.f) / 0.f, kInf, "inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result.Value(), c.value);
    EXPECT_EQ(c.result.ToString(), c.text);
  }
}

// Two absent numbers are equal, yet an ordering that involves an absent one is false, even <= and
// >= between two absent ones. So <= cannot be replaced by "less or equal" built from the other
// two.
TEST(SavedValueTest, ComparisonsWithAbsentNumbers) {
  SavedInt one(1.f);
  SavedInt two(2.f);
  // A second object with the same value shows that Equal compares values and not just addresses.
  SavedInt anotherTwo(2.f);
  const SavedValue* none = nullptr;
  struct Case {
    const char* name;
    bool got;
    bool expected;
  };
  // Reading an absent number as 0 would turn absent < 5, absent >= -5, 5 > absent and -5 <= absent
  // all true, so these rows tell absent from zero.
  const Case cases[] = {
      {"both absent ==", SavedValue::Equal(none, none), true},
      {"both absent !=", SavedValue::NotEqual(none, none), false},
      {"absent == present", SavedValue::Equal(none, &one), false},
      {"present == absent", SavedValue::Equal(&one, none), false},
      {"present != absent", SavedValue::NotEqual(&one, none), true},
      {"same object", SavedValue::Equal(&two, &two), true},
      {"equal values", SavedValue::Equal(&two, &anotherTwo), true},
      {"different values", SavedValue::Equal(&one, &two), false},
      {"absent < present", SavedValue::Less(none, &two), false},
      {"present > absent", SavedValue::Greater(&two, none), false},
      {"absent <= absent", SavedValue::LessEqual(none, none), false},
      {"absent >= absent", SavedValue::GreaterEqual(none, none), false},
      {"absent < 5", SavedValue::Less(none, 5.f), false},
      {"absent >= -5", SavedValue::GreaterEqual(none, -5.f), false},
      {"5 > absent", SavedValue::Greater(5.f, none), false},
      {"-5 <= absent", SavedValue::LessEqual(-5.f, none), false},
      {"1 < 2", SavedValue::Less(&one, &two), true},
      {"2 <= 2", SavedValue::LessEqual(&two, &anotherTwo), true},
      {"1 >= 2", SavedValue::GreaterEqual(&one, &two), false},
      {"2 > 1.5f", SavedValue::Greater(&two, 1.5f), true},
      {"2 < 1.5f", SavedValue::Less(&two, 1.5f), false},
      {"1.5f < 2", SavedValue::Less(1.5f, &two), true},
      {"2.f >= 2", SavedValue::GreaterEqual(2.f, &two), true},
      {"operator 1 < 2.5f", one < 2.5f, true},
      {"operator 2.5f > 2", 2.5f > two, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

// The text form feeds story variables and the HUD; a German desktop must not
// turn 1.5 into "1,5" or group thousands.
class GermanLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because a later setlocale call may overwrite the buffer it returned. It
    // is stored before the possible skip, as TearDown runs after a skip too.
    saved_ = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // Streams take their format from the C++ global locale, so it is switched as well as the C
    // one.
    std::locale::global(std::locale("de_DE.UTF-8"));
  }
  void TearDown() override {
    std::setlocale(LC_ALL, saved_.c_str());
    std::locale::global(std::locale::classic());
  }
  std::string saved_;
};

TEST_F(GermanLocale, TextIsTheShortestRoundTripForm) {
  struct Case {
    float value;
    const char* text;
  };
  // 1234.5 would expose a grouping mark as well as a decimal comma, and 16777216, which is 2^24,
  // must be written out without an exponent.
  const Case cases[] = {{1.5f, "1.5"}, {-2.25f, "-2.25"}, {1234.5f, "1234.5"}, {16777216.f, "16777216"},
                        {0.f, "0"}};
  for (const Case& c : cases) EXPECT_EQ(SavedFloat(c.value).ToString(), c.text);
  EXPECT_EQ(SavedInt(1234567.f).ToString(), "1234567");

  // Masking can round a value that is not a sum of halves; whatever it
  // holds, the text reads back to exactly that float.
  for (float v : {0.1f, 3.3333333f, -77.7f, 1e-3f}) {
    SavedFloat s(v);
    auto back = ParseDouble(s.ToString());
    // Stops here on failure, because the next line dereferences the result.
    ASSERT_TRUE(back.has_value()) << s.ToString();
    // Compared with s.Value() and not with v, since the mask may already have rounded v.
    EXPECT_EQ(static_cast<float>(*back), s.Value()) << s.ToString();
  }
}

}  // namespace
}  // namespace pouty
