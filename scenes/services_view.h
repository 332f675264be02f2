// ServicesView: the achievements and leaderboards views of the desktop
// services backend, drawn as a panel over the game while the backend has
// one open: a row per achievement (percent done) or per leaderboard (best and
// last score). Its close button ends the view.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class GameObject;
class NativeServicesHost;
class Text;

class ServicesView : public Component {
 public:
  NativeServicesHost* Host = nullptr;
  GameObject* Panel = nullptr;
  Text* Title = nullptr;
  Text* Rows = nullptr;

  void Close();
  void OnGUI() override;
};

ServicesView* BuildServicesView(GameObject* parent, NativeServicesHost* host);

}  // namespace pouty
