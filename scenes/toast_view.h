// ToastView: the native services' toasts (sign-in, cloud quota, ...) drawn at
// the top of the screen while the queue shows one, fading in and out over
// its last moments.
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

  void OnGUI() override;
};

ToastView* BuildToastView(GameObject* parent, NativeServicesHost* host);

}  // namespace pouty
