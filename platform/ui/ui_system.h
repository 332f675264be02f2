// UiSystem: the UI pass and the UI's drawing.
//
// Every UI pass it (1) lays out: layout groups size and place their
// children; (2) delivers pointer events. A press goes to the topmost hit
// target under the pointer (the last one drawn there, inside any masks),
// then up the tree to the first PointerReceiver that takes presses; if no
// widget is hit, to the world object `worldPicker` names there (a collider
// under the pointer). Drags go to the first receiver that takes drags, and
// a drag that leaves the press's receiver (a scroll view under a button)
// cancels its click. A click is a press and a release on the same receiver.
// The mouse also gets enter/exit as it moves; the wheel scrolls the drag
// receiver under it.
//
// Drawing: canvases by sortingOrder, widgets in tree order, RectMask2D
// clipping its subtree, a LayerGroup's subtree as one layer. Nothing draws while the RenderSystem is not drawing.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/events.h"
#include "platform/render/render_types.h"

namespace pouty {

class Graphic;
class GameObject;

class UiSystem : public EngineSystem {
 public:
  UiSystem();
  ~UiSystem() override;
  static UiSystem* Current();

  void UiPass() override;
  void Draw() override;
  void OnObjectDestroyed(GameObject* o) override;
  void OnSceneUnloaded() override;

  // Layout of every canvas now (the UI pass does it; tests call it too).
  void Layout();
  // The topmost hit target under a screen point, or nullptr.
  Graphic* Raycast(Vector2 screen);
  // The object a press at `screen` would reach (a widget's receiver, or a
  // world object); `world` tells which kind.
  GameObject* PressReceiverAt(Vector2 screen, bool* world = nullptr);

  // The object the last press went to (input fields take typing while
  // they are selected).
  GameObject* selected() const { return selected_; }
  void SetSelected(GameObject* o) { selected_ = o; }

  // Names the world object under a screen point (set by the app from the
  // physics world and the main camera).
  std::function<GameObject*(Vector2)> worldPicker;
  float dragThreshold = 10.f;  // pixels a press moves before it is a drag

 private:
  struct Item {
    Graphic* graphic;  // nullptr: a layer's start (layer true) or end
    RectF clip;
    bool clipped;
    bool layer = false;
    RectF bounds{};    // a layer's start: its rectangle on screen
  };
  struct PointerState {
    GameObject* press = nullptr;
    GameObject* drag = nullptr;
    bool dragging = false;
    bool eligible = true;
    Vector2 pressPos{}, lastPos{};
  };
  void Collect();
  void Begin(int id, Vector2 pos);
  void Move(int id, Vector2 pos);
  void End(int id, Vector2 pos, bool canceled);
  void Hover();
  void Wheel();
  GameObject* Receiver(Graphic* hit, bool drag) const;
  PointerEvent MakeEvent(int id, const PointerState& s, Vector2 pos) const;

  std::vector<Item> items_;
  std::map<int, PointerState> pointers_;
  GameObject* hover_ = nullptr;
  GameObject* selected_ = nullptr;
};

}  // namespace pouty
