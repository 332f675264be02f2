// Engine: owns the scene, runs frames, schedules routines and delayed calls.
//
// Map of this header: the frame order, then EngineSystem (how input, physics,
// UI and drawing plug in), then Engine itself.
//
// One frame, in order (Engine::Step):
//   1. input            systems' PollInput
//   2. start pass       Start for components enabled since the last pass
//   3. fixed steps      zero or more of fixedDeltaTime (0.02 s) as the
//                       accumulator of scaled time says; each: FixedUpdate,
//                       systems' PhysicsStep (contacts delivered there, after
//                       the step), then routines waiting for a fixed step
//   4. start pass       again, for components created during fixed steps
//   5. Update
//   6. delayed calls    Invoke / InvokeRepeating that are due
//   7. routines         waiting for a frame, seconds, or a condition
//   8. LateUpdate
//   9. UI pass          OnGUI, then systems' UiPass (layout, pointer events)
//  10. drawing          systems' Draw
//  11. end of frame     routines waiting for the end of the frame
//  12. clean-up         deferred destruction (OnDisable, OnDestroy children
//                       first), pass lists compacted, scene change if asked
// A frame's real step is capped (setting max_delta_time, 0.1 s by default).
//
// Tree walks are written once, below, and named for what they do:
// PropagateActivation walks top-down (Awake and OnEnable parent first;
// OnDisable parent first too); DestroyTree walks children first. The engine
// never walks a list a callback can change: pass lists are walked by index
// up to the length they had when the pass began, so components enabled
// during a pass join the next pass, and removals leave holes that the
// clean-up step compacts.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene.h"

namespace pouty {

// A subsystem of the engine (input, physics, UI, drawing, audio). Hooks run
// in the order systems were added. A system destroyed while registered takes
// itself out of the current engine, so declaration order in a test fixture
// cannot leave the engine calling a dead system.
class EngineSystem {
 public:
  virtual ~EngineSystem();
  virtual void PollInput() {}
  virtual void PhysicsStep(float /*dt*/) {}
  virtual void UiPass() {}
  virtual void Draw() {}
  virtual void EndOfFrame() {}
  // Called before an object is freed, so systems drop pointers to it.
  virtual void OnObjectDestroyed(GameObject*) {}
  virtual void OnComponentDestroyed(Component*) {}
  // After a scene change, before the next scene is built. Objects kept
  // through the change (Engine::DontDestroyOnLoad) are already in the new
  // scene and keep their place in the system.
  virtual void OnSceneUnloaded() {}
  // Application events reach systems after every component has had them, so
  // what the components saved there can be sent on (the services' flush).
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
};

struct TimeState {
  double time = 0;            // scaled game time at the start of this frame
  double fixedTime = 0;       // scaled time of the current or last fixed step
  double unscaledTime = 0;
  float deltaTime = 0;        // scaled step of this frame
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  double maxDeltaTime = 0.1;
  int64_t frameCount = 0;
  bool inFixedStep = false;
  double accumulator = 0;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (the last one created that is still alive).
  static Engine* Current();

  Scene& scene() { return *scene_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }

  // Runs one frame whose real length is `dt` seconds (capped).
  void Step(double dt);
  // Manual clock: frames of `dt` until `frames` ran / `seconds` of real step passed.
  void RunFrames(int frames, double dt = 1.0 / 60.0);
  void RunSeconds(double seconds, double dt = 1.0 / 60.0);
  // Steps frames until pred() holds or `maxSeconds` of steps ran; true if it held.
  bool RunUntil(const std::function<bool()>& pred, double maxSeconds, double dt = 1.0 / 60.0);

  // Systems are not owned.
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);

  // Scenes by name. LoadScene replaces the current scene at the end of the
  // frame; LoadSceneNow does it at once (never call it from a hook).
  using SceneBuilder = std::function<void(Scene&)>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  void LoadScene(const std::string& name);
  bool LoadSceneNow(const std::string& name);

  // Keeps an object (and what is below it) alive through scene changes: the
  // next scene starts with it among its roots, its components still awake,
  // enabled and keeping their routines. An object below another is first
  // moved to the top of the tree, keeping its world placement.
  void DontDestroyOnLoad(GameObject* object);
  bool survivesSceneChange(const GameObject* object) const;

  // Deferred to the frame's clean-up step.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Outside any pass only (tests, scene teardown).
  void DestroyImmediate(GameObject* object);

  // Application events, sent to every active component.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  void NotifyQuit();
  void RequestQuit(int exitCode = 0);
  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }

  // Pending timed work, for tests and benchmarks.
  size_t waitingRoutineCount() const;
  // Real seconds from the start of the last frame until the earliest
  // routine waiting for seconds (scaled or real) or delayed call is due;
  // 0 when one is due already, infinity when none is timed (or scaled time
  // stands still). Waits for a frame, a fixed step or a condition are not
  // timed: they run whenever the next frame does. A window that sleeps
  // between frames sleeps no longer than this.
  double NextDueIn() const;
  // Asks for a frame once scaled game time reaches `time`, for what changes
  // on screen at a moment it can tell in advance without a routine (a
  // breath's next pixel). Counted by NextDueIn until a frame reaches it.
  void WakeAt(double time);

 private:
  friend class GameObject;
  friend class Component;
  friend struct EngineAccess;
  friend void detail::EnqueueWait(RoutineState*, std::coroutine_handle<>, WaitKind, double,
                                  std::function<bool()>);
  friend void detail::ResumeNow(const std::weak_ptr<RoutineState>&, std::coroutine_handle<>);

  enum Pass { kFixed = 0, kUpdate = 1, kLate = 2, kGui = 3, kStart = 4, kPassCount = 5 };

  struct Waiter {
    std::weak_ptr<RoutineState> root;
    std::coroutine_handle<> handle;
    WaitKind kind;
    double until = 0;       // time for Seconds / SecondsRealtime
    int64_t frame = 0;      // frame the wait began in
    std::function<bool()> pred;
  };
  struct Invocation {
    Component* target;
    std::string name;
    double due;
    double repeat;  // <= 0: once
    int64_t frame;  // frame it was scheduled in; it runs in a later one
    uint64_t seq;
  };

  // Tree walks.
  void PropagateActivation(GameObject* object, bool nowActive);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  void DestroyTree(GameObject* object);
  void BroadcastTree(GameObject* object, const std::function<void(Component*)>& fn);

  // Pass lists.
  void List(Component* c, Pass p);
  void Unlist(Component* c, Pass p);
  void RunPass(Pass p);
  void RunStartPass();
  void Compact();

  // Routines and delayed calls.
  static void Resume(const std::shared_ptr<RoutineState>& s, std::coroutine_handle<> h);
  void ResumeWaiters(std::vector<Waiter>& list);
  void RunInvocations();
  void CleanUp();
  void SwitchScene(const std::string& name);

  std::unique_ptr<Scene> scene_;
  TimeState time_;
  std::vector<EngineSystem*> systems_;
  std::map<std::string, SceneBuilder> builders_;
  std::string pendingScene_;
  std::vector<GameObject*> survivors_;  // roots kept through scene changes

  std::vector<Component*> passes_[kPassCount];
  bool passDirty_ = false;
  std::vector<Waiter> frameWaiters_, fixedWaiters_, endWaiters_;
  std::vector<Invocation> invocations_;
  std::vector<double> wakes_;  // scaled times, see WakeAt
  uint64_t invokeSeq_ = 0;
  int64_t fixedStepCount_ = 0;
  std::vector<GameObject*> doomedObjects_;
  std::vector<Component*> doomedComponents_;
  int passDepth_ = 0;  // > 0 while any pass or walk runs
  bool paused_ = false;
  bool quitRequested_ = false;
  int exitCode_ = 0;
};

}  // namespace pouty
