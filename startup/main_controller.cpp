#include "startup/main_controller.h"

#include <string_view>

#include "core/game_controller.h"
#include "core/relation_level_controller.h"
#include "core/tsundere_timer.h"
#include "persistence/save_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/social/device_locale.h"
#include "platform/story/flowchart.h"
#include "services/social_controller.h"
#include "wardrobe/clothes_controller.h"

namespace pouty {
namespace {

// Matched as floats: the callers pass these same float literals, and a table
// of doubles would miss every step but 0, 0.5 and 1.
struct Step {
  float progress;
  const char* caption;
};
constexpr Step kSteps[] = {
    {0.0f, "Начинаем"},
    {0.1f, "Начинаем авторизацию"},
    {0.2f, "Авторизация пройдена"},
    {0.3f, "Иницировали хранилище"},
    {0.4f, "Проверяем облачко"},
    {0.5f, "Загружаем игору"},
    {0.8f, "Усё загружено"},
    {0.9f, "Проверяем время"},
    {1.0f, "Игра запускается"},
};

}  // namespace

MainController* MainController::Instance = nullptr;

MainController::MainController() = default;

MainController::~MainController() {
  if (Instance == this) Instance = nullptr;
}

const char* MainController::CaptionFor(float progress) {
  for (const Step& s : kSteps)
    if (s.progress == progress) return s.caption;
  return nullptr;
}

void MainController::ShowLoadingScreen(bool on) {
  if (LoadingScreen) LoadingScreen->SetActive(on);
}

void MainController::Awake() {
  ShowLoadingScreen(true);
  SetLoadingProgress(0);
  if (Instance && Instance != this) Log::Error("Too many Instance");
  Instance = this;
}

void MainController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MainController::Start() {
  SetLoadingProgress(0.1f);
  if (SocialController::i) {
    SocialController::i->Authenticate();
  } else {
    Log::Error("No SocialController to sign in with; playing from the local file");
    OnAuthenticated(false);
  }
}

void MainController::SetLoadingProgress(float progress) {
  if (Timer) Timer->SetProgress(progress);
  if (!DeviceLocale::IsRussian()) return;
  if (const char* caption = CaptionFor(progress)) ProgressText = caption;
}

void MainController::OnAuthenticated(bool authenticated) {
  SetLoadingProgress(0.2f);
  if (SaveController::Instance)
    SaveController::Instance->Initialise(authenticated);
  else
    Log::Error("No SaveController; the start-up chain stops here");
}

void MainController::OnStoreDidInitialise() {
  SetLoadingProgress(0.3f);
  if (SaveController::Instance) SaveController::Instance->StartLoad();
}

void MainController::OnLoaded() {
  SetLoadingProgress(0.8f);
  if (ClothesController::Instance) ClothesController::Instance->Init();
  SocialController* social = SocialController::i;
  int gdpr = social ? social->GDPR : SocialController::noTested;
  switch (gdpr) {
    case SocialController::noTested:
      Execute("AgeLimit");
      ShowLoadingScreen(false);
      break;
    case SocialController::NO:
    case SocialController::YES: OnGDPRCompleted(); break;
    default: break;
  }
}

void MainController::GDPRTested() {
  std::string region = DeviceLocale::RegionCode();
  // A plain substring test, as shipped: "" is found in any text, so a device
  // without a region gets the stricter wording.
  if (std::string_view(kGdprRegions).find(region) != std::string_view::npos)
    Execute("GDPR3");
  else
    Execute("GDPR-RUSSIA");
}

void MainController::GDPRYes() {
  if (SocialController::i) SocialController::i->GDPR = SocialController::YES;
  OnGDPRCompleted();
}

void MainController::GDPRNo() {
  if (SocialController::i) SocialController::i->GDPR = SocialController::NO;
  OnGDPRCompleted();
}

void MainController::OnGDPRCompleted() { StartRoutine(HandOver()); }

// A hand-over asked for while one still waits for the network (a cloud
// reload) runs after it, never beside it.
Routine MainController::HandOver() {
  if (handingOver_) co_await Wait::Until([this] { return !handingOver_; });
  handingOver_ = true;
  if (SocialController::i) SocialController::i->StartLoadAds();
  Log::Info("START");
  if (GameController::Instance)
    co_await GameController::Instance->StartGame();
  else if (StartGameState)
    StartGameState();
  else
    Log::Info("Game state is not built yet; nothing to start");
  if (RelationLevelController::Instance)
    RelationLevelController::Instance->StartGame();
  else if (StartRelationLevels)
    StartRelationLevels();
  ShowLoadingScreen(false);
  handingOver_ = false;
}

void MainController::Execute(const char* block) {
  if (!MainFlowchart) {
    Log::Error(Cat("No main flowchart to run \"", block, "\" in"));
    return;
  }
  MainFlowchart->ExecuteBlock(block);
}

}  // namespace pouty
