// Screenshots by F12: the name from the game time, never overwriting an
// earlier picture, after the frame is drawn, and a toast either way.
#include "services/screenshoter.h"

#include <algorithm>
#include <fstream>
#include <locale>

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/engine/paths.h"
#include "platform/render/null/null_renderer.h"
#include "tests/persistence/store_world.h"

namespace pouty {
namespace {

using testing::Device;
using testing::GameRun;
using testing::TempFolder;

// Writes a stand-in file where a window would write its PNG, and counts the
// frames drawn before it was asked.
class FileRenderer : public NullRenderer {
 public:
  bool SaveScreenshot(const std::string& path, std::string* error) override {
    // A failure writes nothing here, so a file found afterwards can only be one the Screenshoter
    // made itself while claiming the name.
    if (fail) {
      *error = "no pixels";
      return false;
    }
    // The number in the text tells the pictures apart, so a test can see whether the first file
    // was written over.
    std::ofstream(path) << "picture " << ++taken;
    return true;
  }
  bool fail = false;
  int taken = 0;
};

class ScreenshoterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Renderer::Install(&renderer);
    run.engine->AddSystem(&input);
    shooter = run.engine->scene().Find("Main")->CreateChild("Screenshoter")->AddComponent<Screenshoter>();
  }
  void TearDown() override {
    // Quit comes first, while everything the engine was handed still exists: input is declared
    // after run and so is destroyed before it. The renderer is uninstalled only once the game has
    // ended.
    run.Quit();
    Renderer::Install(nullptr);
    Input::Reset();
  }
  // A screenshots folder that does not exist counts as no files, because with an error code the
  // iterator becomes the end and does not throw. The names are sorted since directory order is
  // unspecified.
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(Paths::DataDir() / "screenshots", ec))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  TempFolder dir;
  Device device{dir.path / "a", dir.path / "cloud"};
  FileRenderer renderer;
  GameRun run{device, false};
  InputSystem input;
  Screenshoter* shooter = nullptr;
};

TEST_F(ScreenshoterTest, TwoAtTheSameGameTimeLeaveTwoFiles) {
  // No frame runs between the two calls, so the game time, and with it the base name, is the same
  // for both.
  auto first = shooter->Take();
  auto second = shooter->Take();
  ASSERT_TRUE(first && second);
  const std::string base = Screenshoter::BaseName(Time::time());
  // '-' sorts before '.', so the second picture's "-2.png" is listed ahead of the first one's
  // ".png".
  EXPECT_EQ(Files(), (std::vector<std::string>{base + "-2.png", base + ".png"}));
  std::ifstream in(*first);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "picture 1") << "the first file was not overwritten";
}

TEST_F(ScreenshoterTest, NamesAreWrittenTheSameInEveryLocale) {
  EXPECT_EQ(Screenshoter::BaseName(12.5), "Screenshot12.5");
  EXPECT_EQ(Screenshoter::BaseName(0), "Screenshot0");
  // German writes a decimal comma, so a name formatted through the global locale would come out as
  // "Screenshot3,25". The system must have this locale installed, or the constructor throws.
  std::locale::global(std::locale("de_DE.UTF-8"));
  EXPECT_EQ(Screenshoter::BaseName(3.25), "Screenshot3.25");
  // The global locale belongs to the whole process and would carry over into later tests.
  std::locale::global(std::locale::classic());
}

TEST_F(ScreenshoterTest, F12TakesOneOnceTheFrameIsDrawnAndSaysWhere) {
  run.Step(0.1);
  Input::QueueKey(KeyCode::F12, true);
  run.engine->RunFrames(1);
  // The release gets a frame of its own, and the count below shows that one press made one
  // picture.
  Input::QueueKey(KeyCode::F12, false);
  run.engine->RunFrames(1);
  ASSERT_EQ(renderer.taken, 1);
  ASSERT_EQ(Files().size(), 1u);
  EXPECT_EQ(shooter->lastPath.parent_path(), Paths::DataDir() / "screenshots");
  ASSERT_TRUE(run.services().toasts().current());
  EXPECT_NE(run.services().toasts().current()->text.find(shooter->lastPath.string()), std::string::npos);
}

TEST_F(ScreenshoterTest, AFailedPictureLeavesNoFileAndIsTold) {
  renderer.fail = true;
  LogCapture log;
  EXPECT_FALSE(shooter->Take());
  EXPECT_TRUE(Files().empty()) << "the claimed name is given back";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Screenshot failed: no pixels"));
  ASSERT_TRUE(run.services().toasts().current());
}

}  // namespace
}  // namespace pouty
