// Opening a save file serves the document kept from the last read or write
// only while the file is the same one: every outside change that moves its
// inode, size or modification time is read, a write through the library
// is what the next open sees, and a file gone is gone.
#include "platform/savelib/save_document_cache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/savelib/save_file.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace pouty {
namespace {

// Checks when a kept document may stand in for reading the save file again. The cache is static
// and outlives a test, so each test starts by clearing it and works in a temporary folder of its
// own. WriteCoins goes through the library, while InPlace and RestoreTime change the file behind
// its back. Coins opens the file anew on each call, so its answer shows whether the cache noticed
// the change.
class SaveDocumentCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.folder = tmp.path;
    SaveDocumentCache::Clear();
  }
  fs::path file() const { return settings.folder / "save1.save"; }
  // The file's text with coins = n, as the library writes it.
  static std::string Text(int n) {
    // Numbers with equally many digits give texts of equal length: Text(5), Text(7) and Text(8)
    // match in size, while Text(1234) is three bytes longer.
    SaveDocument d;
    d.Put("i_coins", int32_t(n));
    return d.Dump();
  }
  void WriteCoins(int n) {
    SaveFile f("save1.save", settings);
    f.Put("i_coins", int32_t(n));
    ASSERT_TRUE(f.Sync());
  }
  // The -1 is never stored by these tests, so it can only mean that no entry was read.
  int Coins() { return SaveFile("save1.save", settings).GetInt("i_coins", -1); }
  // Puts the modification time back to what `id` recorded.
  void RestoreTime(const fs::path& p, const SaveDocumentCache::Identity& id) {
    // The first slot is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time.
    timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(id.mtimeSec), static_cast<long>(id.mtimeNsec)}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
  }
  void InPlace(const std::string& text) {
    // Truncating and rewriting the present file keeps its inode. The temporary stream closes at
    // the end of the statement, so a RestoreTime that follows is not undone by a late write.
    std::ofstream(file(), std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc) << text;
  }
  TempFolder tmp{"pouty-savecache"};
  SaveSettings settings;
  LogCapture log;
};

TEST_F(SaveDocumentCacheTest, AWriteThroughTheLibraryIsWhatTheNextOpenSeesWithoutReading) {
  WriteCoins(5);
  const auto before = SaveDocumentCache::counts();
  EXPECT_EQ(Coins(), 5);
  WriteCoins(6);
  EXPECT_EQ(Coins(), 6);
  const auto after = SaveDocumentCache::counts();
  // The opens are Coins, the one inside WriteCoins(6), and Coins again.
  EXPECT_EQ(after.served - before.served, 3u) << "two reads and the second write's open";
  EXPECT_EQ(after.missed, before.missed);
}

TEST_F(SaveDocumentCacheTest, EveryChangeOfInodeSizeOrTimeIsReadAndAGoneFileIsGone) {
  struct Case {
    const char* name;
    std::function<void(const SaveDocumentCache::Identity&)> change;
    int expected;
  };
  const std::vector<Case> cases = {
      {"same size and time, another inode (replaced by rename)",
       [&](const SaveDocumentCache::Identity& id) {
         // The new file is made while the old one still exists, so the two cannot share an inode.
         // Its time is set before the rename, which carries inode and time along.
         const fs::path other = settings.folder / "other";
         std::ofstream(other, std::ios::binary) << Text(7);
         RestoreTime(other, id);
         fs::rename(other, file());
       },
       7},
      {"same inode and time, another size (edited in place)",
       [&](const SaveDocumentCache::Identity& id) {
         InPlace(Text(1234));
         RestoreTime(file(), id);
       },
       1234},
      {"same inode and size, a later time",
       [&](const SaveDocumentCache::Identity& id) {
         InPlace(Text(8));
         SaveDocumentCache::Identity later = id;
         // A whole second is added by hand, because two quick writes could get the same time from
         // a file system with coarse stamps.
         ++later.mtimeSec;
         RestoreTime(file(), later);
       },
       8},
      {"replaced through the whole-text write (the cloud copy adopted)",
       [&](const SaveDocumentCache::Identity&) { ASSERT_TRUE(SaveLibrary::SaveRawText("save1.save", Text(9), settings)); },
       9},
      {"deleted from outside", [&](const SaveDocumentCache::Identity&) { fs::remove(file()); }, -1},
      {"deleted through the library",
       [&](const SaveDocumentCache::Identity&) { ASSERT_TRUE(SaveLibrary::DeleteFile("save1.save", settings)); }, -1},
      {"a link in its place",
       [&](const SaveDocumentCache::Identity&) {
         const fs::path outside = settings.folder / "outside";
         // The target holds 5, so following the link would give 5 and not the expected -1.
         std::ofstream(outside, std::ios::binary) << Text(5);
         fs::remove(file());
         fs::create_symlink(outside, file());
       },
       -1},
  };
  for (const Case& c : cases) {
    // Every case starts from an empty folder and cache, so a leftover file or link cannot decide
    // the next one.
    SaveDocumentCache::Clear();
    for (const auto& e : fs::directory_iterator(settings.folder)) fs::remove(e.path());
    WriteCoins(5);
    ASSERT_EQ(Coins(), 5) << c.name;
    // The identity is taken before the change, as the cases copy parts of it onto the changed
    // file.
    const auto id = SaveDocumentCache::IdentityOf(file());
    ASSERT_TRUE(id) << c.name;
    c.change(*id);
    EXPECT_EQ(Coins(), c.expected) << c.name;
  }
}

TEST_F(SaveDocumentCacheTest, TextMendedOnTheWayOutIsReadBackAsWritten) {
  SaveFile f("save1.save", settings);
  f.Put("s_name", std::string("Ni\xFFka"));
  // An overlong slash: written raw, it made the whole file unreadable.
  f.Put("s_overlong", std::string("a\xC0\xAF"));
  f.Put("i_coins", 3);
  ASSERT_TRUE(f.Sync());
  // The cache is not cleared here, so a document kept from the write must already hold the mended
  // text.
  SaveFile g("save1.save", settings);
  EXPECT_EQ(g.GetString("s_name", ""), "Ni\xEF\xBF\xBDka") << "as the file holds it, not as it was put";
  // Both bytes of the overlong form are invalid, and each becomes its own U+FFFD.
  EXPECT_EQ(g.GetString("s_overlong", ""), "a\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(g.GetInt("i_coins", -1), 3);
  EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "nothing kept aside";
}

}  // namespace
}  // namespace pouty
