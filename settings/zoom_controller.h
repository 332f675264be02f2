// ZoomController: the zoom slider. "OrctograficSize" (plain preferences) is
// the main camera's orthographic size; a stored value outside the first
// slider's range gives DefaultZoom. Nika's room is drawn on the interface
// rather than by the camera, so the zoom also scales Stage (the room and
// Nika) by DefaultZoom / size: a smaller size brings her closer. Every
// slider of MainSliders shows the same value; Images (the zoom control's own
// pictures) fade out once ShowedTime passes without use, and ShowSlider
// brings them back.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class Camera;
class GameObject;
class Image;
class Slider;

class ZoomController : public Component {
 public:
  std::vector<Slider*> MainSliders;
  Camera* MainCamera = nullptr;  // null: the scene's main camera
  GameObject* Stage = nullptr;
  std::vector<Image*> Images;
  float DefaultZoom = 22.7f;
  float ShowedTime = 15;

  float zoom() const { return zoom_; }
  void OnChangeValue(float value);
  void ShowSlider();

  void Start() override;
  void Update() override;
  void OnGUI() override;

 private:
  float time_ = -30;
  float zoom_ = 22.7f;
};

}  // namespace pouty
