// The save store: typed accessors over the file, main variables, the cloud
// comparison and its hand-overs, outside changes, and damaged input.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <locale>
#include <optional>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/savelib/save_file.h"
#include "tests/persistence/store_world.h"

namespace pouty {
namespace {

using testing::Device;
using testing::ReadFile;
using testing::GameRun;
using testing::TempFolder;
using testing::WriteFile;
namespace fs = std::filesystem;

// Builds the contents of a save file in which `s_who` marks whose copy it is, so a test can tell
// which one survived. With nullopt the GameTime entry is left out altogether, which is not the
// same as storing 0.
std::string SaveText(std::optional<float> gameTime, const std::string& who) {
  SaveDocument doc;
  if (gameTime) doc.Put("GameTime", *gameTime);
  doc.Put("s_who", who);
  return doc.Dump();
}

// Opens the file afresh from the device's folder and not through the running store, so it reports
// what is really on disk. A file without the mark gives "(none)".
std::string Who(const Device& d) {
  SaveSettings s;
  s.folder = d.data;
  return SaveFile("save1.save", s).GetString("s_who", "(none)");
}

// A match at position 0 means the name starts with the prefix, so the save itself and files moved
// aside under other names are not counted.
int CountBackups(const Device& d) {
  int n = 0;
  for (auto& e : fs::directory_iterator(d.data))
    if (e.path().filename().string().rfind("save1.save.backup-", 0) == 0) ++n;
  return n;
}

// Each test creates its own GameRun on the shared `device`, so that one test can play several runs
// on the same files. `dir` is declared first because `device` takes its paths from it, and it is
// therefore destroyed last.
class SaveControllerTest : public ::testing::Test {
 protected:
  TempFolder dir;
  Device device{dir.path / "a", dir.path / "cloud"};
  LogCapture log;
  fs::path CloudEntry() const { return device.cloud / "save1.save.kv"; }
  // Initialise and load as the start-up chain does, signed in or not.
  void Start(GameRun& run, bool signedIn) {
    run.save->Initialise(signedIn);
    run.Step(0.05);  // the cloud store answers at the next poll
    run.save->StartLoad();
  }
};

TEST_F(SaveControllerTest, FirstStartWithoutAFile) {
  GameRun run(device, false);
  Start(run, false);
  EXPECT_EQ(run.save->GetInt("scoreBalance", 0), 0);
  EXPECT_EQ(run.social->GDPR, SocialController::noTested);
  EXPECT_TRUE(run.social->ShowAds);
  EXPECT_TRUE(run.social->Achievements.empty());
  EXPECT_FALSE(log.Contains("File Exists"));
  run.Step(1.0);
  // Play time follows the stepped engine time, with a small tolerance for where the frames fall.
  EXPECT_NEAR(run.save->GameTime, 1.0, 0.05);
}

TEST_F(SaveControllerTest, AccessorsKeepTypesApartAndWriteThrough) {
  GameRun run(device, false);
  // Four values go in under one name. They do not overwrite each other because the type is put in
  // front of the name: b_key, i_key, f_key and s_key.
  run.save->SetBool("key", true);
  run.save->SetInt("key", 42);
  run.save->SetFloat("key", 0.1f);
  run.save->SetString("key", "text");
  EXPECT_TRUE(run.save->GetBool("key", false));
  EXPECT_EQ(run.save->GetInt("key", 0), 42);
  EXPECT_EQ(run.save->GetFloat("key", 0), 0.1f);
  EXPECT_EQ(run.save->GetString("key", ""), "text");
  SaveSettings s;
  s.folder = device.data;
  // A second reader opens the file while the run is still alive, with no pause, quit or step since
  // the sets. What it finds must have been written by the setters themselves.
  SaveFile f("save1.save", s);
  for (const char* k : {"b_key", "i_key", "f_key", "s_key"}) EXPECT_TRUE(f.document().Has(k)) << k;
}

TEST_F(SaveControllerTest, AchievementListsKeepEveryPiece) {
  // Pieces are joined by bars, so n pieces give n - 1 bars and empty pieces survive: "a||b" has
  // three. Empty text reads back as no pieces, while a lone bar is two empty ones.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, ""}, {{"first"}, "first"}, {{"a", "", "b"}, "a||b"}, {{"", ""}, "|"}};
  for (const auto& [list, text] : cases) {
    EXPECT_EQ(SaveController::ListToString(list), text);
    EXPECT_EQ(SaveController::StringToList(text), list) << text;
  }
}

TEST_F(SaveControllerTest, MainVariablesAreSavedAtPauseAndQuitOnlyOnceLoaded) {
  {
    GameRun run(device, false);
    run.social->Achievements = {"first"};
    run.social->GDPR = SocialController::NO;
    // The pause runs the save path, as the log line shows, yet no file may appear. Before the load
    // the variables hold nothing read from disk, and writing them could replace real progress.
    run.engine->SetPaused(true);
    EXPECT_TRUE(log.Contains("SAVE"));
    EXPECT_FALSE(fs::exists(device.SaveFile())) << "nothing is written before the load";
    Start(run, false);
    run.social->Achievements = {"first"};
    run.social->HasNewAchievement = true;
    run.social->ShowAds = false;
    run.social->GDPR = SocialController::NO;
    run.Step(2.0);
  }  // quit saves
  // A new run on the same folder has only the file to go by, so whatever it shows came through the
  // quit save.
  GameRun again(device, false);
  Start(again, false);
  EXPECT_EQ(again.social->Achievements, std::vector<std::string>{"first"});
  EXPECT_TRUE(again.social->HasNewAchievement);
  EXPECT_FALSE(again.social->ShowAds);
  EXPECT_EQ(again.social->GDPR, SocialController::NO);
  EXPECT_NEAR(again.save->GameTime, 2.0, 0.05);
  // Main variables are stored under their bare names, without the prefix the typed accessors add,
  // and the list is kept as one string. Existing saves are read by this layout, so the raw text is
  // checked too.
  EXPECT_NE(ReadFile(device.SaveFile()).find("\"Achievements\": {\n\t\t\"string\": \"first\""), std::string::npos)
      << ReadFile(device.SaveFile());
}

// A phone may end the process right after a pause: the cloud copy must
// already hold what the pause saved, without another poll.
TEST_F(SaveControllerTest, ThePauseSaveReachesTheCloudFolderBeforeThePauseEnds) {
  GameRun run(device, false);
  Start(run, true);
  run.Step(1.5);
  run.social->GDPR = SocialController::YES;
  run.save->SetInt("currentBalance", 7);
  run.Step(0.2);
  // Nothing is stepped between the save and the reads, so the copy must have been pushed within
  // the call itself. The quit comes second, while the engine is still paused.
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    // A different value on each pass makes sure that the match below cannot come from an earlier
    // push.
    run.social->Achievements = {quit ? "second" : "first"};
    if (quit) run.engine->NotifyQuit();
    else run.engine->SetPaused(true);
    std::string local = ReadFile(device.SaveFile());
    EXPECT_NE(local.find(quit ? "second" : "first"), std::string::npos);
    EXPECT_EQ(ReadFile(CloudEntry()), local);
  }
}

// The services controller registers its main variables with the store: they
// reach it whichever of the two the scene built first, and a store whose
// owner has gone still saves the rest.
TEST_F(SaveControllerTest, MainVariablesReachTheirOwnerWhicheverWasBuiltFirst) {
  {
    GameRun run(device, false);
    Start(run, false);
    run.social->GDPR = SocialController::YES;
    run.social->Achievements = {"a", "b"};
    run.Step(0.5);
  }  // quit saves
  device.Enter();
  Engine engine;
  GameObject* main = engine.scene().Create("Main");
  // This scene is put together by hand, since the order matters: here the store exists before the
  // controller that owns the variables.
  auto* save = main->CreateChild("SaveController")->AddComponent<SaveController>();
  GameObject* services = main->CreateChild("Services");
  services->AddComponent<NativeServicesHost>();
  auto* social = services->AddComponent<SocialController>();
  save->Initialise(false);
  save->StartLoad();
  EXPECT_EQ(social->GDPR, SocialController::YES);
  EXPECT_EQ(social->Achievements, (std::vector<std::string>{"a", "b"}));

  Engine::Destroy(services);
  // These frames let the services go and add a second of play time before the pause saves.
  engine.RunSeconds(1);
  engine.SetPaused(true);
  SaveSettings settings;
  settings.folder = device.data;
  SaveFile file("save1.save", settings);
  // The first run left about 0.5 s and this one adds about 1 s. A value over 1.2 is possible only
  // if the pause still saved after the services were gone.
  EXPECT_GT(file.GetFloat("GameTime", 0), 1.2f) << "the store saved without the services";
  EXPECT_EQ(file.GetInt("GDPR", -1), 1) << "what the services saved last stays";
}

TEST_F(SaveControllerTest, DamagedOrOddLocalFilesStartTheGameAndLoseNothing) {
  // Two kinds of damage are covered. Text that cannot be parsed is kept aside under a new name,
  // while a readable file with a wrong type or value stays and only that entry falls back to
  // noTested. The last case is valid and shows that 0 is accepted as NO.
  struct Case {
    std::string text;
    const char* logged;
    int gdpr;
  } cases[] = {
      {R"({"GDPR": {"int": 1}, "i_coins": {"int": 5)", "kept aside", SocialController::noTested},  // truncated
      {"not json at all", "kept aside", SocialController::noTested},
      {R"({"GDPR": {"string": "yes"}})", "holds a string, not a int", SocialController::noTested},
      {R"({"GDPR": {"int": 7}})", "is not -1, 0 or 1", SocialController::noTested},
      {R"({"GDPR": {"int": 0}})", nullptr, SocialController::NO},
  };
  for (const auto& c : cases) {
    fs::remove_all(device.data);
    WriteFile(device.SaveFile(), c.text);
    // Cleared for each case, so that an error logged by an earlier one cannot satisfy this one.
    log.Clear();
    GameRun run(device, false);
    Start(run, false);
    EXPECT_EQ(run.social->GDPR, c.gdpr) << c.text;
    if (c.logged) {
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.text;
    }
    bool asideKept = false;
    // The copy aside must match the damaged text byte for byte; a file of the right name with
    // other contents does not count.
    for (auto& e : fs::directory_iterator(device.data))
      asideKept |= e.path().filename().string().find(".broken-") != std::string::npos &&
                   ReadFile(e.path()) == c.text;
    EXPECT_TRUE(asideKept || fs::exists(device.SaveFile())) << c.text;
  }
}

// One start with a given pair of copies, and what must remain on the device afterwards.
struct CloudCase {
  const char* name;
  std::optional<std::string> local;  // nullopt: no local file
  std::string cloud;
  // Compared with the `s_who` mark of the local file after the load.
  const char* winner;
  // True where an existing local file is replaced; with no local file there is nothing to back up.
  bool backup;
  // In the comparison line C is the play time of the cloud copy and D that of the device.
  const char* logged;
};

TEST_F(SaveControllerTest, CloudComparisonKeepsTheCopyWithMorePlayTime) {
  const CloudCase cases[] = {
      {"cloud has more", SaveText(120.5f, "local"), SaveText(300, "cloud"), "cloud", true, "C (300) | D (120.5)"},
      {"tie keeps local", SaveText(300, "local"), SaveText(300, "cloud"), "local", false, "C (300) | D (300)"},
      {"no local file", std::nullopt, SaveText(300, "cloud"), "cloud", false, "the cloud copy is adopted"},
      {"local without GameTime", SaveText(std::nullopt, "local"), SaveText(10, "cloud"), "cloud", true,
       "has no entry \"GameTime\""},
      {"cloud without GameTime counts as 0", SaveText(500, "local"), SaveText(std::nullopt, "cloud"), "local",
       false, "C (0) | D (500)"},
      {"cloud garbage is ignored", SaveText(50, "local"), "\x01garbage{", "local", false,
       "is not a readable save file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cloud folder lies under the same root, so this clears both sides and no backup from an
    // earlier case is counted.
    fs::remove_all(dir.path);
    fs::create_directories(dir.path);
    if (c.local) WriteFile(device.SaveFile(), *c.local);
    WriteFile(CloudEntry(), c.cloud);
    log.Clear();
    GameRun run(device, false);
    Start(run, true);
    EXPECT_EQ(Who(device), c.winner);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(log.Contains("updateCloudSave"), std::string(c.winner) == "cloud");
    EXPECT_EQ(CountBackups(device), c.backup ? 1 : 0);
    EXPECT_EQ(log.Contains("Cloud Save!"), std::string(c.winner) == "cloud") << "a kept local file is not pushed";
    // The cloud copy is first put into a file of its own beside the save. The garbage case is
    // exempt, as its contents are turned down as unreadable.
    EXPECT_TRUE(fs::exists(device.data / "cloudSave.save") || std::string(c.name).find("garbage") != std::string::npos);
    if (c.backup) {
      EXPECT_TRUE(log.Contains("before it is replaced"));
    }
    // The next push rewrites the cloud entry from the local file.
    run.save->SetInt("later", 1);
    run.Step(1.1);
    EXPECT_EQ(ReadFile(CloudEntry()), ReadFile(device.SaveFile()));
  }
}

TEST_F(SaveControllerTest, AnUnreadableLocalFileIsMovedAsideBeforeTheCloudCopyReplacesIt) {
  // Over the read cap: no backup copy can be made, but a rename can.
  fs::create_directories(device.data);
  const auto big = kMaxSaveBytes + 10;
  WriteFile(device.SaveFile(), "{");
  // Growing the file by resizing passes the cap without having to build that much text in memory.
  fs::resize_file(device.SaveFile(), big);
  WriteFile(CloudEntry(), SaveText(300, "cloud"));
  // Leftover temporary files of earlier writes, which the start is expected to clear away.
  for (const char* stale : {".save1.save.tmp-77", ".cloudSave.save.tmp-5"}) WriteFile(device.data / stale, "x");
  GameRun run(device, false);
  Start(run, true);
  EXPECT_EQ(Who(device), "cloud");
  fs::path aside;
  for (auto& e : fs::directory_iterator(device.data))
    if (e.path().filename().string().rfind("save1.save.unreadable-", 0) == 0) aside = e.path();
  ASSERT_FALSE(aside.empty()) << "the unreadable file was replaced with nothing kept";
  // The full size shows that the file itself was moved and not a shortened copy of it.
  EXPECT_EQ(fs::file_size(aside), big);
  EXPECT_TRUE(log.Contains(Cat("moved aside as ", aside.string())));
  EXPECT_FALSE(fs::exists(device.data / ".save1.save.tmp-77"));
  EXPECT_FALSE(fs::exists(device.data / ".cloudSave.save.tmp-5"));
}

TEST_F(SaveControllerTest, SignedOutNothingIsPushedAndNoTemporaryFileIsWritten) {
  WriteFile(CloudEntry(), SaveText(900, "cloud"));
  GameRun run(device, false);
  Start(run, false);
  run.save->SetInt("coins", 5);
  // Time enough for several polls, and the quit save follows; neither may touch the cloud entry
  // while signed out.
  run.Step(2.5);
  run.Quit();
  EXPECT_FALSE(log.Contains("Cloud Save!"));
  EXPECT_FALSE(fs::exists(device.data / "cloudSave.save"));
  EXPECT_EQ(ReadFile(CloudEntry()), SaveText(900, "cloud"));
  EXPECT_TRUE(log.Contains("Cloud False"));
}

TEST_F(SaveControllerTest, OutsideChangesRecheckButOwnWritesNeverDo) {
  WriteFile(device.SaveFile(), SaveText(100, "local"));
  GameRun run(device, false);
  Start(run, true);
  run.save->SetInt("coins", 1);
  run.save->SetInt("coins", 2);
  run.Step(3.0);
  // The comparison writes one "C (" line each time it runs. Pushes change the cloud entry too, so
  // a store that took its own writes for outside ones would show up here.
  EXPECT_EQ(log.Count("C ("), 0) << "the store's own pushes are not outside changes";
  // A play time of 5000 against roughly 103 on the device makes the outside copy win, with a
  // single comparison and a single backup.
  WriteFile(CloudEntry(), SaveText(5000, "other device"));
  run.Step(1.1);
  EXPECT_EQ(log.Count("C ("), 1);
  EXPECT_EQ(Who(device), "other device");
  EXPECT_EQ(CountBackups(device), 1);
}

TEST_F(SaveControllerTest, AccountChangeAdoptsOnlyReadableSaveFilesAndKeepsThreeBackups) {
  WriteFile(device.SaveFile(), SaveText(100, "local"));
  GameRun run(device, false);
  Start(run, true);
  fs::path garbage = dir.path / "account-garbage", good = dir.path / "account-good";
  WriteFile(garbage / "save1.save.kv", "[not, a, save");
  WriteFile(good / "save1.save.kv", SaveText(1, "other account"));
  // Pointing the cloud store at another folder stands for a change of account.
  run.services().folderCloud().SetFolder(garbage);
  run.Step(0.05);
  EXPECT_EQ(Who(device), "local");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "after the account change is not a readable save file"));
  // Going through a new empty folder each time makes the return to `good` a change of account
  // again. Five returns exceed the number of backups kept, so the older ones must have been
  // dropped.
  for (int i = 0; i < 5; ++i) {
    run.services().folderCloud().SetFolder(dir.path / Cat("empty-", ToString(i)));
    run.Step(0.05);
    run.services().folderCloud().SetFolder(good);
    run.Step(0.05);
  }
  // The adopted copy has a play time of 1 against 100 on the device, so a comparison by play time
  // would have kept the local file.
  EXPECT_EQ(Who(device), "other account") << "a change of account takes the cloud copy, play time or not";
  EXPECT_EQ(CountBackups(device), SaveController::kBackupsKept);
}

TEST_F(SaveControllerTest, QuotaViolationShowsTheToast) {
  GameRun run(device, false);
  Start(run, true);
  // This value alone fills the quota, so together with its key and the other entries the file goes
  // over it.
  run.save->SetString("huge", std::string(FolderCloudStore::kQuotaBytes, 'x'));
  run.Step(0.05);
  ASSERT_TRUE(run.services().toasts().current());
  EXPECT_EQ(run.services().toasts().current()->text, "Облачное хранилище переполнено!");
  EXPECT_GT(run.services().toasts().current()->seconds, ToastQueue::kShortSeconds) << "a long toast";
  EXPECT_EQ(run.save->GetString("huge", "").size(), FolderCloudStore::kQuotaBytes) << "the local file keeps it";
}

TEST_F(SaveControllerTest, PlayTimeLogLineIgnoresTheLocale) {
  // The call is also the test for the locale: it returns null where the locale is not installed.
  // German formatting would turn 120.5 into "120,5".
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  std::locale::global(std::locale("de_DE.UTF-8"));
  WriteFile(device.SaveFile(), SaveText(120.5f, "local"));
  WriteFile(CloudEntry(), SaveText(300, "cloud"));
  {
    GameRun run(device, false);
    Start(run, true);
  }
  // The locale belongs to the whole process, so it is put back before later tests run. The run has
  // ended by then and did all its work, the quit save included, under the German one.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(log.Contains("C (300) | D (120.5)"));
}

// The child stores numbered keys without end and reports each number only after SetInt has
// returned. The parent kills it partway, then opens the same folder and expects each reported key
// to be there.
TEST_F(SaveControllerTest, KillNineDuringSetIntLosesNothingAcknowledged) {
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(acks[0]);
    Log::SetStderr(false);
    GameRun run(device, false);
    for (int i = 0;; ++i) {
      run.save->SetInt(Cat("k", ToString(i)), i);
      // Leaves by _exit so that no destructors run in the child; a quit save there would hide what
      // the setters failed to write.
      if (write(acks[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // The parent must give up its own write end, or the second read loop would wait forever for an
  // end of file.
  close(acks[1]);
  int last = -1, got;
  while (last < 150 && read(acks[0], &got, sizeof got) == sizeof got) last = got;
  // SIGKILL cannot be caught, so the child gets no chance to save or tidy up and may be stopped in
  // the middle of a write.
  kill(child, SIGKILL);
  // Acknowledgements already in the pipe count too: they were sent after
  // their set returned.
  while (read(acks[0], &got, sizeof got) == sizeof got) last = got;
  int status;
  waitpid(child, &status, 0);
  close(acks[0]);
  // Confirms that the child died by the signal and did not leave through the failed write above.
  ASSERT_TRUE(WIFSIGNALED(status));
  // The last number may be well past 150, since the child went on storing until the signal reached
  // it.
  ASSERT_GE(last, 150);

  GameRun run(device, false);
  Start(run, false);
  EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << log.Texts().front();
  // The fallback of -1 is never a stored value, so a lost key cannot pass for a kept one. The key
  // being written at the kill may or may not exist and is not checked.
  for (int i = 0; i <= last; ++i) ASSERT_EQ(run.save->GetInt(Cat("k", ToString(i)), -1), i) << i;
}

}  // namespace
}  // namespace pouty
