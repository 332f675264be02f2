// The typed document and its durable file: round trips, damaged files kept
// aside, malformed and mistyped entries, encipherment, file names.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/savelib/save_document_cache.h"
#include "platform/savelib/save_file.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace pouty {
namespace {

// Drives the typed document, the durable file around it and the raw-text functions, comparing what
// the library reports with the bytes on disk. WriteRaw and ReadRaw bypass the library, so a test
// can plant bad content or see what was really written. The static document cache is cleared
// before each test. Encipherment is switched on by the tests that need it; the password is set
// beforehand. The log capture lets tests count complaints as well as look for them.
class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.folder = tmp.path;
    settings.password = "test-password";
    SaveDocumentCache::Clear();
  }
  TempFolder tmp{"pouty-savelib"};
  void WriteRaw(const std::string& name, const std::string& text) {
    std::ofstream(settings.folder / name, std::ios::binary) << text;
  }
  std::string ReadRaw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Finds the files set aside by the mark in their names. The order is whatever the directory
  // gives, so callers expect exactly one file.
  std::vector<fs::path> AsideFiles() {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(settings.folder))
      if (e.path().filename().string().find(".broken-") != std::string::npos) out.push_back(e.path());
    return out;
  }
  SaveSettings settings;
  LogCapture log;
};

TEST_F(SaveFileTest, EveryTypeRoundTripsThroughTheFileExactly) {
  // Both passes use the same name, so the second opens the plain file left by the first and
  // replaces it with an enciphered one.
  for (bool encrypt : {false, true}) {
    settings.encrypt = encrypt;
    {
      SaveFile f("save1.save", settings);
      f.Put("b_on", true);
      // The edge values are chosen for the text form: the lowest int32 has no positive
      // counterpart, 0.1f must come back bit for bit, 3.4028235e38 is the largest finite float,
      // and JSON has no number for NaN or infinity.
      f.Put("i_min", int32_t(INT32_MIN));
      f.Put("f_tenth", 0.1f);
      f.Put("f_big", 3.4028235e38f);
      f.Put("f_nan", std::nanf(""));
      f.Put("f_inf", -INFINITY);
      f.Put("s_text", std::string("Ника | \"quoted\"\n"));
      ASSERT_TRUE(f.Sync());
    }
    SaveDocumentCache::Clear();  // read from the file, not from what was written
    SaveFile g("save1.save", settings);
    EXPECT_TRUE(g.GetBool("b_on", false));
    EXPECT_EQ(g.GetInt("i_min", 0), INT32_MIN);
    EXPECT_EQ(g.GetFloat("f_tenth", 0), 0.1f);
    EXPECT_EQ(g.GetFloat("f_big", 0), 3.4028235e38f);
    EXPECT_TRUE(std::isnan(g.GetFloat("f_nan", 0)));
    EXPECT_EQ(g.GetFloat("f_inf", 0), -INFINITY);
    EXPECT_EQ(g.GetString("s_text", ""), "Ника | \"quoted\"\n");
    std::string raw = ReadRaw(g.path());
    // One line checks both passes: the key must be visible in the plain file and absent from the
    // enciphered one.
    EXPECT_EQ(raw.find("s_text") == std::string::npos, encrypt) << raw;
  }
  EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << log.Texts().front();
}

TEST_F(SaveFileTest, DamagedFileIsKeptAsideLoggedAndNeverOverwritten) {
  const std::string damaged[] = {
      "{\"i_a\": {\"int\": 1}, \"i_b\": {\"in",  // truncated
      "this is not json",
      "[1, 2, 3]",
      "",
      "pouty-enc1:QUJD",  // enciphered form, damaged
  };
  for (const auto& text : damaged) {
    WriteRaw("save1.save", text);
    log.Clear();
    {
      SaveFile f("save1.save", settings);
      // The first sample has a complete i_a before the cut, and even that must not be salvaged.
      EXPECT_FALSE(f.document().Has("i_a"));
      EXPECT_TRUE(log.Contains(LogLevel::Error, "kept aside")) << text;
      // Opening has already moved the file away, so the name is free for the Sync below to write a
      // new one.
      EXPECT_FALSE(SaveLibrary::FileExists("save1.save", settings)) << "a damaged file counts as missing";
      f.Put("i_new", 5);
      ASSERT_TRUE(f.Sync());
    }
    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u) << text;
    EXPECT_EQ(ReadRaw(aside[0]), text);
    EXPECT_EQ(SaveFile("save1.save", settings).GetInt("i_new", 0), 5);
    // The kept file is removed so that the next sample again finds exactly one.
    fs::remove(aside[0]);
  }
}

TEST_F(SaveFileTest, MalformedOrMistypedEntryReadsAsDefaultAndSurvivesRewrite) {
  WriteRaw("save1.save",
           R"({"i_ok": {"int": 7}, "i_text": {"int": "seven"}, "i_huge": {"int": 99999999999},
               "b_flag": {"bool": true}, "GameTime": {"float": 12}, "odd": 3})");
  SaveFile f("save1.save", settings);
  EXPECT_EQ(f.GetInt("i_ok", 0), 7);
  EXPECT_EQ(f.GetInt("i_text", -1), -1);
  // 99999999999 is above the int32 limit of 2147483647, so it gives the default and is not cut to
  // fit.
  EXPECT_EQ(f.GetInt("i_huge", -1), -1);
  EXPECT_EQ(f.GetInt("b_flag", -1), -1) << "a bool is not an int";
  EXPECT_EQ(f.GetFloat("GameTime", 0), 12.0f) << "an integer literal serves as a float";
  // The three are i_text, i_huge and b_flag; i_ok and the integer read as a float are not
  // complained about.
  EXPECT_EQ(log.Count("using the default"), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "holds a bool, not a int"));
  // Changing one entry rewrites the whole document, so the entries that could not be read have to
  // be carried along or they would be lost.
  f.Put("i_ok", 8);
  ASSERT_TRUE(f.Sync());
  SaveFile g("save1.save", settings);
  EXPECT_EQ(g.GetInt("i_ok", 0), 8);
  EXPECT_TRUE(g.document().Has("i_text"));
  EXPECT_TRUE(g.document().Has("odd"));
  EXPECT_NE(ReadRaw(g.path()).find("\"seven\""), std::string::npos);
}

TEST_F(SaveFileTest, NestingDeeperThanTheCapIsRefusedWholeAndKeptAside) {
  // 140 KB, well under every size cap: an array 70,000 deep in one entry.
  const std::string deep = "{\"i_a\": {\"int\": 1}, \"odd\": " + std::string(70000, '[') + std::string(70000, ']') + "}";
  std::string err;
  EXPECT_FALSE(SaveDocument::Parse(deep, &err));
  EXPECT_NE(err.find("nested deeper than"), std::string::npos) << err;
  WriteRaw("save1.save", deep);
  {
    SaveFile f("save1.save", settings);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept aside"));
    f.Put("i_new", 1);
    ASSERT_TRUE(f.Sync());
  }
  ASSERT_EQ(AsideFiles().size(), 1u);
  EXPECT_EQ(ReadRaw(AsideFiles()[0]).size(), deep.size());
  // Within the cap, a hand-made nested value is still only a malformed entry.
  const std::string nested = std::string(40, '[') + "1" + std::string(40, ']');
  ASSERT_TRUE(SaveDocument::Parse("{\"odd\": " + nested + "}"));
}

TEST_F(SaveFileTest, AMalformedEntryIsWrittenBackAsReadAndLoggedShort) {
  // A 20 KB entry nested 60 deep; written back indented it grew by the
  // square of its depth at every write.
  std::string wide;
  for (int i = 0; i < 2000; ++i) wide += i ? ",1234567" : "1234567";
  const std::string entry = std::string(60, '[') + wide + std::string(60, ']');
  WriteRaw("save1.save", "{\"GameTime\": {\"float\": 1}, \"odd\": " + entry + "}");
  // Each run reads what the one before wrote, so growth in a single rewrite would add up over the
  // three.
  for (int run = 0; run < 3; ++run) {
    SaveFile f("save1.save", settings);
    f.Put("GameTime", float(run));
    ASSERT_TRUE(f.Sync());
  }
  const std::string text = ReadRaw(settings.folder / "save1.save");
  EXPECT_NE(text.find(entry), std::string::npos) << "the entry's bytes, compact";
  // The 200 bytes leave room for the GameTime entry, the key and the braces, but not for
  // indentation.
  EXPECT_LT(text.size(), entry.size() + 200);
  log.Clear();
  EXPECT_EQ(SaveFile("save1.save", settings).GetInt("odd", -1), -1);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_LT(log.entries()[0].text.size(), 300u) << "the log shows the start of a raw entry";
}

TEST_F(SaveFileTest, ADocumentLargerThanTheReadCapIsNeverWritten) {
  {
    SaveFile f("save1.save", settings);
    f.Put("i_coins", 10);
    ASSERT_TRUE(f.Sync());
  }
  const std::string good = ReadRaw(settings.folder / "save1.save");
  SaveFile f("save1.save", settings);
  // The value alone fills the cap, so the key and the punctuation around it push the document
  // over.
  f.Put("s_huge", std::string(kMaxSaveBytes, 'x'));
  EXPECT_FALSE(f.Sync());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "more than a save file may hold"));
  EXPECT_EQ(ReadRaw(settings.folder / "save1.save"), good) << "the last good file stays";
  // Raw text has no wrapping, so a single byte beyond the cap is needed here.
  EXPECT_FALSE(SaveLibrary::SaveRawText("save1.save", std::string(kMaxSaveBytes + 1, 'x'), settings));
  EXPECT_EQ(ReadRaw(settings.folder / "save1.save"), good);
}

TEST_F(SaveFileTest, AFolderThatCannotBeWrittenIsReportedOnceUntilAWriteWorks) {
  SaveSettings blocked = settings;
  // The folder's parent will be a regular file, so the folder cannot be created whatever rights
  // the test runs with.
  blocked.folder = settings.folder / "blocker" / "saves";
  WriteRaw("blocker", "a file where the folder should be");
  for (int i = 0; i < 5; ++i) {
    // A new SaveFile is made each time, so the memory of having reported the folder has to live
    // outside the object.
    SaveFile f("save1.save", blocked);
    f.Put("i_n", i);
    EXPECT_FALSE(f.Sync());
  }
  EXPECT_EQ(log.Count("not written"), 1);
  fs::remove(settings.folder / "blocker");
  // With the blocker gone, neither it nor the saves folder below it exists, so this Sync has to
  // create both.
  SaveFile f("save1.save", blocked);
  f.Put("i_n", 9);
  EXPECT_TRUE(f.Sync());
  EXPECT_TRUE(log.Contains("written again"));
}

TEST_F(SaveFileTest, ALinkInTheFolderIsNotReadNorWrittenThrough) {
  // The target lies beside the temporary folder and not in it, which is why the test removes it
  // itself.
  const fs::path outside = settings.folder.string() + "-outside.save";
  std::ofstream(outside) << R"({"i_coins": {"int": 999}})";
  fs::create_symlink(outside, settings.folder / "save1.save");
  EXPECT_FALSE(SaveLibrary::LoadRawText("save1.save", settings));
  SaveFile f("save1.save", settings);
  EXPECT_EQ(f.GetInt("i_coins", 0), 0);
  EXPECT_FALSE(f.Sync());
  // The target must be unchanged byte for byte: a write that followed the link would have replaced
  // it.
  EXPECT_EQ(ReadRaw(outside), R"({"i_coins": {"int": 999}})");
  fs::remove(outside);
}

TEST_F(SaveFileTest, PlainAndEncipheredFilesReadWhateverTheSetting) {
  SaveDocument doc;
  doc.Put("GameTime", 300.0f);
  SaveSettings plain = settings, sealed = settings;
  sealed.encrypt = true;
  // All four pairs of writer and reader are tried; the reader has to tell the form from the text,
  // since its own setting may say the opposite.
  for (const auto& writer : {plain, sealed})
    for (const auto& reader : {plain, sealed}) {
      ASSERT_TRUE(SaveLibrary::SaveRawText("cloudSave.save", SaveLibrary::ToText(doc, writer), writer));
      auto v = SaveLibrary::LoadValue("GameTime", "cloudSave.save", reader);
      ASSERT_TRUE(v);
      // std::get throws if the value holds another type, so this checks the type as well as the
      // number.
      EXPECT_EQ(std::get<float>(*v), 300.0f);
    }
  SaveSettings other = sealed;
  other.password = "another";
  ASSERT_TRUE(SaveLibrary::SaveRawText("x.save", SaveLibrary::ToText(doc, sealed), sealed));
  EXPECT_FALSE(SaveLibrary::LoadValue("GameTime", "x.save", other)) << "a wrong password must not parse";
}

TEST_F(SaveFileTest, LoadValueSaysWhyItFailed) {
  std::string err;
  EXPECT_FALSE(SaveLibrary::LoadValue("GameTime", "none.save", settings, &err));
  EXPECT_NE(err.find("missing"), std::string::npos);
  WriteRaw("a.save", R"({"i_x": {"int": 1}})");
  EXPECT_FALSE(SaveLibrary::LoadValue("GameTime", "a.save", settings, &err));
  EXPECT_NE(err.find("no entry"), std::string::npos);
  WriteRaw("b.save", "garbage");
  EXPECT_FALSE(SaveLibrary::LoadValue("GameTime", "b.save", settings, &err));
  EXPECT_NE(err.find("unreadable"), std::string::npos);
  // Opening a SaveFile moves a damaged file aside, whereas LoadValue only reports it.
  EXPECT_TRUE(fs::exists(settings.folder / "b.save")) << "a plain read keeps the file where it is";
}

TEST_F(SaveFileTest, FileNamesCannotLeaveTheFolder) {
  for (const char* name : {"", ".", "..", "../escape.save", "a/b.save", "/etc/passwd"}) {
    EXPECT_FALSE(settings.PathOf(name)) << name;
    EXPECT_FALSE(SaveLibrary::SaveRawText(name, "x", settings)) << name;
    // A bad name does not stop the object from being made; the refusal shows when it is synced.
    SaveFile f(name, settings);
    EXPECT_FALSE(f.Sync()) << name;
  }
  // This is where "../escape.save" would have landed had the name simply been joined to the
  // folder.
  EXPECT_FALSE(fs::exists(settings.folder.parent_path() / "escape.save"));
  EXPECT_TRUE(settings.PathOf("save1.save"));
}

}  // namespace
}  // namespace pouty
