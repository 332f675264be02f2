// ServicesView: the achievements and leaderboards views of the desktop
// services backend, drawn as a panel over the game while the backend has
// one open. Each row is a catalogue entry (content/data/achievements.yaml,
// leaderboards.yaml) with its picture, its title in the language shown and
// its progress (percent done, or the best and last score); an achievement
// not reached yet is drawn faded. A button switches between the two views;
// the close button ends the view.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class Button;
class GameObject;
class Image;
class NativeServicesHost;
class Text;

class ServicesView : public Component {
 public:
  static constexpr int kRows = 8;
  struct Row {
    GameObject* root = nullptr;
    Image* icon = nullptr;
    Text* title = nullptr;
    Text* value = nullptr;
  };

  NativeServicesHost* Host = nullptr;
  GameObject* Panel = nullptr;
  Text* Title = nullptr;
  Text* Rows = nullptr;  // "nothing here yet" when there is no row
  std::vector<Row> rows;
  Text* SwitchText = nullptr;

  void Close();
  // From achievements to leaderboards and back.
  void Switch();
  void OnGUI() override;
};

ServicesView* BuildServicesView(GameObject* parent, NativeServicesHost* host);

}  // namespace pouty
