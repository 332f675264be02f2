// While Nika reacts to her clothes the story's choices step aside, and come
// back when she has finished, unless the shop has opened again meanwhile.
#include <gtest/gtest.h>

#include "shop/reaction_guard.h"
#include "tests/core/game_world.h"

namespace pouty {
namespace {

constexpr const char* kShop = R"(
flowchart: shop
variables:
  clothes: string
blocks:
  Reaction:
    - wait: 0.5
)";

TEST(ReactionGuardTest, ChoicesWaitForTheReaction) {
  struct Case {
    const char* name;
    bool choicesUp, shopReopens, choicesAfter;
  } cases[] = {
      {"a menu was waiting", true, false, true},
      {"no menu", false, false, false},
      {"the shop opened again", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::GameWorld w;
    Flowchart* flow = testing::AddFlowchart(w.main, kShop, "shop");
    auto* guard = flow->gameObject()->AddComponent<ReactionGuard>();
    guard->Reaction = flow;
    guard->Choices = w.main->CreateChild("Choices", c.choicesUp);
    guard->Shop = w.main->CreateChild("Shop", false);
    flow->ExecuteBlock("Reaction");
    w.Frames(2);
    EXPECT_FALSE(guard->Choices->activeSelf());
    if (c.shopReopens) guard->Shop->SetActive(true);
    w.Seconds(1);
    EXPECT_FALSE(flow->HasExecutingBlocks());
    EXPECT_EQ(guard->Choices->activeSelf(), c.choicesAfter);
  }
}

}  // namespace
}  // namespace pouty
