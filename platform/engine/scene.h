// Scene: the root objects of what is on screen. Scenes are built in code by a
// registered builder function (see Engine::RegisterScene); templates are
// plain functions that build a fresh object tree under a parent.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"

namespace pouty {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  // A new object, a root unless a parent is given. Created inactive objects
  // are not awoken until first activated.
  GameObject* Create(std::string objectName, GameObject* parent = nullptr, bool active = true);

  // "Main/HUD/Shop" from the scene root. nullptr if absent.
  GameObject* Find(std::string_view path) const;
  GameObject* FindWithTag(std::string_view tag) const;
  // The first object of that name anywhere (roots first, then depth-first),
  // inactive ones included, as the editor's find by name does.
  GameObject* FindByName(std::string_view objectName) const;
  std::vector<GameObject*> roots() const;

  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& r : roots_)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& r : roots_) {
      auto v = r->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), v.begin(), v.end());
    }
    return out;
  }

 private:
  friend class GameObject;
  friend class Engine;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace pouty
