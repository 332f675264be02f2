// AutoChanger: a slideshow on a scene sprite, one picture every `d`
// seconds, started each time the component is enabled. The picture index
// survives deactivation, so the show resumes where it stopped.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/render/picture.h"

namespace pouty {

class SpriteRenderer;

class AutoChanger : public Component {
 public:
  std::vector<PictureRef> images;
  SpriteRenderer* sr = nullptr;
  float d = 1.f;  // seconds per picture
  int i = 0;      // the picture shown

  void OnEnable() override;

 private:
  Routine Show();
  RoutineHandle running_;
};

}  // namespace pouty
