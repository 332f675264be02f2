// The settings windows of the main scene, built in code like the others:
// the player's settings panel ("Settings" under the interface canvas) with
// its delete-data confirmation, and the developer panel ("DebugSettings").
// The components that keep the settings live on an always-active object
// ("PlayerSettings" under the scene's main object), so every stored setting
// is applied when the scene is built, before the panel is ever opened.
#pragma once

#include <string>
#include <vector>

namespace pouty {

class CanvasScaler;
class DialogueWindow;
class Flowchart;
class GameObject;
class Image;
class Scene;
class SettingsPanel;
class Text;

struct PlayerSettingsScene {
  CanvasScaler* scaler = nullptr;      // of the interface canvas
  DialogueWindow* dialogue = nullptr;
  Text* historyLines = nullptr;
  std::vector<Text*> outlinedTexts;    // the outline setting's texts
  std::vector<Image*> fadingImages;    // the transparency setting's pictures
  std::vector<Flowchart*> musicFlowcharts;
  GameObject* stage = nullptr;         // the room and Nika, which the zoom scales
  std::string defaultMusic;
};

// Returns the panel (inactive until the settings button opens it).
GameObject* BuildPlayerSettings(GameObject* main, GameObject* ui, const PlayerSettingsScene& scene);

struct DeveloperPanelScene {
  GameObject* character = nullptr;  // Nika as a whole
  GameObject* head = nullptr;
  GameObject* breast = nullptr;
  std::vector<Image*> body;         // the pictures that take the colour
};

GameObject* BuildDeveloperPanel(GameObject* ui, const DeveloperPanelScene& scene);

// The clothes tester's own scene ("ClothesTester", opened from the
// developer panel): the twelve-part puppet, its buttons and the status line.
void BuildClothesTesterScene(Scene& scene);

}  // namespace pouty
