// The timed puzzles' outcome flowchart for controller tests: each outcome
// block counts its runs and adds what it was paid, so a test reads how often
// a round ended and with what reward.
#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"

namespace pouty::testing_support {

inline Flowchart* OutcomeStory(GameObject* parent, const std::string& name) {
  const std::string text = "flowchart: " + name + R"(
variables:
  gameReward: int
  wins: int
  loses: int
  surrenders: int
  paid: int
blocks:
  Win:
    - set: {var: wins, op: add, value: 1}
    - set: {var: paid, op: add, value: $gameReward}
  Lose:
    - set: {var: loses, op: add, value: 1}
    - set: {var: paid, op: add, value: $gameReward}
  Surrendered:
    - set: {var: surrenders, op: add, value: 1}
    - set: {var: paid, op: add, value: $gameReward}
)";
  Diagnostics diag;
  auto def = LoadFlowchartText(text, name + ".yaml", diag);
  if (!diag.ok()) return nullptr;
  auto* story = parent->CreateChild("Story")->AddComponent<Flowchart>();
  story->Load(def);
  return story;
}

}  // namespace pouty::testing_support
