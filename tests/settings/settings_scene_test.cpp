// The settings in the main scene as the game builds it, headless: stored
// values that were edited by hand, the developer panel's switches across a
// restart (and a crash), the language switch over an open line, and the
// gear's slow and rapid presses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/front_end.h"
#include "app/main_scene.h"
#include "core/game_controller.h"
#include "core/gui_controller.h"
#include "persistence/save_controller.h"
#include "persistence/saved_prefs.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/prefs/prefs.h"
#include "platform/render/null/null_renderer.h"
#include "platform/story/localization.h"
#include "platform/story/menu_dialog.h"
#include "platform/story/reading_options.h"
#include "platform/story/say_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/modal_backdrop.h"
#include "platform/ui/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "scenes/dialogue_window.h"
#include "services/social_controller.h"
#include "settings/alpha_controller.h"
#include "settings/canvas_scale_controller.h"
#include "settings/dialogue_settings_controller.h"
#include "settings/localization_setting_controller.h"
#include "settings/rotation_controller.h"
#include "settings/secret_settings.h"
#include "settings/settings_panel.h"
#include "settings/sound_controller.h"
#include "settings/stroke_controller.h"
#include "story/set_localization.h"
#include "tests/persistence/store_world.h"

namespace pouty {
namespace {

// One start of the game on a device, as the executable builds it.
class Start {
 public:
  // Puts the device, the settings and the static state in place before the scene is built, since
  // the components read them as they wake. A new process would begin with empty statics, but here
  // several starts share one process, so the run's language and the reading options are cleared by
  // hand. The language and region are fixed, which keeps the results independent of the machine
  // that runs the tests.
  explicit Start(const testing::Device& device, bool autoAdvance = true) : renderer_(1280, 720) {
    device.Enter();
    Settings::Get().ntp_host = "";
    Settings::Get().system_language = "English";
    Settings::Get().region_code = "DE";
    Settings::Get().story_auto_advance = autoAdvance;
    SetLocalization::runLanguage.clear();
    ReadingOptions::Reset();
    Screen::Set(1280, 720);
    Renderer::Install(&renderer_);
    engine = std::make_unique<Engine>();
    front_ = std::make_unique<FrontEnd>(*engine);
    engine->RegisterScene("Main", BuildMainScene);
    // The two frames let the new scene's components start before a test looks for them.
    engine->LoadSceneNow("Main");
    engine->RunFrames(2);
  }
  // A start that was already ended, crashed or not, has no engine any more, so End returns at once
  // and no late quit notification spoils a simulated crash.
  ~Start() { End(false); }
  // A crash skips the quit notification (and the saves it makes).
  void End(bool crash) {
    if (!engine) return;
    if (!crash) engine->NotifyQuit();
    // The front end was built on a reference to the engine, so it is destroyed first.
    front_.reset();
    engine.reset();
    // The installed pointer leads to a member of this object and must not outlive it.
    Renderer::Install(nullptr);
    Screen::UnlockOrientation();
  }
  template <typename T>
  T* Keeper() const {
    // The components that keep the settings all sit on this one object. The result is null if the
    // object or the component is missing, and the callers here use it unchecked.
    GameObject* o = engine->scene().Find("Main/PlayerSettings");
    return o ? o->GetComponent<T>() : nullptr;
  }
  GameObject* Find(const char* path) const { return engine->scene().Find(path); }
  // Instance is tested first because there may be no controller yet, or none any more, while a
  // test waits.
  bool Started() const { return GameController::Instance && GameController::Instance->Started(); }
  bool RunUntil(const std::function<bool()>& pred, double seconds = 30) { return engine->RunUntil(pred, seconds); }
  // Gets past the question a new device asks: waits for the menu, picks its first answer and waits
  // until the game has started. A failed assertion leaves only this function, and the calling test
  // runs on.
  void AnswerConsent() {
    ASSERT_TRUE(RunUntil([] { return MenuDialog::Instance && MenuDialog::Instance->visible(); }));
    MenuDialog::Instance->Choose(0);
    ASSERT_TRUE(RunUntil([this] { return Started(); }));
  }
  // Opens the panel by activating its object, without the rapid gear presses, and runs a frame so
  // that its switches show their values.
  SecretSettings* OpenDeveloperPanel() {
    GameObject* root = Find("Main/UI/DebugSettings");
    root->SetActive(true);
    engine->RunFrames(1);
    return root->GetComponent<SecretSettings>();
  }
  std::unique_ptr<Engine> engine;

 private:
  NullRenderer renderer_;
  std::unique_ptr<FrontEnd> front_;
};

// Gives each test a fresh device and undoes the global changes a Start makes. The Start objects
// are local to the tests, so their engines are gone when TearDown detaches the preferences file.
class SettingsSceneTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Settings::Reset();
    SetLocalization::runLanguage.clear();
    ReadingOptions::Reset();
    Prefs::SetFile({});
    Screen::Set(1280, 720);
  }
  TempFolder dir;
  testing::Device device{dir.path / "a", dir.path / "cloud"};
};

// Two repairs are told apart. A number beyond the limits of a range goes to the nearest end, so
// alpha -2 becomes 0.3 and stroke 9 becomes 3. A value that is no number, or not one of a fixed
// set, gives the default, so orientation 5 becomes 0 and not 2. Each repair must also leave a
// warning that names the key.
TEST_F(SettingsSceneTest, HandEditedSettingsGiveSafeValuesAndSayWhy) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void()> store;
    // Every setting is read back as a float, flags and language included as 1 or 0, so that one
    // table can hold them all.
    std::function<float(Start&)> read;
    float expected;
    const char* log;
  } cases[] = {
      {"volume 5", [] { SavedPrefs::SetFloat("volume", 5); }, [](Start& s) { return s.Keeper<SoundController>()->volume(); },
       1, "\"volume\" holds 5, outside 0..1; using 1"},
      {"volume NaN", [nan] { SavedPrefs::SetFloat("volume", nan); },
       [](Start& s) { return s.Keeper<SoundController>()->volume(); }, 1, "\"volume\" is not a number; using the default 1"},
      {"music 7", [] { SavedPrefs::SetInt("music", 7); },
       [](Start& s) { return s.Keeper<SoundController>()->musicOn() ? 1.f : 0.f; }, 1, "\"music\" holds 7, outside 0..1"},
      {"alpha -2", [] { SavedPrefs::SetFloat("alpha", -2); },
       [](Start& s) { return s.Keeper<AlphaController>()->currentAlpha(); }, 0.3f, "\"alpha\" holds -2"},
      {"interface scale 0", [] { SavedPrefs::SetFloat("CanvasScale", 0); },
       [](Start& s) { return s.Find("Main/UI")->GetComponent<CanvasScaler>()->referenceResolution.y; }, 1600,
       "\"CanvasScale\" holds 0, outside 1600..2400; using 1600"},
      {"stroke 9", [] { SavedPrefs::SetInt("stroke", 9); },
       [](Start& s) { return static_cast<float>(s.Keeper<StrokeController>()->currentStroke()); }, 3, "\"stroke\" holds 9"},
      {"text size 0", [] { SavedPrefs::SetFloat("textSize", 0); },
       [](Start& s) { return s.Keeper<DialogueSettingsController>()->textSize(); }, 0.8f, "\"textSize\" holds 0"},
      {"orientation 5", [] { Prefs::SetInt("ROTATION", 5); },
       [](Start& s) { return static_cast<float>(s.Keeper<RotationController>()->currentRotation()); }, 0,
       "\"ROTATION\" holds 5, not one of 0..2; using the default 0"},
      {"orientation as text", [] { Prefs::SetString("ROTATION", "portrait"); },
       [](Start& s) { return static_cast<float>(s.Keeper<RotationController>()->currentRotation()); }, 0,
       "\"ROTATION\" is not a whole number"},
      {"language FR", [] { Prefs::SetString("local", "FR"); },
       [](Start&) { return Localization::ActiveLanguage() == "EN" ? 1.f : 0.f; }, 1, "\"local\" holds \"FR\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has its own device, so one damaged value can't hide or cause the warning of
    // another.
    TempFolder fresh;
    testing::Device d{fresh.path / "a", fresh.path / "cloud"};
    d.Enter();
    // Entering the device first makes the value land in that device's preferences, and storing it
    // before the start lets the game find it while loading.
    c.store();
    // The capture has to begin before the start, because the warnings are written while the scene
    // wakes.
    LogCapture log;
    Start s(d);
    EXPECT_FLOAT_EQ(c.read(s), c.expected);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.log)) << ::testing::PrintToString(log.Texts());
  }
}

TEST_F(SettingsSceneTest, BoostAndAdsOffSurviveARestartAndACrash) {
  // Both runs make the same changes and differ only in the quit notification. The crash run passes
  // only if the switches are saved when pressed, not at the end.
  for (bool crash : {false, true}) {
    SCOPED_TRACE(crash ? "crash" : "quit");
    TempFolder fresh;
    testing::Device d{fresh.path / "a", fresh.path / "cloud"};
    {
      Start first(d);
      first.AnswerConsent();
      SecretSettings* panel = first.OpenDeveloperPanel();
      panel->ChangeBoost(true);
      panel->ChangeAds(false);
      EXPECT_FALSE(SocialController::i->ShowAds);
      first.End(crash);
    }
    Start next(d);
    // AnswerConsent is not called here: the game must start by itself, from the answer saved in
    // the first run.
    ASSERT_TRUE(next.RunUntil([&] { return next.Started(); })) << "no consent question the second time";
    EXPECT_TRUE(GameController::Instance->Boost);
    EXPECT_FALSE(SocialController::i->ShowAds) << "the flag in effect was saved with the switch";
    SecretSettings* panel = next.OpenDeveloperPanel();
    EXPECT_FALSE(panel->AdsToggle->isOn());
    EXPECT_TRUE(panel->BoostTotggle->isOn());
    const int before = GameController::Instance->CurrentBalance();
    GameController::Instance->ChangeBalance(30);
    // With the boost on, income counts four times: 30 becomes 120.
    EXPECT_EQ(GameController::Instance->CurrentBalance(), before + 120);
  }
}

// "Delete" asks first; "Keep" (focused first) changes nothing, "Delete"
// removes the save and the game starts over with the consent question.
TEST_F(SettingsSceneTest, DeletingTheGameDataAsksAndThenStartsOver) {
  Start s(device);
  s.AnswerConsent();
  GameController::Instance->ChangeBalance(50);
  // Gives the game time to write the save, so the file's disappearance further down means
  // something.
  s.engine->RunSeconds(1.5);
  ASSERT_TRUE(std::filesystem::exists(device.SaveFile()));
  auto press = [&](const char* path) {
    // Presses through the panel's own function, as a player would, and then lets two frames carry
    // out the result.
    SettingsPanel::Press(s.Find(path)->GetComponent<Button>());
    s.engine->RunFrames(2);
  };
  GUIController::Instance->OnSettingsClick();
  press("Main/UI/Settings/DeleteData/Control/Button");
  GameObject* question = s.Find("Main/UI/DeleteData");
  ASSERT_TRUE(question->activeSelf());
  // The focus starts on "No", so confirming by reflex keeps the data.
  EXPECT_EQ(question->GetComponent<SettingsPanel>()->focused(), s.Find("Main/UI/DeleteData/No")->GetComponent<Button>());
  press("Main/UI/DeleteData/No");
  EXPECT_FALSE(question->activeSelf());
  EXPECT_TRUE(std::filesystem::exists(device.SaveFile()));
  // The question must open a second time after it was refused.
  press("Main/UI/Settings/DeleteData/Control/Button");
  press("Main/UI/DeleteData/Yes");
  EXPECT_FALSE(std::filesystem::exists(device.SaveFile()));
  ASSERT_TRUE(s.RunUntil([] { return MenuDialog::Instance && MenuDialog::Instance->visible(); }))
      << "the consent question again";
  // The stored answer is gone with the save, so the controller counts the player as not asked yet.
  EXPECT_EQ(SocialController::i->GDPR, SocialController::noTested);
}

// A file written before the switch and the flag were saved together may
// hold them apart: the panel shows what the ads controller does.
TEST_F(SettingsSceneTest, TheAdsSwitchShowsTheFlagInEffect) {
  Start s(device);
  s.AnswerConsent();
  // Switch and flag are set against each other, so the panel's toggle being off can come only from
  // the flag.
  SaveController::Instance->SetBool("ShowAds", true);
  SocialController::i->ShowAds = false;
  EXPECT_FALSE(s.OpenDeveloperPanel()->AdsToggle->isOn());
}

// The room places Nika every pass; the panel's offset must outlast that.
TEST_F(SettingsSceneTest, TheDeveloperPanelMovesAndScalesNikaInHerRoom) {
  Start s(device);
  GameObject* nika = s.Find("Main/Room/Stage/Nika");
  ASSERT_TRUE(nika);
  // Lets the room place Nika before her home position is noted; otherwise the differences below
  // would include the room's own first placement.
  s.engine->RunFrames(2);
  const Vector2 home = RectOf(nika)->anchoredPosition();
  SecretSettings* panel = s.OpenDeveloperPanel();
  panel->ChangeX(120);
  panel->ChangeY(-40);
  panel->ChangeSize(1.3f);
  // Several passes of the room follow the change. An offset written straight to the position would
  // be overwritten by now.
  s.engine->RunFrames(3);
  EXPECT_FLOAT_EQ(RectOf(nika)->anchoredPosition().x, home.x + 120);
  EXPECT_FLOAT_EQ(RectOf(nika)->anchoredPosition().y, home.y - 40);
  EXPECT_FLOAT_EQ(nika->transform.localScale.x, 1.3f);
  panel->ChangeX(0);
  // ChangeX sets the offset and doesn't add to it, so 0 brings her back home instead of leaving
  // her at +120.
  s.engine->RunFrames(1);
  EXPECT_FLOAT_EQ(RectOf(nika)->anchoredPosition().x, home.x);
}

TEST_F(SettingsSceneTest, TheLanguageSwitchRewritesTheOpenLineAtOnce) {
  // Automatic advance is off, so the same line stays open while the language changes twice.
  Start s(device, false);
  ASSERT_TRUE(s.RunUntil([] { return SayDialog::Instance && SayDialog::Instance->visible(); }));
  s.engine->RunFrames(2);
  auto* window = s.Find("Main/UI/Dialogue")->GetComponent<DialogueWindow>();
  ASSERT_EQ(Localization::ActiveLanguage(), "EN");
  const std::string english = window->Body->text;
  const std::string englishName = window->Speaker->text;
  s.Keeper<LocalizationSettingController>()->OnChangeLocalization();
  s.engine->RunFrames(1);
  EXPECT_EQ(Localization::ActiveLanguage(), "Standard");
  EXPECT_EQ(Prefs::GetString("local"), "Standard");
  EXPECT_NE(window->Body->text, english);
  // Compared with the dialogue's full text, so a line that began typing again from its first
  // letter would fail here.
  EXPECT_EQ(window->Body->text, SayDialog::Instance->text()) << "the whole line, in the new language";
  // The open line may have no speaker, and then there is no name to compare.
  if (!englishName.empty()) {
    EXPECT_NE(window->Speaker->text, englishName);
  }
  s.Keeper<LocalizationSettingController>()->OnChangeLocalization();
  s.engine->RunFrames(1);
  // The second switch returns to English and must restore the exact text, which shows that the
  // line is looked up again and not altered in place.
  EXPECT_EQ(window->Body->text, english);
}

TEST_F(SettingsSceneTest, SlowGearPressesToggleTheWindowAndARapidRunOpensTheDeveloperPanel) {
  Start s(device);
  GUIController* gui = GUIController::Instance;
  GameObject* settings = s.Find("Main/UI/Settings");
  GameObject* developer = s.Find("Main/UI/DebugSettings");
  // While the window is open the gear lies under its dim: the dim takes
  // the press.
  auto press = [&] {
    if (settings->activeSelf()) s.Find("Main/UI/Settings/Backdrop")->GetComponent<ModalBackdrop>()->OnPointerClick({});
    else gui->OnSettingsClick();
    s.engine->RunFrames(3);
  };
  for (int i = 0; i < 4; ++i) {
    press();
    // The window starts closed, so presses 0 and 2 open it and presses 1 and 3 close it.
    EXPECT_EQ(settings->activeSelf(), i % 2 == 0);
    // The pause keeps these presses from counting as a rapid run, which the check after the loop
    // confirms.
    s.engine->RunSeconds(2.5);
  }
  EXPECT_FALSE(developer->activeSelf());
  // Only the few frames inside press separate these seven. Plain toggling would leave the window
  // open after an odd number of presses, so finding it closed shows that the developer panel took
  // its place.
  for (int i = 0; i < 7; ++i) press();
  EXPECT_TRUE(developer->activeSelf());
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_TRUE(s.Find("Main/UI/DebugSettings/EnterPanel")->activeSelf());
  // The rapid run reaches only the code entry; the switches stay hidden until the code is
  // accepted.
  EXPECT_FALSE(s.Find("Main/UI/DebugSettings/DebugPanel")->activeSelf());
  EXPECT_FALSE(s.Find("Main/UI/HUD/SettingsButton")->activeSelf()) << "the gear keeps out of the panel's way";
}

}  // namespace
}  // namespace pouty
