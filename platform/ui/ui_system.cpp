/*
 * Runs the UI in two parts: UiPass lays out widgets and turns mouse and touch input into component
 * callbacks, and Draw paints. Both rest on items_, the back-to-front list that Collect rebuilds,
 * which Draw reads forwards and Raycast backwards. A press is remembered per finger in pointers_
 * from Begin through Move to End, so later events go to the object that took the press even when
 * the pointer has left it. The object pointers kept here are raw, so OnObjectDestroyed and
 * OnSceneUnloaded must clear them.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/engine/current_instance.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layer_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace pouty {
namespace {

struct CanvasRoot {
  Canvas* canvas;
  size_t seq;
};

// A disabled canvas does not end the search, so an enabled one below it can still become a root.
void FindCanvases(GameObject* o, std::vector<CanvasRoot>& out) {
  if (!o->activeSelf() || o->destroyed()) return;
  if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) {
    out.push_back({c, out.size()});
    return;  // a canvas inside a canvas is part of it
  }
  for (int i = 0; i < o->childCount(); ++i) FindCanvases(o->child(i), out);
}

std::vector<Canvas*> Canvases() {
  std::vector<CanvasRoot> roots;
  if (Engine* e = Engine::Current())
    for (GameObject* r : e->scene().roots()) FindCanvases(r, roots);
  // The sort is stable, so canvases with equal sortingOrder keep hierarchy order and the later one
  // is drawn on top.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const CanvasRoot& a, const CanvasRoot& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
  std::vector<Canvas*> out;
  for (auto& r : roots) out.push_back(r.canvas);
  return out;
}

// Parents are listed before their children; Layout depends on this when it walks the list
// backwards to fit and forwards to arrange.
void CollectGroups(GameObject* o, std::vector<LayoutGroup*>& out) {
  if (!o->activeSelf() || o->destroyed()) return;
  // Most objects have none: the remembered lookup answers that without
  // building a list.
  if (o->GetComponent<LayoutGroup>())
    for (auto* g : o->GetComponents<LayoutGroup>())
      if (g->enabled()) out.push_back(g);
  for (int i = 0; i < o->childCount(); ++i) CollectGroups(o->child(i), out);
}

// Calls `fn` on every enabled component of an active object.
template <typename Fn>
void Send(GameObject* o, Fn fn) {
  if (!o || o->destroyed() || !o->activeInHierarchy()) return;
  // The list is copied because a handler may add components while it is being walked. The check
  // before each call skips those that an earlier handler destroyed or disabled.
  std::vector<Component*> cs;
  for (auto& c : o->components()) cs.push_back(c.get());
  for (Component* c : cs)
    if (!c->destroyed() && c->enabled()) fn(c);
}

// An object counts as inside itself.
bool IsInside(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

UiSystem::UiSystem() { CurrentInstance<UiSystem>::Enter(this); }
UiSystem::~UiSystem() {
  CurrentInstance<UiSystem>::Leave(this);
}
UiSystem* UiSystem::Current() { return CurrentInstance<UiSystem>::Get(); }

void UiSystem::Layout() {
  std::vector<LayoutGroup*> groups;
  for (Canvas* c : Canvases()) CollectGroups(c->gameObject(), groups);
  // Children fit before their parents measure them; parents place first.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->Fit();
  for (LayoutGroup* g : groups) g->Arrange();
}

void UiSystem::Collect() {
  items_.clear();
  struct Walker {
    std::vector<Item>& out;
    bool inLayer = false;
    // The clip is passed by value, so a mask affects its own object and subtree but not its
    // siblings. Own graphics go in before the children, which puts children on top.
    void Walk(GameObject* o, RectF clip, bool clipped) {
      if (!o->activeSelf() || o->destroyed()) return;
      if (o->GetComponent<RectMask2D>()) {
        RectF r = RectOf(o)->ScreenRect();
        clip = clipped ? RectF::Intersect(clip, r) : r;
        clipped = true;
      }
      // Layers do not nest: a group inside an open layer is ignored and its graphics join the
      // outer layer.
      auto* group = inLayer ? nullptr : o->GetComponent<LayerGroup>();
      if (group && !group->enabled()) group = nullptr;
      if (group) {
        out.push_back({nullptr, clip, clipped, true, RectOf(o)->ScreenRect()});
        inLayer = true;
      }
      if (o->GetComponent<Graphic>())
        for (auto* g : o->GetComponents<Graphic>())
          if (g->enabled()) out.push_back({g, clip, clipped});
      for (int i = 0; i < o->childCount(); ++i) Walk(o->child(i), clip, clipped);
      if (group) {
        // The end marker carries the clip of the begin marker, so Draw is back at that clip when
        // it closes the layer.
        out.push_back({nullptr, clip, clipped, false});
        inLayer = false;
      }
    }
  } w{items_};
  for (Canvas* c : Canvases()) w.Walk(c->gameObject(), {}, false);
}

// Collects afresh, since handlers may have changed the hierarchy since the last list was built.
// This replaces items_, so it must not run while Draw is looping over them.
Graphic* UiSystem::Raycast(Vector2 p) {
  Collect();
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!it->graphic || !it->graphic->raycastTarget) continue;
    if (it->clipped && !it->clip.Contains(p)) continue;
    if (it->graphic->HitTest(p)) return it->graphic;
  }
  return nullptr;
}

// Climbs from the hit graphic to the nearest object with a willing, enabled receiver. For a button
// in a scroll view the press goes to the button and the drag to the view. A press nobody wants
// stays with the hit object, so a plain graphic still blocks what lies behind it; an unwanted drag
// gives null.
GameObject* UiSystem::Receiver(Graphic* hit, bool drag) const {
  if (!hit) return nullptr;
  for (GameObject* o = hit->gameObject(); o; o = o->parent())
    for (auto& c : o->components()) {
      auto* r = dynamic_cast<PointerReceiver*>(c.get());
      if (r && c->enabled() && !c->destroyed() && (drag ? r->receivesDrag() : r->receivesPress())) return o;
    }
  return drag ? nullptr : hit->gameObject();
}

// `world` reports that no graphic was hit, even if the picker is unset or finds nothing.
GameObject* UiSystem::PressReceiverAt(Vector2 p, bool* world) {
  if (world) *world = false;
  if (Graphic* g = Raycast(p)) return Receiver(g, false);
  if (world) *world = true;
  return worldPicker ? worldPicker(p) : nullptr;
}

PointerEvent UiSystem::MakeEvent(int id, const PointerState& s, Vector2 pos) const {
  PointerEvent e;
  e.pointerId = id;
  e.position = pos;
  e.pressPosition = s.pressPos;
  // The step since the last handled position, so the event must be made before lastPos is updated.
  e.delta = pos - s.lastPos;
  return e;
}

void UiSystem::Begin(int id, Vector2 pos) {
  PointerState s;
  s.pressPos = s.lastPos = pos;
  if (Graphic* g = Raycast(pos)) {
    s.press = Receiver(g, false);
    s.drag = Receiver(g, true);
  } else if (worldPicker) {
    s.press = s.drag = worldPicker(pos);
  }
  // Pressing where nothing is found clears the selection.
  selected_ = s.press;
  pointers_[id] = s;
  PointerEvent e = MakeEvent(id, s, pos);
  // A finger has no hover, so its enter comes with the press and its exit with the release. The
  // mouse gets both from Hover.
  if (id != Input::kMouseFinger) Send(s.press, [&](Component* c) { c->OnPointerEnter(e); });
  Send(s.press, [&](Component* c) { c->OnPointerDown(e); });
}

void UiSystem::Move(int id, Vector2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerState& s = it->second;
  if (pos == s.lastPos) return;
  PointerEvent e = MakeEvent(id, s, pos);
  // Small movements stay a press until the distance from the press point reaches dragThreshold.
  // The move that crosses it sends OnBeginDrag and then OnDrag.
  if (!s.dragging && s.drag && Vector2::Distance(pos, s.pressPos) >= dragThreshold) {
    s.dragging = true;
    Send(s.drag, [&](Component* c) { c->OnBeginDrag(e); });
    // When one object takes both, as a slider does, it keeps the press and can still receive a
    // click after the drag.
    if (s.drag != s.press) {
      // The drag belongs to a container (a scroll view): no click below it.
      s.eligible = false;
      Send(s.press, [&](Component* c) { c->OnPointerUp(e); });
      if (id != Input::kMouseFinger) Send(s.press, [&](Component* c) { c->OnPointerExit(e); });
      s.press = nullptr;
    }
  }
  if (s.dragging) Send(s.drag, [&](Component* c) { c->OnDrag(e); });
  s.lastPos = pos;
}

void UiSystem::End(int id, Vector2 pos, bool canceled) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // The state is copied and its entry removed before any handler runs, so the pointer is already
  // gone from pointers_ during the callbacks.
  PointerState s = it->second;
  pointers_.erase(it);
  PointerEvent e = MakeEvent(id, s, pos);
  if (s.dragging) Send(s.drag, [&](Component* c) { c->OnEndDrag(e); });
  if (!s.press) return;
  Send(s.press, [&](Component* c) { c->OnPointerUp(e); });
  // A click needs the release to be over the same receiver as the press. A canceled touch still
  // sends OnPointerUp, so the control does not stay pressed.
  if (!canceled && s.eligible && PressReceiverAt(pos) == s.press)
    Send(s.press, [&](Component* c) { c->OnPointerClick(e); });
  if (id != Input::kMouseFinger) Send(s.press, [&](Component* c) { c->OnPointerExit(e); });
}

void UiSystem::Hover() {
  if (!Input::mousePresent()) return;
  GameObject* now = PressReceiverAt(Input::mousePosition());
  if (now == hover_) return;
  PointerEvent e;
  e.pointerId = Input::kMouseFinger;
  e.position = Input::mousePosition();
  Send(hover_, [&](Component* c) { c->OnPointerExit(e); });
  hover_ = now;
  Send(hover_, [&](Component* c) { c->OnPointerEnter(e); });
}

// Scrolling goes to the nearest object that receives drags, so the wheel works over a button
// inside a scroll view. World objects are not asked.
void UiSystem::Wheel() {
  float wheel = Input::mouseScrollDelta();
  if (wheel == 0) return;
  Vector2 p = Input::mousePosition();
  GameObject* target = Receiver(Raycast(p), true);
  PointerEvent e;
  e.pointerId = Input::kMouseFinger;
  e.position = p;
  Send(target, [&](Component* c) { c->OnScroll(e, wheel); });
}

void UiSystem::UiPass() {
  // Layout comes first so that hit tests use this pass's rectangles, and Hover precedes the
  // touches so that a mouse press finds its target already entered.
  Layout();
  Hover();
  // Walks a copy, so handlers cannot disturb the loop by changing the input's list.
  for (const Touch& t : std::vector<Touch>(Input::touches())) {
    bool known = pointers_.count(t.fingerId) > 0;
    switch (t.phase) {
      case TouchPhase::Began:
        Begin(t.fingerId, t.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (known) Move(t.fingerId, t.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // A tap shorter than a frame still presses before it releases.
        if (!known) Begin(t.fingerId, t.startPosition);
        End(t.fingerId, t.position, t.phase == TouchPhase::Canceled);
        break;
    }
  }
  Wheel();
}

void UiSystem::Draw() {
  Renderer* r = Renderer::Current();
  RenderSystem* rs = RenderSystem::Current();
  if (!r || (rs && !rs->drawing())) return;
  Collect();
  bool clipOn = false;
  RectF current{};
  for (const Item& it : items_) {
    // At most one clip is pushed at a time, because each item already carries the intersection of
    // its masks. Neighbours with the same clip share one push.
    if (it.clipped != clipOn || (it.clipped && !(it.clip == current))) {
      if (clipOn) r->PopClip();
      if (it.clipped) r->PushClip(it.clip);
      clipOn = it.clipped;
      current = it.clip;
    }
    if (!it.graphic) {
      if (it.layer) r->BeginLayer(it.bounds);
      else r->EndLayer();
      continue;
    }
    it.graphic->Draw(*r);
  }
  if (clipOn) r->PopClip();
}

// Pointer entries stay, but without targets: a finger whose press object is gone ends without a
// click, and clearing `dragging` drops the drag callbacks.
void UiSystem::OnObjectDestroyed(GameObject* o) {
  // Destroying a parent destroys its subtree; any pointer inside it goes.
  auto inside = [o](GameObject* x) { return x && IsInside(x, o); };
  if (inside(hover_)) hover_ = nullptr;
  if (inside(selected_)) selected_ = nullptr;
  for (auto& [id, s] : pointers_) {
    if (inside(s.press)) s.press = nullptr;
    if (inside(s.drag)) {
      s.drag = nullptr;
      s.dragging = false;
    }
  }
  // The list holds raw Graphic pointers, some perhaps in the destroyed subtree; the next Collect
  // rebuilds it.
  items_.clear();
}

void UiSystem::OnSceneUnloaded() {
  hover_ = selected_ = nullptr;
  pointers_.clear();
  items_.clear();
}

}  // namespace pouty
