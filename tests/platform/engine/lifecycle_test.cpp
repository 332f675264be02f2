// The component lifecycle, activation rules and deferred destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace pouty {
namespace {

// Points at the running test's trace and is null between tests, so a hook called while the
// fixture's engine is being destroyed records nothing.
std::vector<std::string>* g_trace;

// Writes "tag.Hook" for each lifecycle hook. As it overrides the update hooks, it does not drop
// out of their passes as a component with only the base hooks does.
struct Recorder : Component {
  std::string tag;
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  void Say(const char* what) {
    if (g_trace) g_trace->push_back(tag + "." + what);
  }
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void FixedUpdate() override { Say("FixedUpdate"); }
  void Update() override { Say("Update"); }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_trace = &trace; }
  void TearDown() override { g_trace = nullptr; }
  // Hands over the trace and leaves it empty, so each expectation sees only the hooks called since
  // the previous Take.
  std::vector<std::string> Take() { return std::exchange(trace, {}); }
  std::vector<std::string> trace;
  Engine engine;
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, OneObjectRunsHooksInFrameOrder) {
  GameObject* go = engine.scene().Create("A");
  go->AddComponent<Recorder>("a");
  EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));  // at once, as the object is active
  // A step of 0.02 s holds exactly one fixed step, and Start comes before it.
  engine.Step(0.02);
  EXPECT_EQ(Take(), (V{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  go->SetActive(false);
  EXPECT_EQ(Take(), (V{"a.OnDisable"}));
  go->SetActive(true);
  EXPECT_EQ(Take(), (V{"a.OnEnable"}));  // Awake and Start only once
  Engine::Destroy(go);
  EXPECT_TRUE(Take().empty());  // deferred to the end of the frame
  engine.Step(0.02);
  // The object marked for destruction still gets a whole frame of hooks. It is disabled before it
  // is destroyed.
  EXPECT_EQ(Take(), (V{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(engine.scene().Find("A"), nullptr);
}

TEST_F(Lifecycle, TreeEnablesTopDownAndDestroysChildrenFirst) {
  // Created inactive, so both components can be added before any hook runs.
  GameObject* parent = engine.scene().Create("P", nullptr, false);
  GameObject* child = parent->CreateChild("C");
  parent->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  EXPECT_TRUE(Take().empty());  // inactive objects are not awoken
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  // Each object finishes Awake and OnEnable before its child begins, whereas in the step below
  // each hook runs over the whole tree before the next hook starts.
  EXPECT_EQ(Take(), (V{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  engine.Step(0.01);  // no fixed step yet
  EXPECT_EQ(Take(), (V{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
  parent->SetActive(false);
  EXPECT_EQ(Take(), (V{"p.OnDisable", "c.OnDisable"}));
  child->SetActive(false);  // already off in the hierarchy: nothing to call
  parent->SetActive(true);
  // The child's own flag is off now, so turning the parent on no longer brings it back.
  EXPECT_EQ(Take(), (V{"p.OnEnable"}));
  Engine::Destroy(parent);
  // A step of no time still ends the frame, which is when the destruction happens.
  engine.Step(0.0);
  auto t = Take();
  // Only the tail is compared, since the parent's update hooks come first. The child was already
  // disabled, so it gets OnDestroy without a second OnDisable.
  EXPECT_EQ(V(t.end() - 3, t.end()), (V{"p.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
}

TEST_F(Lifecycle, DisabledComponentIsAwokenButNotEnabledOrStarted) {
  GameObject* go = engine.scene().Create("A", nullptr, false);
  auto* r = go->AddComponent<Recorder>("a");
  // Awake depends on the object being active; OnEnable and Start also need the component to be
  // enabled.
  r->SetEnabled(false);
  go->SetActive(true);
  engine.Step(0.02);
  EXPECT_EQ(Take(), (V{"a.Awake"}));
  r->SetEnabled(true);
  engine.Step(0.02);
  EXPECT_EQ(Take(), (V{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateJoinTheNextFrame) {
  struct Spawner : Component {
    int spawned = 0;
    void Update() override {
      // Only the first Update spawns. The parent is active, so the kid's Awake and OnEnable run
      // inside this call, while its Start and Update wait for the next step.
      if (spawned++ == 0) gameObject()->CreateChild("Kid")->AddComponent<Recorder>("kid");
    }
  };
  engine.time().fixedDeltaTime = 1;  // no fixed steps in these short frames
  engine.scene().Create("S")->AddComponent<Spawner>();
  engine.Step(0.01);
  EXPECT_EQ(Take(), (V{"kid.Awake", "kid.OnEnable"}));
  engine.Step(0.01);
  EXPECT_EQ(Take(), (V{"kid.Start", "kid.Update", "kid.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateKeepsTheRestOfThePassIntact) {
  struct Killer : Component {
    GameObject* victim = nullptr;
    void Update() override { Engine::Destroy(victim); }
  };
  GameObject* k = engine.scene().Create("K");
  GameObject* v = engine.scene().Create("V");
  v->AddComponent<Recorder>("v");
  k->AddComponent<Killer>()->victim = v;
  // Drops the victim's Awake and OnEnable, leaving only the hooks of the step under test.
  Take();
  engine.Step(0.01);
  // The victim still gets this frame's Update: removal happens at frame end.
  EXPECT_EQ(Take(), (V{"v.Start", "v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
}

// A component destroyed and then its object in the same frame (an outline
// removed just before its text's window goes) is destroyed once, with the
// object, and nothing reads it after it is freed.
TEST_F(Lifecycle, AComponentAndThenItsObjectDestroyedInOneFrame) {
  GameObject* o = engine.scene().Create("O");
  Component* c = o->AddComponent<Recorder>("c");
  Take();
  Engine::Destroy(c);
  Engine::Destroy(o);
  engine.Step(0.01);
  EXPECT_EQ(Take(), (V{"c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(engine.scene().Find("O"), nullptr);
}

// Lookups by type are remembered; adding or destroying a component must
// change the answer at once, and a base type finds the first match.
TEST_F(Lifecycle, GetComponentFollowsAddedAndDestroyedComponents) {
  struct Other : Component {};
  GameObject* o = engine.scene().Create("O");
  // Asked before there is a Recorder, so a remembered "none" that outlived AddComponent would show
  // up below.
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  o->AddComponent<Other>();
  Recorder* a = o->AddComponent<Recorder>("a");
  Recorder* b = o->AddComponent<Recorder>("b");
  EXPECT_EQ(o->GetComponent<Recorder>(), a);
  // Every component matches the base type, so the answer is the first in the object's list.
  EXPECT_EQ(o->GetComponent<Component>(), o->components().front().get());
  Engine::Destroy(a);
  EXPECT_EQ(o->GetComponent<Recorder>(), b) << "a destroyed component is not found, even before it goes";
  engine.Step(0.01);
  EXPECT_EQ(o->GetComponent<Recorder>(), b);
  Engine::Destroy(b);
  engine.Step(0.01);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  Recorder* c = o->AddComponent<Recorder>("c");
  EXPECT_EQ(o->GetComponent<Recorder>(), c);
}

TEST_F(Lifecycle, ComponentsWithoutUpdateLeaveThePass) {
  struct Quiet : Component {};
  GameObject* go = engine.scene().Create("Q");
  go->AddComponent<Quiet>();
  // Enough frames for the base hooks to be called and the component to leave the passes.
  engine.RunFrames(3);
  // The base hook took it out of every pass after its first call.
  struct Probe : Component {
    void Update() override { ++n; }
    int n = 0;
  };
  auto* p = go->AddComponent<Probe>();
  engine.RunFrames(2);
  // One Update a frame: a component added later is still updated although its neighbour has left
  // the pass.
  EXPECT_EQ(p->n, 2);
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
  GameObject* off = engine.scene().Create("Off", nullptr, false);
  GameObject* go = engine.scene().Create("Go");
  go->AddComponent<Recorder>("g");
  Take();
  // Only the state in the hierarchy changes. The object's own flag stays on, which is why moving
  // it back to the root enables it again.
  go->SetParent(off);
  EXPECT_EQ(Take(), (V{"g.OnDisable"}));
  EXPECT_EQ(go->path(), "Off/Go");
  EXPECT_EQ(engine.scene().Find("Off/Go"), go);
  go->SetParent(nullptr);
  EXPECT_EQ(Take(), (V{"g.OnEnable"}));
}

// Later siblings draw over earlier ones, so "last" must count the siblings,
// whatever the object's own children are.
TEST_F(Lifecycle, SetAsLastSiblingMovesAmongSiblings) {
  GameObject* parent = engine.scene().Create("P");
  GameObject* a = parent->CreateChild("A");
  a->CreateChild("A1");
  parent->CreateChild("B");
  parent->CreateChild("C");
  // A has one child but two siblings. An index taken from its own child count would be 1 and leave
  // C last; the right order is B, C, A.
  a->SetAsLastSibling();
  EXPECT_EQ(parent->child(2), a);
  EXPECT_EQ(parent->child(0)->name, "B");
}

TEST_F(Lifecycle, TransformComposesThroughParents) {
  GameObject* p = engine.scene().Create("P");
  p->transform.localPosition = {10, 0};
  p->transform.localRotation = 90;
  p->transform.localScale = {2, 2, 1};
  GameObject* c = p->CreateChild("C");
  c->transform.localPosition = {1, 0};
  Vector3 w = c->transform.position();
  // Scale, then rotation, then offset: (1, 0) becomes (2, 0), turns by 90 degrees to (0, 2) and
  // lands on (10, 2).
  EXPECT_NEAR(w.x, 10, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  // Setting a world position runs the same steps backwards: (0, 0) becomes (-10, 0), then (0, 10),
  // then a local (0, 5).
  c->transform.SetPosition({0, 0});
  Vector3 back = c->transform.position();
  EXPECT_NEAR(back.x, 0, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST_F(Lifecycle, ApplicationEventsReachActiveComponents) {
  struct App : Component {
    std::vector<std::string> got;
    void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { got.push_back("quit"); }
  };
  auto* on = engine.scene().Create("On")->AddComponent<App>();
  GameObject* offObj = engine.scene().Create("Off");
  auto* off = offObj->AddComponent<App>();
  // Deactivated after it was awoken, so what counts is being active when the event is sent.
  offObj->SetActive(false);
  engine.SetPaused(true);
  engine.SetPaused(false);
  engine.NotifyQuit();
  EXPECT_EQ(on->got, (V{"pause", "resume", "quit"}));
  EXPECT_TRUE(off->got.empty());
}

TEST_F(Lifecycle, SendMessageReachesNamedHandlers) {
  struct Hint : Component {
    int hints = 0;
    // Awake runs within AddComponent on an active object, so the handler is there before
    // SendMessage without a step.
    void Awake() override { Handle("ObjectHint", [this] { ++hints; }); }
  };
  GameObject* go = engine.scene().Create("H");
  auto* a = go->AddComponent<Hint>();
  auto* b = go->AddComponent<Hint>();
  LogCapture log;
  // The result is the number of handlers reached, here one on each of the two components.
  EXPECT_EQ(go->SendMessage("ObjectHint"), 2);
  EXPECT_EQ(a->hints + b->hints, 2);
  EXPECT_EQ(go->SendMessage("Nobody"), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "SendMessage Nobody has no receiver"));
}

TEST_F(Lifecycle, ScenesLoadByNameAtTheEndOfTheFrame) {
  int built = 0;
  engine.RegisterScene("Two", [&](Scene& s) {
    ++built;
    s.Create("Root2")->AddComponent<Recorder>("r2");
  });
  engine.scene().Create("Root1")->AddComponent<Recorder>("r1");
  Take();
  // Only asks for the scene. The builder runs during the next step, once the current frame is
  // over.
  engine.LoadScene("Two");
  EXPECT_EQ(built, 0);
  engine.Step(0.0);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(engine.scene().name(), "Two");
  EXPECT_NE(engine.scene().Find("Root2"), nullptr);
  auto t = Take();
  // Searched for rather than compared whole, as the trace also holds r1's frame hooks and those of
  // r2.
  EXPECT_NE(std::find(t.begin(), t.end(), "r1.OnDestroy"), t.end());
}

TEST(Systems, ASystemDestroyedBeforeTheEngineLeavesIt) {
  struct Counting : EngineSystem {
    // Points outside the system, so the count can still be read after the system is gone.
    int* draws;
    explicit Counting(int* d) : draws(d) {}
    void Draw() override { ++*draws; }
  };
  int draws = 0;
  Engine engine;
  {
    // The engine is given the address of a local and does not own it. No removal call is made, so
    // the destructor has to take the system out.
    Counting system(&draws);
    engine.AddSystem(&system);
    engine.Step(0.01);
  }
  engine.Step(0.01);  // would call the dead system
  EXPECT_EQ(draws, 1);
}

// Engines built side by side and destroyed in any order: the current one is
// always the newest engine still alive, never a destroyed one.
TEST(CurrentEngine, IsTheNewestLiveEngineForEveryDestructionOrder) {
  // Starts sorted, so next_permutation visits all six orders before it returns false.
  std::array<int, 3> order{0, 1, 2};
  do {
    std::array<std::unique_ptr<Engine>, 3> engines;
    for (auto& e : engines) e = std::make_unique<Engine>();
    EXPECT_EQ(Engine::Current(), engines[2].get());
    for (int gone : order) {
      engines[static_cast<size_t>(gone)].reset();
      // Engines are built in index order, so the last one left in the array is the newest. After
      // {2, 0} are gone that is engine 1; once all are gone it is null, which Current must return
      // too.
      Engine* newest = nullptr;
      for (auto& e : engines)
        if (e) newest = e.get();
      EXPECT_EQ(Engine::Current(), newest) << "after destroying engine " << gone;
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace pouty
