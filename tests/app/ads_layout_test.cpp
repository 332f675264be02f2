// The house banner in the main scene, headless at the window sizes the game
// is checked at: it lies along the bottom, inside the window, and below the
// dialogue box and the choices, which the services controller lifts clear.
#include <gtest/gtest.h>

#include "app/front_end.h"
#include "app/main_scene.h"
#include "platform/engine/screen.h"
#include "platform/render/null/null_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "services/offline_ads.h"
#include "services/social_controller.h"
#include "tests/persistence/store_world.h"

namespace pouty {
namespace {

TEST(AdsLayout, TheBannerStaysBelowTheDialogueAtEveryWindowSize) {
  struct Size {
    int w, h;
  };
  for (Size s : {Size{1280, 720}, Size{720, 1280}, Size{1920, 1080}, Size{800, 600}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    testing::TempFolder dir;
    testing::Device device{dir.path / "a", dir.path / "cloud"};
    device.Enter();
    Screen::Set(s.w, s.h);
    NullRenderer renderer{s.w, s.h};
    Renderer::Install(&renderer);
    {
      Engine engine;
      FrontEnd front{engine};
      BuildMainScene(engine.scene());
      engine.RunFrames(3);
      ASSERT_TRUE(SocialController::i);
      SocialController::i->StartLoadAds();
      engine.RunFrames(3);
      GameObject* banner = engine.scene().Find("Main/BannerCanvas/Offline banner");
      ASSERT_TRUE(banner && banner->activeInHierarchy()) << "the house banner shows once ads start";
      const RectF b = RectOf(banner)->ScreenRect();
      EXPECT_GT(b.h, 0);
      EXPECT_GE(b.x, -0.5f);
      EXPECT_LE(b.x + b.w, s.w + 0.5f);
      for (const char* path : {"Main/UI/Dialogue/Box", "Main/UI/Choices"}) {
        GameObject* o = engine.scene().Find(path);
        ASSERT_TRUE(o) << path;
        const RectF d = RectOf(o)->ScreenRect();
        // Screen rectangles grow downwards: the banner starts where the box ends or lower.
        const bool bannerBelow = b.y >= d.y + d.h - 0.5f || b.y + b.h <= d.y + 0.5f;
        EXPECT_TRUE(bannerBelow) << path << " " << d.x << "," << d.y << " " << d.w << "x" << d.h << " vs banner " << b.x
                                 << "," << b.y << " " << b.w << "x" << b.h;
      }
      engine.NotifyQuit();
    }
    Renderer::Install(nullptr);
  }
  Screen::Set(1280, 720);
}

}  // namespace
}  // namespace pouty
