/*
 * Drives the game frame by frame: Step advances the clocks and runs input, starts, fixed steps,
 * updates, delayed calls, routine waits, drawing and cleanup in a fixed order. Components sit in
 * per-pass lists, which activation fills and deactivation blanks, so a walk never shifts under its
 * own index. Destroy only marks and queues; CleanUp runs the final hooks, frees memory and then
 * performs a requested scene change. passDepth_ counts the walks in progress, and immediate
 * destruction or scene loading is refused while it is above 0. Routines are queued as waiters and
 * resumed from Step when due.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "platform/engine/current_instance.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

// Float sums of frame steps drift below exact deadlines (60 steps of 1/60 s
// are a hair under 1 s); a deadline this close counts as reached.
constexpr double kTimeSlack = 1e-7;

// Tree walks go over a copy of the pointers because hooks may add, remove or move entries in the
// real list. The pointers stay usable since Destroy defers freeing to CleanUp.
template <typename T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& v) {
  std::vector<T*> out;
  out.reserve(v.size());
  for (auto& p : v) out.push_back(p.get());
  return out;
}

std::string Describe(const Component* c) {
  std::string who = c->gameObject() ? c->gameObject()->path() : std::string("?");
  return Cat(who, " (", typeid(*c).name(), ")");
}

}  // namespace

// ---------------------------------------------------------------- Engine

EngineSystem::~EngineSystem() {
  if (Engine* e = Engine::Current()) e->RemoveSystem(this);
}

Engine::Engine() : scene_(std::make_unique<Scene>("Empty")) { CurrentInstance<Engine>::Enter(this); }

Engine::~Engine() {
  // Destroy queues on the current engine. Entering again makes that this one even if a newer
  // engine exists; Leave later removes both entries.
  CurrentInstance<Engine>::Enter(this);  // teardown hooks may read Time or start nothing
  for (GameObject* r : Snapshot(scene_->roots_)) Destroy(r);
  CleanUp();
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnSceneUnloaded();
  scene_.reset();
  CurrentInstance<Engine>::Leave(this);
}

Engine* Engine::Current() { return CurrentInstance<Engine>::Get(); }

void Engine::AddSystem(EngineSystem* s) {
  if (std::find(systems_.begin(), systems_.end(), s) == systems_.end()) systems_.push_back(s);
}

void Engine::RemoveSystem(EngineSystem* s) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end());
}

void Engine::Step(double dt) {
  // Written as a negation so that NaN becomes 0 along with negative values.
  if (!(dt >= 0)) dt = 0;
  // The cap applies to unscaled time too, so after a long stall neither clock follows the wall
  // clock.
  if (dt > time_.maxDeltaTime) dt = time_.maxDeltaTime;
  TimeState& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = static_cast<float>(dt);
  t.unscaledTime += dt;
  double scaled = dt * t.timeScale;
  t.deltaTime = static_cast<float>(scaled);
  t.time += scaled;

  std::erase_if(wakes_, [&t](double w) { return w <= t.time + kTimeSlack; });
  ++passDepth_;
  // Systems are walked over a copy, since a hook may add or remove one.
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->PollInput();
  // RunPass skips components that have not started, so starts come before the fixed steps. The
  // second start pass below picks up what those steps created, in time for Update.
  RunStartPass();

  t.accumulator += scaled;
  // Runs as many fixed steps as the saved-up time holds. With a step of 0.02 s, a frame of 0.05 s
  // runs two and carries 0.01 s over. The small tolerance absorbs rounding, and a step length of 0
  // runs none instead of looping for ever.
  while (t.accumulator + 1e-9 >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    t.accumulator -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    ++fixedStepCount_;
    // While set, new delays count from fixedTime instead of the frame's time.
    t.inFixedStep = true;
    RunPass(kFixed);
    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->PhysicsStep(t.fixedDeltaTime);
    ResumeWaiters(fixedWaiters_);
    t.inFixedStep = false;
  }
  // The tolerance can let a step take slightly more than was saved up.
  if (t.accumulator < 0) t.accumulator = 0;

  RunStartPass();
  RunPass(kUpdate);
  RunInvocations();
  ResumeWaiters(frameWaiters_);
  RunPass(kLate);
  RunPass(kGui);
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->UiPass();
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->Draw();
  ResumeWaiters(endWaiters_);
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->EndOfFrame();
  --passDepth_;
  // Comes after the depth is back down, because a pending scene change is held while any walk is
  // in progress.
  CleanUp();
}

void Engine::RunFrames(int frames, double dt) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void Engine::RunSeconds(double seconds, double dt) {
  if (dt <= 0) return;
  // Rounds to the nearest whole frame: 1 s at 1/60 s is 60 frames even if the division lands just
  // below that.
  int frames = static_cast<int>(std::llround(seconds / dt));
  RunFrames(frames, dt);
}

bool Engine::RunUntil(const std::function<bool()>& pred, double maxSeconds, double dt) {
  double ran = 0;
  while (!pred()) {
    // The condition is tested before the first frame and after each one, so a condition that
    // already holds runs no frame.
    if (ran >= maxSeconds - kTimeSlack || quitRequested_) return false;
    Step(dt);
    ran += dt;
  }
  return true;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const { return builders_.count(name) > 0; }

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error(Cat("Scene '", name, "' is not registered"));
    return;
  }
  // Only the name is kept, so the last request before the frame's cleanup wins.
  pendingScene_ = name;
}

bool Engine::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error(Cat("Scene '", name, "' is not registered"));
    return false;
  }
  if (passDepth_ > 0) {
    Log::Error("LoadSceneNow called during a frame; use LoadScene, which switches at the frame's end");
    return false;
  }
  SwitchScene(name);
  return true;
}

void Engine::DontDestroyOnLoad(GameObject* o) {
  if (!o || o->destroyed_) return;
  // Only root objects can be carried over, so a child is first detached from its parent.
  if (o->parent_) o->SetParent(nullptr, true);
  if (!survivesSceneChange(o)) survivors_.push_back(o);
}

bool Engine::survivesSceneChange(const GameObject* o) const {
  return std::find(survivors_.begin(), survivors_.end(), o) != survivors_.end();
}

namespace {
void Rehome(GameObject* o, Scene* scene, const std::function<void(GameObject*, Scene*)>& set) {
  set(o, scene);
  for (GameObject* ch : o->children()) Rehome(ch, scene, set);
}
}  // namespace

void Engine::SwitchScene(const std::string& name) {
  // Survivors leave the old scene's roots before it is torn down; a survivor
  // destroyed or moved under another object since it was marked is not one.
  std::vector<std::unique_ptr<GameObject>> kept;
  for (GameObject* o : survivors_) {
    auto& roots = scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [o](const auto& r) { return r.get() == o; });
    if (it == roots.end() || o->destroyed_) continue;
    // Taking ownership out of the old scene keeps the object alive while the remaining roots are
    // destroyed.
    kept.push_back(std::move(*it));
    roots.erase(it);
  }
  survivors_.clear();
  for (GameObject* r : Snapshot(scene_->roots_)) Destroy(r);
  CleanUp();
  scene_ = std::make_unique<Scene>(name);
  for (auto& k : kept) {
    survivors_.push_back(k.get());
    // The whole subtree is moved over, since every object keeps its own pointer to its scene.
    Rehome(k.get(), scene_.get(), [](GameObject* g, Scene* sc) { g->scene_ = sc; });
    scene_->roots_.push_back(std::move(k));
  }
  // Systems drop what belonged to the old scene; survivors are already in the new one.
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnSceneUnloaded();
  // The raised depth makes LoadSceneNow and DestroyImmediate refuse to run inside the builder. A
  // LoadScene made there waits for the next cleanup.
  ++passDepth_;
  builders_[name](*scene_);
  --passDepth_;
}

// ---------------------------------------------------------------- tree walks

void Engine::PropagateActivation(GameObject* o, bool nowActive) {
  ++passDepth_;
  if (nowActive) {
    // An object's components are activated before its children. The state is tested again at each
    // step because any hook may deactivate or destroy something.
    for (Component* c : Snapshot(o->components_)) {
      if (!o->activeInHierarchy()) break;  // a hook switched it off again
      if (!c->destroyed_) ActivateComponent(c);
    }
    for (GameObject* ch : Snapshot(o->children_)) {
      if (!o->activeInHierarchy()) break;
      // A hook may have moved the child elsewhere since the copy was taken.
      if (ch->activeSelf_ && ch->parent_ == o) PropagateActivation(ch, true);
    }
  } else {
    for (Component* c : Snapshot(o->components_)) {
      DeactivateComponent(c);
      // Deactivating an object ends its routines, even those of disabled components, for which
      // DeactivateComponent returns early.
      c->StopAllRoutines();
    }
    for (GameObject* ch : Snapshot(o->children_))
      if (ch->activeSelf_ && ch->parent_ == o) PropagateActivation(ch, false);
  }
  --passDepth_;
}

void Engine::ActivateComponent(Component* c) {
  if (!c->awoken_) {
    // Set before the call, so activation re-entered from Awake does not run it twice. Awake runs
    // even when the component itself is disabled.
    c->awoken_ = true;
    c->Awake();
    if (c->destroyed_ || !c->object_->activeInHierarchy()) return;
  }
  if (c->enabled_ && !c->enabledCalled_) {
    // Set before OnEnable, so a component that disables itself there still gets its matching
    // OnDisable.
    c->enabledCalled_ = true;
    for (Pass p : {kFixed, kUpdate, kLate, kGui}) List(c, p);
    if (!c->started_) List(c, kStart);
    c->OnEnable();
  }
}

void Engine::DeactivateComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  for (int p = 0; p < kPassCount; ++p) Unlist(c, static_cast<Pass>(p));
  c->OnDisable();
}

void Engine::DestroyTree(GameObject* o) {
  // Children go first, so a parent's OnDestroy runs after theirs. Nothing is freed here; CleanUp
  // does that once the whole tree has been told.
  for (GameObject* ch : Snapshot(o->children_)) DestroyTree(ch);
  for (Component* c : Snapshot(o->components_)) {
    bool awoken = c->awoken_;
    c->destroyed_ = true;
    c->StopAllRoutines();
    for (int p = 0; p < kPassCount; ++p) Unlist(c, static_cast<Pass>(p));
    for (auto& inv : invocations_)
      if (inv.target == c) inv.target = nullptr;
    if (awoken) c->OnDestroy();
    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnComponentDestroyed(c);
  }
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnObjectDestroyed(o);
  std::erase(survivors_, o);
}

void Engine::BroadcastTree(GameObject* o, const std::function<void(Component*)>& fn) {
  if (!o->activeInHierarchy() || o->destroyed_) return;
  for (Component* c : Snapshot(o->components_))
    if (c->awoken_ && !c->destroyed_ && o->activeInHierarchy()) fn(c);
  for (GameObject* ch : Snapshot(o->children_)) BroadcastTree(ch, fn);
}

// ---------------------------------------------------------------- passes

void Engine::List(Component* c, Pass p) {
  if (c->slots_[p] >= 0 || !(c->passMask_ & (1u << p))) return;
  // The component remembers its position, so Unlist needs no search.
  c->slots_[p] = static_cast<int>(passes_[p].size());
  passes_[p].push_back(c);
}

void Engine::Unlist(Component* c, Pass p) {
  int s = c->slots_[p];
  if (s < 0) return;
  // The entry is blanked in place to keep every other position valid during a walk; Compact closes
  // the gaps later.
  passes_[p][static_cast<size_t>(s)] = nullptr;
  c->slots_[p] = -1;
  passDirty_ = true;
}

void Engine::RunPass(Pass p) {
  ++passDepth_;
  auto& list = passes_[p];
  // Components listed during the pass lie beyond this count and wait for the next run of it.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->started_) continue;
    switch (p) {
      case kFixed: c->FixedUpdate(); break;
      case kUpdate: c->Update(); break;
      case kLate: c->LateUpdate(); break;
      case kGui: c->OnGUI(); break;
      default: break;
    }
  }
  --passDepth_;
}

void Engine::RunStartPass() {
  ++passDepth_;
  auto& list = passes_[kStart];
  // Components enabled by a Start join this same pass.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c) continue;
    // Leaves the list before Start runs. One skipped below is listed again when it is next
    // activated, because it has not started.
    Unlist(c, kStart);
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  --passDepth_;
}

void Engine::Compact() {
  if (!passDirty_) return;
  for (int p = 0; p < kPassCount; ++p) {
    auto& list = passes_[p];
    size_t w = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      // Entries keep their order while positions are renewed: A, blank, B becomes A, B, and the
      // slot of B changes from 2 to 1.
      list[i]->slots_[p] = static_cast<int>(w);
      list[w++] = list[i];
    }
    list.resize(w);
  }
  passDirty_ = false;
}

// ---------------------------------------------------------------- destruction

void Engine::Destroy(GameObject* o) {
  if (!o || o->destroyed_) return;
  // The flag takes effect at once and keeps a second call from queueing the object again.
  o->destroyed_ = true;
  if (Engine* e = Current()) e->doomedObjects_.push_back(o);
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  // Until CleanUp the component still gets its update passes, but the start pass and due Invoke
  // calls skip it.
  c->destroyed_ = true;
  if (Engine* e = Current()) e->doomedComponents_.push_back(c);
}

void Engine::DestroyImmediate(GameObject* o) {
  if (passDepth_ > 0) {
    Log::Error("DestroyImmediate called during a frame; use Destroy, which frees at the frame's end");
    return;
  }
  Destroy(o);
  CleanUp();
}

void Engine::CleanUp() {
  // Repeats because OnDisable and OnDestroy hooks may destroy more objects or components.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // Objects first; drop those whose ancestor goes too (it takes them along).
    std::vector<GameObject*> objs;
    objs.swap(doomedObjects_);
    std::vector<GameObject*> tops;
    for (GameObject* o : objs) {
      // If a parent and its child are both queued, only the parent is kept; otherwise the child
      // would be torn down twice.
      bool underDoomed = false;
      for (GameObject* p = o->parent_; p; p = p->parent_)
        if (p->destroyed_) underDoomed = true;
      if (!underDoomed && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
    }
    for (GameObject* o : tops) {
      ++passDepth_;
      // OnDisable runs for the whole tree before the first OnDestroy.
      if (o->activeInHierarchy()) PropagateActivation(o, false);
      DestroyTree(o);
      --passDepth_;
    }
    // A component destroyed on its own whose object goes too is freed with
    // the object: its entry must not outlive it.
    std::erase_if(doomedComponents_, [](Component* c) {
      for (GameObject* p = c->object_; p; p = p->parent_)
        if (p->destroyed_) return true;
      return false;
    });
    // Frees happen after every OnDestroy of this round ran.
    for (GameObject* o : tops) {
      // Detach hands over ownership, so the object and its subtree are freed at the reset below.
      std::unique_ptr<GameObject> owned = o->Detach();
      Compact();
      owned.reset();
    }

    std::vector<Component*> comps;
    comps.swap(doomedComponents_);
    for (Component* c : comps) {
      GameObject* o = c->object_;
      if (!o) continue;
      bool goneWithObject = false;
      for (GameObject* p = o; p; p = p->parent_)
        if (p->destroyed_) goneWithObject = true;
      if (goneWithObject) continue;  // freed above or in the next round
      ++passDepth_;
      DeactivateComponent(c);
      c->StopAllRoutines();
      for (int p = 0; p < kPassCount; ++p) Unlist(c, static_cast<Pass>(p));
      for (auto& inv : invocations_)
        if (inv.target == c) inv.target = nullptr;
      if (c->awoken_) c->OnDestroy();
      for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnComponentDestroyed(c);
      --passDepth_;
      Compact();
      auto& v = o->components_;
      auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
      o->found_.clear();
      if (it != v.end()) v.erase(it);
    }
  }
  Compact();
  std::erase_if(invocations_, [](const Invocation& i) { return i.target == nullptr; });
  if (!pendingScene_.empty() && passDepth_ == 0) {
    std::string name;
    // The name is taken out first because SwitchScene calls CleanUp itself, which would otherwise
    // find the request again and recurse.
    name.swap(pendingScene_);
    SwitchScene(name);
  }
}

// ---------------------------------------------------------------- app events

void Engine::SetPaused(bool paused) {
  // The flag is set before the hooks run, and components hear of the change before systems do.
  paused_ = paused;
  for (GameObject* r : Snapshot(scene_->roots_))
    BroadcastTree(r, [paused](Component* c) { c->OnApplicationPause(paused); });
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnApplicationPause(paused);
}

void Engine::NotifyQuit() {
  for (GameObject* r : Snapshot(scene_->roots_))
    BroadcastTree(r, [](Component* c) { c->OnApplicationQuit(); });
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnApplicationQuit();
}

void Engine::RequestQuit(int code) {
  // Takes effect between frames: RunFrames and RunUntil test it before the next Step, so the
  // current frame completes.
  quitRequested_ = true;
  exitCode_ = code;
}

// ---------------------------------------------------------------- routines

void detail::EnqueueWait(RoutineState* root, std::coroutine_handle<> h, WaitKind kind,
                         double amount, std::function<bool()> until) {
  Engine* e = Engine::Current();
  if (!root || !e) {
    Log::Error("A routine waited without being started by StartRoutine; it will never resume");
    return;
  }
  if (root->stopped) return;  // its frame is destroyed once it returns to the engine
  // The waiter refers to the routine weakly, so a queued wait does not keep a stopped or destroyed
  // routine alive.
  Engine::Waiter w{root->self, h, kind, 0, e->time_.frameCount, std::move(until)};
  switch (kind) {
    case WaitKind::Seconds:
      w.until = (e->time_.inFixedStep ? e->time_.fixedTime : e->time_.time) + amount;
      e->frameWaiters_.push_back(std::move(w));
      break;
    case WaitKind::SecondsRealtime:
      w.until = e->time_.unscaledTime + amount;
      e->frameWaiters_.push_back(std::move(w));
      break;
    case WaitKind::FixedStep:
      // Here the field holds a step count, not a frame: a wait begun in step 5 resumes in step 6,
      // even if both fall in one frame.
      w.frame = e->fixedStepCount_;
      e->fixedWaiters_.push_back(std::move(w));
      break;
    case WaitKind::EndOfFrame:
      e->endWaiters_.push_back(std::move(w));
      break;
    default:
      e->frameWaiters_.push_back(std::move(w));
      break;
  }
}

void detail::ResumeNow(const std::weak_ptr<RoutineState>& root, std::coroutine_handle<> h) {
  if (std::shared_ptr<RoutineState> s = root.lock()) Engine::Resume(s, h);
}

void Engine::Resume(const std::shared_ptr<RoutineState>& s, std::coroutine_handle<> h) {
  if (s->stopped) return;
  ++s->running;
  h.resume();
  --s->running;
  // A routine can be resumed again while it is already running further up the stack. Only the
  // outermost call may go on to destroy the frame.
  if (s->running > 0) return;
  bool finished = s->routine.done();
  if (!finished && !s->stopped) return;
  // An exception that escaped the routine is logged here, so it ends that routine but not the
  // frame.
  if (finished && s->routine.valid() && s->routine.handle().promise().error) {
    try {
      std::rethrow_exception(s->routine.handle().promise().error);
    } catch (const std::exception& ex) {
      Log::Error(Cat("Routine of ", s->owner ? Describe(s->owner) : "?", " failed: ", ex.what()));
    } catch (...) {
      Log::Error(Cat("Routine of ", s->owner ? Describe(s->owner) : "?", " failed"));
    }
  }
  s->stopped = true;
  if (s->owner) {
    auto& v = s->owner->routines_;
    auto it = std::find(v.begin(), v.end(), s);
    if (it != v.end()) v.erase(it);
  }
  s->routine.Reset();
}

void Engine::ResumeWaiters(std::vector<Waiter>& list) {
  ++passDepth_;
  const size_t n = list.size();
  size_t keep = 0;
  const TimeState& t = time_;
  for (size_t i = 0; i < n; ++i) {
    // Moved out before resuming, because the routine may queue a new wait and make the list
    // reallocate.
    Waiter w = std::move(list[i]);
    std::shared_ptr<RoutineState> s = w.root.lock();
    if (!s || s->stopped) continue;
    bool ready = false;
    switch (w.kind) {
      // The frame test keeps a routine from resuming twice in one frame: a wait begun in frame 10
      // is ready in frame 11 at the earliest.
      case WaitKind::Frame: ready = t.frameCount > w.frame; break;
      case WaitKind::Seconds: ready = t.frameCount > w.frame && t.time + kTimeSlack >= w.until; break;
      case WaitKind::SecondsRealtime:
        ready = t.frameCount > w.frame && t.unscaledTime + kTimeSlack >= w.until;
        break;
      case WaitKind::Until: ready = t.frameCount > w.frame && w.pred(); break;
      case WaitKind::FixedStep: ready = fixedStepCount_ > w.frame; break;
      // The count taken at the start still limits this to once a frame, as a renewed wait lands
      // beyond it.
      case WaitKind::EndOfFrame: ready = true; break;
    }
    if (!ready) {
      // Unready waiters slide forward in order. With A ready and B and C not, B and C move to
      // positions 0 and 1, and a wait D added meanwhile follows them.
      list[keep++] = std::move(w);
      continue;
    }
    Resume(s, w.handle);
  }
  // Waits begun during this walk sit after position n; they keep their order
  // behind the older ones.
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(keep),
             list.begin() + static_cast<std::ptrdiff_t>(n));
  --passDepth_;
}

size_t Engine::waitingRoutineCount() const {
  size_t n = 0;
  for (auto* l : {&frameWaiters_, &fixedWaiters_, &endWaiters_})
    for (auto& w : *l)
      if (auto s = w.root.lock(); s && !s->stopped) ++n;
  return n;
}

double Engine::NextDueIn() const {
  const TimeState& t = time_;
  // Stays infinite when nothing is timed. Waits for a frame, a step or a condition have no known
  // time and are not counted.
  double due = std::numeric_limits<double>::infinity();
  auto scaled = [&](double until) {
    // Converts game time to real time: 1 s ahead at a scale of 0.5 is 2 s away. At scale 0 game
    // time stands still, so such deadlines never come due.
    if (t.timeScale > 0) due = std::min(due, (until - t.time) / t.timeScale);
  };
  for (const Waiter& w : frameWaiters_) {
    auto s = w.root.lock();
    if (!s || s->stopped) continue;
    if (w.kind == WaitKind::Seconds) scaled(w.until);
    else if (w.kind == WaitKind::SecondsRealtime) due = std::min(due, w.until - t.unscaledTime);
  }
  for (const Invocation& inv : invocations_)
    if (inv.target) scaled(inv.due);
  for (double w : wakes_) scaled(w);
  // Overdue entries give 0, not a negative time.
  return std::max(0.0, due);
}

void Engine::WakeAt(double time) {
  if (time <= time_.time) return;
  // Asked again every frame until it comes: one entry is enough.
  for (double w : wakes_)
    if (std::fabs(w - time) < 1e-3) return;
  wakes_.push_back(time);
}

void Engine::RunInvocations() {
  ++passDepth_;
  const size_t n = invocations_.size();
  for (size_t i = 0; i < n; ++i) {
    Invocation& inv = invocations_[i];
    // Skips cancelled calls, those made in this same frame and those not yet due.
    if (!inv.target || inv.frame >= time_.frameCount || time_.time + kTimeSlack < inv.due) continue;
    // Target and name are copied because the handler may add invocations, which can reallocate the
    // list and leave inv dangling.
    Component* c = inv.target;
    std::string name = inv.name;
    if (inv.repeat > 0) {
      // Counts from the previous deadline, not from now, so late frames do not shift the rhythm.
      // Each entry runs at most once a frame: at 0.1 s intervals, a frame reaching 0.25 s makes
      // one call and sets the next deadline to 0.2 s.
      inv.due += inv.repeat;
    } else {
      inv.target = nullptr;
    }
    // Calls due while the object is inactive are skipped, as routines are.
    if (c->gameObject()->activeInHierarchy() && !c->destroyed_) c->Call(name);
  }
  std::erase_if(invocations_, [](const Invocation& i) { return i.target == nullptr; });
  --passDepth_;
}

}  // namespace pouty
