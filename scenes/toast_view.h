// ToastView: the native services' toasts (sign-in, cloud quota, ...) drawn
// near the top of the screen, clear of Nika's face, while the queue shows
// one, fading out over its last moments. The box fits its text, wrapping it
// past maxWidth.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class GameObject;
class NativeServicesHost;
class Text;
class ToastQueue;

class ToastView : public Component {
 public:
  NativeServicesHost* Host = nullptr;
  ToastQueue* Queue = nullptr;  // set directly, or taken from Host's desktop backend
  GameObject* Box = nullptr;
  Text* Label = nullptr;
  float maxWidth = 760;  // canvas units; longer texts wrap
  static constexpr float kPadding = 40;

  void OnGUI() override;

 private:
  void Fit();
};

ToastView* BuildToastView(GameObject* parent, NativeServicesHost* host);

}  // namespace pouty
