// HouseAdView: draws the desktop network's full-screen house ads while one
// is on screen: a dimmed backdrop that takes every tap, the ad's art, its
// caption in the player's language, and a close button that waits out the
// interstitial's lock or, on a rewarded video, counts the seconds to the
// reward ("close" early pays nothing). Esc closes it too (the network does).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/render/picture.h"

namespace pouty {

class Button;
class GameObject;
class HouseAdNetwork;
class Image;
class Text;

struct HouseAd {
  std::string picture, title, title_en, text, text_en;
};

class HouseAdView : public Component {
 public:
  std::vector<HouseAd> ads;
  GameObject* Panel = nullptr;
  Image* Art = nullptr;
  Text* Title = nullptr;
  Text* Body = nullptr;
  Button* CloseButton = nullptr;
  Text* CloseText = nullptr;

  // The network on screen, if it is the house network.
  static HouseAdNetwork* Network();
  void OnGUI() override;

 private:
  int shownCreative_ = -1;
};

HouseAdView* BuildHouseAdView(GameObject* parent, std::vector<HouseAd> ads);

}  // namespace pouty
