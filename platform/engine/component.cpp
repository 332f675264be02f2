// Component's own methods; the frame passes, routines and delayed calls they
// reach belong to the engine (engine.cpp).
#include "platform/engine/component.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {

// Marks each state stopped before destroying its coroutine frame, so handles and queued waits that
// still refer to it see that it has ended.
Component::~Component() {
  for (auto& s : routines_) {
    s->stopped = true;
    s->routine.Reset();
  }
}

Transform& Component::transform() const { return object_->transform; }
const std::string& Component::name() const { return object_->name; }

// Records the flag even on an inactive object, where ActivateComponent reads it later. Switching
// off leaves routines running; only deactivating the object or destroying stops them.
void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Engine* e = Engine::Current();
  if (!e || !object_ || destroyed_ || !object_->activeInHierarchy()) return;
  if (on)
    e->ActivateComponent(this);
  else
    e->DeactivateComponent(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

// The base hooks take their component out of the pass for good: only
// overriding components are ticked.
void Component::FixedUpdate() {
  // With the bit cleared, Engine::List refuses this pass, so enabling the component again does not
  // bring it back.
  passMask_ &= ~(1u << Engine::kFixed);
  if (Engine* e = Engine::Current()) e->Unlist(this, Engine::kFixed);
}
void Component::Update() {
  passMask_ &= ~(1u << Engine::kUpdate);
  if (Engine* e = Engine::Current()) e->Unlist(this, Engine::kUpdate);
}
void Component::LateUpdate() {
  passMask_ &= ~(1u << Engine::kLate);
  if (Engine* e = Engine::Current()) e->Unlist(this, Engine::kLate);
}
void Component::OnGUI() {
  passMask_ &= ~(1u << Engine::kGui);
  if (Engine* e = Engine::Current()) e->Unlist(this, Engine::kGui);
}

// Runs the routine up to its first wait before returning, so the handle may already be finished.
// An invalid routine or an inactive object gives an empty handle.
RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine.valid()) return {};
  if (destroyed_ || !object_ || !object_->activeInHierarchy()) {
    Log::Warning(Cat("Routine couldn't be started because the game object '",
                     object_ ? object_->name : std::string("?"), "' is inactive"));
    return {};
  }
  auto s = std::make_shared<RoutineState>();
  s->routine = std::move(routine);
  s->owner = this;
  s->self = s;
  // Waits find their routine through this pointer, so it must be set before the first resume.
  s->routine.handle().promise().root = s.get();
  // Listed before it runs, because Engine::Resume removes it from this list if it finishes at
  // once.
  routines_.push_back(s);
  Engine::Resume(s, s->routine.handle());
  return RoutineHandle(s);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto s = handle.state().lock();
  if (!s || s->owner != this || s->stopped) return;
  s->stopped = true;
  auto it = std::find(routines_.begin(), routines_.end(), s);
  if (it != routines_.end()) routines_.erase(it);
  // A routine stopping itself is still executing on its frame; Engine::Resume then destroys the
  // frame once the call returns.
  if (s->running == 0) s->routine.Reset();
}

void Component::StopAllRoutines() {
  std::vector<std::shared_ptr<RoutineState>> all;
  // The list is emptied first, so code run while frames are destroyed sees no half-stopped
  // routines in it.
  all.swap(routines_);
  for (auto& s : all) {
    s->stopped = true;
    if (s->running == 0) s->routine.Reset();
  }
}

int Component::runningRoutineCount() const { return static_cast<int>(routines_.size()); }

bool RoutineHandle::running() const {
  auto s = s_.lock();
  return s && !s->stopped;
}

void Component::Handle(std::string name, std::function<void()> fn) {
  handlers_[std::move(name)] = std::move(fn);
}

bool Component::HasHandler(std::string_view name) const { return handlers_.find(name) != handlers_.end(); }

bool Component::Call(std::string_view name) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return false;
  // The copy keeps the running function alive if its map entry is overwritten.
  auto fn = it->second;  // the handler may replace itself
  fn();
  return true;
}

// A repeat of 0 or less means a single call, so -1 marks a one-time Invoke.
void Component::Invoke(std::string_view name, float delay) { InvokeRepeating(name, delay, -1); }

void Component::InvokeRepeating(std::string_view name, float delay, float repeat) {
  Engine* e = Engine::Current();
  if (!e) return;
  if (!HasHandler(name)) {
    Log::Warning(Cat("Trying to Invoke method: ", object_ ? object_->name : "?", ".", name,
                     " couldn't be called."));
    return;
  }
  double now = e->time_.inFixedStep ? e->time_.fixedTime : e->time_.time;
  // The frame number keeps the call out of the current frame: with delay 0 it runs in the next one
  // at the earliest.
  e->invocations_.push_back(
      {this, std::string(name), now + (delay > 0 ? delay : 0), repeat, e->time_.frameCount, e->invokeSeq_++});
}

void Component::CancelInvoke() {
  if (Engine* e = Engine::Current())
    for (auto& i : e->invocations_)
      if (i.target == this) i.target = nullptr;
}

void Component::CancelInvoke(std::string_view name) {
  if (Engine* e = Engine::Current())
    for (auto& i : e->invocations_)
      if (i.target == this && i.name == name) i.target = nullptr;
}

bool Component::IsInvoking() const {
  if (Engine* e = Engine::Current())
    for (auto& i : e->invocations_)
      if (i.target == this) return true;
  return false;
}

bool Component::IsInvoking(std::string_view name) const {
  if (Engine* e = Engine::Current())
    for (auto& i : e->invocations_)
      if (i.target == this && i.name == name) return true;
  return false;
}

}  // namespace pouty
