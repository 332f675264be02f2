// MainController: the start-up sequencer of the main scene. While the
// loading screen is up one routine, StartUp, walks the chain, awaiting each
// link's completion: sign-in (SocialController) -> save store initialised
// with or without the cloud copy (SaveController) -> cloud check and load ->
// wardrobe Init -> the consent question in the main flowchart when it was
// never answered -> the hand-over (ads, game state, relationship levels),
// which hides the loading screen. The callbacks OnAuthenticated,
// OnStoreDidInitialise and OnLoaded mark the links (progress). A later
// reload of the save file from the cloud copy runs the load's link and the
// hand-over again in full.
//
// The sequencer sits above what it drives: the store and the services know
// nothing of it; it sets their hooks (the store's DidInitialise, DidLoad and
// ReportProgress, the game state's ReportScore and ReportProgress).
//
// The loading screen's values (fill, caption) are plain fields a front end
// draws; captions change only on a Russian-speaking device.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/completion.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace pouty {

class Flowchart;
class GameObject;
class SaveController;
class TsundereTimer;

class MainController : public Component {
 public:
  static MainController* Instance;

  Flowchart* MainFlowchart = nullptr;
  GameObject* LoadingScreen = nullptr;
  TsundereTimer* Timer = nullptr;
  std::string ProgressText;

  // Regions whose players get the stricter consent wording ("GI" twice, as
  // shipped). Tested as a plain substring.
  static constexpr const char* kGdprRegions =
      "AT BE BG HR CY CZ DK EE FI FR DE GR HU IE IT LV LT LU MT NL PL PT RO SK SI ES SE GB GF GP MQ ME "
      "YT RE MF GI AX PM GL BL SX AW CW WF PF NC TF AI BM IO VG KY FK MS PN SH GS TC AD LI MC SM VA JE GG "
      "GI CH";

  MainController();
  ~MainController() override;

  void SetLoadingProgress(float progress);
  void OnAuthenticated(bool authenticated);
  void OnStoreDidInitialise();
  void OnLoaded();
  void GDPRTested();
  void GDPRYes();
  void GDPRNo();
  void OnGDPRCompleted();

  // The caption of a progress value (exact match), nullptr for others.
  static const char* CaptionFor(float progress);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Execute(const char* block);
  void ShowLoadingScreen(bool on);
  void HookStore();
  void UnhookStore();
  Routine StartUp();
  // From the load on: wardrobe, consent, hand-over; after every load.
  Routine AfterLoad();
  // The hand-over's steps; the game state's start waits for the network time
  // check while frames go on, and what follows it waits with it.
  Routine HandOver();
  bool handingOver_ = false;

  SaveController* store_ = nullptr;
  Completion<bool> storeReady_;
  Completion<bool> firstLoad_;
  Completion<bool> consent_;
  bool awaitingConsent_ = false;
};

}  // namespace pouty
