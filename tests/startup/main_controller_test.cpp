// The start-up chain, driven headless through the shipped main flowchart:
// sign-in, store, cloud check, load, wardrobe, consent and hand-over.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "core/tsundere_timer.h"
#include "platform/engine/log.h"
#include "platform/story/menu_dialog.h"
#include "startup/main_controller.h"
#include "tests/startup/startup_world.h"

namespace pouty {
namespace {

using testing::Device;
using testing::GameRun;
using testing::ReadFile;
using testing::TempFolder;
namespace fs = std::filesystem;

// Two devices with folders of their own share one cloud folder, and each GameRun is one start of
// the game on a device. Starting again on the same device finds what the earlier run left there.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The locale names a region, and the region picks the consent block, so it is fixed here and
    // does not depend on the machine.
    setenv("LC_ALL", "en_US.UTF-8", 1);
  }
  // The variable belongs to the whole process and would otherwise reach the tests that run after
  // this one.
  void TearDown() override { unsetenv("LC_ALL"); }
  // Declared before the devices because their paths are built from it, and members are initialised
  // in order of declaration.
  TempFolder dir;
  Device a{dir.path / "a", dir.path / "cloud"};
  Device b{dir.path / "b", dir.path / "cloud"};
  // Collects the lines of every run in a test, so a second start adds to the first one's unless
  // the test calls Clear between them.
  LogCapture log;

  // Before the scene has made a menu there may be no Instance, and that counts as no menu.
  static bool MenuUp() { return MenuDialog::Instance && MenuDialog::Instance->visible(); }
  bool Started() const { return log.Contains("START"); }
  // Plays a first start up to the answer of the consent menu.
  void AnswerConsent(GameRun& run, int choice) {
    ASSERT_TRUE(run.RunUntil(MenuUp)) << "the consent question never came";
    MenuDialog::Instance->Choose(choice);
    ASSERT_TRUE(run.RunUntil([&] { return Started(); }));
  }
  // Gives the position of the first match at or after from, and a negative number if there is
  // none, so positions can be compared to check an order.
  int At(std::string_view text, int from = 0) const { return log.Find(text, from); }
};

TEST_F(StartupTest, FirstStartAsksConsentAndTheNextStartSkipsIt) {
  {
    // The braces end this run, and with it the first session, before the next start on the same
    // device.
    GameRun run(a);
    ASSERT_TRUE(run.RunUntil(MenuUp));
    // The chain in order, up to the question.
    int signIn = At("Local User Details : "), cloud = At("Cloud True", signIn), check = At("True", cloud + 1),
        wardrobe = At("ClothesController Init", check);
    // Each search begins where the one before it matched. The bare "True" is looked for one line
    // further on, because "Cloud True" contains that word itself.
    EXPECT_TRUE(signIn >= 0 && cloud > signIn && check > cloud && wardrobe > check) << ::testing::PrintToString(log.Texts());
    EXPECT_FALSE(log.Contains("File Exists"));
    EXPECT_FALSE(run.sequencer->LoadingScreen->activeSelf()) << "the question is asked without the loading screen";
    EXPECT_FALSE(Started()) << "the game waits for the answer";
    // Two more seconds without an answer must not start the game.
    run.Step(2);
    EXPECT_FALSE(Started());
    MenuDialog::Instance->Choose(0);
    ASSERT_TRUE(run.RunUntil([&] { return Started(); }));
    EXPECT_EQ(run.social->GDPR, SocialController::YES);
  }
  EXPECT_TRUE(log.Contains("SAVE"));
  log.Clear();
  GameRun again(a);
  ASSERT_TRUE(again.RunUntil([&] { return Started(); }));
  EXPECT_TRUE(log.Contains("File Exists"));
  EXPECT_FALSE(again.mainFlowchart()->IsBlockRunning("AgeLimit"));
  EXPECT_FALSE(MenuUp());
  EXPECT_FALSE(again.sequencer->LoadingScreen->activeSelf());
  EXPECT_LT(At("ClothesController Init"), At("START"));
}

// Deleting the game data withdraws consent, as the consent text promises:
// nothing the running game saves afterwards brings it back, and the game
// starts again with the question.
TEST_F(StartupTest, RemovedDataStaysRemovedAndTheConsentQuestionComesBack) {
  GameRun run(a);
  AnswerConsent(run, 0);
  run.save->SetInt("currentBalance", 40);
  run.Step(1.5);  // the cloud copy goes out at the next poll
  ASSERT_TRUE(fs::exists(a.SaveFile()));
  ASSERT_TRUE(fs::exists(a.cloud / "save1.save.kv"));
  // Refresh will replace run.save with the new scene's store, so the old one is kept under a name
  // of its own.
  SaveController* removed = run.save;
  removed->RemoveData();
  // What the old game does before the restart lands writes nothing.
  removed->SetInt("currentBalance", 41);
  removed->OnApplicationPause(true);
  removed->OnApplicationQuit();
  EXPECT_FALSE(fs::exists(a.SaveFile()));
  log.Clear();
  // The restart takes effect as the game steps on, and Refresh then fetches the new scene's
  // objects.
  run.Step(0.1);
  run.Refresh();
  ASSERT_NE(run.save, nullptr);
  EXPECT_FALSE(run.save->removed()) << "the scene started again, with a new store";
  ASSERT_TRUE(run.RunUntil(MenuUp)) << "the consent question is asked again";
  EXPECT_EQ(run.social->GDPR, SocialController::noTested);
  EXPECT_FALSE(log.Contains("File Exists"));
  // Pausing and quitting are the moments at which the new game may save, so both are set off while
  // the question is still open.
  run.engine->SetPaused(true);
  run.engine->NotifyQuit();
  // A pause of the new first start may save its unanswered question, never
  // the old answer or balance.
  for (const fs::path& p : {a.SaveFile(), a.cloud / "save1.save.kv"}) {
    // A file that does not exist reads as empty text and passes both checks.
    std::string left = fs::exists(p) ? ReadFile(p) : "";
    EXPECT_EQ(left.find("currentBalance"), std::string::npos) << p << left;
    EXPECT_EQ(left.find("\"GDPR\": {\n\t\t\"int\": 1"), std::string::npos) << p << left;
  }
  run.Quit();
  GameRun again(a);
  EXPECT_TRUE(again.RunUntil(MenuUp)) << "the next start asks too";
}

TEST_F(StartupTest, RegionChoosesTheConsentWording) {
  const std::pair<const char*, const char*> cases[] = {
      {"GB", "GDPR3"}, {"CH", "GDPR3"}, {"RU", "GDPR-RUSSIA"}, {"US", "GDPR-RUSSIA"}, {"", "GDPR3"}};
  for (auto [region, block] : cases) {
    SCOPED_TRACE(region);
    // Clears both devices and the cloud, so that each region gets a first start; a kept answer
    // would skip the question.
    fs::remove_all(dir.path);
    // No region at all: a locale such as C names none.
    setenv("LC_ALL", "C", 1);
    GameRun run(a);
    Settings::Get().region_code = region;
    // Waits for either block, so that a wrong wording fails at the comparison below and not as a
    // timeout.
    ASSERT_TRUE(run.RunUntil([&] {
      return run.mainFlowchart()->IsBlockRunning("GDPR3") || run.mainFlowchart()->IsBlockRunning("GDPR-RUSSIA");
    }));
    EXPECT_TRUE(run.mainFlowchart()->IsBlockRunning(block));
  }
}

TEST_F(StartupTest, RefusedConsentIsKeptAndSkipsTheQuestion) {
  {
    GameRun run(a);
    AnswerConsent(run, 1);
    EXPECT_EQ(run.social->GDPR, SocialController::NO);
  }
  GameRun again(a);
  // Two, because the log still holds the first run's START. Nobody answers a menu here, so getting
  // there also shows that the question was skipped.
  ASSERT_TRUE(again.RunUntil([&] { return log.Count("START") == 2; }));
  EXPECT_EQ(again.social->GDPR, SocialController::NO);
}

TEST_F(StartupTest, ProgressFillsStepByStepAndCaptionsOnlyInRussian) {
  // Every step in order, as the log tells them, up to the consent question.
  const std::vector<std::string> russian = {
      "Loading 0%: Начинаем",          "Loading 10%: Начинаем авторизацию", "Loading 20%: Авторизация пройдена",
      "Loading 30%: Иницировали хранилище", "Loading 40%: Проверяем облачко",   "Loading 50%: Загружаем игору",
      "Loading 80%: Усё загружено"};
  const std::vector<std::string> english = {"Loading 0%", "Loading 10%", "Loading 20%", "Loading 30%",
                                            "Loading 40%", "Loading 50%", "Loading 80%"};
  for (const char* lang : {"Russian", "English"}) {
    SCOPED_TRACE(lang);
    fs::remove_all(dir.path);
    log.Clear();
    // The language is set by a function handed to GameRun, before the first step is logged.
    GameRun run(a, true, [lang] { Settings::Get().system_language = lang; });
    ASSERT_TRUE(run.RunUntil(MenuUp));
    std::vector<std::string> steps;
    for (const std::string& t : log.Texts())
      if (t.rfind("Loading ", 0) == 0) steps.push_back(t);
    bool ru = std::string(lang) == "Russian";
    // Both languages pass the same seven steps; in English the line ends after the percentage.
    EXPECT_EQ(steps, ru ? russian : english);
    // The bar rests at 0.8 because the chain is waiting for the consent answer; 0.9 and 1 come
    // after it.
    EXPECT_EQ(run.sequencer->Timer->Image.fillAmount, 0.8f);
    EXPECT_EQ(run.sequencer->ProgressText, ru ? "Усё загружено" : "");
  }
  const float steps[] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.8f, 0.9f, 1};
  for (float p : steps) EXPECT_NE(MainController::CaptionFor(p), nullptr) << p;
  EXPECT_STREQ(MainController::CaptionFor(0.5f), "Загружаем игору");
  // Only the exact steps have a caption: 0.15 gives null and does not fall back to the one for
  // 0.1.
  EXPECT_EQ(MainController::CaptionFor(0.15f), nullptr);
  EXPECT_EQ(MainController::CaptionFor(0.7f), nullptr);
}

TEST_F(StartupTest, SignInFailuresAnswerOnceAndPlayFromTheLocalFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"error", "Не удалось войти: "}, {"exception", "Не удалось начать вход: "}, {"off", "Не удалось войти: "}};
  // Switching the services off altogether gives the same message as a sign-in error; an exception
  // has its own. In all three cases the start still gets as far as the consent question.
  for (auto [how, toast] : cases) {
    SCOPED_TRACE(how);
    log.Clear();
    fs::remove_all(dir.path);
    GameRun run(a, true, [how = std::string(how)] {
      if (how == "off")
        Settings::Get().services_enabled = false;
      else
        Settings::Get().services_sign_in_failure = how;
    });
    ASSERT_TRUE(run.RunUntil(MenuUp));
    EXPECT_TRUE(log.Contains(toast));
    // Exactly one negative answer, with no positive one beside it: the chain goes on once for each
    // sign-in.
    EXPECT_EQ(log.Count("Cloud False"), 1);
    EXPECT_FALSE(log.Contains("Cloud True"));
  }
}

TEST_F(StartupTest, TwoDevicesSharingACloudFolderHandOverTheSaveWithMorePlayTime) {
  {
    GameRun run(a);
    AnswerConsent(run, 0);
    run.save->SetInt("coins", 111);
    run.Step(5);
  }  // quit: GameTime ~5 s reaches the cloud folder
  {
    log.Clear();
    // Device b has no save of its own, so a's copy brings the coins and the consent answer, and no
    // menu has to be answered.
    GameRun run(b);
    ASSERT_TRUE(run.RunUntil([&] { return Started(); })) << "b takes a's answer with a's save";
    EXPECT_TRUE(log.Contains("updateCloudSave"));
    EXPECT_EQ(run.save->GetInt("coins", 0), 111);
    run.save->SetInt("coins", 222);
    // These 20 seconds come on top of a's 5, so the cloud copy has about 25 against the 5 in a's
    // own file, and a takes it at its next start.
    run.Step(20);
  }
  log.Clear();
  GameRun run(a);
  ASSERT_TRUE(run.RunUntil([&] { return Started(); }));
  EXPECT_TRUE(log.Contains("updateCloudSave"));
  EXPECT_EQ(run.save->GetInt("coins", 0), 222);
  EXPECT_GT(run.save->GameTime, 20);
}

TEST_F(StartupTest, ACloudChangeWhileRunningRunsTheHandOverAgain) {
  {
    // The answer given on b reaches the cloud folder, so the run on a starts without a question.
    GameRun other(b);
    AnswerConsent(other, 0);
    other.Step(1);
  }
  log.Clear();
  GameRun run(a);
  ASSERT_TRUE(run.RunUntil([&] { return Started(); }));
  EXPECT_EQ(log.Count("START"), 1);
  run.Step(1.5);  // this device's own push reaches the folder first
  // Another device writes a copy with far more play time.
  SaveDocument doc;
  doc.Put("GameTime", 1e6f);
  // The copy carries a consent answer, so the second hand-over does not stop at the menu.
  doc.Put("GDPR", int32_t(1));
  testing::WriteFile(a.cloud / "save1.save.kv", doc.Dump());
  ASSERT_TRUE(run.RunUntil([&] { return log.Count("START") == 2; }, 3));
  // The wardrobe is initialised again as well, so that it follows the save that was taken over.
  EXPECT_EQ(log.Count("ClothesController Init"), 2);
  // Near a million, floats lie 0.0625 apart, so less than about 0.03 seconds of play added since
  // is lost in the rounding.
  EXPECT_EQ(static_cast<float>(run.save->GameTime), 1e6f);
}

}  // namespace
}  // namespace pouty
