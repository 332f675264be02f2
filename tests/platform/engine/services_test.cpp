// Settings, durable files, preferences, random and text helpers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>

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
  std::ofstream(d.path / "settings.yaml") << "max_delta_time: 0.25\nsystem_language: English\n";
  Settings s;
  std::string err;
  ASSERT_TRUE(s.LoadFile(d.path / "settings.yaml", &err)) << err;
  EXPECT_DOUBLE_EQ(s.max_delta_time, 0.25);
  EXPECT_EQ(s.system_language, "English");
  EXPECT_TRUE(s.Set("max_delta_time", "0.05"));
  EXPECT_DOUBLE_EQ(s.max_delta_time, 0.05);

  EXPECT_FALSE(s.Set("max_delta_time", "fast", &err));
  EXPECT_NE(err.find("wants a double"), std::string::npos);
  EXPECT_FALSE(s.Set("no_such_thing", "1", &err));
  EXPECT_NE(err.find("unknown setting"), std::string::npos);

  std::ofstream(d.path / "bad.yaml") << "max_delta_time: [1, 2]\nnope: 3\n";
  EXPECT_FALSE(s.LoadFile(d.path / "bad.yaml", &err));
  EXPECT_NE(err.find("bad.yaml:1"), std::string::npos) << err;
  EXPECT_NE(err.find("bad.yaml:2"), std::string::npos) << err;
  EXPECT_TRUE(s.LoadFile(d.path / "missing.yaml", &err));
}

TEST(DurableFile, ReplacesWholeAndLeavesNoTemporaries) {
  TempFolder d;
  fs::path f = d.path / "sub" / "save.json";
  ASSERT_TRUE(WriteFileDurable(f, "one"));
  ASSERT_TRUE(WriteFileDurable(f, "two"));
  EXPECT_EQ(ReadWholeFile(f).value(), "two");
  int files = 0;
  for (auto& e : fs::directory_iterator(f.parent_path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
  EXPECT_FALSE(ReadWholeFileCapped(f, 2).has_value());

  auto aside = KeepAside(f);
  ASSERT_TRUE(aside.has_value());
  EXPECT_FALSE(fs::exists(f));
  EXPECT_NE(aside->filename().string().find("save.json.broken-"), std::string::npos);
}

TEST(DurableFile, ReportsAFolderItCannotWrite) {
  // A regular file where a folder should be stops root as well as anyone.
  TempFolder d;
  ASSERT_TRUE(WriteFileDurable(d.path / "plain", "not a folder"));
  for (const fs::path& target : {d.path / "plain" / "x", d.path / "plain" / "deeper" / "x"}) {
    SCOPED_TRACE(target.string());
    std::string err;
    EXPECT_FALSE(WriteFileDurable(target, "y", &err));
    EXPECT_NE(err.find(target.parent_path().string()), std::string::npos) << err;
  }
  EXPECT_EQ(ReadWholeFile(d.path / "plain").value(), "not a folder");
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
  LogCapture log;
  EXPECT_EQ(Prefs::GetInt("ROTATION", -1), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "kept aside"));
  bool asideFound = false;
  for (auto& e : fs::directory_iterator(d.path))
    asideFound |= e.path().filename().string().find("prefs.json.broken-") == 0;
  EXPECT_TRUE(asideFound);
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
    Random::Range(-1.f, 1.f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Strings, NumbersIgnoreTheProcessLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not installed";
  EXPECT_EQ(Cat("C (", 300, ") | D (", 120.5f, ")"), "C (300) | D (120.5)");
  EXPECT_EQ(ToString(0.1f), "0.1");
  EXPECT_EQ(ParseDouble("2.5").value(), 2.5);
  EXPECT_FALSE(ParseDouble("2,5").has_value());
  EXPECT_FALSE(ParseInt("12x").has_value());
  EXPECT_EQ(ParseInt("-7").value(), -7);
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace pouty
