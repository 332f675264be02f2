// TemplateLibrary: templates (prefabs) found by a resource path, such as
// "Sprites/House/House", for code that names what to build in data rather
// than calling the function itself. A template is a function that builds a
// fresh object tree under a parent; registering a path again replaces it.
//
// LoadAsync hands the template over on a later frame, never inside the
// call, as a resource read in the background would: the request reports
// isDone() from then on and the completion runs once, in the routine step
// of that frame. The request belongs to a component's routines: when that
// component's object is deactivated or destroyed first, the completion
// never runs. A path nobody registered completes with no template and an
// error in the log.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pouty {

class Component;
class GameObject;
class Scene;

using TemplateBuilder = std::function<GameObject*(Scene& scene, GameObject* parent)>;

class TemplateRequest {
 public:
  const std::string& path() const { return path_; }
  bool isDone() const { return done_; }
  // The template; empty until done, and when there was none.
  const TemplateBuilder& asset() const { return asset_; }

 private:
  friend class TemplateLibrary;
  std::string path_;
  bool done_ = false;
  TemplateBuilder asset_;
};

class TemplateLibrary {
 public:
  static void Register(const std::string& path, TemplateBuilder builder);
  static void Unregister(const std::string& path);
  // The template at `path`, or an empty function (logged) when none.
  static TemplateBuilder Load(const std::string& path);
  // Builds the template at `path` under `parent` (a root when null);
  // nullptr when there is none.
  static GameObject* Instantiate(const std::string& path, Scene& scene, GameObject* parent = nullptr);
  // See above. `owner` runs the wait; null when it cannot (inactive).
  static std::shared_ptr<const TemplateRequest> LoadAsync(
      Component& owner, const std::string& path, std::function<void(const TemplateRequest&)> completion = {});
};

}  // namespace pouty
