// ReactionGuard: Nika's reaction to her clothes may start while the story
// waits on a choice (the shop opens from the activity menu). While the shop
// flowchart is talking, the choices step aside, so her line is not drawn
// under them and no choice is taken before she has finished; they come back
// when she has (unless the shop has opened again, which keeps them hidden).
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class Flowchart;
class GameObject;

class ReactionGuard : public Component {
 public:
  Flowchart* Reaction = nullptr;
  GameObject* Choices = nullptr;
  GameObject* Shop = nullptr;

  bool holding() const { return holding_; }
  void Update() override;

 private:
  bool holding_ = false;
};

}  // namespace pouty
