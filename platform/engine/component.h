// Component: behaviour attached to a GameObject, called by the engine.
//
// Hooks and when they run (the whole frame order is in engine.h):
//   Awake        once, when its object is first active in the hierarchy
//   OnEnable     each time it becomes active and enabled
//   Start        once, before its first Update (the frame's start pass)
//   FixedUpdate  every fixed step;  Update, LateUpdate every frame;
//   OnGUI        every UI pass
//   OnDisable    when it stops being active and enabled
//   OnDestroy    once, when destroyed (only if it was awoken)
//   contact, trigger and pointer hooks, OnApplicationPause, OnApplicationQuit
// A component that does not override Update, FixedUpdate, LateUpdate or
// OnGUI leaves that pass after one call of the base hook and costs nothing
// there afterwards.
//
// Named calls: Handle("StopTap", ...) registers a handler that Invoke,
// InvokeRepeating and GameObject::SendMessage reach by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/events.h"
#include "platform/engine/routine.h"

namespace pouty {

class GameObject;
class Transform;
class Engine;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return object_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnGUI();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Physics (delivered after the step, never from inside it).
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(const Collision2D&) {}
  virtual void OnTriggerStay2D(const Collision2D&) {}
  virtual void OnTriggerExit2D(const Collision2D&) {}

  // Pointer (UI widgets first, then world colliders).
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnScroll(const PointerEvent&, float /*wheelY*/) {}

  // Routines (see routine.h for the contract).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  int runningRoutineCount() const;

  // Named handlers, delayed calls and messages.
  void Handle(std::string name, std::function<void()> fn);
  bool HasHandler(std::string_view name) const;
  bool Call(std::string_view name);  // runs the handler; false when none
  void Invoke(std::string_view name, float delaySeconds);
  void InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

 private:
  friend class GameObject;
  friend class Engine;
  friend struct EngineAccess;

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
  int slots_[5] = {-1, -1, -1, -1, -1};  // positions in the engine's pass lists
  unsigned passMask_ = 0x1f;             // passes this component still wants
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
};

}  // namespace pouty
