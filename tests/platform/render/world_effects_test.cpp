/*
 * Runs the engine a fixed time at a step against a renderer that records draw calls, then compares
 * component state and the recorded calls with numbers worked out by hand. The fixture seeds the
 * random generator, sets the screen, installs the renderer, adds the render system and creates the
 * main camera. Each test then adds objects to that scene, advances time and reads the results.
 * Components are configured before the first frame that should see them, and the call counts
 * describe the latest frame, not the whole run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "platform/render/camera_follow.h"
#include "platform/render/null/null_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_atlas.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

namespace pouty {
namespace {

using Kind = NullRenderer::Call::Kind;

// A 1000 x 1000 window on a camera of half height 5: 100 px a world unit,
// the world's origin at the centre.
class WorldEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(7);
    Screen::Set(1000, 1000);
    Renderer::Install(&renderer);
    engine.AddSystem(&render);
    camera = engine.scene().Create("Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>()->orthographicSize = 5;
  }
  // The renderer is a member and dies with the fixture, so it is uninstalled here before its
  // address goes stale.
  void TearDown() override { Renderer::Install(nullptr); }
  // Copies the matching calls in the order they were drawn, so a result stays usable after further
  // frames.
  std::vector<NullRenderer::Call> Calls(Kind k) const {
    std::vector<NullRenderer::Call> out;
    for (auto& c : renderer.calls())
      if (c.kind == k) out.push_back(c);
    return out;
  }
  NullRenderer renderer{1000, 1000};
  Engine engine;
  RenderSystem render;
  GameObject* camera = nullptr;
};

TEST_F(WorldEffects, ParticlesLiveTheirLifetimeAndStopWhenTold) {
  auto* fx = engine.scene().Create("Sparks")->AddComponent<ParticleSystem>();
  fx->rate = 60;
  // Equal ends make the lifetime exact, which lets the test predict the count: 60 a second x 0.5 s
  // = 30.
  fx->lifetime = {0.5f, 0.5f};
  fx->colorMin = Color(0.4f, 0.4f, 0.4f, 0);
  fx->colorMax = Color(0.6f, 0.6f, 0.6f, 1);
  engine.RunSeconds(2);
  // Steady state: a second's rate times the lifetime, give or take the frame being born.
  EXPECT_NEAR(fx->particleCount(), 30, 1);
  for (const auto& p : fx->particles()) {
    EXPECT_GE(p.color.r, 0.4f - 1e-5f);
    EXPECT_LE(p.color.r, 0.6f + 1e-5f);
    EXPECT_NEAR(p.color.g, p.color.r, 1e-5f) << "one blend for every channel";
  }
  auto batches = Calls(Kind::Triangles);
  ASSERT_EQ(batches.size(), 1u) << "all particles of a system in one call";
  // Each particle is a quad of two triangles, three vertices each, so 30 particles give 180
  // vertices.
  EXPECT_EQ(batches[0].vertices, static_cast<size_t>(fx->particleCount()) * 6);

  fx->Stop();
  // Half a lifetime after Stop the youngest particles remain; the next 0.3 s brings the total to
  // 0.55 s, past the 0.5 s any of them can live.
  engine.RunSeconds(0.25);
  EXPECT_GT(fx->particleCount(), 0) << "live particles finish after Stop";
  engine.RunSeconds(0.3);
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_FALSE(fx->isPlaying());
  engine.RunSeconds(0.5);
  EXPECT_EQ(fx->particleCount(), 0) << "a stopped emitter emits nothing";
  EXPECT_TRUE(Calls(Kind::Triangles).empty());

  // Emit adds its particles at once, with no frame run in between, even on a stopped system.
  fx->Emit(40);
  EXPECT_EQ(fx->particleCount(), 40);
  fx->Clear();
  EXPECT_EQ(fx->particleCount(), 0);
}

TEST_F(WorldEffects, AOneShotEmitterBurstsEmitsForItsDurationAndStops) {
  auto* smoke = engine.scene().Create("Smoke")->AddComponent<ParticleSystem>();
  smoke->playOnAwake = false;
  smoke->looping = false;
  smoke->duration = 0.5f;
  smoke->rate = 40;
  smoke->burst = 12;
  // Longer than the whole test, so no particle dies and the count is the number born.
  smoke->lifetime = {3, 3};
  engine.RunFrames(1);
  smoke->Play();
  // The burst comes from Play itself, before any frame has run.
  EXPECT_EQ(smoke->particleCount(), 12);
  engine.RunSeconds(1);
  EXPECT_NEAR(smoke->particleCount(), 12 + 20, 1) << "half a second at 40 a second";
  EXPECT_FALSE(smoke->isEmitting());
  EXPECT_TRUE(smoke->isPlaying()) << "its particles still live";
  smoke->Play();  // played again: another puff
  EXPECT_NEAR(smoke->particleCount(), 12 + 20 + 12, 1);
}

TEST_F(WorldEffects, ParticlesStayWhereTheyWereBornAndFall) {
  GameObject* o = engine.scene().Create("Smoke");
  auto* fx = o->AddComponent<ParticleSystem>();
  fx->playOnAwake = false;
  // Without a starting speed, gravity alone moves the particles.
  fx->speed = {0, 0};
  fx->lifetime = {5, 5};
  fx->gravity = {0, -10};
  engine.RunFrames(1);
  fx->Emit(3);
  // The emitter moves after the births; particles tied to it would show x = 3 instead of 0.
  o->transform.localPosition = {3, 0, 0};
  engine.RunSeconds(0.5);
  ASSERT_EQ(fx->particleCount(), 3);
  for (const auto& p : fx->particles()) {
    EXPECT_EQ(p.position.x, 0.f);
    // Free fall for 0.5 s: half of 10 x 0.25 is 1.25 down. The tolerance allows for motion
    // advanced in frames.
    EXPECT_NEAR(p.position.y, -0.5f * 10 * 0.25f, 0.06f);
  }
}

TEST_F(WorldEffects, ATrailFollowsFadesAndClears) {
  GameObject* ball = engine.scene().Create("Ball");
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  // 30 steps of 1/60 s fill exactly the trail's half second, while the ball covers 30 x 0.06 = 1.8
  // units.
  for (int i = 0; i < 30; ++i) {
    ball->transform.localPosition.x += 0.06f;
    engine.Step(1.0 / 60);
  }
  EXPECT_NEAR(trail->positionCount(), 30, 1) << "a half-second trail of a ball moving every frame";
  auto strip = Calls(Kind::Triangles);
  ASSERT_EQ(strip.size(), 1u);
  // The ribbon ends at the ball (x = 1.8: 680 px) and reaches back along its way.
  EXPECT_NEAR(strip[0].rect.xMax(), 680, 1);
  EXPECT_LT(strip[0].rect.x, 520);

  // Clearing comes before the jump: old points left in place would be joined to the new position
  // by a long ribbon.
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  ball->transform.localPosition = {-3, 0, 0};  // a serve: no streak across the field
  engine.Step(1.0 / 60);
  EXPECT_TRUE(Calls(Kind::Triangles).empty());

  engine.RunSeconds(0.6);  // standing still: the trail runs out
  // One point may remain at the resting ball, but a single point spans no ribbon, so nothing is
  // drawn.
  EXPECT_LE(trail->positionCount(), 1);
  EXPECT_TRUE(Calls(Kind::Triangles).empty());
}

TEST_F(WorldEffects, ASortAxisDrawsWhatStandsLowerInFront) {
  render.sortAxis = {0, 1};
  // Created in neither ascending nor descending y, so creation order cannot pass for sorting. Red
  // encodes the height: y = 1 gives 0.75, 0 gives 0.5 and -1 gives 0.25, and the highest must be
  // drawn first.
  for (float y : {-1.f, 1.f, 0.f}) {
    GameObject* o = engine.scene().Create("Guard");
    o->transform.localPosition = {0, y, 0};
    o->AddComponent<SpriteRenderer>()->color = Color(0.5f + y / 4, 0, 0);
  }
  engine.Step(1.0 / 60);
  auto rects = Calls(Kind::Rect);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_FLOAT_EQ(rects[0].color.r, 0.75f);
  EXPECT_FLOAT_EQ(rects[1].color.r, 0.5f);
  EXPECT_FLOAT_EQ(rects[2].color.r, 0.25f);
}

TEST_F(WorldEffects, AtlasCellsShareTheSheetAndOffScreenTilesAreSkipped) {
  std::string svg = "<svg width='400' height='200'/>";
  auto sheet = Picture::FromBytes({svg.begin(), svg.end()}, "tiles");
  ASSERT_TRUE(sheet);
  PictureAtlas atlas(sheet, 4, 2);  // 100 x 100 px cells: one world unit
  struct Tile {
    int cell;
    float x;
  };
  // The view spans x from -5 to 5, so the first two tiles are visible and the one at 40 is far
  // outside.
  for (Tile t : {Tile{0, 0}, Tile{5, 1}, Tile{6, 40}}) {
    GameObject* o = engine.scene().Create("Tile");
    o->transform.localPosition = {t.x, 0, 0};
    atlas.Show(*o->AddComponent<SpriteRenderer>(), t.cell);
  }
  engine.Step(1.0 / 60);
  auto pics = Calls(Kind::Picture);
  ASSERT_EQ(pics.size(), 2u) << "the tile 40 units away is not sent";
  EXPECT_EQ(pics[0].text, "tiles");
  EXPECT_EQ(pics[0].rect, RectF(450, 450, 100, 100));
  // Source rectangles measure y from the bottom, so the top row of two starts at 0.5.
  EXPECT_EQ(pics[0].options.source, RectF(0, 0.5f, 0.25f, 0.5f)) << "cell 0 is the top-left";
  EXPECT_EQ(pics[1].options.source, RectF(0.25f, 0, 0.25f, 0.5f)) << "cell 5: second row, second column";
  // Cells run from 0 to 7; an index past the end yields the whole sheet.
  EXPECT_EQ(atlas.Cell(8), RectF(0, 0, 1, 1));
}

struct FollowCase {
  Vector2 target, camera;
};

class Follow : public WorldEffects, public ::testing::WithParamInterface<FollowCase> {};

// A room 20 wide and 8 high under a view 10 x 10: x follows within the
// walls, y stays centred because the room is lower than the view.
TEST_P(Follow, KeepsTheViewInsideTheRoom) {
  GameObject* hero = engine.scene().Create("Hero");
  hero->transform.localPosition = {GetParam().target.x, GetParam().target.y, 0};
  auto* follow = camera->AddComponent<CameraFollow>();
  follow->target = hero;
  follow->useBounds = true;
  follow->bounds = {0, 0, 20, 8};
  engine.Step(1.0 / 60);
  EXPECT_NEAR(camera->transform.position().x, GetParam().camera.x, 1e-4);
  EXPECT_NEAR(camera->transform.position().y, GetParam().camera.y, 1e-4);
}

// The view reaches 5 units each way, so x is held between 5 and 20 - 5 = 15: a target at 19 gives
// 15, one at -50 gives 5. The room's middle height is 8 / 2 = 4 whatever the target's y.
INSTANTIATE_TEST_SUITE_P(Room, Follow,
                         ::testing::Values(FollowCase{{1, 1}, {5, 4}}, FollowCase{{10, 7}, {10, 4}},
                                           FollowCase{{19, -3}, {15, 4}}, FollowCase{{-50, 50}, {5, 4}}));

TEST_F(WorldEffects, SmoothFollowClosesTheGapWithoutOvershoot) {
  GameObject* hero = engine.scene().Create("Hero");
  auto* follow = camera->AddComponent<CameraFollow>();
  follow->target = hero;
  follow->smoothTime = 0.2f;
  // A first step with hero and camera both at x = 0 makes the later jump to 4 the whole gap to
  // close.
  engine.Step(1.0 / 60);
  hero->transform.localPosition = {4, 0, 0};
  float last = 0;
  for (int i = 0; i < 120; ++i) {
    engine.Step(1.0 / 60);
    float x = camera->transform.position().x;
    // Strict growth over 120 steps, two seconds or ten smoothing times, rules out both stalling
    // and swinging back.
    EXPECT_GT(x, last);
    EXPECT_LE(x, 4.f);
    last = x;
  }
  EXPECT_NEAR(last, 4.f, 0.01f);
}

}  // namespace
}  // namespace pouty
