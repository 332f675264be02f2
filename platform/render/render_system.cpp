/*
 * Draws the world in three passes: the scene tree is walked into a flat list, the list is sorted
 * back to front, and each entry is drawn through the main camera. Entries point straight at live
 * components, so the list is rebuilt before each use and must not be read after the frame.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/engine/current_instance.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/world_drawable.h"

namespace pouty {

struct RenderSystem::Item {
  int order;
  float z;
  float key;  // along the sort axis; larger draws first
  size_t seq;
  const WorldDrawable* drawable;
};

namespace {

using Item = RenderSystem::Item;

void Collect(const GameObject* o, Vector2 axis, std::vector<Item>& out) {
  // Returning here also leaves out everything below an inactive object.
  if (!o->activeSelf()) return;
  for (auto& c : o->components()) {
    if (!c->enabled() || c->destroyed()) continue;
    if (auto* d = dynamic_cast<const WorldDrawable*>(c.get())) {
      Vector3 p = o->transform.position();
      // With sortAxis (0, 1), y 5 gives key 5 and draws before y 2; out.size() numbers entries in
      // tree order.
      out.push_back({d->sortingOrder, p.z, p.x * axis.x + p.y * axis.y, out.size(), d});
    }
  }
  for (int i = 0; i < o->childCount(); ++i) Collect(o->child(i), axis, out);
}

}  // namespace

RenderSystem::RenderSystem() { CurrentInstance<RenderSystem>::Enter(this); }
RenderSystem::~RenderSystem() {
  CurrentInstance<RenderSystem>::Leave(this);
}
RenderSystem* RenderSystem::Current() { return CurrentInstance<RenderSystem>::Get(); }

void RenderSystem::Draw() {
  Renderer* r = Renderer::Current();
  Engine* e = Engine::Current();
  if (!r || !drawing_ || !e) return;
  Camera* cam = Camera::main();
  r->BeginFrame(cam ? cam->backgroundColor : Color::Black());
  ++frames_;
  // Without a camera the frame is still cleared to black and counted.
  if (!cam) return;
  items_.clear();
  for (GameObject* root : e->scene().roots()) Collect(root, sortAxis, items_);
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    if (a.key != b.key) return a.key > b.key;
    // std::sort is not stable, so seq keeps full ties from changing order between frames.
    return a.seq < b.seq;
  });
  for (const Item& it : items_) it.drawable->Draw(*r, *cam);
}

}  // namespace pouty
