// LoadingScreenView: the loading screen as the player sees it: the picture,
// the progress bar and the caption under it. The start-up sequencer owns
// the values (a fill and a caption); this view reads them every UI pass
// through the two functions, and the screen disappears with its object.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;
class Image;
class RectTransform;
class Text;

class LoadingScreenView : public Component {
 public:
  std::function<float()> Progress;
  std::function<std::string()> Caption;
  Image* Fill = nullptr;
  Text* CaptionText = nullptr;
  RectTransform* PictureRect = nullptr;

  void OnGUI() override;
};

// A canvas over everything under `loadingScreen` (its object).
LoadingScreenView* BuildLoadingScreenView(GameObject* loadingScreen);

}  // namespace pouty
