/*
 * Checks what outlives a change of scene and how templates registered by path become object trees.
 * The scene test marks two objects to be kept, loads another scene and compares counters taken
 * before and after, so a restart or a lost frame would show. The template tests share a fixture
 * that registers one builder under a path and removes it again afterwards. Asynchronous loads
 * there belong to an owner component: they complete during a later frame, and only if the owner's
 * object has stayed active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/template_library.h"

namespace pouty {
namespace {

struct Ticker : Component {
  int updates = 0, destroyed = 0, routineTicks = 0;
  void Update() override { ++updates; }
  void OnDestroy() override { ++destroyed; }
  // The loop has no end, and it reads members through the component, so it can run only while the
  // component exists. Each frame that resumes it adds one tick.
  Routine Tick() {
    for (;;) {
      co_await Wait::Frame();
      ++routineTicks;
    }
  }
};

TEST(SceneChange, KeptObjectsCarryOnInTheNextScene) {
  Engine engine;
  engine.RegisterScene("House", [](Scene& s) { s.Create("Door"); });
  GameObject* music = engine.scene().Create("Music");
  auto* ticker = music->CreateChild("Player")->AddComponent<Ticker>();
  GameObject* hud = engine.scene().Create("HUD");
  GameObject* badge = hud->CreateChild("Badge");
  badge->transform.localPosition = {1, 0, 0};
  // The parent's 2 and the child's 1 give the badge a world x of 3, which must survive when it is
  // detached and becomes a top-level object.
  hud->transform.localPosition = {2, 0, 0};
  engine.DontDestroyOnLoad(music);
  engine.DontDestroyOnLoad(badge);  // below another: taken to the top, where it was
  engine.RunFrames(2);
  ticker->StartRoutine(ticker->Tick());
  // This baseline lets the later check demand exactly one update per frame, including the frame in
  // which the scene changes.
  int updates = ticker->updates;

  engine.LoadScene("House");
  // The load is requested first and takes effect while frames run; all three frames still count
  // for the kept ticker and its routine.
  engine.RunFrames(3);
  ASSERT_EQ(engine.scene().name(), "House");
  EXPECT_NE(engine.scene().Find("Door"), nullptr);
  EXPECT_EQ(engine.scene().Find("HUD"), nullptr);
  // Comparing pointers shows that the very same object moved over, and not a copy built under the
  // same path.
  ASSERT_EQ(engine.scene().Find("Music/Player"), ticker->gameObject());
  EXPECT_EQ(music->scene(), &engine.scene());
  EXPECT_EQ(ticker->gameObject()->scene(), &engine.scene());
  EXPECT_EQ(ticker->destroyed, 0);
  EXPECT_EQ(ticker->updates, updates + 3);
  EXPECT_EQ(ticker->routineTicks, 3) << "routines keep running";
  ASSERT_EQ(engine.scene().Find("Badge"), badge);
  EXPECT_EQ(badge->transform.position().x, 3.f);

  // Kept through every later change too, until destroyed.
  engine.LoadScene("House");
  engine.RunFrames(1);
  EXPECT_EQ(engine.scene().Find("Music/Player"), ticker->gameObject());
  // Destroying the object is what ends its kept status, so the next change must not bring it
  // along.
  Engine::Destroy(music);
  engine.LoadScene("House");
  engine.RunFrames(1);
  EXPECT_EQ(engine.scene().Find("Music"), nullptr);
}

struct Loader : Component {};

class Templates : public ::testing::Test {
 protected:
  void SetUp() override {
    TemplateLibrary::Register("Sprites/House/House", [this](Scene& s, GameObject* parent) {
      ++built;
      GameObject* h = s.Create("House", parent);
      h->CreateChild("Floor");
      return h;
    });
    owner = engine.scene().Create("MiniGame")->AddComponent<Loader>();
    engine.RunFrames(1);
  }
  // The library is static and its builder captures this fixture, so the entry has to go before the
  // fixture does.
  void TearDown() override { TemplateLibrary::Unregister("Sprites/House/House"); }
  Engine engine;
  Loader* owner = nullptr;
  int built = 0;
};

TEST_F(Templates, LoadByPathBuildsAFreshTreeEachTime) {
  GameObject* a = TemplateLibrary::Instantiate("Sprites/House/House", engine.scene(), owner->gameObject());
  GameObject* b = TemplateLibrary::Instantiate("Sprites/House/House", engine.scene());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->parent(), owner->gameObject());
  EXPECT_NE(a->Find("Floor"), nullptr);
  LogCapture log;
  // A path with no entry gives a null pointer and a single log message, not an exception.
  EXPECT_EQ(TemplateLibrary::Instantiate("Sprites/House/Hose", engine.scene()), nullptr);
  EXPECT_EQ(log.Count("No template at 'Sprites/House/Hose'"), 1);
}

TEST_F(Templates, AsyncLoadsCompleteOnALaterFrameOnce) {
  std::vector<std::string> done;
  auto req = TemplateLibrary::LoadAsync(*owner, "Sprites/House/House",
                                        [&](const TemplateRequest& r) { done.push_back(r.path()); });
  ASSERT_TRUE(req);
  EXPECT_FALSE(req->isDone()) << "never inside the call";
  EXPECT_TRUE(done.empty());
  engine.RunFrames(1);
  ASSERT_TRUE(req->isDone());
  EXPECT_EQ(done, std::vector<std::string>{"Sprites/House/House"});
  ASSERT_TRUE(req->asset());
  // The asset is a builder and not a finished tree: calling it with a scene and an optional parent
  // creates the objects.
  EXPECT_EQ(req->asset()(engine.scene(), nullptr)->name, "House");
  // Extra frames would expose a completion that is delivered again on every frame.
  engine.RunFrames(3);
  EXPECT_EQ(done.size(), 1u);

  // A missing path completes too, empty; a deactivated owner drops its completion.
  LogCapture log;
  auto missing = TemplateLibrary::LoadAsync(*owner, "Nowhere");
  auto dropped = TemplateLibrary::LoadAsync(*owner, "Sprites/House/House", [&](const TemplateRequest&) { done.push_back("late"); });
  // Both requests are still pending here. Deactivating the owner drops them for good: neither
  // becomes done, and no callback runs.
  owner->gameObject()->SetActive(false);
  engine.RunFrames(2);
  EXPECT_FALSE(missing->isDone());
  EXPECT_FALSE(dropped->isDone());
  EXPECT_EQ(done.size(), 1u);
  owner->gameObject()->SetActive(true);
  missing = TemplateLibrary::LoadAsync(*owner, "Nowhere");
  engine.RunFrames(1);
  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->asset());
  // There is one message although the path was requested twice, because the first request was
  // dropped before it was looked up.
  EXPECT_EQ(log.Count("No template at 'Nowhere'"), 1);
}

}  // namespace
}  // namespace pouty
