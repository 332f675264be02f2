/*
 * Maps paths to builder functions and runs or hands them out on request. Instantiate and LoadAsync
 * both look paths up through Load, the latter from a routine on the owner that waits a frame
 * first.
 */
#include "platform/engine/template_library.h"

#include <map>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {

namespace {

std::map<std::string, TemplateBuilder>& Table() {
  // Built on first use, so Register also works during static initialization in other source files.
  static std::map<std::string, TemplateBuilder> t;
  return t;
}

// Its frame holds copies of both: the caller may drop its handle at once.
Routine Complete(std::shared_ptr<TemplateRequest> request,
                                std::function<void(const TemplateRequest&)> completion,
                                std::function<void(TemplateRequest&)> finish) {
  co_await Wait::Frame();
  // Runs before the completion, so the callback sees a request that is already done.
  finish(*request);
  if (completion) completion(*request);
}

}  // namespace

void TemplateLibrary::Register(const std::string& path, TemplateBuilder builder) { Table()[path] = std::move(builder); }

void TemplateLibrary::Unregister(const std::string& path) { Table().erase(path); }

TemplateBuilder TemplateLibrary::Load(const std::string& path) {
  auto it = Table().find(path);
  // Returned by value, so the caller's builder survives a later Unregister.
  if (it != Table().end()) return it->second;
  Log::Error(Cat("No template at '", path, "'"));
  return {};
}

GameObject* TemplateLibrary::Instantiate(const std::string& path, Scene& scene, GameObject* parent) {
  TemplateBuilder b = Load(path);
  return b ? b(scene, parent) : nullptr;
}

std::shared_ptr<const TemplateRequest> TemplateLibrary::LoadAsync(
    Component& owner, const std::string& path, std::function<void(const TemplateRequest&)> completion) {
  auto request = std::make_shared<TemplateRequest>();
  request->path_ = path;
  // Written inside the member function because the request's fields are open to TemplateLibrary
  // but not to the free function Complete. The lookup happens after the wait, so a template
  // registered in the meantime is found.
  auto finish = [](TemplateRequest& r) {
    r.asset_ = Load(r.path_);
    r.done_ = true;
  };
  RoutineHandle h = owner.StartRoutine(Complete(request, std::move(completion), finish));
  if (!h.running()) return nullptr;
  return request;
}

}  // namespace pouty
