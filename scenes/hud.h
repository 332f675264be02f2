// BuildHud: the HUD tree under `parent` (a canvas) for GUIController:
// balance, relationship bar, pop-up area, buy button, new-level window,
// settings button; the panels it shows are found later by name ("Settings",
// "DebugSettings") or set by the caller. Built from the same widget kit as
// the other windows of the main scene (scene_widgets.h).
#pragma once

namespace pouty {

class GameObject;
class GUIController;

GUIController* BuildHud(GameObject* parent);

}  // namespace pouty
