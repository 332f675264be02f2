/*
 * Feeds raw pointer, key and stick events into the static Input state and checks what its polling
 * calls report for touches, buttons, keys and axes. Queued events take effect when a frame begins,
 * so a test queues first, then calls Frame, then reads. The state is global, so the fixture resets
 * it before and after each test.
 */
#include <gtest/gtest.h>

#include "platform/engine/input.h"

namespace pouty {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  void Frame(float dt = 0.02f) { Input::BeginFrame(dt); }
};

TEST_F(InputTest, AMouseDragIsATouch) {
  Input::QueuePointerDown({10, 10});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseFinger);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Input::QueuePointerMove({60, 10});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50, 0));
  // No event is queued for this frame, so the held finger turns Stationary instead of repeating
  // Moved.
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::QueuePointerUp({80, 10});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).startPosition, Vector2(10, 10));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // An ended touch stays readable for one frame and is gone in the next.
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, RightButtonIsNoTouch) {
  Input::QueuePointerDown({10, 10}, Input::kMouseFinger, 1);
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeysReportDownOnceAndUpOnce) {
  Input::QueueKey(KeyCode::Space, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::anyKeyDown());
  // The down flag lasts a single frame, while the held state goes on until the key is released.
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  Input::QueueKey(KeyCode::Space, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, AxesRampFromKeysAndSnapWhenReversed) {
  Input::QueueKey(KeyCode::D, true);
  Frame(0.1f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);  // 3 units a second
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
  // 0.3 + 0.5 * 3 would be 1.8, so the axis is clamped to 1.
  Frame(0.5f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);
  Input::QueueKey(KeyCode::D, false);
  Input::QueueKey(KeyCode::LeftArrow, true);
  // Reversing drops the axis from 1 to 0 before it ramps: 0 - 0.1 * 3 = -0.3. Without the snap it
  // would still be at 0.7.
  Frame(0.1f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
  Input::QueueKey(KeyCode::LeftArrow, false);
  // With no key held the axis returns towards zero at the same rate: -0.3 + 0.05 * 3 = -0.15.
  Frame(0.05f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.f);
}

TEST_F(InputTest, ControllerStickDrivesTheAxesPastItsDeadZone) {
  Input::SetControllerConnected(true);
  InputEvent e;
  e.kind = InputEvent::Kind::StickY;
  e.value = 0.1f;  // inside the dead zone
  Input::Queue(e);
  Frame();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.f);
  e.value = -1;
  Input::Queue(e);
  // The stick is not ramped: it reaches -1 in one 0.02 s frame, where a key would have moved the
  // axis by 0.06.
  Frame();
  EXPECT_EQ(Input::GetAxis("Vertical"), -1.f);
  // Disconnecting clears the stick's share at once, with no new frame.
  Input::SetControllerConnected(false);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.f);
}

TEST(KeyNames, RoundTrip) {
  // Also requires each key's name to be unique, since two keys sharing a name would map back to
  // the same one.
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
    EXPECT_EQ(KeyFromName(KeyName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k));
  EXPECT_EQ(KeyFromName("7"), KeyCode::Alpha7);
  EXPECT_EQ(KeyFromName("Enter"), KeyCode::Return);
  EXPECT_EQ(KeyFromName("Nope"), KeyCode::None);
}

}  // namespace
}  // namespace pouty
