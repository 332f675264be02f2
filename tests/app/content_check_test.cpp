// The content check as `pouty --check-content` runs it, with every command
// the game and the runtime register: the authoring mistakes that would break
// the game at run time are errors with their place, and a file that does not
// parse gives its one error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"
#include "platform/story/command.h"
#include "platform/story/story_tools.h"
#include "story/game_commands.h"

namespace pouty {
namespace {

namespace fs = std::filesystem;

// A story of two flowcharts; `menuBody` is the body of start's Menu block.
class ContentCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameStoryCommands();
    dir = fs::temp_directory_path() / Cat("pouty-check-", ::getpid(), "-", ++counter);
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const std::string& rel, const std::string& text) { ASSERT_TRUE(WriteFileDurable(dir / rel, text)); }
  std::string Check(const std::string& menuBody) {
    Write("story/start.yaml",
          "flowchart: start\nvariables:\n  zoom: float\n  flag: bool\nblocks:\n  Menu:\n" + menuBody + "  Talk:\n    - stop\n");
    Write("story/game.yaml", "flowchart: game\nblocks:\n  Lose:\n    - RunBlock: {flowchart: start, block: Menu}\n");
    Diagnostics diag;
    CheckStoryContent(dir, diag);
    // The story's messages (other checks read data tables this folder lacks),
    // with places relative to the content folder, as the table writes them.
    std::string out;
    for (const std::string& line : Split(diag.Format(), '\n'))
      if (StartsWith(line, (dir / "story").string() + "/")) out += line.substr(dir.string().size() + 1) + "\n";
    return out;
  }
  // Errors and warnings about the story and its string tables.
  static std::vector<const Diagnostic*> AboutTheStory(const std::vector<Diagnostic>& all) {
    std::vector<const Diagnostic*> out;
    for (const Diagnostic& d : all)
      if (d.where.file.find("/story/") != std::string::npos || d.where.file.find("/strings/") != std::string::npos)
        out.push_back(&d);
    return out;
  }
  fs::path dir;
  static inline int counter = 0;
};

struct Mistake {
  const char* name;
  const char* menuBody;
  const char* errors;
};

class ContentMistakes : public ContentCheck, public ::testing::WithParamInterface<Mistake> {};

TEST_P(ContentMistakes, AreErrorsWithTheirPlaceAndAGuess) { EXPECT_EQ(Check(GetParam().menuBody), GetParam().errors); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentMistakes,
    ::testing::Values(
        Mistake{"UnknownParameter", "    - ChangeBalance: {value: 5, vlaue: 3}\n",
                "story/start.yaml:7:33: error: unknown parameter 'vlaue' of ChangeBalance (did you mean 'value'?)\n"},
        Mistake{"MisspeltRequiredParameter", "    - OpenMenuPage: {pag: 2}\n",
                "story/start.yaml:7:21: error: OpenMenuPage needs 'page'\n"
                "story/start.yaml:7:22: error: unknown parameter 'pag' of OpenMenuPage (did you mean 'page'?)\n"},
        Mistake{"MissingRequiredParameter", "    - LoadGameVariable: {key: k}\n",
                "story/start.yaml:7:25: error: LoadGameVariable needs 'variable' (a variable)\n"},
        Mistake{"VariableWhereOnlyALiteralGoes", "    - SetCameraSize: {newSize: $zoom}\n    - Face: {shy: $flag}\n",
                "story/start.yaml:7:32: error: 'newSize' of SetCameraSize takes a number written out, not a variable ('$zoom')\n"
                "story/start.yaml:8:19: error: 'shy' of Face takes true or false written out, not a variable ('$flag')\n"},
        Mistake{"HandOverToAMissingFlowchart", "    - RunBlock: {flowchart: strat, block: Menu}\n",
                "story/start.yaml:7:29: error: RunBlock to flowchart 'strat', which no file defines (did you mean 'start'?)\n"},
        Mistake{"HandOverToAMissingBlock", "    - RunBlock: {flowchart: start, block: Tlak}\n",
                "story/start.yaml:7:43: error: RunBlock to block 'Tlak', which flowchart 'start' does not have (did you mean 'Talk'?)\n"},
        Mistake{"NothingWrong", "    - RunBlock: {flowchart: game, block: Lose}\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every command, whoever registers it, refuses a parameter it does not take.
TEST_F(ContentCheck, EveryRegisteredCommandRefusesAnUnknownParameter) {
  for (const CommandInfo* info : CommandRegistry::Global().All()) {
    SCOPED_TRACE(info->typeName);
    std::string out = Check(Cat("    - ", info->typeName, ": {zzyzx: 1}\n"));
    EXPECT_NE(out.find(Cat("story/start.yaml:7:", 10 + info->typeName.size(), ": error: unknown parameter 'zzyzx' of ",
                           info->typeName)),
              std::string::npos)
        << out;
  }
}

TEST_F(ContentCheck, AYamlSyntaxErrorIsTheOneThingSaidAboutItsFile) {
  Write("strings/EN.yaml",
        "language: EN\nlines:\n  start.hello: {hash: 00000000, text: \"Hi\"}\n  game.lost: {hash: 00000000, text: \"Lost\"}\n");
  Write("story/start.yaml",
        "flowchart: start\nblocks:\n  Menu:\n    - say: {who: nika, id: start.hello, text: \"Привет\"}\n"
        "   - say: {who: nika, id: start.bye, text: \"Пока\"}\n");
  Write("story/game.yaml", "flowchart: game\nblocks:\n  Lose:\n    - RunBlock: {flowchart: start, block: Menu}\n");
  Diagnostics diag;
  CheckStoryContent(dir, diag);
  auto errors = AboutTheStory(diag.errors());
  ASSERT_EQ(errors.size(), 1u) << diag.Format();
  EXPECT_TRUE(AboutTheStory(diag.warnings()).empty()) << diag.Format();
  const Diagnostic& e = *errors.front();
  EXPECT_EQ(e.where.file, (dir / "story/start.yaml").string());
  EXPECT_EQ(e.where.line, 5);
  EXPECT_NE(e.message.find("not valid YAML: expected"), std::string::npos) << e.message;
}

}  // namespace
}  // namespace pouty
