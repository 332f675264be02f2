// The settings' controls on their own: the outline switch, the zoom's
// fallback, controls that show a stored value without reporting a change,
// and the developer panel's code entry.
#include <gtest/gtest.h>

#include <fstream>

#include "persistence/saved_prefs.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/settings.h"
#include "platform/prefs/prefs.h"
#include "platform/story/reading_options.h"
#include "platform/ui/input_field.h"
#include "platform/ui/outline.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "settings/alpha_controller.h"
#include "settings/developer_unlock.h"
#include "settings/hide_gui_controller.h"
#include "settings/localization_disable.h"
#include "settings/dialogue_settings_controller.h"
#include "settings/secret_settings.h"
#include "settings/sound_controller.h"
#include "settings/stroke_controller.h"
#include "settings/zoom_controller.h"
#include "tests/support/temp_folder.h"

namespace pouty {
namespace {

// Wakes one settings component at a time on a bare scene, without the game around it, and checks
// what it does with stored values and presses. The usual path is to store a value, build the
// controls, pass them to Woken, and read back both the component and its controls. The order
// matters, because the components read the preferences as they wake. The preferences are kept in a
// temporary file, so one test's values don't reach the next. Rules that need no scene, such as the
// level picture or the code format, are checked through static functions.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Reset();
    Paths::SetContentDir(std::filesystem::path(POUTY_SOURCE_DIR) / "content");
    Prefs::SetFile(dir.path / "prefs.json");
  }
  void TearDown() override {
    ReadingOptions::Reset();
    // An empty path lets go of the file before the temporary folder is deleted along with the
    // fixture.
    Prefs::SetFile({});
  }
  // A component woken on an object that was inactive while `wire` set it up.
  template <typename T>
  T* Woken(const std::function<void(T*)>& wire) {
    GameObject* o = engine.scene().Create("Holder");
    o->SetActive(false);
    T* c = o->AddComponent<T>();
    wire(c);
    o->SetActive(true);
    // The frame comes after the activation, so work left for the first update is also done when
    // the pointer is returned.
    engine.RunFrames(1);
    return c;
  }
  Slider* NewSlider(float min, float max) {
    auto* s = engine.scene().Create("Slider")->AddComponent<Slider>();
    s->minValue = min;
    s->maxValue = max;
    return s;
  }
  // Comes before the engine, so the folder outlives the scene's components when the fixture is
  // destroyed.
  TempFolder dir;
  Engine engine;
};

TEST_F(ControlsTest, TheOutlineCyclesAndZeroRemovesEveryOutline) {
  Text* story = engine.scene().Create("StoryText")->AddComponent<Text>();
  story->color.a = 0.5f;
  Text* plain = engine.scene().Create("Caption")->AddComponent<Text>();
  // Stored before the controller wakes, since that is when it is read.
  SavedPrefs::SetInt("stroke", 3);
  auto* stroke = Woken<StrokeController>([&](StrokeController* c) { c->Texts = {story, plain}; });
  ASSERT_EQ(stroke->currentStroke(), 3);
  auto outlines = [](Text* t) { return t->gameObject()->GetComponents<Outline>(); };
  // Each text has a pair of outlines pushed in opposite directions, and the stroke number is the
  // distance: stroke 3 gives -3,-3 and 3,3.
  ASSERT_EQ(outlines(plain).size(), 2u);
  EXPECT_EQ(outlines(plain)[0]->effectDistance, (Vector2{-3, -3}));
  EXPECT_EQ(outlines(plain)[1]->effectDistance, (Vector2{3, 3}));
  EXPECT_EQ(outlines(story)[0]->effectColor.a, 0.5f) << "story text outlines fade with the text";
  EXPECT_EQ(outlines(plain)[0]->effectColor.a, 1.f);
  stroke->OnChagneStroke();
  // The presses go round 0, 1, 2, 3, so the one after 3 switches the outline off.
  EXPECT_EQ(stroke->currentStroke(), 0);
  EXPECT_TRUE(outlines(plain).empty());
  EXPECT_TRUE(outlines(story).empty());
  // The next press, in the same frame, adds two new ones rather than
  // reviving the removed pair.
  stroke->OnChagneStroke();
  ASSERT_EQ(outlines(plain).size(), 2u);
  EXPECT_EQ(outlines(plain)[1]->effectDistance, (Vector2{1, 1}));
  // The default of -1 is no valid stroke, so a value that was never stored can't pass for a stored
  // one.
  EXPECT_EQ(SavedPrefs::GetInt("stroke", -1), 1);
  for (int expected : {2, 3, 0}) {
    stroke->OnChagneStroke();
    EXPECT_EQ(stroke->currentStroke(), expected);
  }
}

TEST_F(ControlsTest, AStoredZoomOutsideTheSliderFallsBackToTheDefault) {
  struct Case {
    bool stored;
    float value;
    float zoom;
  } cases[] = {{false, 0, 22.7f}, {true, 18, 18}, {true, 30, 30}, {true, 31, 22.7f}, {true, 2, 22.7f}, {true, -5, 22.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Clears the zoom left by the case before, without which the "not stored" case would depend on
    // its place in the table.
    Prefs::DeleteAll();
    if (c.stored) Prefs::SetFloat("OrctograficSize", c.value);
    Slider* a = NewSlider(16, 30);
    // Its own range ends at 1, so it can show a zoom of 22.7 only if the controller widens the
    // range before it sets the value.
    Slider* b = NewSlider(0, 1);
    GameObject* stage = engine.scene().Create("Stage");
    auto* zoom = Woken<ZoomController>([&](ZoomController* z) {
      z->MainSliders = {a, b};
      z->Stage = stage;
    });
    // Both ends of the range 16 to 30 count as inside, so 30 is kept. 31 and 2 are not pulled to
    // the nearest end but replaced by 22.7.
    EXPECT_FLOAT_EQ(zoom->zoom(), c.zoom);
    EXPECT_FLOAT_EQ(a->value(), c.zoom);
    EXPECT_FLOAT_EQ(b->maxValue, 30) << "every slider takes the first one's range";
    EXPECT_FLOAT_EQ(b->value(), c.zoom);
    // The stage shrinks as the zoom value grows: the default gives scale 1, 18 gives about 1.26
    // and 30 about 0.76.
    EXPECT_FLOAT_EQ(stage->transform.localScale.x, 22.7f / c.zoom);
  }
  // Text where a number belongs counts as absent too.
  Prefs::SetString("OrctograficSize", "far");
  LogCapture log;
  auto* zoom = Woken<ZoomController>([&](ZoomController* z) { z->MainSliders = {NewSlider(16, 30)}; });
  EXPECT_FLOAT_EQ(zoom->zoom(), 22.7f);
  EXPECT_TRUE(log.Contains("\"OrctograficSize\" is not a number"));
}

// Putting a stored value on a control must not come back as the player's
// change (which would store it again, and for the music switch play it).
TEST_F(ControlsTest, ControlsShowStoredValuesWithoutReportingAChange) {
  SavedPrefs::SetFloat("volume", 0.4f);
  SavedPrefs::SetFloat("alpha", 0.6f);
  SavedPrefs::SetFloat("readingSpeed", 60);
  SavedPrefs::SetFloat("autoAdvance", 2.5f);
  SavedPrefs::SetInt("skipSeen", 1);
  SavedPrefs::SetFloat("textSize", 1.2f);
  int reported = 0;
  // Takes any arguments, so the same listener fits the sliders' numbers and the toggle's flag.
  auto count = [&reported](auto&&...) { ++reported; };
  Slider* volume = NewSlider(0, 1);
  Slider* alpha = NewSlider(0.3f, 1);
  Slider* speed = NewSlider(DialogueSettingsController::kSlowest, DialogueSettingsController::kInstant);
  Slider* advance = NewSlider(0, DialogueSettingsController::kLongestAdvance);
  Slider* size = NewSlider(DialogueSettingsController::kSmallestText, DialogueSettingsController::kLargestText);
  Toggle* skip = engine.scene().Create("Skip")->AddComponent<Toggle>();
  // The listeners are attached before the controllers wake, or a change reported during waking
  // would go unnoticed.
  for (Slider* s : {volume, alpha, speed, advance, size}) s->onValueChanged.AddListener(count);
  skip->onValueChanged.AddListener(count);
  Woken<SoundController>([&](SoundController* c) { c->MainSlider = volume; });
  Woken<AlphaController>([&](AlphaController* c) { c->MainSlider = alpha; });
  Woken<DialogueSettingsController>([&](DialogueSettingsController* c) {
    c->SpeedSlider = speed;
    c->AdvanceSlider = advance;
    c->SkipToggle = skip;
    c->TextSizeSlider = size;
  });
  EXPECT_EQ(reported, 0);
  // Without these checks, a controller that never touched its control would also pass with no
  // reports.
  EXPECT_FLOAT_EQ(volume->value(), 0.4f);
  EXPECT_FLOAT_EQ(alpha->value(), 0.6f);
  EXPECT_FLOAT_EQ(speed->value(), 60);
  EXPECT_FLOAT_EQ(advance->value(), 2.5f);
  EXPECT_TRUE(skip->isOn());
  EXPECT_FLOAT_EQ(size->value(), 1.2f);
}

// The level picture truncates: the loudest picture shows only at full
// volume, while the music follows the volume itself.
TEST(SoundLevel, IsTheVolumeTimesTheLastPictureTruncated) {
  struct Case {
    float volume;
    size_t pictures;
    int index;
  } cases[] = {{0, 3, 0}, {0.49f, 3, 0}, {0.5f, 3, 1}, {0.99f, 3, 1}, {1, 3, 2}, {1, 1, 0}, {0.7f, 0, -1}};
  // The index is the volume times (pictures - 1), cut to a whole number: 0.99 of 3 is 1.98, so
  // picture 1, and only 1.0 reaches picture 2. With no pictures the index is -1, so a caller must
  // check it before using it.
  for (const Case& c : cases)
    EXPECT_EQ(SoundController::LevelIndex(c.volume, c.pictures), c.index) << c.volume << " of " << c.pictures;
}

TEST_F(ControlsTest, GuiHidesWhileABadObjectIsActiveOrOnlyThenWhenInverse) {
  for (bool inverse : {false, true}) {
    SCOPED_TRACE(inverse ? "inverse" : "plain");
    GameObject* gui = engine.scene().Create("Gui");
    GameObject* bad = engine.scene().Create("Bad");
    // The bad object starts inactive, so the first check sees the resting state: shown in plain
    // mode, hidden in inverse mode.
    bad->SetActive(false);
    auto* hide = Woken<HideGUIController>([&](HideGUIController* h) {
      h->GUI = {gui};
      h->BadGUI = {bad};
      h->Inverse = inverse;
    });
    EXPECT_EQ(gui->activeSelf(), !inverse);
    bad->SetActive(true);
    // The controller is not told about the change; it notices it while a frame runs, so each
    // switch needs one.
    engine.RunFrames(1);
    EXPECT_EQ(gui->activeSelf(), inverse);
    EXPECT_EQ(hide->guiShowed(), inverse);
    bad->SetActive(false);
    engine.RunFrames(1);
    EXPECT_EQ(gui->activeSelf(), !inverse);
  }
}

TEST(LocalizationDisable, ShowsByTheDeviceLanguageAndStatus) {
  struct Case {
    const char* device;
    bool status;
    bool shows;
  } cases[] = {{"Russian", true, true},   {"German", true, false}, {"Russian", false, false},
               {"German", false, true},   {"", false, true},       {"Unknown", true, false}};
  // The object shows when "the device language is in the list" equals the status. German is not in
  // the list, so it shows with status false and hides with status true.
  for (const Case& c : cases)
    EXPECT_EQ(LocalizationDisable::Shows("Russian Ukrainian Belarusian", c.status, c.device), c.shows)
        << c.device << " " << c.status;
}

TEST(DeveloperCode, IsTheWholeTrimmedTextAsADecimalNumber) {
  struct Case {
    const char* text;
    std::optional<int> code;
  } cases[] = {{" 1234 ", 1234}, {"1234", 1234}, {"\t0042\n", 42}, {"12a4", std::nullopt}, {"99999999999", std::nullopt},
               {"2147483648", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt}, {"+12", std::nullopt},
               {"-12", std::nullopt}, {"12 34", std::nullopt}, {"１２", std::nullopt}};
  // Only surrounding white space is forgiven. Leading zeros are fine, so 0042 is 42, but a sign,
  // an inner space, a letter or full-width digits make the whole text invalid. 2147483648 is one
  // more than an int holds and gives no code instead of a wrapped one.
  for (const Case& c : cases) EXPECT_EQ(DeveloperUnlock::ParseCode(c.text), c.code) << "'" << c.text << "'";
}

TEST(DeveloperCode, TheShippedRuleGivesFourDigitCodes) {
  std::string error;
  DeveloperUnlock u = DeveloperUnlock::Load(std::filesystem::path(POUTY_SOURCE_DIR) / "content/data/developer_panel.yaml", &error);
  ASSERT_TRUE(u.usable) << error;
  // The smallest and largest four-digit challenges and one between. The bounds matter because a
  // code outside 0 to 9999 could not be typed as four digits.
  for (int challenge : {1000, 4321, 9999}) {
    const int code = u.CodeFor(challenge);
    EXPECT_GE(code, 0);
    EXPECT_LT(code, 10000);
  }
  TempFolder dir;
  std::ofstream(dir.path / "bad.yaml") << "version: 3\nmultiplier: many\n";
  DeveloperUnlock bad = DeveloperUnlock::Load(dir.path / "bad.yaml", &error);
  EXPECT_FALSE(bad.usable);
  // ParseCode accepts no minus sign, so no typed text can match -1.
  EXPECT_EQ(bad.CodeFor(1234), -1) << "a broken rule opens nothing";
  EXPECT_NE(error.find("bad.yaml"), std::string::npos) << error;
}

TEST_F(ControlsTest, TheEntryWantsConsentAndTheCodeForItsChallenge) {
  GameObject* enter = engine.scene().Create("Enter");
  GameObject* debug = engine.scene().Create("Debug");
  Toggle* consent = engine.scene().Create("Consent")->AddComponent<Toggle>();
  InputField* key = engine.scene().Create("Key")->AddComponent<InputField>();
  auto* secret = Woken<SecretSettings>([&](SecretSettings* s) {
    // A small rule of the test's own, so the expected code can be worked out by hand: challenge
    // 1234 gives 1234 * 7 + 3 * 11 = 8671, and 9999 gives 70026, cut to 26.
    s->unlock = {3, 7, 11, true};
    s->unlockGiven = true;
    s->EnterPanel = enter;
    s->DebugPanel = debug;
    s->ConsentToggle = consent;
    s->Key = key;
  });
  ASSERT_EQ(secret->expectedCode(), (secret->challenge() * 7 + 3 * 11) % 10000);
  EXPECT_TRUE(enter->activeSelf());
  EXPECT_FALSE(debug->activeSelf());
  const std::string right = std::to_string(secret->expectedCode());
  // The remainder keeps the wrong code within the valid range, so it is refused for its value and
  // not for its form: after 9999 comes 0.
  const std::string wrong = std::to_string((secret->expectedCode() + 1) % 10000);
  // One panel serves all the steps, so the step that opens it comes last. The first has the right
  // code without consent, the next two have consent with a wrong or malformed code.
  struct Step {
    bool consent;
    std::string text;
    bool opens;
  } steps[] = {{false, right, false}, {true, wrong, false}, {true, right + "x", false}, {true, "  " + right + " ", true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    // Set without notifying, so that only Enter can open the panel.
    consent->SetIsOnWithoutNotify(s.consent);
    key->SetText(s.text);
    secret->Enter();
    EXPECT_EQ(debug->activeSelf(), s.opens);
    EXPECT_EQ(enter->activeSelf(), !s.opens);
  }
}

}  // namespace
}  // namespace pouty
