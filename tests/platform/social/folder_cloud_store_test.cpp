// The folder-backed cloud store: late synchronisation, outside changes seen
// by polling, quota, account change, and folders that cannot be used.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/social/folder_cloud_store.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace pouty {
namespace {

// Records the events of a cloud store so that tests can compare them in order. Stores queue their
// events and deliver them from Poll, and two stores on one folder play two devices that share an
// account. The callbacks hold the recorder's address, so it must stay where it is once attached. A
// null key list is recorded as an empty one. The tests pass the clock to Poll themselves, so none
// of them has to sleep.
struct Recorder {
  std::vector<bool> initialised, synchronised;
  std::vector<std::pair<int, std::vector<std::string>>> changed;
  int id = 0;
  void Attach(CloudKeyValueStore& s) {
    id = s.Subscribe({[this](bool ok) { initialised.push_back(ok); },
                      [this](bool ok) { synchronised.push_back(ok); },
                      [this](int r, const std::vector<std::string>* k) {
                        changed.push_back({r, k ? *k : std::vector<std::string>{}});
                      }});
  }
};

class FolderCloudStoreTest : public ::testing::Test {
 protected:
  TempFolder tmp{"pouty-cloud"};
  // Both paths are built from tmp, so they must stay declared after it: members are initialised in
  // declaration order.
  fs::path root = tmp.path, folder = root / "cloud";
  double now = 0;
  // Moves the shared clock a full second, then polls a before b. What a writes in a round b can
  // see in the same round, but what b writes reaches a only in the next.
  void PollBoth(FolderCloudStore& a, FolderCloudStore& b) {
    now += 1.0;
    a.Poll(now);
    b.Poll(now);
  }
};

TEST(FolderCloudStoreKeys, EveryKeyMapsToOneFileInsideTheFolder) {
  // The length of 8 is given for the key with a zero byte, as a plain C string would end after
  // "nul".
  const std::string keys[] = {"save1.save", "../../etc/passwd", "a/b", ".", "..", ".hidden", "%41", "ключ",
                          std::string("nul\0byte", 8), "x.kv", "-_."};
  for (const std::string& key : keys) {
    std::string file = FolderCloudStore::KeyToFileName(key);
    EXPECT_EQ(file.find('/'), std::string::npos) << key;
    // Names with a leading dot are left to the store's temporaries, so even the key ".hidden" must
    // begin with something else.
    EXPECT_NE(file.front(), '.') << key;
    EXPECT_EQ(fs::path(file).filename().string(), file);
    auto back = FolderCloudStore::FileNameToKey(file);
    ASSERT_TRUE(back) << key;
    // Getting the same key back also proves that no two of these keys share a file.
    EXPECT_EQ(*back, key);
  }
  EXPECT_EQ(FolderCloudStore::KeyToFileName("save1.save"), "save1.save.kv");
  // Names the store would not produce are refused: no suffix, a leading dot, an escape cut short,
  // a raw space, an empty key. "%41" is the escape for the letter A, and taking it would give the
  // key A a second file.
  for (const char* foreign : {"save1.save", ".save1.save.kv.tmp-12", "%4.kv", "%41.kv", "a b.kv", ".kv", ".x.kv"})
    EXPECT_FALSE(FolderCloudStore::FileNameToKey(foreign)) << foreign;
}

TEST_F(FolderCloudStoreTest, SetReachesTheFolderAtThePollAndOnlyOthersHearOfIt) {
  FolderCloudStore a(folder), b(folder);
  Recorder ra, rb;
  ra.Attach(a);
  rb.Attach(b);
  a.Initialise();
  b.Initialise();
  EXPECT_TRUE(ra.initialised.empty()) << "events wait for the poll";
  PollBoth(a, b);
  EXPECT_EQ(ra.initialised, std::vector<bool>{true});

  ASSERT_TRUE(a.SetString("save1.save", "first"));
  EXPECT_EQ(a.GetString("save1.save"), "first") << "in memory at once";
  EXPECT_FALSE(fs::exists(folder / "save1.save.kv")) << "the folder is written at the poll";
  PollBoth(a, b);
  EXPECT_EQ(ra.synchronised, std::vector<bool>{true});
  ASSERT_EQ(rb.changed.size(), 1u);
  EXPECT_EQ(rb.changed[0].first, 0);
  EXPECT_EQ(rb.changed[0].second, std::vector<std::string>{"save1.save"});
  EXPECT_EQ(b.GetString("save1.save"), "first");

  // Several sets between polls are one write; the writer never hears itself.
  a.SetString("save1.save", "second");
  a.SetString("save1.save", "third");
  for (int i = 0; i < 3; ++i) PollBoth(a, b);
  EXPECT_TRUE(ra.changed.empty());
  // One change came from "first" and one from "second" and "third" together.
  EXPECT_EQ(rb.changed.size(), 2u);
  EXPECT_EQ(b.GetString("save1.save"), "third");

  b.RemoveAll();
  // Two rounds are needed: a has already polled when b writes its removal in the first, so a
  // notices it in the second.
  PollBoth(a, b);
  PollBoth(a, b);
  EXPECT_FALSE(fs::exists(folder / "save1.save.kv"));
  ASSERT_EQ(ra.changed.size(), 1u);
  EXPECT_FALSE(a.GetString("save1.save"));
}

TEST_F(FolderCloudStoreTest, FlushWritesWithoutWaitingForThePoll) {
  {
    FolderCloudStore a(folder);
    a.Initialise();
    a.SetString("k", "v");
    // No Poll is made in this scope, so the value can reach the folder only through Flush.
    a.Flush();
  }
  FolderCloudStore b(folder);
  b.Initialise();
  EXPECT_EQ(b.GetString("k"), "v") << "the folder is read at initialise";
}

TEST_F(FolderCloudStoreTest, QuotaRefusesTheSetAndRaisesReasonTwo) {
  FolderCloudStore a(folder);
  Recorder r;
  r.Attach(a);
  a.Initialise();
  // The key takes 3 bytes and the value the rest, which fills the quota exactly. Adding "more"
  // with "xx" would need 6 more.
  ASSERT_TRUE(a.SetString("big", std::string(FolderCloudStore::kQuotaBytes - 3, 'x')));
  EXPECT_FALSE(a.SetString("more", "xx")) << "1 MiB counts keys and values";
  EXPECT_TRUE(a.SetString("big", "small")) << "replacing a value frees its bytes";
  // Counting from 1 adds one key fewer than the limit, and "big" makes up the full number.
  for (size_t i = 1; i < FolderCloudStore::kMaxKeys; ++i) ASSERT_TRUE(a.SetString("k" + std::to_string(i), ""));
  EXPECT_FALSE(a.SetString("one-too-many", ""));
  EXPECT_TRUE(a.SetString("k1", "update of a present key"));
  EXPECT_FALSE(a.GetString("more"));
  a.RemoveAll();  // spares the poll a thousand durable writes
  a.Poll(now += 1);
  // Only the two refused sets raise events; RemoveAll is the store's own change and is not
  // reported back to it.
  ASSERT_EQ(r.changed.size(), 2u);
  EXPECT_EQ(r.changed[0], (std::pair<int, std::vector<std::string>>{2, {"more"}}));
  EXPECT_EQ(r.changed[1].second, std::vector<std::string>{"one-too-many"});
}

TEST_F(FolderCloudStoreTest, AnotherAccountFolderRaisesReasonThree) {
  fs::path other = root / "other-account";
  {
    FolderCloudStore o(other);
    o.Initialise();
    o.SetString("save1.save", "theirs");
    o.Flush();
  }
  FolderCloudStore a(folder);
  Recorder r;
  r.Attach(a);
  a.Initialise();
  a.SetString("mine", "x");
  // The switch writes the pending "mine" to the old folder before the new one is read.
  a.SetFolder(other);
  EXPECT_TRUE(fs::exists(folder / "mine.kv")) << "pending sets go to the account they were made in";
  a.Poll(now += 1);
  ASSERT_EQ(r.changed.size(), 1u);
  EXPECT_EQ(r.changed[0].first, 3);
  // The list covers both sides of the switch: "mine" is no longer there and "save1.save" is new.
  EXPECT_EQ(r.changed[0].second, (std::vector<std::string>{"mine", "save1.save"}));
  EXPECT_EQ(a.GetString("save1.save"), "theirs");
  EXPECT_FALSE(a.GetString("mine"));
  a.SimulateInitialSync({"save1.save"});
  // Only a tenth of a second has passed, so queued events are handed out without waiting for a
  // full second.
  a.Poll(now += 0.1);
  EXPECT_EQ(r.changed.back().first, 1);
}

TEST_F(FolderCloudStoreTest, UnusableFoldersAreReportedAndLoseNothingInMemory) {
  LogCapture log;
  std::ofstream(root / "a-file") << "x";
  FolderCloudStore blocked(root / "a-file" / "cloud");
  Recorder rb;
  rb.Attach(blocked);
  blocked.Initialise();
  blocked.Poll(now += 1);
  EXPECT_EQ(rb.initialised, std::vector<bool>{false});
  EXPECT_FALSE(blocked.IsInitialised());
  // A store that never initialised refuses sets, unlike the one below, which loses its folder
  // later and goes on in memory.
  EXPECT_FALSE(blocked.SetString("k", "v"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unusable"));

  FolderCloudStore a(folder);
  Recorder r;
  r.Attach(a);
  a.Initialise();
  // A file where the folder was refuses writes even to root, unlike modes.
  fs::remove_all(folder);
  std::ofstream(folder) << "";
  ASSERT_TRUE(a.SetString("k", "v"));
  for (int i = 0; i < 3; ++i) a.Poll(now += 1);
  EXPECT_EQ(log.Count("Cloud folder not written"), 1) << "said once, not every second";
  EXPECT_EQ(a.GetString("k"), "v");
  fs::remove(folder);
  fs::create_directory(folder);
  // The unsaved value is still pending, so the first poll after the folder returns writes it
  // without another set.
  a.Poll(now += 1);
  EXPECT_TRUE(fs::exists(folder / "k.kv"));
  // Each failed poll tells the subscriber, although the log speaks only once.
  EXPECT_EQ(r.synchronised, (std::vector<bool>{false, false, false, true}));
}

}  // namespace
}  // namespace pouty

namespace pouty {
namespace {

TEST(FolderCloudStoreOutsideInput, LinksAreNotReadAndStaleTemporariesAreRemoved) {
  // mkdtemp writes the final name into this buffer, so it must be an array and not a pointer to a
  // literal.
  char tmpl[] = "/tmp/pouty-cloud-XXXXXX";
  const fs::path root = mkdtemp(tmpl), folder = root / "cloud";
  fs::create_directories(folder);
  std::ofstream(root / "outside") << "{\"GameTime\": {\"float\": 9999}}";
  // The link has a valid entry name, so only the check for links can keep it out.
  fs::create_symlink(root / "outside", folder / "save1.save.kv");
  std::ofstream(folder / "other.kv") << "kept";
  // The second temporary has no entry beside it, so removal must not depend on finding the
  // finished file.
  for (const char* stale : {".save1.save.kv.tmp-123", ".never.kv.tmp-9"}) std::ofstream(folder / stale) << "x";
  // This name has the temporary's ending but no ".kv" before it, so it belongs to something else
  // and must stay.
  std::ofstream(folder / ".notes.tmp-1") << "not ours";
  LogCapture log;
  FolderCloudStore store(folder);
  store.Initialise();
  store.Poll(1.0);
  EXPECT_FALSE(store.GetString("save1.save")) << "a link is not an entry";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "symbolic link"));
  EXPECT_EQ(store.GetString("other"), "kept");
  EXPECT_FALSE(fs::exists(folder / ".save1.save.kv.tmp-123"));
  EXPECT_FALSE(fs::exists(folder / ".never.kv.tmp-9"));
  EXPECT_TRUE(fs::exists(folder / ".notes.tmp-1"));
  fs::remove_all(root);
}

}  // namespace
}  // namespace pouty
