// The HUD's door to the game services: a trophy button below the settings
// gear that opens the achievements view (its switch leads on to the
// leaderboards).
#pragma once

namespace pouty {

class Button;
class GameObject;

Button* BuildServicesButton(GameObject* hud);

}  // namespace pouty
