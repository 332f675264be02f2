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
#include "scenes/face_manager.h"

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

// A pose turns the arm pieces at their joints; each one must put her hands
// where the pose says (read back through the nested turns, in canvas
// pixels), and the change must pass through the poses in between.
TEST(CharacterViewTest, PosesTurnTheArmsAtTheirJointsToPutTheHandsInPlace) {
  Screen::Set(1080, 1920);
  Engine engine;
  GameObject* canvas = engine.scene().Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  CharacterView* view = BuildCharacter(canvas);
  RectOf(view->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {900, 1800});
  engine.Step(1.0 / 60);
  for (const char* name : {"Back", "Left_leg", "Right_leg", "Body", "Breast", "Neck", "Left_shoulder", "Left_arm",
                           "Left_hand", "Right_shoulder", "Right_arm", "Right_hand"})
    ASSERT_NE(view->Piece(name), nullptr) << name;
  EXPECT_EQ(view->Piece("Left_arm")->parent(), view->Piece("Left_shoulder"));
  EXPECT_EQ(view->Piece("Left_hand")->parent(), view->Piece("Left_arm"));
  EXPECT_EQ(view->Piece("Right_hand")->parent(), view->Piece("Right_arm"));

  // A fingertip, in canvas pixels (y down), through every turn on the way.
  auto tip = [&](const char* hand, Vector2 restTip) {
    RectTransform* r = RectOf(view->Piece(hand));
    const Vector2 pivot{r->pivot.x * 900, (1 - r->pivot.y) * 1800};
    const Vector2 s = r->LocalToScreen({restTip.x - pivot.x, pivot.y - restTip.y});
    const RectF nika = RectOf(view->gameObject())->ScreenRect();
    return Vector2{s.x - nika.x, nika.yMax() - s.y};
  };
  const Vector2 leftRest{322, 990}, rightRest{578, 990};
  using Pose = CharacterView::Pose;
  struct Case {
    const char* name;
    Pose pose;
    RectF left, right;  // where each fingertip must end: x, y (down), w, h
  } cases[] = {
      {"hip", Pose::HandOnHip, {300, 760, 150, 200}, {540, 900, 80, 140}},
      {"wave", Pose::Wave, {280, 900, 80, 140}, {700, 0, 200, 404}},
      {"crossed", Pose::ArmsCrossed, {450, 450, 200, 350}, {250, 450, 200, 350}},
      {"neutral", Pose::Neutral, {280, 900, 80, 140}, {540, 900, 80, 140}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pose parsed;
    ASSERT_TRUE(CharacterView::ParsePose(c.name, &parsed));
    EXPECT_EQ(parsed, c.pose);
    std::vector<float> before;
    for (int i = 0; i < CharacterView::kPieces; ++i)
      before.push_back(view->Pieces[static_cast<size_t>(i)]->transform.localRotation);
    view->SetPose(c.pose);
    engine.Step(view->poseFadeSeconds / 2);
    for (int i = 0; i < CharacterView::kPieces; ++i) {
      const float from = before[static_cast<size_t>(i)], to = view->PoseTurn(c.pose, i);
      const float now = view->Pieces[static_cast<size_t>(i)]->transform.localRotation;
      if (from != to) {
        EXPECT_GT(now, std::min(from, to)) << "halfway, piece " << i;
        EXPECT_LT(now, std::max(from, to)) << "halfway, piece " << i;
      }
    }
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
    for (int i = 0; i < CharacterView::kPieces; ++i)
      EXPECT_FLOAT_EQ(view->Pieces[static_cast<size_t>(i)]->transform.localRotation, view->PoseTurn(c.pose, i));
    const Vector2 l = tip("Left_hand", leftRest), r = tip("Right_hand", rightRest);
    EXPECT_TRUE(c.left.Contains(l)) << "left fingertip at " << l.x << ", " << l.y;
    EXPECT_TRUE(c.right.Contains(r)) << "right fingertip at " << r.x << ", " << r.y;
  }
  Pose unused;
  EXPECT_FALSE(CharacterView::ParsePose("cartwheel", &unused));
}

// The face follows the story's Face command through the face manager: one
// mouth per mood (the surprised one new), and the blush on and off however
// often it is asked.
TEST(CharacterViewTest, MoodsPickTheirMouthAndTheBlushFollowsShy) {
  Engine engine;
  GameObject* canvas = engine.scene().Create("Canvas");
  canvas->AddComponent<Canvas>();
  CharacterView* view = BuildCharacter(canvas);
  ASSERT_NE(view->Face, nullptr);
  ASSERT_EQ(view->Face->mouseImages.size(), static_cast<size_t>(CharacterView::kMouths));
  for (const auto& picture : view->Face->mouseImages) EXPECT_NE(picture, nullptr);
  using Mood = CharacterView::Mood;
  struct Case {
    const char* name;
    int mouth;
    bool shy;
  } cases[] = {{"smile", 4, true}, {"surprised", 5, true}, {"pout", 3, false}, {"angry", 3, true},
               {"neutral", 0, false}, {"neutral", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mood mood;
    ASSERT_TRUE(CharacterView::ParseMood(c.name, &mood));
    view->SetMood(mood);
    view->SetShy(c.shy);
    engine.Step(1.0 / 60);
    EXPECT_EQ(view->mouth(), c.mouth);
    EXPECT_EQ(view->Face->mouth(), c.mouth);
    EXPECT_EQ(view->Blush->gameObject()->activeSelf(), c.shy);
  }
}

}  // namespace
}  // namespace pouty
