// Nika's puppet while she stands idle, drawn through the null renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/render/null/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "scenes/character_view.h"

namespace pouty {
namespace {

// Idle frames that differ make the window redraw her every layer; her breath
// must only change the picture when it moves her by a whole pixel.
TEST(CharacterViewTest, BreathingMovesHerTopInWholePixelsAndLeavesMostFramesUnchanged) {
  Screen::Set(1280, 720);
  NullRenderer renderer{1280, 720};
  Renderer::Install(&renderer);
  Engine engine;
  RenderSystem render;
  UiSystem ui;
  engine.AddSystem(&render);
  engine.AddSystem(&ui);
  GameObject* canvas = engine.scene().Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  CharacterView* view = BuildCharacter(canvas);
  // An odd size, so her drawn height is not a whole number of pixels.
  RectOf(view->gameObject())->Place({0.5f, 0.f}, {0, 13.3f}, {301.7f, 603.4f}, {0.5f, 0.f});

  auto body = [&]() -> RectF {
    for (const NullRenderer::Call& c : renderer.calls())
      if (c.text.find("body") != std::string::npos) return c.rect;
    ADD_FAILURE() << "her body is not drawn";
    return {};
  };
  engine.Step(1.0 / 64);
  const float bottom = body().y;
  std::set<float> heights;
  RectF last = body();
  int changed = 0, frames = 0;
  for (double t = 0; t < 7.2; t += 1.0 / 64, ++frames) {
    engine.Step(1.0 / 64);
    RectF r = body();
    EXPECT_FLOAT_EQ(r.y, bottom) << "her feet moved at " << t;
    heights.insert(r.h);
    if (!(r == last)) ++changed;
    last = r;
  }
  ASSERT_GE(heights.size(), 3u) << "she does not breathe";
  const float lowest = *heights.begin();
  for (float h : heights) EXPECT_NEAR(h - lowest, std::round(h - lowest), 1e-3) << h;
  EXPECT_LT(changed, frames / 10);
  Renderer::Install(nullptr);
}

// A pose is a set of arm pictures; a change fades the old arms out and the
// new ones in, never leaving her armless or with both sets whole.
TEST(CharacterViewTest, PosesFadeFromOneSetOfArmsToTheNext) {
  Engine engine;
  GameObject* canvas = engine.scene().Create("Canvas");
  canvas->AddComponent<Canvas>();
  CharacterView* view = BuildCharacter(canvas);
  engine.Step(1.0 / 60);
  using Pose = CharacterView::Pose;
  struct Case {
    const char* name;
    Pose pose;
    std::vector<Image*> arms;  // whole once the change is over; the others gone
  } cases[] = {
      {"hip", Pose::HandOnHip, {view->ArmLeftHip, view->ArmRight}},
      {"wave", Pose::Wave, {view->ArmLeft, view->ArmRightWave}},
      {"crossed", Pose::ArmsCrossed, {view->ArmsCrossed}},
      {"neutral", Pose::Neutral, {view->ArmLeft, view->ArmRight}},
  };
  const std::vector<Image*> all = {view->ArmLeft, view->ArmRight, view->ArmLeftHip, view->ArmRightWave,
                                   view->ArmsCrossed};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pose parsed;
    ASSERT_TRUE(CharacterView::ParsePose(c.name, &parsed));
    EXPECT_EQ(parsed, c.pose);
    view->SetPose(c.pose);
    engine.Step(view->poseFadeSeconds / 2);
    float shown = 0;
    for (Image* a : all) shown += view->ArmAlpha(a);
    EXPECT_GT(shown, 0.5f) << "halfway: the arms are still there";
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
    for (Image* a : all) {
      const bool wanted = std::find(c.arms.begin(), c.arms.end(), a) != c.arms.end();
      EXPECT_FLOAT_EQ(view->ArmAlpha(a), wanted ? 1.f : 0.f) << a->gameObject()->name;
      EXPECT_EQ(a->gameObject()->activeSelf(), wanted) << a->gameObject()->name;
    }
  }
  Pose unused;
  EXPECT_FALSE(CharacterView::ParsePose("cartwheel", &unused));
}

}  // namespace
}  // namespace pouty
