/*
 * Keeps the player's balances and feeds them, with the clock, to the story. StartGame loads the
 * balances, waits for the network time, sets the story's variables, runs its "Start" block and
 * starts the Autosave routine. ChangeBalance then alters the amounts and either saves at once or
 * sets the countdown that Autosave runs down. Both paths, like pause and quit, end in RealSave,
 * which writes nothing until a start has completed.
 */
#include "core/game_controller.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "core/gui_controller.h"
#include "core/relation_level_controller.h"
#include "persistence/save_controller.h"
#include "persistence/saved_prefs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/net/ntp_exchange.h"
#include "platform/story/flowchart.h"

namespace pouty {
namespace {

// The store is the scene's SaveController; without one (a bare test scene)
// reads give their defaults and writes are reported, never silently dropped.
bool StoreGetBool(const char* key, bool def) {
  return SaveController::Instance ? SaveController::Instance->GetBool(key, def) : def;
}
int StoreGetInt(const char* key, int def) {
  return SaveController::Instance ? SaveController::Instance->GetInt(key, def) : def;
}
void StoreSetInt(const char* key, int value) {
  if (SaveController::Instance)
    SaveController::Instance->SetInt(key, value);
  else
    Log::Error(Cat("No save store: \"", key, "\" = ", value, " was not saved"));
}

// Clamps instead of wrapping, so 3,000,000,000 becomes 2,147,483,647. Sums of balances are made in
// 64 bits and pass through here before they become an int again.
int Saturate(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

GameController* GameController::Instance = nullptr;

int LocalHour(int64_t unixTime) { return Time::LocalTime(unixTime).tm_hour; }

// Numbers the local calendar date in whole days from the Unix epoch, so the result steps at local
// midnight; dividing the Unix time by 86400 would step at midnight UTC instead.
int LocalDay(int64_t unixTime) {
  const std::tm local = Time::LocalTime(unixTime);
  using namespace std::chrono;
  // std::tm counts years from 1900 and months from 0, hence the two additions.
  const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  return static_cast<int>(sys_days{date}.time_since_epoch().count());
}

GameController::GameController() : exchange_(std::make_unique<NtpExchange>()) {}
// Defined here because the header only forward-declares NtpExchange, and unique_ptr needs the
// complete type to delete it.
GameController::~GameController() = default;

void GameController::Awake() { Instance = this; }

void GameController::OnDestroy() {
  // A newer controller may already have taken Instance in its Awake; its pointer must survive the
  // end of this one.
  if (Instance == this) Instance = nullptr;
}

int GameController::CurrentBalance() const { return currentBalance ? currentBalance->Value() : 0; }
int GameController::TotalBalance() const { return totalBalance ? totalBalance->Value() : 0; }
int GameController::ScoreBalance() const { return scoreBalance ? scoreBalance->Value() : 0; }

// References that are already set are kept, so a repeated StartGame looks up only what is still
// null. Both can stay null, which is why later uses test them.
void GameController::FindFlowcharts() {
  Scene* scene = gameObject()->scene();
  if (!scene) return;
  if (!mainFlowchart) mainFlowchart = Flowchart::Find(*scene, "main");
  // The start-time variables live in the main flowchart when the story has
  // no flowchart of its own for them.
  if (!startFlowchart) startFlowchart = Flowchart::Find(*scene, "start");
  if (!startFlowchart) startFlowchart = mainFlowchart;
}

GUIController* GameController::Gui() const { return controllerGUI ? controllerGUI : GUIController::Instance; }

RelationLevelController* GameController::Relations() const {
  return RelationController ? RelationController : RelationLevelController::Instance;
}

Routine GameController::StartGame() {
  // A restart asked for while the previous one waits for the network joins
  // the queue behind it.
  if (starting_) co_await Wait::Until([this] { return !starting_; });
  starting_ = true;
  FindFlowcharts();
  if (ReportProgress) ReportProgress(0.9f);
  Boost = StoreGetBool("Boost", false);
  // The save store wins, then the value in SavedPrefs, then 10 coins for a new player. The score
  // below has no such second source and begins at 0.
  totalBalance = std::make_unique<SavedInt>(
      static_cast<float>(StoreGetInt("totalBalance", SavedPrefs::GetInt("totalBalance", 10))));
  currentBalance = std::make_unique<SavedInt>(
      static_cast<float>(StoreGetInt("currentBalance", SavedPrefs::GetInt("currentBalance", 10))));
  scoreBalance = std::make_unique<SavedInt>(static_cast<float>(StoreGetInt("scoreBalance", 0)));
  int64_t lastTime = StoreGetInt("lastTime", 0);

  exchange_->Start();
  // The routine gives way until Poll reports that the exchange is over; the result is read only
  // after that.
  co_await Wait::Until([this] { return exchange_->Poll(); });
  const NetworkTimeResult& net = exchange_->result();
  // Starts as "no network time" and is lowered to 1 or 0 only when the check succeeded.
  int flag = 2;
  if (!net.reachable) {
    Log::Error(Cat("Network time check failed: ", net.error));
  } else {
    flag = 1;
    // 64 bits: a hand-edited "lastTime" near the int limit must not wrap.
    if (net.unixTime > lastTime + DAY_SECONDS) {
      // The stored time moves only when a new day is granted, so it marks the last grant and not
      // the last start. With 1,000,000 stored, 1,086,400 still gives flag 1 and 1,086,401 gives 0.
      StoreSetInt("lastTime", Saturate(net.unixTime));
      flag = 0;
    }
  }
  dailyFlag_ = flag;
  if (startFlowchart) {
    // These variables are set before "Start" runs, so that the block reads this start's flag, hour
    // and balances.
    startFlowchart->SetIntegerVariable("time", flag);
    startFlowchart->SetIntegerVariable("worldHour", LocalHour(Time::UnixTime()));
  }
  if (mainFlowchart) {
    mainFlowchart->SetIntegerVariable("totalBalance", TotalBalance());
    mainFlowchart->SetIntegerVariable("currentBalance", CurrentBalance());
  }
  if (ReportProgress) ReportProgress(1.f);
  if (mainFlowchart) mainFlowchart->ExecuteBlock("Start");
  StartRoutine(Autosave());
  started = true;
  starting_ = false;
}

// With Boost on, +20 adds 20 to the score and 80 to both balances, and since 80 reaches the
// threshold it is saved at once. A change of -20 lowers only the spendable balance and is saved
// after the delay.
void GameController::ChangeBalance(int delta) {
  if (!currentBalance || !totalBalance || !scoreBalance) {
    Log::Error(Cat("ChangeBalance(", delta, ") before the game has started: ignored"));
    return;
  }
  int64_t d = delta;
  if (d > 0) {
    // The score takes the amount before the boost multiplies it, so this must stay above that
    // step.
    scoreBalance->Value(Saturate(int64_t{scoreBalance->Value()} + d));
    if (ReportScore) ReportScore(scoreBalance->Value());
    if (Boost) d *= 4;
  }
  int shown = Saturate(d);
  if (GUIController* gui = Gui()) gui->SpawnMoney(shown);
  if (d > 0) {
    int64_t total = int64_t{totalBalance->Value()} + d;
    RelationLevelController* rel = Relations();
    // The cap limits the total alone; the spendable balance below still gets the full amount.
    int64_t cap = rel ? rel->MaxRelationsRange() : std::numeric_limits<int>::max();
    totalBalance->Value(Saturate(std::min(total, cap)));
  }
  currentBalance->Value(Saturate(int64_t{currentBalance->Value()} + d));
  // The sign is dropped in 64 bits, where even the lowest int can be negated.
  if ((d < 0 ? -d : d) >= IMMEDIATE_SAVE_DELTA) {
    RealSave();
  } else if (saveDelay_ <= 0) {
    saveDelay_ += SAVE_DELAY;
  }
}

void GameController::Save() {
  // A countdown already running is left alone, so a stream of small changes cannot keep pushing
  // the save back.
  if (saveDelay_ <= 0) saveDelay_ += SAVE_DELAY;
}

void GameController::RealSave() {
  // Until the first start completes, a pause or quit must not write over the stored amounts with
  // balances that are not loaded.
  if (!started || !currentBalance) return;
  // One write for the three: a crash between separate writes left the score
  // and the balances disagreeing.
  if (!SaveController::Instance) {
    Log::Error(Cat("No save store: the balances ", CurrentBalance(), "/", TotalBalance(), " were not saved"));
    return;
  }
  SaveController::Instance->SetInts(
      {{"currentBalance", CurrentBalance()}, {"totalBalance", TotalBalance()}, {"scoreBalance", ScoreBalance()}});
}

Routine GameController::Autosave() {
  for (;;) {
    // A delay of 5 falls by one on each tick and saves on the fifth; at 0 the loop only idles.
    if (saveDelay_ > 0) {
      saveDelay_ -= 1;
      if (saveDelay_ <= 0) {
        saveDelay_ = 0;
        RealSave();
      }
    }
    co_await Wait::Seconds(1);
  }
}

int GameController::SecondsToHour(float s) {
  // Written as a negated test so that NaN also gives 0. Whole hours are counted: 7199 seconds give
  // 1 and 7200 give 2.
  if (!(s >= 3600.f)) return 0;
  // The limit is applied in double, which holds the largest int exactly, so the cast stays in
  // range even for infinity.
  return static_cast<int>(std::min(std::floor(static_cast<double>(s) / 3600.0), 2147483647.0));
}

// Every frame: a story without one of these variables is told once, at
// StartGame, not sixty times a second.
void GameController::UpdateVars() {
  if (!mainFlowchart) return;
  auto set = [this](std::string_view name, int value) {
    // A variable that is missing or not an integer is passed over silently.
    if (Variable* v = mainFlowchart->GetVariable(name); v && v->type() == VariableType::Int) v->value = value;
  };
  set("totalBalance", TotalBalance());
  set("currentBalance", CurrentBalance());
  set("gameTime", SecondsToHour(static_cast<float>(Time::time())));
  set("worldHour", LocalHour(Time::UnixTime()));
}

void GameController::Update() {
  // Before the first start the balances read 0, and pushing them would put those zeros into the
  // story.
  if (started) UpdateVars();
}

void GameController::OnApplicationPause(bool paused) {
  // Saves on entering the pause and not on leaving it, since the system may end a paused app
  // without a quit call.
  if (paused) RealSave();
}

void GameController::OnApplicationQuit() { RealSave(); }

// Links the two controllers to each other directly, so neither needs the static Instance to find
// its partner. The flowcharts and the HUD are left null and are looked up when needed.
GameController* BuildGameState(GameObject* main) {
  auto* game = main->CreateChild("GameController")->AddComponent<GameController>();
  auto* relations = main->CreateChild("RelationLevelController")->AddComponent<RelationLevelController>();
  game->RelationController = relations;
  relations->gameController = game;
  return game;
}

}  // namespace pouty
