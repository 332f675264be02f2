/*
 * Drives an on-screen stick with queued pointer events and reads the result both from the stick
 * and from the input axes. The fixture places the stick and steps a frame after each press or
 * move, so a test sees the state that event produced. The finger stays down until a test queues
 * the release itself. Screen y grows upwards, so a pull up is positive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/input.h"
#include "platform/ui/joystick.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pouty {
namespace {

// A 600 x 600 area at the lower left of a 1080 x 1920 screen; the stick's
// radius is a third of it: 200 px.
class JoystickTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* o = engine.scene().Create("Stick", canvas);
    // The anchor is the canvas centre, at (540, 960) on screen, so subtracting it puts the area's
    // centre at (300, 300) and its lower left corner at (0, 0).
    RectOf(o)->Place({0.5f, 0.5f}, {300 - 540, 300 - 960}, {600, 600});
    stick = o->AddComponent<Joystick>();
    stick->radius = 1.f / 3;
    Frame();
  }
  void Press(Vector2 p) {
    Input::QueuePointerDown(p, 0);
    Frame();
  }
  void MoveTo(Vector2 p) {
    Input::QueuePointerMove(p, 0);
    Frame();
  }
  Joystick* stick = nullptr;
};

struct Pull {
  const char* name;
  Vector2 by;
  Vector2 value;
};

class JoystickPull : public JoystickTest, public ::testing::WithParamInterface<Pull> {};

// The expected value is the pull divided by 200 px, cut to length 1. (-100, 0) gives -0.5; (600,
// 800) is 1000 px long, so it keeps its direction and becomes (0.6, 0.8), even though the finger
// has left the area.
TEST_P(JoystickPull, GivesTheKnobOffsetOverTheRadius) {
  Vector2 at{300, 300};
  Press(at);
  // Drags begin past the threshold, so go out first, then to the point.
  MoveTo(at + Vector2(30, 30));
  MoveTo(at + GetParam().by);
  EXPECT_NEAR(stick->Horizontal(), GetParam().value.x, 1e-3);
  EXPECT_NEAR(stick->Vertical(), GetParam().value.y, 1e-3);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), GetParam().value.x, 1e-3) << "the stick feeds the axes";
  EXPECT_NEAR(Input::GetAxis("Vertical"), GetParam().value.y, 1e-3);
}

// The last argument names the cases, and gtest accepts letters, digits and underscores there,
// hence names without spaces.
INSTANTIATE_TEST_SUITE_P(Values, JoystickPull,
                         ::testing::Values(Pull{"Centre", {0, 0}, {0, 0}}, Pull{"HalfLeft", {-100, 0}, {-0.5f, 0}},
                                           Pull{"RimUp", {0, 200}, {0, 1}},
                                           Pull{"BeyondTheRimStaysOnIt", {600, 800}, {0.6f, 0.8f}},
                                           Pull{"RimDiagonal", {-141.42f, -141.42f}, {-0.7071f, -0.7071f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JoystickTest, HiddenUntilTouchedAndBackToZeroOnRelease) {
  EXPECT_TRUE(renderer.calls().empty());
  Press({200, 250});
  ASSERT_EQ(renderer.calls().size(), 2u) << "base and knob under the finger";
  // The base appears where the finger lands, not at the area's centre (300, 300).
  EXPECT_EQ(renderer.calls()[0].rect.center(), Vector2(200, 250));
  // 200 px to the right is exactly one radius, hence a value of 1.
  MoveTo({400, 250});
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1.f);
  Input::QueuePointerUp({400, 250}, 0);
  Frame();
  EXPECT_EQ(stick->value(), Vector2(0, 0));
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
  EXPECT_TRUE(renderer.calls().empty());
}

TEST_F(JoystickTest, KeysStillWinWhenTheyPushHarder) {
  Press({300, 300});
  // Goes right first to pass the drag threshold, then ends 40 px left of the press: -40 / 200 =
  // -0.2.
  MoveTo({340, 300});
  MoveTo({260, 300});  // -0.2
  Input::QueueKey(KeyCode::RightArrow, true);
  // A second gives the axis time to settle on the key's 1, which outweighs the stick's 0.2.
  engine.RunSeconds(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);
  Input::QueueKey(KeyCode::RightArrow, false);
  engine.RunSeconds(1);
  // The finger is still down, so with the key released the axis falls back to the stick's pull
  // instead of zero.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.2f, 1e-4);
}

}  // namespace
}  // namespace pouty
