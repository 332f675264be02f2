// GameObject: a named node of the scene tree with a transform and components.
//
// Active in the hierarchy only when it and every parent are active.
// Children are owned and ordered; components are owned in the order added.
// Destroy is deferred to the end of the frame (see engine.h), so pointers to
// objects stay valid for the rest of the frame in which they were destroyed.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace pouty {

class Scene;

class GameObject {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  Transform transform{this};

  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  // "Main/HUD/Shop": the names from the scene root down to this object.
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  bool destroyed() const { return destroyed_; }

  // Tree.
  GameObject* CreateChild(std::string childName, bool active = true);
  void SetParent(GameObject* newParent, bool worldPositionStays = false);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int i) const { return children_[static_cast<size_t>(i)].get(); }
  std::vector<GameObject*> children() const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  // Among its siblings, not its own children (SetSiblingIndex clamps).
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  // Relative path lookup through children ("Panel/Close"); nullptr if absent.
  GameObject* Find(std::string_view relativePath) const;
  // Depth-first search of the whole subtree by name.
  GameObject* FindDeep(std::string_view childName) const;

  // Components.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    // The UI asks every object for its rectangle, canvas and mask many
    // times a frame; a cast over every component each time was a sixth of
    // an idle frame, so answers are remembered until the list changes.
    const std::type_info* type = &typeid(T);
    for (const Found& f : found_)
      if (f.type == type && (!f.component || !f.component->destroyed())) return static_cast<T*>(f.cast);
    T* first = nullptr;
    Component* owner = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) {
        first = t;
        owner = c.get();
        break;
      }
    std::erase_if(found_, [type](const Found& f) { return f.type == type; });
    found_.push_back({type, owner, first});
    return first;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
  }
  // This object first, then children depth-first; inactive ones only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the handler named `message` on every component of this object that
  // has one (active objects only). Returns how many received it; logs a
  // warning when none did and `requireReceiver` is set.
  int SendMessage(std::string_view message, bool requireReceiver = true);
  int BroadcastMessage(std::string_view message);

 private:
  friend class Engine;
  friend class Scene;
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    for (auto& ch : children_) ch->template CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  std::unique_ptr<GameObject> Detach();  // from parent or scene roots

  Scene* scene_;
  GameObject* parent_ = nullptr;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // GetComponent's answers by type (null: none); cleared whenever
  // components_ changes.
  struct Found {
    const std::type_info* type;
    Component* component;
    void* cast;
  };
  mutable std::vector<Found> found_;
};

}  // namespace pouty
