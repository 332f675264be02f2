#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/engine/current_instance.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace pouty {
namespace {

struct Item {
  int order;
  float z;
  size_t seq;
  const SpriteRenderer* sprite;
  const TextMesh* text;
};

void Collect(const GameObject* o, std::vector<Item>& out) {
  if (!o->activeSelf()) return;
  for (auto& c : o->components()) {
    if (!c->enabled() || c->destroyed()) continue;
    if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
      out.push_back({s->sortingOrder, o->transform.position().z, out.size(), s, nullptr});
    else if (auto* t = dynamic_cast<const TextMesh*>(c.get()))
      out.push_back({t->sortingOrder, o->transform.position().z, out.size(), nullptr, t});
  }
  for (int i = 0; i < o->childCount(); ++i) Collect(o->child(i), out);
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
  if (!cam) return;
  std::vector<Item> items;
  for (GameObject* root : e->scene().roots()) Collect(root, items);
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.seq < b.seq;
  });
  for (const Item& it : items) {
    if (it.sprite) it.sprite->Draw(*r, *cam);
    else it.text->Draw(*r, *cam);
  }
}

}  // namespace pouty
