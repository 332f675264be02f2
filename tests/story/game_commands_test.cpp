// The game's story commands run from a flowchart against the real save
// store: money, saved story variables (keys, profiles, types), the pager and
// the camera, and what the editor is told about them.
#include "story/game_commands.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "scenes/menu_stalker.h"
#include "story/level_loader.h"
#include "tests/core/game_world.h"

namespace pouty {
namespace {

using testing::GameWorld;

// Runs single blocks of one flowchart and then looks at what the commands touched: the save store,
// the balance, the flowchart's own variables, the pager and the camera. The fixture starts a game
// world, loads kCommands into f, and a test picks blocks by name through Run. Pager and camera
// blocks end by setting `after`, so a test can see that the flow went past the commands before it.
// The save profile is static state that outlives a test, so the fixture resets it on both sides of
// each one.
constexpr const char* kCommands = R"(
flowchart: cmd
variables:
  loss: {type: int, default: -30}
  n: {type: int, default: 1}
  count: {type: int, default: 5}
  other: {type: int, default: 99}
  ratio: {type: float, default: 2.5}
  flag: {type: bool, default: true}
  name: {type: string, default: "Ника"}
  after: int
blocks:
  Pay:
    - ChangeBalance: {value: $loss}
  SaveAll:
    - SaveGameVariable: {key: "count", variable: count}
    - SaveGameVariable: {key: "ratio", variable: ratio}
    - SaveGameVariable: {key: "flag", variable: flag}
    - SaveGameVariable: {key: "name", variable: name}
    - SaveGameVariable: {key: "slot{$n}", variable: count}
  LoadCount:
    - LoadGameVariable: {key: "count", variable: other}
  LoadRatioAsInt:
    - LoadGameVariable: {key: "ratio", variable: other}
  LoadNever:
    - LoadGameVariable: {key: "never", variable: other}
  LoadSlot:
    - LoadGameVariable: {key: "slot{$n}", variable: other}
  LoadEverything:
    - LoadGameVariable: {key: "ratio", variable: ratio}
    - LoadGameVariable: {key: "flag", variable: flag}
    - LoadGameVariable: {key: "name", variable: name}
  SaveRatio:
    - SaveGameVariable: {key: "ratio", variable: ratio}
  Pager:
    - SetMenuPageSize: {newPageSize: $n}
    - OpenMenuPage: {page: 1}
    - set: {var: after, value: 1}
  Zoom:
    - SetCameraSize: {newSize: 3.5}
    - set: {var: after, value: 1}
  ZoomZero:
    - SetCameraSize: {newSize: 0}
    - set: {var: after, value: 1}
)";

// Both miss a required parameter: the loader says so, and the commands that
// run anyway only continue.
constexpr const char* kUnnamed = R"(
flowchart: unnamed
variables:
  other: {type: int, default: 7}
blocks:
  Unnamed:
    - LoadGameVariable: {variable: other}
    - SaveGameVariable: {key: "x"}
)";

class GameCommandsTest : public ::testing::Test {
 protected:
  // Commands are registered before AddFlowchart reads kCommands, because the loader checks each
  // command's parameters against the registry. A failed Start ends the test here, before f is
  // used.
  void SetUp() override {
    RegisterGameStoryCommands();
    Flowchart::SetSaveProfile("");
    ASSERT_TRUE(w.Start());
    f = testing::AddFlowchart(w.main, kCommands, "cmd");
  }
  // A test may leave the profile at "second", which would move the keys of whatever test runs next
  // in this process.
  void TearDown() override { Flowchart::SetSaveProfile(""); }
  // The assertion returns from Run only, so a calling test carries on after a block that could not
  // be run.
  void Run(const char* block) { ASSERT_TRUE(f->ExecuteBlock(block)) << block; }
  Flowchart* LoadUnnamed() {
    Diagnostics diag;
    auto def = LoadFlowchartText(kUnnamed, "unnamed.yaml", diag);
    EXPECT_EQ(diag.Format(),
              "unnamed.yaml:7:25: error: LoadGameVariable needs 'key' (a text)\n"
              "unnamed.yaml:8:25: error: SaveGameVariable needs 'variable' (a variable)\n");
    auto* u = w.main->Find("Story")->CreateChild("unnamed")->AddComponent<Flowchart>();
    u->Load(def);
    return u;
  }
  // The index counts from zero, so ("SaveAll", 4) is the slot command. The block lookup is not
  // checked, so the name must exist in kCommands.
  const Command& CommandOf(const char* block, int index) const {
    return *f->definition()->FindBlock(block)->commands[static_cast<size_t>(index)];
  }
  GameWorld w;
  Flowchart* f = nullptr;
};

TEST_F(GameCommandsTest, ChangeBalanceReadsAVariable) {
  Run("Pay");
  // Adding -30 leaves -20, so a payment larger than the balance is not refused. The total still
  // stands at 10, because spending does not go below into it.
  EXPECT_EQ(w.game->CurrentBalance(), -20);
  EXPECT_EQ(w.game->TotalBalance(), 10);
}

TEST_F(GameCommandsTest, SavedVariablesComeBackUnderTheirKeyAndType) {
  Run("SaveAll");
  EXPECT_EQ(w.run.save->GetInt("_count", 0), 5) << "profile, '_', then the key";
  EXPECT_EQ(w.run.save->GetInt("_slot1", 0), 5) << "the key is substituted";

  Run("LoadCount");
  EXPECT_EQ(f->GetIntegerVariable("other"), 5);
  // No saved entry holds 42, so a load that wrongly wrote something would show in the three checks
  // that follow.
  f->SetIntegerVariable("other", 42);
  Run("LoadNever");
  EXPECT_EQ(f->GetIntegerVariable("other"), 42) << "a key never saved leaves the variable";
  Run("LoadRatioAsInt");
  EXPECT_EQ(f->GetIntegerVariable("other"), 42) << "a float entry is not an int entry";
  // The key is worked out each time the command runs: n was 1 when SaveAll wrote slot1, and now
  // the same text asks for slot2.
  f->SetIntegerVariable("n", 2);
  Run("LoadSlot");
  EXPECT_EQ(f->GetIntegerVariable("other"), 42) << "slot2 was never saved";

  // All three variables are moved off their defaults first; otherwise a load that did nothing
  // would still pass.
  f->SetFloatVariable("ratio", 0);
  f->SetBooleanVariable("flag", false);
  f->SetStringVariable("name", "");
  Run("LoadEverything");
  EXPECT_EQ(f->GetFloatVariable("ratio"), 2.5f);
  EXPECT_TRUE(f->GetBooleanVariable("flag"));
  EXPECT_EQ(f->GetStringVariable("name"), "Ника");
}

TEST_F(GameCommandsTest, ASaveProfileKeepsItsOwnValues) {
  Flowchart::SetSaveProfile("second");
  Run("SaveAll");
  EXPECT_EQ(w.run.save->GetInt("second_count", 0), 5);
  Flowchart::SetSaveProfile("");
  // The value 1 differs from the 5 saved under "second", so a load that crossed profiles would be
  // caught.
  f->SetIntegerVariable("other", 1);
  Run("LoadCount");
  EXPECT_EQ(f->GetIntegerVariable("other"), 1);
}

TEST_F(GameCommandsTest, NonFiniteFloatsAreNotSavedAndTheFileStaysReadable) {
  LogCapture log;
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    f->SetFloatVariable("ratio", bad);
    Run("SaveRatio");
  }
  EXPECT_EQ(log.Count("is not a finite number"), 2);
  // Getting the fallback -1 back shows that neither bad value left an entry behind.
  EXPECT_EQ(w.run.save->GetFloat("_ratio", -1), -1);
  w.run.save->SetInt("probe", 3);
  EXPECT_EQ(w.run.save->GetInt("probe", 0), 3);
}

TEST_F(GameCommandsTest, WithoutKeyVariableOrStoreTheyContinue) {
  Flowchart* u = LoadUnnamed();
  ASSERT_TRUE(u->ExecuteBlock("Unnamed"));
  EXPECT_EQ(u->GetIntegerVariable("other"), 7);
  f->SetIntegerVariable("other", 7);
  LogCapture log;
  // The store has to go at once, not at the end of a frame, so that Instance is null for the next
  // block. w.run.save must not be used after this.
  w.run.engine->DestroyImmediate(w.run.save->gameObject());
  ASSERT_EQ(SaveController::Instance, nullptr);
  Run("SaveAll");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no save store"));
  Run("LoadCount");
  EXPECT_EQ(f->GetIntegerVariable("other"), 7);
}

TEST_F(GameCommandsTest, EditorMetadataAndSummaries) {
  struct Info {
    const char* type;
    const char* category;
    const char* display;
    bool variableColour;
  } infos[] = {
      {"ChangeBalance", "Scripting", "Change Balance", false},
      {"LoadGameVariable", "Variable", "Load Game Variable", true},
      {"SaveGameVariable", "Variable", "Save Game Variable", true},
      {"OpenMenuPage", "Scripting", "OpenMenuPage", false},
      {"SetMenuPageSize", "Scripting", "SetMenuPageSize", false},
      {"SetCameraSize", "Camera", "Set Camera Size", false},
  };
  for (const Info& i : infos) {
    SCOPED_TRACE(i.type);
    const CommandInfo* info = CommandRegistry::Global().Find(i.type);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->category, i.category);
    EXPECT_EQ(info->displayName, i.display);
    EXPECT_FALSE(info->helpText.empty());
    // The button colour is optional, and only the two variable commands are expected to set one;
    // the branch below keeps the others from being dereferenced.
    EXPECT_EQ(info->buttonColor.has_value(), i.variableColour);
    if (i.variableColour) {
      EXPECT_EQ(*info->buttonColor, (Color32{195, 157, 181, 255}));
    }
  }
  EXPECT_EQ(CommandRegistry::Global().Find("SetCameraSize")->helpText, "Set camera orthographic size");
  const Block* unnamed = LoadUnnamed()->definition()->FindBlock("Unnamed");
  EXPECT_EQ(unnamed->commands[0]->GetSummary(), "Error: No stored value key selected");
  EXPECT_EQ(unnamed->commands[1]->GetSummary(), "Error: No variable selected");
  EXPECT_EQ(CommandOf("LoadCount", 0).GetSummary(), "'count' into other");
  // A summary is made without running the block, so the key appears as written and n is not filled
  // in.
  EXPECT_EQ(CommandOf("SaveAll", 4).GetSummary(), "count into 'slot{$n}'");
  EXPECT_TRUE(CommandOf("LoadCount", 0).HasReference("other"));
  // Here "count" is only the text of the key. A variable of the same name does not make it a
  // reference, while `other` and a `$loss` inside a value do count.
  EXPECT_FALSE(CommandOf("LoadCount", 0).HasReference("count"));
  EXPECT_TRUE(CommandOf("Pay", 0).HasReference("loss"));
}

TEST_F(GameCommandsTest, PagerCommandsReachThePagerOrJustContinue) {
  LogCapture log;
  Run("Pager");
  EXPECT_EQ(f->GetIntegerVariable("after"), 1);
  EXPECT_FALSE(log.Contains("WHOS F Wf"));

  // Six buttons at four to a page fill two pages, so the request for page 1 has somewhere to go.
  auto* pager = w.main->CreateChild("Pager")->AddComponent<MenuStalker>();
  for (int b = 0; b < 6; ++b) pager->Buttons.push_back(w.main->CreateChild("B" + std::to_string(b)));
  pager->ButtonsGroup = w.main;
  f->SetIntegerVariable("n", 4);
  f->SetIntegerVariable("after", 0);
  Run("Pager");
  // One line comes from each of the two pager commands, which is why its absence earlier shows
  // that neither had found a pager.
  EXPECT_EQ(log.Count("WHOS F Wf"), 2);
  EXPECT_EQ(pager->PageSize, 4);
  EXPECT_EQ(pager->CurrentPage, 1);
  EXPECT_EQ(f->GetIntegerVariable("after"), 1);
}

TEST_F(GameCommandsTest, CameraSizeNeedsACameraAndAPositiveSize) {
  LogCapture log;
  Run("Zoom");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no camera"));
  EXPECT_EQ(f->GetIntegerVariable("after"), 1);

  GameObject* camObject = w.main->CreateChild("Camera");
  camObject->tag = "MainCamera";
  auto* cam = camObject->AddComponent<Camera>();
  Run("ZoomZero");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "size 0 refused"));
  // 5 is the size the camera had before any command reached it, so the refused zero changed
  // nothing.
  EXPECT_EQ(cam->orthographicSize, 5.f);
  Run("Zoom");
  EXPECT_EQ(cam->orthographicSize, 3.5f);
}

TEST(LevelLoaderTest, SwitchesToAKnownSceneAtTheEndOfTheFrame) {
  Engine engine;
  engine.RegisterScene("Room", [](Scene& s) { s.Create("Main")->AddComponent<LevelLoader>(); });
  engine.RegisterScene("Cafe", [](Scene& s) { s.Create("Cafe"); });
  ASSERT_TRUE(engine.LoadSceneNow("Room"));
  auto* loader = engine.scene().Find("Main")->GetComponent<LevelLoader>();
  LogCapture log;
  // An unknown name leaves Room loaded, so the same loader can be called again. After the frame
  // that brings in Cafe, the pointer is no longer good.
  loader->LoadLevel("Nowhere");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no scene named 'Nowhere'"));
  loader->LoadLevel("Cafe");
  engine.RunFrames(1);
  EXPECT_NE(engine.scene().Find("Cafe"), nullptr);
}

}  // namespace
}  // namespace pouty
