// The log file: bounded by rotation, never written through a link, and a
// failing disk said once rather than once a line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log.h"

namespace fs = std::filesystem;

namespace pouty {
namespace {

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X's in place.
    char tmpl[] = "/tmp/pouty-log-XXXXXX";
    dir = mkdtemp(tmpl);
    Log::SetStderr(false);
  }
  void TearDown() override {
    // The log is static state shared by the tests, so the file is let go before its directory is
    // removed.
    Log::OpenFile("");
    Log::SetStderr(true);
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(LogFileTest, RotatesIntoTwoFilesOfBoundedSize) {
  const fs::path log = dir / "pouty.log";
  ASSERT_TRUE(Log::OpenFile(log.string(), nullptr, 2000));
  // 500 lines of 41 characters are over 20,000 bytes against a limit of 2000, so the file rotates
  // many times.
  for (int i = 0; i < 500; ++i) Log::Info("a line of some forty characters or so....");
  Log::OpenFile("");
  int files = 0;
  for (auto& e : fs::directory_iterator(dir)) {
    ++files;
    EXPECT_LE(fs::file_size(e.path()), 2100u) << e.path();
  }
  EXPECT_EQ(files, 2) << "pouty.log and pouty.log.1, nothing older";
  EXPECT_TRUE(fs::exists(dir / "pouty.log.1"));
}

TEST_F(LogFileTest, ALinkUnderTheLogsNameIsNotFollowed) {
  // The temporary stream closes at the end of the statement, so the four bytes are written before
  // the link is made.
  std::ofstream(dir / "elsewhere") << "keep";
  fs::create_symlink(dir / "elsewhere", dir / "pouty.log");
  std::string err;
  EXPECT_FALSE(Log::OpenFile((dir / "pouty.log").string(), &err));
  EXPECT_NE(err.find("symbolic link"), std::string::npos) << err;
  Log::Info("must not arrive");
  EXPECT_EQ(fs::file_size(dir / "elsewhere"), 4u);
}

TEST_F(LogFileTest, AFullDiskIsReportedOnceNotOncePerLine) {
  // This Linux device opens normally but fails each write with "no space left", so the error
  // appears only while logging.
  ASSERT_TRUE(Log::OpenFile("/dev/full"));
  testing::internal::CaptureStderr();
  for (int i = 0; i < 50; ++i) Log::Error("disk is full");
  std::string out = testing::internal::GetCapturedStderr();
  size_t first = out.find("cannot be written");
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_EQ(out.find("cannot be written", first + 1), std::string::npos) << out;
}

}  // namespace
}  // namespace pouty
