#include "startup/main_controller.h"

#include <cmath>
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
  UnhookStore();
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
  HookStore();
}

void MainController::OnDestroy() {
  UnhookStore();
  if (Instance == this) Instance = nullptr;
}

// The store tells of its links through these hooks. Those after the first
// of a kind come from the cloud copy: a store initialised again loads again,
// and every reload runs the chain from the load on.
void MainController::HookStore() {
  store_ = SaveController::Instance;
  if (!store_) return;
  store_->DidInitialise = [this] {
    if (!storeReady_.done()) return storeReady_.Set(true);
    OnStoreDidInitialise();
    if (store_) store_->StartLoad();
  };
  store_->DidLoad = [this] {
    if (!firstLoad_.done()) return firstLoad_.Set(true);
    StartRoutine(AfterLoad());
  };
  store_->ReportProgress = [this](float progress) { SetLoadingProgress(progress); };
}

void MainController::UnhookStore() {
  // A store destroyed first has cleared the instance; it is not touched.
  if (store_ && SaveController::Instance == store_) {
    store_->DidInitialise = nullptr;
    store_->DidLoad = nullptr;
    store_->ReportProgress = nullptr;
  }
  store_ = nullptr;
}

void MainController::Start() { StartRoutine(StartUp()); }

Routine MainController::StartUp() {
  // Sign-in.
  SetLoadingProgress(0.1f);
  Completion<bool> signedIn;
  if (SocialController::i) {
    SocialController::i->Authenticate(signedIn.Setter());
  } else {
    Log::Error("No SocialController to sign in with; playing from the local file");
    signedIn.Set(false);
  }
  const bool authenticated = co_await signedIn;
  OnAuthenticated(authenticated);

  // The store, with the cloud copy for a signed-in player.
  if (!store_) {
    Log::Error("No SaveController; the start-up chain stops here");
    co_return;
  }
  store_->Initialise(authenticated);
  co_await storeReady_;
  OnStoreDidInitialise();

  // The cloud check and the load.
  store_->StartLoad();
  co_await firstLoad_;

  // Wardrobe, consent, hand-over.
  co_await AfterLoad();
}

void MainController::SetLoadingProgress(float progress) {
  if (Timer) Timer->SetProgress(progress);
  const char* caption = DeviceLocale::IsRussian() ? CaptionFor(progress) : nullptr;
  if (caption) ProgressText = caption;
  // Each step in the log: a start-up that stops tells where.
  Log::Info(Cat("Loading ", static_cast<int>(std::lround(progress * 100)), "%", caption ? Cat(": ", caption) : std::string()));
}

// The answer itself is StartUp's to act on (the store, with or without the
// cloud copy).
void MainController::OnAuthenticated(bool) { SetLoadingProgress(0.2f); }

void MainController::OnStoreDidInitialise() { SetLoadingProgress(0.3f); }

void MainController::OnLoaded() {
  SetLoadingProgress(0.8f);
  if (ClothesController::Instance) ClothesController::Instance->Init();
}

Routine MainController::AfterLoad() {
  OnLoaded();
  SocialController* social = SocialController::i;
  int gdpr = social ? social->GDPR : SocialController::noTested;
  if (gdpr == SocialController::noTested) {
    // A load while the question is already out (a cloud reload) asks again;
    // the one answer continues the chain that waits for it.
    const bool first = !awaitingConsent_;
    if (first) {
      awaitingConsent_ = true;
      consent_ = {};
    }
    Execute("AgeLimit");
    ShowLoadingScreen(false);
    if (!first) co_return;
    co_await consent_;
  } else if (gdpr != SocialController::NO && gdpr != SocialController::YES) {
    co_return;
  }
  co_await HandOver();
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

void MainController::OnGDPRCompleted() {
  if (awaitingConsent_) {
    awaitingConsent_ = false;
    consent_.Set(true);
  } else {
    StartRoutine(HandOver());
  }
}

// A hand-over asked for while one still waits for the network (a cloud
// reload) runs after it, never beside it.
Routine MainController::HandOver() {
  if (handingOver_) co_await Wait::Until([this] { return !handingOver_; });
  handingOver_ = true;
  if (SocialController::i) SocialController::i->StartLoadAds();
  Log::Info("START");
  if (GameController* game = GameController::Instance) {
    game->ReportProgress = [](float progress) {
      if (Instance) Instance->SetLoadingProgress(progress);
    };
    game->ReportScore = [](int64_t score) {
      if (SocialController::i) SocialController::i->SendScore("score", score);
    };
    co_await game->StartGame();
  } else {
    Log::Info("Game state is not built yet; nothing to start");
  }
  if (RelationLevelController::Instance) RelationLevelController::Instance->StartGame();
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
