/*
 * Builds and searches the tree of objects that a scene owns. Ownership runs downward through
 * unique_ptr, from the root list into each parent's children, so the raw pointers handed out are
 * borrowed. The searches try roots in list order and never return a root marked destroyed.
 */
#include "platform/engine/scene.h"

#include "platform/engine/engine.h"

namespace pouty {

Scene::~Scene() = default;

GameObject* Scene::Create(std::string objectName, GameObject* parent, bool active) {
  auto go = std::make_unique<GameObject>(std::move(objectName), this);
  GameObject* raw = go.get();
  raw->activeSelf_ = active;
  raw->parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(go));
  else
    roots_.push_back(std::move(go));
  return raw;
}

GameObject* Scene::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name != first || r->destroyed_) continue;
    if (slash == std::string_view::npos) return r.get();
    // A miss here moves on to the next root of the same name: with two roots "A" and only the
    // second holding "B", "A/B" is still found.
    if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

GameObject* Scene::FindByName(std::string_view objectName) const {
  for (auto& r : roots_)
    if (r->name == objectName && !r->destroyed_) return r.get();
  for (auto& r : roots_) {
    if (r->destroyed_) continue;
    if (GameObject* g = r->FindDeep(objectName)) return g;
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  std::vector<GameObject*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (g->tag == tag && g->activeInHierarchy() && !g->destroyed_) return g;
    auto ch = g->children();
    // Pushed in reverse so the first child is popped first. Children are visited even when their
    // parent was inactive or destroyed.
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace pouty
