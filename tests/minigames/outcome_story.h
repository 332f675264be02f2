// The outcome blocks of a mini-game's story for controller tests: each of
// Win, Lose, Standoff and Surrendered records its name in "last", counts
// itself in "runs" and in its own counter ("wins", "loses", "surrenders"),
// and adds what it was paid ("gameReward") to "paid", so a test sees which
// outcome ran, how often and with what reward. "Error" (tic-tac-toe's line
// mid-round) counts in "errors" only.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game_object.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"

namespace pouty {

class OutcomeStory {
 public:
  explicit OutcomeStory(GameObject* parent, const std::string& name = "outcomes") : flowchart(Build(parent, name)) {}

  // The flowchart alone, named `name`, on a new child "Story" of `parent`.
  static Flowchart* Build(GameObject* parent, const std::string& name) {
    const std::string text = "flowchart: " + name + R"(
variables:
  gameReward: int
  runs: int
  errors: int
  last: string
  wins: int
  loses: int
  surrenders: int
  paid: int
blocks:
  Win:
    - set: {var: last, value: Win}
    - set: {var: runs, op: add, value: 1}
    - set: {var: wins, op: add, value: 1}
    - set: {var: paid, op: add, value: $gameReward}
  Lose:
    - set: {var: last, value: Lose}
    - set: {var: runs, op: add, value: 1}
    - set: {var: loses, op: add, value: 1}
    - set: {var: paid, op: add, value: $gameReward}
  Standoff:
    - set: {var: last, value: Standoff}
    - set: {var: runs, op: add, value: 1}
    - set: {var: paid, op: add, value: $gameReward}
  Surrendered:
    - set: {var: last, value: Surrendered}
    - set: {var: runs, op: add, value: 1}
    - set: {var: surrenders, op: add, value: 1}
    - set: {var: paid, op: add, value: $gameReward}
  Error:
    - set: {var: errors, op: add, value: 1}
)";
    Diagnostics diag;
    auto def = LoadFlowchartText(text, name + ".yaml", diag);
    EXPECT_TRUE(diag.ok()) << diag.Format();
    auto* story = parent->CreateChild("Story")->AddComponent<Flowchart>();
    story->Load(def);
    return story;
  }

  std::string Last() const { return flowchart->GetStringVariable("last"); }
  int Runs() const { return flowchart->GetIntegerVariable("runs"); }
  int Errors() const { return flowchart->GetIntegerVariable("errors"); }
  int Reward() const { return flowchart->GetIntegerVariable("gameReward"); }

  Flowchart* flowchart = nullptr;
};

}  // namespace pouty
