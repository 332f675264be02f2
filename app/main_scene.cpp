#include "app/main_scene.h"

#include "core/game_controller.h"
#include "core/gui_controller.h"
#include "core/sound_preferences.h"
#include "core/relation_level_controller.h"
#include "core/tsundere_timer.h"
#include "minigames/puzzles/game2048/game2048_controller.h"
#include "minigames/puzzles/game2048/game2048_screen.h"
#include "minigames/puzzles/memory/memory_screen.h"
#include "minigames/puzzles/math_quiz/math_quiz_screen.h"
#include "minigames/puzzles/magic_square/magic_square_screen.h"
#include "minigames/puzzles/eyes/eyes_screen.h"
#include "minigames/puzzles/tictactoe/tictactoe_screen.h"
#include "minigames/puzzles/sapper/sapper_screen.h"
#include "minigames/puzzles/sudoku/sudoku_screen.h"
#include "minigames/puzzles/drench/drench_screen.h"
#include "platform/audio/sound_effects.h"
#include "platform/engine/game_object.h"
#include "platform/engine/paths.h"
#include "platform/engine/scene.h"
#include "platform/engine/settings.h"
#include "platform/engine/time.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/social/native_services_host.h"
#include "services/ads_prefab.h"
#include "services/reward_button.h"
#include "services/services_prefab.h"
#include "services/social_controller.h"
#include "shop/shop_prefab.h"
#include "platform/story/flowchart.h"
#include "platform/story/localization.h"
#include "platform/story/menu_dialog.h"
#include "platform/story/story_prefab.h"
#include "platform/story/story_text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/character_view.h"
#include "scenes/choice_window.h"
#include "scenes/dialogue_window.h"
#include "scenes/history_view.h"
#include "scenes/hud.h"
#include "scenes/loading_screen_view.h"
#include "scenes/orientation_layout.h"
#include "scenes/room_view.h"
#include "scenes/scene_widgets.h"
#include "scenes/services_view.h"
#include "scenes/settings_hotkey.h"
#include "scenes/toast_view.h"
#include "startup/main_controller.h"
#include "startup/startup_prefab.h"
#include "story/block_on_message.h"
#include "story/game_commands.h"
#include "story/set_localization.h"
#include "settings/hide_gui_controller.h"
#include "settings/settings_prefab.h"
#include "wardrobe/avatar_dresser.h"
#include "wardrobe/clothes_controller.h"

namespace pouty {
namespace {

// A full-screen canvas laid out at the portrait reference and scaled by the
// window's height, so a landscape window simply shows more width.
GameObject* MakeCanvas(GameObject* main, const char* name, int order) {
  GameObject* o = main->CreateChild(name);
  o->AddComponent<Canvas>()->sortingOrder = order;
  auto* scaler = o->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 1;
  RectOf(o);
  return o;
}

GameObject* FillParent(GameObject* parent, const char* name) {
  GameObject* o = parent->CreateChild(name);
  RectOf(o)->Stretch();
  return o;
}

// The room and Nika, behind every window.
CharacterView* BuildRoom(GameObject* main, Flowchart* mainFlowchart) {
  GameObject* canvas = MakeCanvas(main, "Room", -10);
  GameObject* stage = FillParent(canvas, "Stage");
  auto* room = stage->AddComponent<RoomView>();
  GameObject* back = stage->CreateChild("Background");
  RectOf(back);
  room->Background = back->AddComponent<Image>();
  room->Background->raycastTarget = false;
  CharacterView* nika = BuildCharacter(stage);
  nika->Room = room;
  room->Character = RectOf(nika->gameObject());
  // Before the game state runs the device clock decides; after, the hour it
  // publishes to the story (the same clock, one place to change it).
  room->Hour = [mainFlowchart] {
    GameController* g = GameController::Instance;
    if (g && g->Started() && mainFlowchart) return mainFlowchart->GetIntegerVariable("worldHour");
    return LocalHour(Time::UnixTime());
  };
  return nika;
}

// The level-up window: the HUD shows it and the GUI flowchart fills its texts.
void StyleNewContentWindow(GUIController* gui) {
  GameObject* w = gui->NewContentWindow;
  if (!w) return;
  RectOf(w)->Place({0.5f, 0.5f}, {0, 260}, {920, 560});
  // Beside Nika in a landscape window rather than over her face.
  auto* layout = w->AddComponent<OrientationLayout>();
  layout->landscapePosition = {-880, 180};
  layout->portraitPosition = {0, 260};
  if (auto* img = w->GetComponent<Image>()) img->color = Color::Clear();
  ui_kit::Panel(FillParent(w, "Panel"));
  // Raised with the HUD it lives in, over the dialogue it interrupts.
  w->AddComponent<ModalWindow>()->raise = w->parent();
  GameObject* heart = w->CreateChild("Heart");
  RectOf(heart)->Place({0.5f, 1}, {0, 10}, {150, 150}, {0.5f, 0.5f});
  auto* hi = heart->AddComponent<Image>();
  hi->sprite = Picture::Load("art/ui/heart.svg");
  hi->preserveAspect = true;
  hi->raycastTarget = false;
  GameObject* title = w->CreateChild("Title");
  RectOf(title)->Place({0.5f, 1}, {0, -120}, {840, 90});
  ui_kit::Label(title, "", 62, TextAnchor::MiddleCenter, ui_kit::kAccentShadow)->heavy = true;
  GameObject* body = w->CreateChild("Body");
  RectOf(body)->Place({0.5f, 0.5f}, {0, -10}, {800, 200});
  ui_kit::Label(body, "", 46);
  Button* ok = ui_kit::MakeButton(w, "Ok", "Здорово", "Nice", [w] { w->SetActive(false); });
  RectOf(ok->gameObject())->Place({0.5f, 0}, {0, 40}, {420, 120}, {0.5f, 0});
}

// The Image of `path` under `root`, or null.
Image* ImageAt(GameObject* root, const char* path) {
  GameObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<Image>() : nullptr;
}

}  // namespace

void BuildMainScene(Scene& scene) {
  GameObject* main = scene.Create("Main");
  // set-text and SetLineText reach the widgets through this.
  SetStoryTextWriter([](GameObject& o, const std::string& text) {
    Text* t = o.GetComponent<Text>();
    if (t) t->text = text;
    return t != nullptr;
  });
  // The device's language (or the stored choice) from the first frame, so the
  // consent question already speaks it; the start flowchart confirms it.
  Localization::SetActiveLanguage(SetLocalization::WorkOut());
  // Every button of every screen taps alike, every pop-up whooshes in, at
  // the player's volume.
  SoundPreferences::Apply();
  Button::anyClick = [] { SoundEffects::Play("sounds/tap.wav"); };
  ModalWindow::anyOpen = [] { SoundEffects::Play("sounds/whoosh.wav", 0.6f); };

  GameObject* camObj = main->CreateChild("Camera");
  camObj->tag = "MainCamera";
  camObj->AddComponent<Camera>()->backgroundColor = Color::Hex(0xf1e4da);

  // Every flowchart command must be registered before the flowcharts are read
  // (Main/Story/<flowchart>).
  RegisterGameStoryCommands();
  BuildStory(*main, Paths::ContentDir());
  Flowchart* gui = Flowchart::Find(scene, "gui");
  // The GUI flowchart's object is switched on only while a block starts.
  if (gui) gui->gameObject()->SetActive(false);

  // "Start" of the main flowchart hands over to the start flowchart.
  if (Flowchart* start = Flowchart::Find(scene, "start")) {
    auto* greet = start->gameObject()->AddComponent<BlockOnMessage>();
    greet->Blocks = {{"Greet", "Start"}};
    greet->Bind();
  }
  BuildGameState(main);
  CharacterView* nika = BuildRoom(main, Flowchart::Find(scene, "main"));

  GameObject* ui = MakeCanvas(main, "UI", 0);
  GameObject* games = FillParent(ui, "Games");
  BuildGame2048Screen(games, Flowchart::Find(scene, "game2048"));
  BuildMemoryScreen(games, Flowchart::Find(scene, "memory"));
  BuildMathQuizScreen(games, Flowchart::Find(scene, "math_quiz"));
  BuildMagicSquareScreen(games, Flowchart::Find(scene, "magic_square"));
  BuildEyesScreen(games, Flowchart::Find(scene, "eyes"));
  BuildTicTacToeScreen(games, Flowchart::Find(scene, "tictactoe"));
  BuildSapperScreen(games, Flowchart::Find(scene, "sapper"));
  BuildSudokuScreen(games, Flowchart::Find(scene, "sudoku"));
  BuildDrenchScreen(games, Flowchart::Find(scene, "drench"));
  GUIController* hud = BuildHud(ui);
  hud->FlowchartGUI = gui;
  StyleNewContentWindow(hud);
  // The gear sits under the heart; in a portrait window that is the curtain
  // rod and its string of lights, so it goes below them there.
  if (GameObject* gear = hud->gameObject()->Find("SettingsButton")) {
    auto* place = gear->AddComponent<OrientationLayout>();
    place->landscapePosition = {-40, -170};
    place->portraitPosition = {-40, -360};
  }
  HistoryView* history = BuildHistoryView(ui);
  DialogueWindow* dialogue = BuildDialogueWindow(ui, history);
  GameObject* menuObject = main->Find("Story/MenuDialog");
  MenuDialog* menu = menuObject ? menuObject->GetComponent<MenuDialog>() : nullptr;
  ChoiceWindow* choices = BuildChoiceWindow(ui, menu, Settings::Get().story_menu_buttons);
  // History above the dialogue it opens from.
  history->gameObject()->SetAsLastSibling();
  hud->DialogueBox = dialogue->gameObject();
  hud->ChoiceBox = choices->gameObject();
  {
    PlayerSettingsScene ps;
    ps.scaler = ui->GetComponent<CanvasScaler>();
    ps.dialogue = dialogue;
    ps.historyLines = history->Lines;
    ps.outlinedTexts = {dialogue->Body, dialogue->Speaker};
    if (GameObject* q = choices->gameObject()->Find("Box/Question/Text")) ps.outlinedTexts.push_back(q->GetComponent<Text>());
    for (Image* i : {ImageAt(dialogue->gameObject(), "Box/Face"), ImageAt(choices->gameObject(), "Box/Question/Face")})
      if (i) ps.fadingImages.push_back(i);
    for (const char* chart : {"main", "start"})
      if (Flowchart* f = Flowchart::Find(scene, chart)) ps.musicFlowcharts.push_back(f);
    ps.stage = main->Find("Room/Stage");
    hud->SettingsPanel = BuildPlayerSettings(main, ui, ps);
    // The gear lies under the window's dim: a tap there (or anywhere on the
    // dim) is the gear's next press, which closes the window and counts
    // toward the developer panel's run.
    hud->SettingsPanel->GetComponent<ModalWindow>()->onOutsideTap = [hud] { hud->OnSettingsClick(); };
    DeveloperPanelScene dev;
    if (auto* nika = main->GetComponentInChildren<CharacterView>(true)) {
      dev.character = nika->gameObject();
      dev.head = nika->Piece(kHeadPiece);
      dev.breast = nika->Piece("Breast");
      // Her skin: the bare pictures of the twelve pieces.
      for (size_t i = 0; i < kBodyPieces.size(); ++i)
        if (GameObject* piece = nika->Pieces[i])
          if (auto* skin = piece->GetComponent<Image>()) dev.body.push_back(skin);
    }
    hud->DebugSettingsPanel = BuildDeveloperPanel(ui, dev);
    auto* esc = ui->AddComponent<SettingsHotkey>();
    esc->SettingsPanel = hud->SettingsPanel;
    // The screens are built switched off until a round starts; their sound
    // holders beside them stay on.
    for (GameObject* g : games->children())
      if (!g->activeSelf()) esc->GameScreens.push_back(g);
    // The gear and the trophy stay out of the developer panel's way.
    auto* hide = main->Find("PlayerSettings")->AddComponent<HideGUIController>();
    hide->BadGUI = {hud->DebugSettingsPanel};
    if (GameObject* gear = hud->gameObject()->Find("SettingsButton")) hide->GUI.push_back(gear);
  }

  // After the story, so the start-up sequencer finds Main/Story/main.
  MainController* mc = BuildStartup(*main);
  // She wears the wardrobe: its items get her pieces before the save file is
  // read into the slots.
  if (ClothesController* wardrobe = ClothesController::Instance; wardrobe && nika) {
    auto* dresser = nika->gameObject()->AddComponent<AvatarDresser>();
    dresser->Wardrobe = wardrobe;
    dresser->Character = nika;
    dresser->Room = nika->Room;
    dresser->Bind();
  }
  if (mc && mc->LoadingScreen) {
    LoadingScreenView* loading = BuildLoadingScreenView(mc->LoadingScreen);
    TsundereTimer* timer = mc->Timer;
    loading->Progress = [timer] { return timer ? timer->Image.fillAmount : 0.f; };
    loading->Caption = [mc] { return mc->ProgressText; };
  }
  GameObject* services = main->Find("Services");
  NativeServicesHost* host = services ? services->GetComponent<NativeServicesHost>() : nullptr;
  BuildServicesView(ui, host);
  BuildToastView(ui, host);
  // House ads; the dialogue, the choices and the games stay clear of the banner.
  BuildAds(main, SocialController::i,
           {RectOf(dialogue->gameObject()), RectOf(choices->gameObject()), RectOf(games)});
  // The reward button and its "+50" go below the curtain rod and its lights
  // in a portrait window, like the gear.
  RewardButton* reward = BuildRewardButton(hud->gameObject());
  auto* rewardPlace = reward->gameObject()->AddComponent<OrientationLayout>();
  rewardPlace->landscapePosition = {40, -190};
  rewardPlace->portraitPosition = {40, -360};
  // The trophy under the gear, which sits lower in a portrait window.
  Button* trophy = BuildServicesButton(hud->gameObject());
  auto* trophyPlace = trophy->gameObject()->AddComponent<OrientationLayout>();
  trophyPlace->landscapePosition = {-40, -300};
  trophyPlace->portraitPosition = {-40, -490};
  if (auto* hide = main->GetComponentInChildren<HideGUIController>()) hide->GUI.push_back(trophy->gameObject());
  // The shop, and its door under the trophy.
  ShopController* shop = BuildShop(ui, hud, Flowchart::Find(scene, "shop"));
  GameObject* timer = choices->TimerFill ? choices->TimerFill->gameObject()->parent() : nullptr;
  Button* shopButton = BuildShopButton(hud->gameObject(), shop, choices->Box, timer);
  auto* shopPlace = shopButton->gameObject()->AddComponent<OrientationLayout>();
  shopPlace->landscapePosition = {-40, -430};
  shopPlace->portraitPosition = {-40, -620};
  if (auto* hide = main->GetComponentInChildren<HideGUIController>()) hide->GUI.push_back(shopButton->gameObject());
}

}  // namespace pouty
