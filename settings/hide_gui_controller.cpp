/*
 * Works out visibility from the BadGUI objects and touches the GUI objects when that result flips,
 * skipping null entries in both lists.
 */
#include "settings/hide_gui_controller.h"

#include "platform/engine/game_object.h"

namespace pouty {

void HideGUIController::OnGUI() {
  bool anyBad = false;
  for (GameObject* o : BadGUI) anyBad = anyBad || (o && o->activeInHierarchy());
  const bool mayShow = Inverse ? anyBad : !anyBad;
  if (mayShow == IsGUIShowed) return;
  IsGUIShowed = mayShow;
  for (GameObject* o : GUI)
    if (o) o->SetActive(mayShow);
}

}  // namespace pouty
