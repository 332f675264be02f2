// OrientationLayout: places its widget by the shape of the screen, for
// windows that must look deliberate both ways: in a landscape window a
// mini-game stands beside Nika instead of over her face.
//
// In landscape it can also keep a band either side of the centre clear (her
// figure): it moves out of that band and shrinks to fit what is left of a
// narrow window (800x600) rather than running off its edge.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class GameObject;

class OrientationLayout : public Component {
 public:
  Vector2 landscapePosition{};
  Vector2 portraitPosition{};
  // Zero keeps the widget's own size.
  Vector2 landscapeSize{};
  Vector2 portraitSize{};
  float landscapeScale = 1, portraitScale = 1;
  float landscapeClearOfCentre = 0;  // canvas units; 0: no band
  float margin = 30;                 // from the window's edge
  // In portrait, canvas units from the parent's bottom edge to the widget's
  // (the parent may stop above a banner); below 0: portraitPosition.y.
  float portraitFromBottom = -1;
  // With portraitFromBottom: canvas units under the parent's top the widget
  // leaves free (her face), shrinking below portraitScale if it must.
  float portraitClearOfTop = 0;

  void OnGUI() override;
};

// The layout every mini-game screen shares (a 1060 x 1560 frame): beside
// Nika in a landscape window, shrunk to what a narrow one leaves clear of
// her figure; smaller and along the bottom in a portrait one, below her face.
OrientationLayout* AddGameScreenLayout(GameObject* screen);

}  // namespace pouty
