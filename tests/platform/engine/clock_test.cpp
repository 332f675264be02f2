/*
 * Clock text is parsed into a Unix time and a zone offset, then pinned so that the engine's time
 * calls answer with it. The parameterized cases check both steps on the same text. The plain tests
 * cover refused text and the return to the device clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/time.h"

namespace pouty {
namespace {

struct ClockCase {
  const char* text;
  int64_t unixTime;
  int utcOffset;
  int localHour, localDay;
};

// Unix times worked out independently with `date -u -d ... +%s`.
class ClockText : public ::testing::TestWithParam<ClockCase> {
 protected:
  // The pin is static state that outlives the test object, so it is undone after each case.
  void TearDown() override { Time::PinClock(""); }
};

TEST_P(ClockText, PinsTheClockAndTheZoneTheHourIsReadIn) {
  const ClockCase& c = GetParam();
  std::string err;
  auto r = ParseClockReading(c.text, &err);
  ASSERT_TRUE(r) << err;
  EXPECT_EQ(r->unixTime, c.unixTime);
  EXPECT_EQ(r->utcOffset, c.utcOffset);
  ASSERT_TRUE(Time::PinClock(c.text, &err)) << err;
  EXPECT_EQ(Time::UnixTime(), c.unixTime);
  std::tm local = Time::LocalTime(Time::UnixTime());
  EXPECT_EQ(local.tm_hour, c.localHour);
  EXPECT_EQ(local.tm_mday, c.localDay);
}

// The first and third rows are one instant, 14:30 UTC, read as hour 22 and hour 14. In the last
// row it is already 2027 in UTC, yet the local day stays 31.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockText,
    ::testing::Values(ClockCase{"2026-03-10T22:30:00+08:00", 1773153000, 8 * 3600, 22, 10},
                      ClockCase{"2026-03-10T00:05:00-05:00", 1773119100, -5 * 3600, 0, 10},
                      ClockCase{"2026-03-10T14:30Z", 1773153000, 0, 14, 10},
                      ClockCase{"2024-02-29T23:59:59+05:30", 1709231399, 5 * 3600 + 1800, 23, 29},
                      ClockCase{"2026-12-31T23:00:00-10:00", 1798794000, -10 * 3600, 23, 31}));

TEST(ClockText, MalformedTextIsRefusedSayingWhatWasExpected) {
  for (const char* bad : {"2026-03-10T22:30:00", "2026-02-30T10:00:00+00:00", "2026-03-10T24:00:00Z",
                          "2026-03-10 22:30+15:00", "10.03.2026 22:30", "2026-03-10T22:30:00+08:00x", "tomorrow"}) {
    std::string err;
    EXPECT_FALSE(ParseClockReading(bad, &err)) << bad;
    EXPECT_NE(err.find("2026-03-10T22:30:00+08:00"), std::string::npos) << err;
    EXPECT_FALSE(Time::PinClock(bad)) << bad;
  }
}

// A plain TEST does not run the fixture's TearDown, so this one has to release the pin itself.
TEST(ClockText, EmptyTextGivesTheDeviceClockBack) {
  ASSERT_TRUE(Time::PinClock("2001-01-01T00:00:00Z"));
  Time::AdvanceUnixTime(86400);
  EXPECT_EQ(Time::LocalTime(Time::UnixTime()).tm_mday, 2);
  ASSERT_TRUE(Time::PinClock(""));
  EXPECT_FALSE(Time::UnixTimePinned());
  EXPECT_GT(Time::UnixTime(), 1'700'000'000);
}

}  // namespace
}  // namespace pouty
