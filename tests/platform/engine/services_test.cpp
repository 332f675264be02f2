// Settings, durable files, preferences, random and text helpers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"
#include "platform/prefs/prefs.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace pouty {
namespace {

TEST(Settings, FileThenOverridesWithTypedErrors) {
  TempFolder d;
  Settings::Reset();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is loaded.
  std::ofstream(d.path / "settings.yaml") << "max_delta_time: 0.25\nsystem_language: English\n";
  Settings s;
  std::string err;
  ASSERT_TRUE(s.LoadFile(d.path / "settings.yaml", &err)) << err;
  EXPECT_DOUBLE_EQ(s.max_delta_time, 0.25);
  EXPECT_EQ(s.system_language, "English");
  // A later Set replaces the value that came from the file, 0.25 becoming 0.05.
  EXPECT_TRUE(s.Set("max_delta_time", "0.05"));
  EXPECT_DOUBLE_EQ(s.max_delta_time, 0.05);

  EXPECT_FALSE(s.Set("max_delta_time", "fast", &err));
  EXPECT_NE(err.find("wants a double"), std::string::npos);
  EXPECT_FALSE(s.Set("no_such_thing", "1", &err));
  EXPECT_NE(err.find("unknown setting"), std::string::npos);

  std::ofstream(d.path / "bad.yaml") << "max_delta_time: [1, 2]\nnope: 3\n";
  // Both lines are wrong in different ways, and both must be named with file and line, so loading
  // goes on past the first error.
  EXPECT_FALSE(s.LoadFile(d.path / "bad.yaml", &err));
  EXPECT_NE(err.find("bad.yaml:1"), std::string::npos) << err;
  EXPECT_NE(err.find("bad.yaml:2"), std::string::npos) << err;
  // A file that does not exist is no error; only one that exists and cannot be used is.
  EXPECT_TRUE(s.LoadFile(d.path / "missing.yaml", &err));
}

TEST(Settings, ValuesOutsideTheirRangeAreRefusedAndTheOldValueStays) {
  struct Case {
    const char* name;
    const char* value;
    const char* want;
  } cases[] = {
      {"prefs_iv", "short", "a text of 16 characters"},
      {"fixed_delta_time", "1e-30", "a number from 0.001 to 0.1"},
      {"fixed_delta_time", "nan", "a finite number"},
      {"max_delta_time", "inf", "a finite number"},
      {"story_menu_buttons", "1000000", "a whole number from 1 to 32"},
      {"ntp_port", "70000", "a whole number from 1 to 65535"},
      {"window_width", "-5", "a whole number from 64 to 16384"},
  };
  for (const auto& c : cases) {
    Settings s;
    // The text form serves settings of every type, so a single comparison afterwards can show that
    // a refused value changed nothing.
    const std::string before = s.ValueText(c.name);
    std::string err;
    EXPECT_FALSE(s.Set(c.name, c.value, &err)) << c.name << "=" << c.value;
    EXPECT_NE(err.find(c.name), std::string::npos) << err;
    EXPECT_NE(err.find(c.want), std::string::npos) << err;
    // The message has to stay on one line, whatever the value was.
    EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    EXPECT_EQ(s.ValueText(c.name), before);
  }
  std::string err;
  Settings s;
  // Four hundred nines overflow a double, so the value is refused, and the message must not repeat
  // the whole input.
  EXPECT_FALSE(s.Set("max_delta_time", std::string(400, '9'), &err));
  EXPECT_LT(err.size(), 200u) << "a long value is shown by its start";
}

TEST(Settings, EveryNumberHasARangeThatHoldsItsDefault) {
  for (const SettingInfo& info : Settings::Table()) {
    if (info.type == "int" || info.type == "double") {
      EXPECT_FALSE(info.min.empty()) << info.name << " has no range";
    }
    Settings s;
    std::string err;
    // Passing each default back through Set proves two things at once: its text form parses, and
    // it lies inside its own range. A new setting is covered as soon as it is in the table.
    EXPECT_TRUE(s.Set(info.name, info.defaultValue, &err)) << err;
  }
}

TEST(Settings, AFileWithKeysThatAreNotNamesOrThatIsNoFileIsAnErrorWithItsPlace) {
  TempFolder d;
  // Each text is YAML with a sequence or a map where a key name belongs. The last one starts with
  // a plain key, so the check also has to reach later entries.
  const char* texts[] = {"[a]: 1\n", "? [a]\n", "{a: b}: 1\n", "fine_key_first: 1\n? {x: 1}\n: 2\n"};
  for (const char* text : texts) {
    std::ofstream(d.path / "settings.yaml", std::ios::trunc) << text;
    Settings s;
    std::string err;
    EXPECT_FALSE(s.LoadFile(d.path / "settings.yaml", &err)) << text;
    EXPECT_NE(err.find("settings.yaml:"), std::string::npos) << err;
  }
  fs::remove(d.path / "settings.yaml");
  fs::create_directory(d.path / "settings.yaml");
  // A folder and a device both exist but are not regular files. The device never reaches an end,
  // so a loader that read it to the end would not return.
  for (const fs::path& p : {d.path / "settings.yaml", fs::path("/dev/zero")}) {
    Settings s;
    std::string err;
    EXPECT_FALSE(s.LoadFile(p, &err)) << p;
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
  }
}

TEST(DurableFile, ReplacesWholeAndLeavesNoTemporaries) {
  TempFolder d;
  // The folder "sub" does not exist yet, so the first write also has to create it.
  fs::path f = d.path / "sub" / "save.json";
  ASSERT_TRUE(WriteFileDurable(f, "one"));
  ASSERT_TRUE(WriteFileDurable(f, "two"));
  EXPECT_EQ(ReadWholeFile(f).value(), "two");
  int files = 0;
  for (auto& e : fs::directory_iterator(f.parent_path())) files += e.is_regular_file();
  // Only the target may remain after two writes; a temporary left behind would make the count two
  // or more.
  EXPECT_EQ(files, 1);
  // The content is three bytes and the cap is two. The read gives nothing at all instead of a
  // shortened text.
  EXPECT_FALSE(ReadWholeFileCapped(f, 2).has_value());

  auto aside = KeepAside(f);
  ASSERT_TRUE(aside.has_value());
  // The file is moved and not copied: its old name is free again, and the new one keeps it as a
  // prefix.
  EXPECT_FALSE(fs::exists(f));
  EXPECT_NE(aside->filename().string().find("save.json.broken-"), std::string::npos);
}

TEST(DurableFile, ATakenTemporaryNameIsRetriedNotAFailure) {
  TempFolder d;
  fs::path f = d.path / "save1.save";
  // Seeding makes the otherwise unpredictable names repeatable, so the test can put a file in the
  // way.
  SeedTemporaryNames(42);
  fs::path taken = NextTemporaryName(f);
  std::ofstream(taken) << "another writer";
  std::string err;
  ASSERT_TRUE(WriteFileDurable(f, "ours", &err)) << err;
  EXPECT_EQ(ReadWholeFile(f).value(), "ours");
  // The other writer's file must keep its content, so an occupied name may be neither overwritten
  // nor removed.
  EXPECT_EQ(ReadWholeFile(taken).value(), "another writer");
}

TEST(DurableFile, StaleTemporariesOfOneFileAreRemovedAndNothingElse) {
  TempFolder d;
  fs::path f = d.path / "save1.save";
  for (const char* name : {".save1.save.tmp-1", ".save1.save.tmp-99", ".save1.save.tmp-", ".other.save.tmp-1",
                           "save1.save", "save1.save.backup-20260101T000000Z"})
    std::ofstream(d.path / name) << "x";
  // Two names match: the leading dot, this file's name, the marker and a suffix. The name with an
  // empty suffix, the other file's temporary, the save itself and its backup all stay.
  EXPECT_EQ(RemoveStaleTemporaries(f), 2);
  std::set<std::string> left;
  for (auto& e : fs::directory_iterator(d.path)) left.insert(e.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{".save1.save.tmp-", ".other.save.tmp-1", "save1.save",
                                         "save1.save.backup-20260101T000000Z"}));
}

TEST(DurableFile, PlainReadsRefuseLinksFoldersAndDevices) {
  TempFolder d;
  std::ofstream(d.path / "outside") << "secret";
  fs::create_symlink(d.path / "outside", d.path / "link");
  fs::create_directory(d.path / "folder");
  // Opening a pipe for reading normally blocks until a writer appears, so the refusal has to come
  // without waiting for one.
  ASSERT_EQ(::mkfifo((d.path / "fifo").c_str(), 0600), 0);
  struct Case {
    fs::path path;
    const char* why;
  } cases[] = {{d.path / "link", "symbolic link"},
               {d.path / "folder", "not a regular file"},
               {d.path / "fifo", "not a regular file"},
               {"/dev/zero", "not a regular file"}};
  for (const auto& c : cases) {
    std::string err;
    // The cap of 1 MiB is far above any content here, so a refusal can only come from the kind of
    // file.
    EXPECT_FALSE(ReadPlainFileCapped(c.path, 1 << 20, &err)) << c.path;
    EXPECT_NE(err.find(c.why), std::string::npos) << err;
  }
  EXPECT_EQ(ReadPlainFileCapped(d.path / "outside", 16).value(), "secret");
  EXPECT_EQ(ReadWholeFileCapped(d.path / "link", 16).value(), "secret") << "content reads may follow links";
}

TEST(DurableFile, ReportsAFolderItCannotWrite) {
  // A regular file where a folder should be stops root as well as anyone.
  TempFolder d;
  ASSERT_TRUE(WriteFileDurable(d.path / "plain", "not a folder"));
  // One target sits directly below the plain file and the other a level deeper, where the parent
  // itself cannot be created. The message must name the target's parent in both cases.
  for (const fs::path& target : {d.path / "plain" / "x", d.path / "plain" / "deeper" / "x"}) {
    SCOPED_TRACE(target.string());
    std::string err;
    EXPECT_FALSE(WriteFileDurable(target, "y", &err));
    EXPECT_NE(err.find(target.parent_path().string()), std::string::npos) << err;
  }
  EXPECT_EQ(ReadWholeFile(d.path / "plain").value(), "not a folder");
  // Root is not bound by permission bits, so this part would fail if run as root.
  if (geteuid() != 0) {
    // Without root, a folder the user may not write to says so too.
    fs::create_directory(d.path / "locked");
    fs::permissions(d.path / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    std::string err;
    EXPECT_FALSE(WriteFileDurable(d.path / "locked" / "x", "y", &err));
    EXPECT_FALSE(err.empty());
    fs::permissions(d.path / "locked", fs::perms::owner_all);
  }
}

TEST(Prefs, TypedEntriesSurviveAReloadAndABrokenFileIsKeptAside) {
  TempFolder d;
  fs::path f = d.path / "prefs.json";
  Prefs::SetFile(f);
  Prefs::SetInt("ROTATION", 2);
  Prefs::SetFloat("OrctograficSize", 5.5f);
  Prefs::SetString("local", "EN");
  Prefs::SetFile(f);  // drop memory, read the file again
  EXPECT_EQ(Prefs::GetInt("ROTATION"), 2);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("OrctograficSize"), 5.5f);
  EXPECT_EQ(Prefs::GetString("local"), "EN");
  EXPECT_EQ(Prefs::GetInt("local", 7), 7);  // wrong type reads as the default
  EXPECT_TRUE(Prefs::HasKey("local"));
  Prefs::DeleteKey("local");
  EXPECT_FALSE(Prefs::HasKey("local"));

  std::ofstream(f, std::ios::trunc) << "{not json";
  Prefs::SetFile(f);
  // The capture starts after SetFile and still sees the error, so the file is read at the first
  // access and not when it is set.
  LogCapture log;
  // The old value 2 is lost with the broken file, and the caller's default is returned.
  EXPECT_EQ(Prefs::GetInt("ROTATION", -1), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "kept aside"));
  bool asideFound = false;
  for (auto& e : fs::directory_iterator(d.path))
    asideFound |= e.path().filename().string().find("prefs.json.broken-") == 0;
  EXPECT_TRUE(asideFound);
  Prefs::SetFile(d.path / "other.json");
}

TEST(Prefs, ADeeplyNestedFileIsKeptAsideAndTheStoreStillWrites) {
  TempFolder d;
  fs::path f = d.path / "prefs.json";
  // The brackets balance, so this is well-formed JSON, but 100,000 levels could exhaust the stack
  // of a parser that recurses once per level.
  std::ofstream(f) << "{\"ROTATION\": 1, \"x\": " << std::string(100000, '[') << std::string(100000, ']') << "}";
  Prefs::SetFile(f);
  LogCapture log;
  EXPECT_EQ(Prefs::GetInt("ROTATION", -1), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "kept aside"));
  // With the unusable file moved away, this write starts a new one; the reload that follows proves
  // that the value reached the disk.
  Prefs::SetInt("ROTATION", 3);
  Prefs::SetFile(f);
  EXPECT_EQ(Prefs::GetInt("ROTATION"), 3);
  Prefs::SetFile(d.path / "other.json");
}

TEST(Random, RangesAndSeeding) {
  Random::Seed(42);
  std::vector<int> a;
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);  // the upper bound is excluded
    a.push_back(v);
    // The integer range leaves out its upper bound, while the float range is allowed to return it.
    float f = Random::Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
    sawLow |= v == 0;
    sawHigh |= v == 2;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  Random::Seed(42);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Random::Range(0, 3), a[static_cast<size_t>(i)]);
    // The replay repeats the float draw and throws it away so that the calls come in the same
    // order as in the first run; without it the integers could drift apart.
    Random::Range(-1.f, 1.f);
  }
  // An empty range returns its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Strings, NumbersIgnoreTheProcessLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The text is copied at once because a later setlocale call may overwrite the string that the
  // pointer refers to.
  std::string saved = old ? old : "C";
  // The German locale writes a decimal comma, so formatting or parsing that followed the process
  // locale would show here.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not installed";
  EXPECT_EQ(Cat("C (", 300, ") | D (", 120.5f, ")"), "C (300) | D (120.5)");
  EXPECT_EQ(ToString(0.1f), "0.1");
  EXPECT_EQ(ParseDouble("2.5").value(), 2.5);
  EXPECT_FALSE(ParseDouble("2,5").has_value());
  // Trailing characters make the whole text invalid; the leading 12 is not returned.
  EXPECT_FALSE(ParseInt("12x").has_value());
  EXPECT_EQ(ParseInt("-7").value(), -7);
  // The locale belongs to the whole process, so leaving it changed would affect later tests.
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace pouty
