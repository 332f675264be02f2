// The choice-menu pager over the story's real menu dialog.
#include "scenes/menu_stalker.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/story/dialogue_line.h"
#include "platform/story/menu_dialog.h"

namespace pouty {
namespace {

// Connects a real menu dialog to the pager under one root, so the tests see the pager act on the
// dialog's own choice buttons.
class MenuStalkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main = engine.scene().Create("Main");
    dialog = main->CreateChild("MenuDialog")->AddComponent<MenuDialog>();
    pager = BuildMenuStalker(main, dialog);
  }
  void ShowMenu(int options) {
    std::vector<DialogueLine> lines;
    for (int k = 0; k < options; ++k) {
      DialogueLine line;
      line.source = "option " + std::to_string(k);
      lines.push_back(line);
    }
    dialog->Show(lines);
    // The pager gets one frame to notice the new menu before anything is checked.
    engine.RunFrames(1);
  }
  // Which choice buttons are showing.
  std::vector<int> Shown() const {
    std::vector<int> out;
    // Relies on Button returning null past the last choice to end the loop.
    for (int b = 0; dialog->Button(b); ++b)
      if (dialog->Button(b)->activeSelf()) out.push_back(b);
    return out;
  }
  bool ControlsShown() const { return pager->PageButtons[0]->activeSelf() && pager->PageButtons[1]->activeSelf(); }

  Engine engine;
  GameObject* main = nullptr;
  MenuDialog* dialog = nullptr;
  MenuStalker* pager = nullptr;
};

TEST_F(MenuStalkerTest, SixOptionsMakeTwoPagesThatWrap) {
  ShowMenu(6);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(ControlsShown());
  pager->NextPage();
  EXPECT_EQ(Shown(), (std::vector<int>{4, 5}));
  // Further frames must not bring back the buttons the pager has hidden.
  engine.RunFrames(2);
  EXPECT_EQ(Shown(), (std::vector<int>{4, 5})) << "a page stays as it is";
  pager->NextPage();
  EXPECT_EQ(pager->CurrentPage, 0);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
  pager->PrevPage();
  EXPECT_EQ(pager->CurrentPage, 1);
  EXPECT_EQ(Shown(), (std::vector<int>{4, 5}));
  // The number is the option's place in the whole menu, not on the page: 5 is the second button of
  // page two.
  dialog->Choose(5);
  engine.RunFrames(1);
  EXPECT_EQ(dialog->Chosen(1), 5);
  EXPECT_FALSE(ControlsShown()) << "no menu, no page controls";
}

TEST_F(MenuStalkerTest, ThreeOptionsFitOnePageWithoutControls) {
  ShowMenu(3);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(ControlsShown());
}

TEST_F(MenuStalkerTest, PageSizeChangesRepageAndBadSizesAreRefused) {
  ShowMenu(3);
  pager->SetPageSize(2);
  // Three options by two make two pages, and lastPage() gives 2 for them although CurrentPage
  // counts from 0.
  EXPECT_EQ(pager->lastPage(), 2);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
  EXPECT_TRUE(ControlsShown());
  // Must exist before the bad calls, so that their messages are caught.
  LogCapture log;
  pager->SetPageSize(0);
  pager->SetPageSize(-3);
  EXPECT_EQ(pager->PageSize, 2);
  EXPECT_EQ(log.Count("refused"), 2);
  ShowMenu(5);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
  // The size of 2 outlives the old menu: five options split into {0, 1}, {2, 3} and {4}.
  pager->PrevPage();
  EXPECT_EQ(Shown(), (std::vector<int>{4})) << "back from the first page is the last";
}

}  // namespace
}  // namespace pouty
