// RewardButton: the HUD's "watch an ad, get coins" button. It is the
// services controller's RewardedButton; this component only tells the
// player what it does: the coins a reward pays now, or, while it is locked
// after a reward, the minutes and seconds left (nothing while no video is
// ready yet).
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class Button;
class GameObject;
class Text;

class RewardButton : public Component {
 public:
  Button* button = nullptr;
  Text* Label = nullptr;

  void OnGUI() override;
};

// Builds the button under `hud`, top left below the coins, and hands it to
// the services controller (which locks it until a video is ready).
RewardButton* BuildRewardButton(GameObject* hud);

}  // namespace pouty
