// Nika's greeting from the shipped start flowchart under a pinned clock: the
// network-time flag and the local hour choose the lines, in any zone the
// tests run in.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/paths.h"
#include "platform/story/dialogue_history.h"
#include "startup/main_controller.h"
#include "story/game_commands.h"
#include "tests/core/game_world.h"
#include "tests/core/loopback_ntp.h"

namespace pouty {
namespace {

using testing::GameWorld;
using testing::LoopbackNtp;

// Plays the shipped start flowchart once for each row of a table and compares the ids of the lines
// left in the dialogue history with the expected ones. Greet builds a fresh world per row, pins
// the clock, starts the game, then runs the Start block and gives it three frames. Visit sets the
// other input: online rows get a loopback time server, and a same-day row also gets a stored time
// from an hour before.
enum class Visit { Offline, NewDay, SameDay };

struct GreetingCase {
  const char* clock;
  Visit visit;
  std::vector<std::string> lines;
};

std::vector<std::string> Greet(const GreetingCase& c) {
  RegisterGameStoryCommands();
  LoopbackNtp ntp;
  GameWorld w(c.visit == Visit::Offline ? "" : "127.0.0.1");
  Settings::Get().ntp_port = ntp.port();
  Settings::Get().ntp_timeout_ms = 5000;
  // The clock is pinned before lastTime is worked out, since that value is taken from
  // Time::UnixTime(). For the 23:30 row it comes to 22:30.
  EXPECT_TRUE(Time::PinClock(c.clock));
  // The same day: the last new day began an hour ago.
  if (c.visit == Visit::SameDay) w.run.save->SetInt("lastTime", static_cast<int>(Time::UnixTime() - 3600));
  Diagnostics diag;
  auto def = LoadFlowchartFile(std::filesystem::path(POUTY_SOURCE_DIR) / "content/story/start.yaml", diag);
  EXPECT_TRUE(def && diag.ok()) << diag.Format();
  // The expectation above only records a failure, so the null definition has to be stopped here.
  if (!def) return {};
  auto* start = w.main->Find("Story")->CreateChild("start")->AddComponent<Flowchart>();
  start->Load(def);
  w.game->startFlowchart = start;
  // The callback lets the loopback server answer the time request while the game is starting.
  EXPECT_TRUE(w.Start([&] { ntp.Service(); }));
  // The history is shared by the whole process, so lines from start-up or an earlier row are
  // dropped before the block runs.
  DialogueHistory::Get().Clear();
  start->ExecuteBlock("Start");
  w.Frames(3);
  std::vector<std::string> ids;
  for (const DialogueLine& l : DialogueHistory::Get().lines()) ids.push_back(l.lineId);
  return ids;
}

class Greeting : public ::testing::TestWithParam<GreetingCase> {};

TEST_P(Greeting, TheLocalHourChoosesTheLines) { EXPECT_EQ(Greet(GetParam()), GetParam().lines); }

const std::vector<std::string> kNight = {"start.newday.night.1", "start.newday.night.2"};
const std::vector<std::string> kMorning = {"start.newday.morning.1", "start.newday.morning.2"};
const std::vector<std::string> kDay = {"start.newday.day.1"};
const std::vector<std::string> kEvening = {"start.newday.evening.1", "start.newday.evening.2"};
const std::vector<std::string> kLate = {"start.newday.late.1"};
const std::vector<std::string> kOffline = {"start.offline.1"};
const std::vector<std::string> kOfflineLate = {"start.offline.1", "start.offline.2"};
const std::vector<std::string> kSameDay = {"start.sameday.1", "start.sameday.2"};

// Rows sit on both sides of each change of greeting, at 5, 10, 17 and 21 o'clock. The offsets
// prove that the hour as written decides: 00:05-05:00 is 05:05 in UTC, yet it must give the night
// lines. Offline, the second line starts at 21:00 and is gone by 00:01.
INSTANTIATE_TEST_SUITE_P(
    Hours, Greeting,
    ::testing::Values(GreetingCase{"2026-03-10T00:00:00+08:00", Visit::NewDay, kNight},
                      GreetingCase{"2026-03-10T00:05:00-05:00", Visit::NewDay, kNight},
                      GreetingCase{"2026-03-10T04:59:00+03:00", Visit::NewDay, kNight},
                      GreetingCase{"2026-03-10T05:00:00+03:00", Visit::NewDay, kMorning},
                      GreetingCase{"2026-03-10T09:59:00Z", Visit::NewDay, kMorning},
                      GreetingCase{"2026-03-10T10:00:00Z", Visit::NewDay, kDay},
                      GreetingCase{"2026-03-10T16:59:00+01:00", Visit::NewDay, kDay},
                      GreetingCase{"2026-03-10T17:00:00+01:00", Visit::NewDay, kEvening},
                      GreetingCase{"2026-03-10T20:59:59-08:00", Visit::NewDay, kEvening},
                      GreetingCase{"2026-03-10T21:00:00-08:00", Visit::NewDay, kLate},
                      GreetingCase{"2026-03-10T23:59:00+14:00", Visit::NewDay, kLate},
                      GreetingCase{"2026-03-10T20:59:00+08:00", Visit::Offline, kOffline},
                      GreetingCase{"2026-03-10T21:00:00+08:00", Visit::Offline, kOfflineLate},
                      GreetingCase{"2026-03-10T22:30:00+08:00", Visit::Offline, kOfflineLate},
                      GreetingCase{"2026-03-10T23:59:00-05:00", Visit::Offline, kOfflineLate},
                      GreetingCase{"2026-03-11T00:01:00+08:00", Visit::Offline, kOffline},
                      GreetingCase{"2026-03-10T23:30:00+08:00", Visit::SameDay, kSameDay}));

}  // namespace
}  // namespace pouty
