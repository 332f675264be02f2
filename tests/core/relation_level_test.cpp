// Relationship levels: the shipped table, tables refused at load, the level
// for a total, the ranges the HUD reads, and when a change is announced.
#include "core/relation_level_controller.h"

#include <gtest/gtest.h>

#include "tests/core/game_world.h"

namespace pouty {
namespace {

using testing::GameWorld;

// Checks how a total becomes a relationship level, from parsing the table to what the player sees.
// The table tests call the loader directly and read its diagnostics. The others start a GameWorld,
// whose own short table has ranges 0, 100 and 500, and follow the total through the relation
// controller to the HUD and the story variables. The announcement tests attach a second flowchart
// that counts how often its block runs, which separates a level that merely loaded from one that
// changed during play.
TEST(RelationLevelTableTest, ShippedTableAscendsFromZeroOverAtLeastEightLevels) {
  Paths::SetContentDir(std::filesystem::path(POUTY_SOURCE_DIR) / "content");
  Diagnostics diag;
  auto table = LoadRelationLevels(RelationLevelsPath(), diag);
  ASSERT_TRUE(diag.ok()) << diag.Format();
  // Stops the test here on a short table, since front() below needs at least one row.
  ASSERT_GE(table.size(), 8u);
  EXPECT_EQ(table.front().Range, 0);
  for (size_t i = 1; i < table.size(); ++i) EXPECT_GT(table[i].Range, table[i - 1].Range) << "row " << i;
}

TEST(RelationLevelTableTest, TablesTheLevelsCannotComeFromAreRefusedWithTheirPlace) {
  struct Case {
    const char* name;
    const char* yaml;
    const char* error;
  } cases[] = {
      {"empty list", "[]\n", "has no rows"},
      {"no document", "# nothing\n", "expected a list"},
      {"descending", "- {range: 0}\n- {range: 100}\n- {range: 50}\n", "t.yaml:3:3: error: relationship ranges must ascend: 50 follows 100"},
      {"a repeated range", "- {range: 0}\n- {range: 0}\n", "must ascend: 0 follows 0"},
      {"a row without a range", "- {range: 0}\n- {comment: x}\n", "t.yaml:2"},
      {"a mapping, not a list", "range: 0\n", "expected a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diagnostics diag;
    auto table = ParseRelationLevels(c.yaml, "t.yaml", diag);
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(diag.ok());
    EXPECT_NE(diag.Format().find(c.error), std::string::npos) << diag.Format();
  }
}

// A level begins exactly at its range, hence the pairs 99/100 and 499/500. The fill is the share
// of the way to the next range: 300 gives (300 - 100) / (500 - 100) = 0.5. On the top row both
// ranges are 500, which would divide by zero, so the bar is full and the label reads MAX.
TEST(RelationLevelTest, LevelForATotal) {
  struct Case {
    int total, level, current, next;
    const char* label;
    float fill;
  } cases[] = {
      {0, 0, 0, 100, "0", 0.f},     {50, 0, 0, 100, "0", 0.5f},   {99, 0, 0, 100, "0", 0.99f},
      {100, 1, 100, 500, "1", 0.f}, {300, 1, 100, 500, "1", 0.5f}, {499, 1, 100, 500, "1", 0.9975f},
      {500, 2, 500, 500, "MAX", 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    GameWorld w;
    w.run.save->SetInt("totalBalance", c.total);
    ASSERT_TRUE(w.Start());
    EXPECT_EQ(w.relations->RelationLevel, c.level);
    EXPECT_EQ(w.flowchart->GetIntegerVariable("relationLevel"), c.level);
    EXPECT_EQ(w.relations->CurrentRelationsRange(), c.current);
    EXPECT_EQ(w.relations->NextRelationsRange(), c.next);
    // The HUD label and bar are read after a frame, while the level itself is already set when
    // Start returns.
    w.Frames(1);
    EXPECT_EQ(w.gui->RelationsLevelText->text, c.label);
    EXPECT_FLOAT_EQ(w.gui->RelationsLevel->fillAmount, c.fill);
  }
}

TEST(RelationLevelTest, BelowTheFirstRowTheLevelIsMinusOne) {
  GameWorld w;
  // The default total of 10 lies under the first range of 20. The lower bound is then taken as 0,
  // so the bar shows 10 / 20 = 0.5.
  w.relations->RelationLevels = {{20, ""}, {100, ""}};
  ASSERT_TRUE(w.Start());
  EXPECT_EQ(w.relations->RelationLevel, -1);
  EXPECT_EQ(w.relations->CurrentRelationsRange(), 0);
  EXPECT_EQ(w.relations->NextRelationsRange(), 20);
  w.Frames(1);
  EXPECT_FLOAT_EQ(w.gui->RelationsLevel->fillAmount, 0.5f);
  EXPECT_EQ(w.gui->RelationsLevelText->text, "-1");
}

// UpdateRelationsLevel adds to a counter, so a repeated announcement shows as 2. ByButton copies
// price into shownPrice, which proves the price was set before the block ran.
constexpr const char* kGuiFlowchart = R"(
flowchart: gui
variables:
  price: int
  relationLevel: int
  announced: int
  shownPrice: int
blocks:
  UpdateRelationsLevel:
    - set: {var: announced, op: add, value: 1}
  ByButton:
    - set: {var: shownPrice, value: $price}
)";

// Gives each test its own world with a GUI flowchart attached before Start, so an announcement
// made while loading would be counted too.
class AnnouncementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gui = testing::AddFlowchart(w.main, kGuiFlowchart, "gui");
    // The flowchart begins inactive, which lets a test check that it is switched off again after a
    // block has started.
    gui->gameObject()->SetActive(false);
    w.gui->FlowchartGUI = gui;
  }
  int announced() const { return gui->GetIntegerVariable("announced"); }
  GameWorld w;
  Flowchart* gui = nullptr;
};

TEST_F(AnnouncementTest, LoadingPastThresholdsIsSilentAndEarningPastOneAnnouncesOnce) {
  w.run.save->SetInt("totalBalance", 120);
  ASSERT_TRUE(w.Start());
  w.Frames(3);
  EXPECT_EQ(w.relations->RelationLevel, 1);
  EXPECT_EQ(announced(), 0);
  EXPECT_FALSE(w.gui->NewContentWindow->activeSelf());
  // The total goes from 120 to the cap of 500, not 520, which is exactly the start of level 2.
  w.game->ChangeBalance(400);
  w.Frames(3);
  EXPECT_EQ(w.relations->RelationLevel, 2);
  EXPECT_EQ(announced(), 1);
  EXPECT_EQ(gui->GetIntegerVariable("relationLevel"), 2);
  EXPECT_TRUE(w.gui->NewContentWindow->activeSelf());
  EXPECT_FALSE(gui->gameObject()->activeSelf()) << "the GUI flowchart is active only while a block starts";
  // The total is already at its cap, so this gain raises only the current balance and the level
  // cannot move.
  w.game->ChangeBalance(20);
  w.Frames(3);
  EXPECT_EQ(announced(), 1) << "a change within the level announces nothing";
}

// Losses do not lower the total, so the drop is made by swapping the table under it: a total of 10
// is level 1 with a range at 5 and level 0 once that range is 100.
TEST_F(AnnouncementTest, ADropIsAnnouncedToo) {
  w.relations->RelationLevels = {{0, ""}, {5, ""}, {1000, ""}};
  ASSERT_TRUE(w.Start());
  EXPECT_EQ(w.relations->RelationLevel, 1);
  w.relations->RelationLevels = {{0, ""}, {100, ""}, {1000, ""}};
  w.relations->TestNewContent(true);
  EXPECT_EQ(w.relations->RelationLevel, 0);
  EXPECT_EQ(announced(), 1);
}

TEST_F(AnnouncementTest, BuyButtonAndShopWindows) {
  GameObject* dialogue = w.main->CreateChild("Dialogue");
  GameObject* choice = w.main->CreateChild("Choice");
  w.gui->DialogueBox = dialogue;
  w.gui->ChoiceBox = choice;
  // Passing false leaves the button visible but not clickable.
  w.gui->ShowByButton(250, false);
  EXPECT_EQ(gui->GetIntegerVariable("shownPrice"), 250);
  EXPECT_TRUE(w.gui->ByButton->gameObject()->activeSelf());
  EXPECT_FALSE(w.gui->ByButton->interactable);
  // Opening the shop hides both story boxes and the buy button; closing it brings the two boxes
  // back.
  w.gui->OnOpenShop();
  EXPECT_FALSE(dialogue->activeSelf());
  EXPECT_FALSE(choice->activeSelf());
  EXPECT_FALSE(w.gui->ByButton->gameObject()->activeSelf());
  w.gui->OnCloseShop();
  EXPECT_TRUE(dialogue->activeSelf());
  EXPECT_TRUE(choice->activeSelf());
}

}  // namespace
}  // namespace pouty
