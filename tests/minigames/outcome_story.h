// The outcome blocks of a board game's story for controller tests: each
// block records its name in "last" and counts itself in "runs", so a test
// sees which outcome ran, how often, and what it paid ("gameReward").
// "Error" (tic-tac-toe's line mid-round) counts in "errors" only.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game_object.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"

namespace pouty {

class OutcomeStory {
 public:
  explicit OutcomeStory(GameObject* parent) {
    static constexpr const char* kOutcomes = R"(
flowchart: outcomes
variables:
  gameReward: int
  runs: int
  errors: int
  last: string
blocks:
  Win:
    - set: {var: last, value: Win}
    - set: {var: runs, op: add, value: 1}
  Lose:
    - set: {var: last, value: Lose}
    - set: {var: runs, op: add, value: 1}
  Standoff:
    - set: {var: last, value: Standoff}
    - set: {var: runs, op: add, value: 1}
  Surrendered:
    - set: {var: last, value: Surrendered}
    - set: {var: runs, op: add, value: 1}
  Error:
    - set: {var: errors, op: add, value: 1}
)";
    Diagnostics diag;
    auto def = LoadFlowchartText(kOutcomes, "outcomes.yaml", diag);
    EXPECT_TRUE(diag.ok()) << diag.Format();
    flowchart = parent->CreateChild("Story")->AddComponent<Flowchart>();
    flowchart->Load(def);
  }

  std::string Last() const { return flowchart->GetStringVariable("last"); }
  int Runs() const { return flowchart->GetIntegerVariable("runs"); }
  int Errors() const { return flowchart->GetIntegerVariable("errors"); }
  int Reward() const { return flowchart->GetIntegerVariable("gameReward"); }

  Flowchart* flowchart = nullptr;
};

}  // namespace pouty
