/*
 * Checks which object receives a tap, a drag or a key press when widgets overlap, are masked,
 * disabled, guarded or covered by a window. Tests build boxes on the fixture's canvas, queue
 * input, step frames and compare the names of the clicked buttons. Boxes are placed from the
 * canvas centre, which is (540, 960) on screen with y growing upwards, so a box at (0, -600) is
 * tapped at (540, 360). Order matters throughout: later siblings lie on top, and input takes
 * effect on the next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pouty {
namespace {

// Counts the clicks a button receives, by name.
struct ClickLog {
  std::vector<std::string> clicks;
  // The listener keeps pointers to this log and to the object and reads the name when the click
  // comes, so both must still be alive then.
  Button* Wire(GameObject* o) {
    auto* b = o->AddComponent<Button>();
    b->onClick.AddListener([this, o] { clicks.push_back(o->name); });
    return b;
  }
};

// Records the pointer hooks a plain component receives.
struct Probe : Component {
  // Hook names in order of arrival, so a test can tell a press and release from a full click.
  std::vector<std::string> seen;
  void OnPointerDown(const PointerEvent&) override { seen.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { seen.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { seen.push_back("click"); }
};

class HitTest : public UiFixture {
 protected:
  ClickLog log;
};

// Under covers x 340 to 740 and Over 440 to 840, so x = 540 lies in both and x = 400 in Under
// alone.
TEST_F(HitTest, TheTopmostHitTargetTakesTheTap) {
  log.Wire(Box("Under", {0, 0}, {400, 400}));
  log.Wire(Box("Over", {100, 0}, {400, 400}));  // later sibling: drawn on top
  Tap({540, 960});                               // where both overlap
  Tap({400, 960});                               // only Under
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(HitTest, AGraphicThatIsNoHitTargetLetsTheTapThrough) {
  log.Wire(Box("Button", {0, 0}, {400, 400}));
  GameObject* glass = Box("Glass", {0, 0}, {600, 600});
  glass->GetComponent<Image>()->raycastTarget = false;
  Tap({540, 960});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"Button"}));
  glass->GetComponent<Image>()->raycastTarget = true;  // now it covers the button
  Tap({540, 960});
  // Still one click: the glass takes the second tap and, having no button, does nothing with it.
  EXPECT_EQ(log.clicks.size(), 1u);
}

// The label fills the button and is what the pointer meets first. It has no click handler, so the
// tap goes up to its parent.
TEST_F(HitTest, ALabelPassesItsTapToItsButton) {
  GameObject* b = Box("Button", {0, 0}, {400, 200});
  log.Wire(b);
  GameObject* label = engine.scene().Create("Label", b);
  RectOf(label)->Stretch();
  label->AddComponent<Text>()->text = "Play";
  Tap({540, 960});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"Button"}));
}

// Both boxes cover the tapped point, so the canvas order alone decides: 10 beats 5, although
// TopCanvas was created later.
TEST_F(HitTest, CanvasesStackBySortingOrder) {
  log.Wire(Box("Low", {0, 0}, {400, 400}));
  GameObject* top = engine.scene().Create("TopCanvas");
  top->AddComponent<Canvas>()->sortingOrder = 5;
  top->AddComponent<CanvasScaler>();
  log.Wire(Box("High", {0, 0}, {400, 400}, top));
  // Created later but ordered lower: the first canvas is now on top.
  canvas->GetComponent<Canvas>()->sortingOrder = 10;
  Tap({540, 960});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"Low"}));
}

TEST_F(HitTest, AMaskClipsHitsOutsideIt) {
  GameObject* view = Box("View", {0, 0}, {200, 200});
  // Stops the view's own image from taking taps, so that the mask is the one thing under test.
  view->GetComponent<Image>()->raycastTarget = false;
  view->AddComponent<RectMask2D>();
  log.Wire(Box("Wide", {0, 0}, {800, 100}, view));
  // Wide spans x 140 to 940 but the mask shows 440 to 640. The tap at 840 therefore lands on a
  // hidden part of the button.
  Tap({540 + 300, 960});  // on the button, outside the mask
  Tap({540, 960});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"Wide"}));
}

TEST_F(HitTest, ReleasingElsewhereIsNoClick) {
  GameObject* b = Box("Button", {0, 0}, {200, 200});
  log.Wire(b);
  auto* probe = b->AddComponent<Probe>();
  Input::QueuePointerDown({540, 960}, 0);
  Frame();
  Input::QueuePointerMove({900, 300}, 0);
  Frame();
  Input::QueuePointerUp({900, 300}, 0);
  Frame();
  EXPECT_TRUE(log.clicks.empty());
  // The release goes to the object that was pressed, even with the pointer far away, so a press is
  // closed by an up. The click is left out because the pointer is no longer over it.
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(HitTest, ADisabledButtonTakesTheTapButDoesNotClick) {
  Button* b = log.Wire(Box("Button", {0, 0}, {200, 200}));
  log.Wire(Box("Behind", {0, 0}, {300, 300}));
  // Behind was created second and would lie on top; moving it to index 0 puts it under the
  // disabled button, which then has to stop the tap.
  engine.scene().Find("Canvas/Behind")->SetSiblingIndex(0);
  b->interactable = false;
  Tap({540, 960});
  EXPECT_TRUE(log.clicks.empty());
}

TEST_F(HitTest, AGuardedButtonIgnoresTapsRightAfterItAppears) {
  GameObject* o = Box("Choice", {0, 0}, {200, 200});
  Button* b = log.Wire(o);
  // The guard counts from the moment the object becomes active, so the test hides it for a frame
  // and shows it again.
  b->inputGuardSeconds = 0.3f;
  o->SetActive(false);
  Frame();
  o->SetActive(true);
  Tap({540, 960});  // the second tap of a quick double tap through dialogue
  EXPECT_TRUE(log.clicks.empty());
  // 18 frames of 1/60 s make 0.3 s, on top of the two frames the refused tap used.
  for (int i = 0; i < 18; ++i) Frame();  // 0.3 s of frames
  Tap({540, 960});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"Choice"}));
  o->SetActive(false);  // shown again: guarded again
  Frame();
  o->SetActive(true);
  Tap({540, 960});
  EXPECT_EQ(log.clicks.size(), 1u);
}

TEST_F(HitTest, AModalWindowDimsTakesTheTapsBelowWaitsAMomentAndEscClosesTheTopOne) {
  log.Wire(Box("Below", {0, -600}, {400, 200}));
  GameObject* first = Box("First", {0, 0}, {600, 600});
  first->AddComponent<ModalWindow>();
  log.Wire(Box("Inside", {0, 0}, {200, 200}, first));
  GameObject* second = Box("Second", {0, 400}, {300, 300});
  second->AddComponent<ModalWindow>();
  // Both windows are hidden after setup, so that showing them later opens them in a known order:
  // First, then Second.
  first->SetActive(false);
  second->SetActive(false);
  Frame();
  first->SetActive(true);
  Frame();
  // The dim is recognised as a rectangle over the whole screen with some opacity, whatever its
  // colour.
  RectF screen{0, 0, 1080, 1920};
  bool dimmed = false;
  for (const auto& c : renderer.calls())
    if (c.kind == NullRenderer::Call::Kind::Rect && c.rect == screen && c.color.a > 0) dimmed = true;
  EXPECT_TRUE(dimmed);
  Tap({540, 960});  // inside the window, at once: the window has only just opened
  EXPECT_TRUE(log.clicks.empty());
  for (int i = 0; i < 18; ++i) Frame();
  // The dim swallows this tap, and it does not close the window either, as the next tap still
  // finds Inside.
  Tap({540, 360});  // on "Below", under the dim
  Tap({540, 960});  // inside the window
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"Inside"}));
  second->SetActive(true);
  Frame();
  // The key goes down and up in separate frames, so the next Escape counts as a new press and
  // closes one more window.
  Input::QueueKey(KeyCode::Escape, true);
  Frame();
  Input::QueueKey(KeyCode::Escape, false);
  Frame();
  EXPECT_FALSE(second->activeSelf());  // the one opened last
  EXPECT_TRUE(first->activeSelf());
  Input::QueueKey(KeyCode::Escape, true);
  Frame();
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(ModalWindow::AnyOpen());
  // With no window open, the same point that was blocked before reaches Below again.
  Tap({540, 360});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"Inside", "Below"}));
}

// The picker offers the same object for whatever point it is given. One down, up and click on the
// probe therefore shows that the tap on the button never came through to it.
TEST_F(HitTest, TapsThatMissEveryWidgetReachTheWorld) {
  GameObject* thing = engine.scene().Create("Thing");
  auto* probe = thing->AddComponent<Probe>();
  std::vector<Vector2> asked;
  ui.worldPicker = [&](Vector2 p) -> GameObject* {
    asked.push_back(p);
    return thing;
  };
  log.Wire(Box("Button", {0, 0}, {200, 200}));
  Tap({540, 960});  // the widget wins
  Tap({100, 100});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"Button"}));
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "up", "click"}));
}

// Both events are handled in the order they were queued within one step, so a tap shorter than a
// frame is not lost.
TEST_F(HitTest, ATapWithinOneFrameStillClicks) {
  log.Wire(Box("Button", {0, 0}, {200, 200}));
  Input::QueuePointerDown({540, 960}, 0);
  Input::QueuePointerUp({540, 960}, 0);
  Frame();
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(HitTest, ADragInAScrollViewScrollsAndCancelsTheClickBelow) {
  GameObject* view = Box("View", {0, 0}, {600, 400});
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = engine.scene().Create("Content", view);
  // Anchor and pivot are both at the top, so y = 0 shows the first item and a growing y scrolls
  // down the list. The height of 10 is a placeholder that fitContent replaces with that of the
  // items.
  RectOf(content)->Place({0.5f, 1}, {0, 0}, {600, 10}, {0.5f, 1});
  auto* v = content->AddComponent<VerticalLayoutGroup>();
  v->fitContent = true;
  for (int i = 0; i < 8; ++i) log.Wire(Box("Item", {0, 0}, {600, 100}, content));
  scroll->content = RectOf(content);
  Frame();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
  Drag({540, 900}, {540, 1100});  // pull up by 200 px
  EXPECT_TRUE(log.clicks.empty());
  EXPECT_NEAR(RectOf(content)->anchoredPosition().y, 200, 0.5f);
  // Eight items of 100 in a view of 400 leave 800 - 400 = 400 to scroll. The content is already at
  // 200, so a pull of 1600 more stops at 400, which is normalized position 0.
  Drag({540, 900}, {540, 2500});  // far past the end: held at the bottom
  EXPECT_NEAR(RectOf(content)->anchoredPosition().y, 400, 0.5f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
  // Puts the pointer back over the view after the drag ended off the screen, so the wheel has a
  // view to scroll.
  Input::QueuePointerMove({540, 960});
  Input::QueueWheel(2);  // wheel up shows what is above
  Frame();
  EXPECT_NEAR(RectOf(content)->anchoredPosition().y, 400 - 2 * scroll->scrollSensitivity, 0.5f);
  Tap({540, 960});  // a plain tap still reaches the item
  EXPECT_EQ(log.clicks.size(), 1u);
}

}  // namespace
}  // namespace pouty
