/*
 * Implements the scene tree: each object owns its children and components through unique_ptr, and
 * the scene owns the roots in the same way, while parent links are plain pointers. An object is
 * active in the hierarchy when it and its ancestors all have their own flag set. SetActive and
 * SetParent compare that result before and after a change and ask the engine for an activation
 * walk only if it flipped. Sibling order is simply the position in the owning list, which the
 * searches also follow.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"

namespace pouty {

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), scene_(scene) {}

GameObject::~GameObject() {
  // Children go first, then our components, mirroring the destroy walk.
  children_.clear();
  found_.clear();
  components_.clear();
}

std::string GameObject::path() const {
  return parent_ ? Cat(parent_->path(), "/", name) : name;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  // Under an inactive parent both results are false, so the flag is stored but no hooks run until
  // the parent comes on.
  bool was = activeInHierarchy();
  activeSelf_ = on;
  bool now = activeInHierarchy();
  if (was != now && !destroyed_)
    if (Engine* e = Engine::Current()) e->PropagateActivation(this, now);
}

GameObject* GameObject::CreateChild(std::string childName, bool active) {
  return scene_->Create(std::move(childName), this, active);
}

// The returned pointer is the sole owner: dropping it deletes this object. Null means the owning
// list did not hold it.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& v = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
  if (it == v.end()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(*it);
  v.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* np, bool worldPositionStays) {
  if (np == parent_) return;
  // A cycle would cut the subtree off from the scene and make the upward walks endless. A null
  // parent skips this loop and makes the object a root.
  for (GameObject* g = np; g; g = g->parent_)
    if (g == this) {
      Log::Error(Cat("Cannot make ", path(), " a child of its own descendant ", np->path()));
      return;
    }
  bool was = activeInHierarchy();
  // World placement must be read while the old parent is still linked.
  Vector3 world = transform.position();
  float worldRot = transform.rotation();
  std::unique_ptr<GameObject> self = Detach();
  if (!self) return;
  parent_ = np;
  if (np)
    np->children_.push_back(std::move(self));
  else
    scene_->roots_.push_back(std::move(self));
  if (worldPositionStays) {
    transform.SetPosition(world);
    transform.SetRotation(worldRot);
  }
  bool now = activeInHierarchy();
  if (was != now && !destroyed_)
    if (Engine* e = Engine::Current()) e->PropagateActivation(this, now);
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

int GameObject::siblingIndex() const {
  auto& v = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& v = parent_ ? parent_->children_ : scene_->roots_;
  int cur = siblingIndex();
  if (cur < 0) return;
  // The index is the final position, counted after removal: moving A from 0 to 2 in A B C D gives
  // B C A D.
  index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
  auto self = std::move(v[static_cast<size_t>(cur)]);
  v.erase(v.begin() + cur);
  v.insert(v.begin() + index, std::move(self));
}

GameObject* GameObject::Find(std::string_view rel) const {
  const GameObject* cur = this;
  while (!rel.empty() && cur) {
    size_t slash = rel.find('/');
    std::string_view part = rel.substr(0, slash);
    rel = slash == std::string_view::npos ? std::string_view{} : rel.substr(slash + 1);
    // Empty parts are skipped, so "a//b" equals "a/b", and an empty path returns this object.
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name == part && !c->destroyed_) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDeep(std::string_view n) const {
  // Depth first: a match deep under the first child wins over a later direct child.
  for (auto& c : children_) {
    if (c->name == n && !c->destroyed_) return c.get();
    if (GameObject* g = c->FindDeep(n)) return g;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  found_.clear();
  components_.push_back(std::move(c));
  if (activeInHierarchy() && !destroyed_)
    if (Engine* e = Engine::Current()) {
      ++e->passDepth_;
      e->ActivateComponent(raw);
      --e->passDepth_;
    }
}

int GameObject::SendMessage(std::string_view message, bool requireReceiver) {
  int n = 0;
  if (activeInHierarchy() && !destroyed_) {
    // Handlers may attach components and reallocate components_, so the loop runs over a copy.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps)
      if (!c->destroyed() && c->Call(message)) ++n;
  }
  if (n == 0 && requireReceiver)
    Log::Warning(Cat("SendMessage ", message, " has no receiver on ", path()));
  return n;
}

int GameObject::BroadcastMessage(std::string_view message) {
  int n = SendMessage(message, false);
  for (GameObject* c : children()) n += c->BroadcastMessage(message);
  return n;
}

}  // namespace pouty
