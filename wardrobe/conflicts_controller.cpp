/*
 * Hides the listed objects again on each fixed step, so one shown by other code in between does
 * not stay visible, and shows them on disable unless a listed boolean is true.
 */
#include "wardrobe/conflicts_controller.h"

#include "platform/engine/game_object.h"
#include "platform/story/flowchart.h"

namespace pouty {

void ConflictsController::FixedUpdate() {
  for (GameObject* o : ConflictsObjects)
    if (o) o->SetActive(false);
}

void ConflictsController::OnDisable() {
  if (!gameObject()) return;
  for (const Key& key : RestoreBools) {
    const Flowchart* flowchart = Flowchart::Find(*gameObject()->scene(), key.Flowchart);
    // One true variable keeps all the objects hidden; a missing flowchart or variable counts as
    // false.
    if (flowchart && flowchart->HasVariable(key.Title) && flowchart->GetBooleanVariable(key.Title)) return;
  }
  for (GameObject* o : ConflictsObjects)
    if (o && !o->destroyed()) o->SetActive(true);
}

}  // namespace pouty
