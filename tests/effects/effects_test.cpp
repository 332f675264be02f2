// The self-running visual effects, on a manual clock.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "effects/auto_changer.h"
#include "effects/background_effect.h"
#include "effects/flicker.h"
#include "effects/flicker_sprite.h"
#include "effects/icon_rotater.h"
#include "effects/move_between_two_points.h"
#include "effects/random_active.h"
#include "effects/simple_animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/gradient_fill.h"
#include "platform/ui/image.h"

namespace pouty {
namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(7);
    root = engine.scene().Create("Main");
  }
  // Steps of exactly `dt` (a power of two keeps the clock exact).
  void Run(double seconds, double dt = 1.0 / 64) { engine.RunSeconds(seconds, dt); }
  Engine engine;
  GameObject* root = nullptr;
};

// Pure red, green and blue let each channel show which two colours are being blended: halfway from
// C to A is (0.5, 0, 0.5).
const Color A{1, 0, 0, 1}, B{0, 1, 0, 1}, C{0, 0, 1, 1};

TEST_F(EffectsTest, FlickerFadesFromTheLastColourThroughEachInTurn) {
  GameObject* o = root->CreateChild("Lamp");
  auto* image = o->AddComponent<Image>();
  auto* flicker = o->AddComponent<Flicker>();
  flicker->Image = image;
  flicker->Colors = {A, B, C};
  flicker->Cooldown = 1.5f;
  // A frame of zero length starts the components without moving the clock, so the times below
  // count from the start of the first fade.
  engine.RunFrames(1, 0);  // starts
  // Each check falls halfway through a fade of 1.5 seconds, where both colours weigh the same. The
  // first fade comes from C, the last in the list.
  struct Expect {
    double at;
    Color color;
  } checks[] = {
      {0.75, Color::Lerp(C, A, 0.5f)},
      {1.5 + 0.75, Color::Lerp(A, B, 0.5f)},
      {3.0 + 0.75, Color::Lerp(B, C, 0.5f)},
      {4.5 + 0.75, Color::Lerp(C, A, 0.5f)},
  };
  double now = 0;
  for (const Expect& e : checks) {
    // The times in the table are absolute, so only the difference is run: from 0.75 to 2.25 is 1.5
    // seconds.
    Run(e.at - now);
    now = e.at;
    // One frame moves a channel by (1/64) / 1.5, about 0.0104, so the tolerance is a little under
    // two frames.
    EXPECT_NEAR(image->color.r, e.color.r, 0.02) << e.at;
    EXPECT_NEAR(image->color.g, e.color.g, 0.02) << e.at;
    EXPECT_NEAR(image->color.b, e.color.b, 0.02) << e.at;
  }
}

TEST_F(EffectsTest, FlickersOfNoLengthOrNoColoursDoNotStall) {
  GameObject* o = root->CreateChild("Lamp");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  auto* flicker = o->AddComponent<FlickerSprite>();
  flicker->Sprite = sprite;
  flicker->Cooldown = 0;
  flicker->Colors = {A, B};
  flicker->SetEnabled(false);
  flicker->SetEnabled(true);  // the timer starts with the new cooldown
  std::vector<int> ids;
  for (int k = 0; k < 4; ++k) {
    engine.RunFrames(1);
    ids.push_back(flicker->id());
  }
  EXPECT_EQ(ids, (std::vector<int>{1, 0, 1, 0})) << "each frame finishes a fade";
  // With the list emptied while the component runs, there is nothing to blend, and the sprite must
  // keep the colour it is given next.
  flicker->Colors.clear();
  sprite->color = C;
  Run(0.1);
  EXPECT_EQ(sprite->color, C);
}

TEST_F(EffectsTest, AnimatorDrawsLowerObjectsInFront) {
  // The orders fit 500 minus ten times y cut toward zero: 2.35 gives 23.5, cut to 23, hence 477,
  // and -0.05 gives -0.5, cut to 0, hence 500.
  struct Case {
    float y;
    int order;
  } cases[] = {{2.35f, 477}, {-0.05f, 500}, {0, 500}, {-3, 530}};
  for (const Case& c : cases) EXPECT_EQ(SimpleAnimator::SortingOrderFor(c.y), c.order) << c.y;

  GameObject* o = root->CreateChild("Guard");
  o->transform.localPosition = {0, 2.35f, 0};
  auto* sprite = o->AddComponent<SpriteRenderer>();
  auto* anim = o->AddComponent<SimpleAnimator>();
  anim->Renderer = sprite;
  // Despite its name this is the time each picture stays, in seconds, as the quarter-second runs
  // below show.
  anim->FrameRate = 0.25f;
  anim->Direction = Direction::Left;
  auto a = std::make_shared<Picture>(), b = std::make_shared<Picture>();
  anim->LeftSprites = {a, b};
  anim->Play();
  Run(0.26);  // the first frame is due one frame time after the clock's start
  EXPECT_EQ(sprite->sortingOrder, 477);
  // The pictures are empty, so they are told apart by address. Each is noted before the clock
  // moves on, just after a change, which keeps the samples clear of the switching moment.
  std::vector<Picture*> shown;
  for (int k = 0; k < 4; ++k) {
    shown.push_back(sprite->sprite.get());
    Run(0.25);
  }
  EXPECT_EQ(shown, (std::vector<Picture*>{a.get(), b.get(), a.get(), b.get()}));
  anim->Direction = Direction::Top;  // empty: shows nothing new, keeps going
  Run(0.5);
  EXPECT_EQ(anim->spritesCount, 0);
}

TEST_F(EffectsTest, AutoChangerResumesWhereItStoppedAndNeverRunsTwice) {
  GameObject* o = root->CreateChild("Slides");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  auto* changer = o->AddComponent<AutoChanger>();
  changer->sr = sprite;
  changer->d = 1;
  changer->images = {std::make_shared<Picture>(), std::make_shared<Picture>(), std::make_shared<Picture>()};
  // Switching off and on makes the component start afresh with the fields that were set after it
  // was added.
  changer->SetEnabled(false);
  changer->SetEnabled(true);
  Run(1.5);
  EXPECT_EQ(changer->i, 1);
  changer->SetEnabled(false);
  changer->SetEnabled(true);  // the object stayed active: one show only
  // A second routine left running beside the first would advance the index twice as fast.
  EXPECT_EQ(changer->runningRoutineCount(), 1);
  Run(1.0);
  EXPECT_EQ(changer->i, 2);
  o->SetActive(false);
  Run(3);
  o->SetActive(true);
  // Checked without running a frame after reactivation: the show goes on from picture 2 and does
  // not fall back to the first.
  EXPECT_EQ(sprite->sprite, changer->images[2]);
}

TEST_F(EffectsTest, RandomActiveShowsAllOrNone) {
  for (float p : {0.f, 1.f}) {
    // Created inactive, so the first activation comes only after the list and the probability are
    // set.
    GameObject* holder = root->CreateChild("Holder", false);
    GameObject* x = root->CreateChild("X");
    GameObject* y = root->CreateChild("Y");
    auto* random = holder->AddComponent<RandomActive>();
    // The null entry must be skipped without harm.
    random->Objects = {x, y, nullptr};
    random->Probability = p;
    int shown = 0;
    for (int k = 0; k < 50; ++k) {
      holder->SetActive(true);
      // One draw decides for the whole list, so the two objects can never differ.
      EXPECT_EQ(x->activeSelf(), y->activeSelf());
      shown += x->activeSelf();
      // The next activation needs this to count as a new one and draw again.
      holder->SetActive(false);
    }
    if (p == 0) {
      EXPECT_EQ(shown, 0);
    } else {
      EXPECT_GE(shown, 49) << "only a draw of exactly 1 fails";
    }
  }
}

TEST_F(EffectsTest, MoverGoesBackAndForthAndALegOfNoLengthEndsAtOnce) {
  GameObject* o = root->CreateChild("Cloud");
  auto* mover = o->AddComponent<MoveBetweenTwoPoints>();
  mover->Point1 = {0, 0, 0};
  mover->Point2 = {4, 0, 0};
  mover->moveTime = 1;
  o->SetActive(false);
  o->SetActive(true);
  Run(1.05);  // the first leg is at most a full one
  EXPECT_EQ(mover->Point1, Vector3(4, 0, 0)) << "swapped after the first leg";
  // lo and hi begin at the opposite ends, so each has to be pulled all the way across by real
  // positions.
  float lo = 4, hi = 0, last = o->transform.position().x, jump = 0;
  // Three seconds cover three legs, so both ends are reached, and the exact checks below allow
  // neither overshoot nor a stop just short.
  for (int k = 0; k < 3 * 64; ++k) {
    engine.RunFrames(1, 1.0 / 64);
    float x = o->transform.position().x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
    jump = std::max(jump, std::fabs(x - last));
    last = x;
  }
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 4);
  EXPECT_LE(jump, 4.f / 64 + 1e-4f) << "four units a second, no jumps at the ends";
  mover->moveTime = 0;
  Run(1.05);  // the leg under way ends; the next ones have no length
  for (int k = 0; k < 3; ++k) {
    engine.RunFrames(1);
    float x = o->transform.position().x;
    // A division by the zero leg time could give NaN, which equals neither end and so fails here.
    EXPECT_TRUE(x == 0 || x == 4) << x;
  }
}

TEST_F(EffectsTest, BackgroundBlendsReachTheirTargetAndMoveOn) {
  GameObject* o = root->CreateChild("Backdrop");
  auto* gradient = o->AddComponent<GradientFill>();
  o->AddComponent<BackGroundEffect>();
  // Holds the starting colours for both comparisons below, while the effect goes on changing the
  // component's own.
  auto before = gradient->colors;
  // Half of the first five-second blend, so the first corner is under way and the next has not
  // begun.
  Run(2.5);
  int moving = 0;
  for (int c = 0; c < 3; ++c) moving += gradient->colors[static_cast<size_t>(c)] != before[static_cast<size_t>(c)];
  EXPECT_EQ(moving, 1) << "one corner at a time";
  EXPECT_EQ(gradient->shownColors(), gradient->colors);
  // A blend takes five seconds and then the next begins: over 30 s several
  // corners must have moved, none stuck on a blend that never reaches 1.
  Run(30);
  int changed = 0;
  for (int c = 0; c < 3; ++c) changed += gradient->colors[static_cast<size_t>(c)] != before[static_cast<size_t>(c)];
  // About six blends fit in the time run so far; asking for two changed corners of three leaves
  // room for one being picked again.
  EXPECT_GE(changed, 2);
  EXPECT_EQ(gradient->colors[3], before[3]) << "the fourth corner is never animated";
  // Blending must leave the corner opaque.
  EXPECT_EQ(gradient->colors[0].a, 1);
}

TEST_F(EffectsTest, IconRotatesByFrames) {
  GameObject* o = root->CreateChild("Spinner");
  o->AddComponent<IconRotater>();
  engine.RunFrames(10);
  // Ten frames turn it by 2.0, that is 0.2 a frame; the tolerance absorbs the rounding of repeated
  // float additions.
  EXPECT_NEAR(o->transform.localRotation, 2.0f, 1e-4);
}

}  // namespace
}  // namespace pouty
