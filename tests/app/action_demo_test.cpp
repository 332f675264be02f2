// The action demo headless: the walker goes by the on-screen joystick as by
// the keys, and stops at the room's walls.
#include <gtest/gtest.h>

#include "app/action_demo_scene.h"
#include "app/front_end.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/null/null_renderer.h"

namespace pouty {
namespace {

class ActionDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Screen::Set(1280, 720);
    Renderer::Install(&renderer);
    BuildActionDemoScene(engine.scene());
    walker = engine.scene().Find("ActionDemo/Walker");
    ASSERT_NE(walker, nullptr);
    engine.RunFrames(2);
  }
  void TearDown() override {
    Renderer::Install(nullptr);
    Input::Reset();
  }
  Vector3 At() const { return walker->transform.position(); }
  NullRenderer renderer{1280, 720};
  Engine engine;
  FrontEnd front{engine};
  GameObject* walker = nullptr;
};

TEST_F(ActionDemo, TheJoystickWalksTheWalker) {
  Vector3 start = At();
  // A finger down in the lower left, then dragged right past the rim.
  Input::QueuePointerDown({200, 200}, 0);
  engine.RunFrames(1);
  for (float x = 220; x <= 400; x += 30) {
    Input::QueuePointerMove({x, 200}, 0);
    engine.RunFrames(1);
  }
  engine.RunSeconds(0.5);
  EXPECT_GT(At().x, start.x + 1.5f);
  EXPECT_NEAR(At().y, start.y, 1e-4);
  Input::QueuePointerUp({400, 200}, 0);
  engine.RunFrames(2);
  Vector3 stopped = At();
  engine.RunSeconds(0.3);
  EXPECT_EQ(At().x, stopped.x) << "standing once the finger is up";
}

TEST_F(ActionDemo, WallsStopTheWalker) {
  Input::QueueKey(KeyCode::DownArrow, true);
  engine.RunSeconds(4);
  // Below the start a plant stands in cell (12, 2), whose top edge is at
  // y = 2.5; the walker's feet (0.55 below its middle) stop on it.
  float y = At().y;
  EXPECT_GT(y, 3.f);
  EXPECT_LT(y, 3.2f);
  engine.RunSeconds(1);
  EXPECT_EQ(At().y, y);
}

TEST_F(ActionDemo, ATapOnTheWalkerThrowsSparks) {
  auto* sparks = engine.scene().Find("ActionDemo/Walker/Sparks")->GetComponent<ParticleSystem>();
  ASSERT_NE(sparks, nullptr);
  EXPECT_EQ(sparks->particleCount(), 0);
  Vector3 p = Camera::main()->WorldToScreenPoint(At());
  Input::QueuePointerDown({p.x, p.y}, 0);
  engine.RunFrames(1);
  Input::QueuePointerUp({p.x, p.y}, 0);
  engine.RunFrames(1);
  EXPECT_GT(sparks->particleCount(), 0);
}

}  // namespace
}  // namespace pouty
