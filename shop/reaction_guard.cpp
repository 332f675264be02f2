/*
 * Hides the choices while the reaction block runs and brings them back afterwards.
 */
#include "shop/reaction_guard.h"

#include "platform/engine/game_object.h"
#include "platform/story/flowchart.h"

namespace pouty {

void ReactionGuard::Update() {
  if (!Choices) return;
  const bool talking = Reaction && Reaction->IsBlockRunning("Reaction");
  if (talking) {
    if (Choices->activeSelf()) {
      Choices->SetActive(false);
      // Set only when this guard did the hiding, so choices that were already hidden stay hidden.
      holding_ = true;
    }
  } else if (holding_) {
    holding_ = false;
    if (!Shop || !Shop->activeSelf()) Choices->SetActive(true);
  }
}

}  // namespace pouty
