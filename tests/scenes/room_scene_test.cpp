// The main scene's rules that are not drawing: which room picture an hour
// shows, and how the story's language is worked out when play begins.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/engine/settings.h"
#include "platform/prefs/prefs.h"
#include "scenes/room_view.h"
#include "story/set_localization.h"
#include "tests/support/temp_folder.h"

namespace pouty {
namespace {

// Runs two rules through tables of inputs: RoomView::ForHour turns an hour into a room picture,
// and SetLocalization::WorkOut settles a language code from the stored choice, the device language
// and an override for one run. The second rule reads and writes shared state, so its fixture
// points Prefs at a file in a fresh folder and resets the globals afterwards. The hour table takes
// the edges of the spans: 5 and 9 are Morning, 10 and 16 Day, 17 and 20 Evening, and 24 and -1
// fall to Night.
TEST(RoomViewTest, TheHourPicksTheRoom) {
  using T = RoomView::TimeOfDay;
  struct Case {
    int hour;
    T shown;
  };
  for (const Case& c : {Case{0, T::Night}, Case{4, T::Night}, Case{5, T::Morning}, Case{9, T::Morning},
                        Case{10, T::Day}, Case{16, T::Day}, Case{17, T::Evening}, Case{20, T::Evening},
                        Case{21, T::Night}, Case{23, T::Night}, Case{24, T::Night}, Case{-1, T::Night}})
    EXPECT_EQ(RoomView::ForHour(c.hour), c.shown) << c.hour;
}

class SetLocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp.emplace("pouty-lang");
    dir = tmp->path;
    Prefs::SetFile(dir / "prefs.json");
    SetLocalization::runLanguage.clear();
  }
  void TearDown() override {
    Settings::Reset();
    SetLocalization::runLanguage.clear();
    // Prefs is taken off the file before the folder is removed, so it is not left pointing into a
    // folder that is gone.
    Prefs::SetFile({});
    tmp.reset();
  }
  std::optional<TempFolder> tmp;
  std::filesystem::path dir;
};

TEST_F(SetLocalizationTest, TheDeviceDecidesUntilAChoiceIsStored) {
  struct Case {
    const char* stored;
    const char* device;
    const char* code;
  };
  // A stored code counts only if it is exactly Standard or EN. "RU", "FR" and lower-case "en" fall
  // back to the device, so "en" on a Ukrainian device gives Standard.
  const Case cases[] = {
      {"", "Russian", "Standard"},   {"", "Ukrainian", "Standard"}, {"", "Belarusian", "Standard"},
      {"", "English", "EN"},         {"", "Spanish", "EN"},         {"", "German", "EN"},
      {"RU", "English", "EN"},       {"RU", "Russian", "Standard"}, {"Standard", "English", "Standard"},
      {"EN", "Russian", "EN"},
      {"FR", "German", "EN"},        {"en", "Ukrainian", "Standard"},
  };
  for (const Case& c : cases) {
    // Written again for each case because WorkOut stores its result; otherwise the English device
    // in the fourth case would meet the Standard stored by the third.
    Prefs::SetString("local", c.stored);
    Settings::Get().system_language = c.device;
    EXPECT_EQ(SetLocalization::WorkOut(), c.code) << "stored '" << c.stored << "', device " << c.device;
    EXPECT_EQ(Prefs::GetString("local"), c.code) << "the result is what is stored from now on";
  }
}

TEST_F(SetLocalizationTest, ALanguageForOneRunIsNotStored) {
  Prefs::SetString("local", "Standard");
  SetLocalization::runLanguage = "EN";
  EXPECT_EQ(SetLocalization::WorkOut(), "EN");
  EXPECT_EQ(Prefs::GetString("local"), "Standard");
}

}  // namespace
}  // namespace pouty
