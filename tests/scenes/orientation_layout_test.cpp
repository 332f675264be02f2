// A mini-game screen's place at every window shape, with and without a
// banner below the games (their parent stops above it): beside Nika and
// clear of the HUD's right-hand column in landscape, below her face and
// above the banner in portrait, and never past the window or the banner.
#include "scenes/orientation_layout.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/render/null/null_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace pouty {
namespace {

TEST(GameScreenLayout, BesideHerInLandscapeBelowHerFaceInPortraitAndAboveTheBanner) {
  struct Case {
    int w, h;
    float banner;  // canvas units the games' parent stops above the bottom
  } cases[] = {{720, 1280, 0}, {720, 1280, 150}, {1280, 720, 0}, {1920, 1080, 174}, {800, 600, 160}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << ", banner " << c.banner);
    Screen::Set(c.w, c.h);
    NullRenderer renderer{c.w, c.h};
    Renderer::Install(&renderer);
    Engine engine;
    UiSystem ui;
    engine.AddSystem(&ui);
    GameObject* canvas = engine.scene().Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 1;
    GameObject* games = canvas->CreateChild("Games");
    RectOf(games)->Stretch();
    RectOf(games)->SetOffsets({0, c.banner}, {0, 0});
    GameObject* screen = games->CreateChild("Game");
    RectOf(screen)->Place({0.5f, 0.5f}, {0, -60}, {1060, 1560});
    const OrientationLayout* layout = AddGameScreenLayout(screen);
    engine.Step(0.02);
    ui.Layout();

    const float unit = static_cast<float>(c.h) / 1920;  // pixels a canvas unit
    const RectF s = RectOf(screen)->ScreenRect(), parent = RectOf(games)->ScreenRect();
    EXPECT_GE(s.x, -0.5f);
    EXPECT_LE(s.xMax(), static_cast<float>(c.w) + 0.5f);
    EXPECT_GE(s.y, parent.y - 0.5f) << "over the banner";
    EXPECT_LE(s.yMax(), parent.yMax() + 0.5f);
    if (c.w > c.h) {
      EXPECT_GE(s.x, static_cast<float>(c.w) / 2 + layout->landscapeClearOfCentre * unit - 0.5f) << "over her";
      EXPECT_LE(s.xMax(), static_cast<float>(c.w) - 180 * unit + 0.5f) << "under the gear";
    } else {
      EXPECT_NEAR(s.y - parent.y, layout->portraitFromBottom * unit, 0.5f);
      EXPECT_LE(s.yMax(), parent.yMax() - layout->portraitClearOfTop * unit + 0.5f) << "over her face";
    }
    Renderer::Install(nullptr);
  }
}

}  // namespace
}  // namespace pouty
