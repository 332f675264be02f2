// An item's tint reaches its particles: every emitter of the tinted channel
// in a piece draws its start colours between the two colours around the
// tint, repeatably for one seed; emitters of other channels keep theirs.
#include "wardrobe/clothes_item.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace pouty {
namespace {

// Clearing first leaves only the 50 new particles in the list, and seeding right before the
// emission makes their colours depend on the seed alone. Without either step, two calls with one
// seed could not be compared.
std::vector<Color> Emitted(ParticleSystem* fx, uint32_t seed) {
  fx->Clear();
  Random::Seed(seed);
  fx->Emit(50);
  std::vector<Color> out;
  for (const auto& p : fx->particles()) out.push_back(p.color);
  return out;
}

TEST(ClothesItemTint, ParticlesOfTheChannelStartBetweenTheTwoColoursAroundTheTint) {
  Engine engine;
  GameObject* piece = engine.scene().Create("Hair");
  GameObject* sparkle = piece->CreateChild("Sparkle");
  sparkle->tag = "hair_color_0";
  auto* fx = sparkle->AddComponent<ParticleSystem>();
  // The emitter must not start by itself, or particles of its own would mix with the counted ones.
  fx->playOnAwake = false;
  GameObject* strand = piece->CreateChild("Strand");
  strand->tag = "hair_color_0";
  auto* sprite = strand->AddComponent<SpriteRenderer>();
  GameObject* other = piece->CreateChild("Ribbon");
  other->tag = "ribbon_color_0";
  auto* untouched = other->AddComponent<ParticleSystem>();
  untouched->playOnAwake = false;

  ClothesItem item;
  item.objects[0] = piece;
  item.SetColor(Color(0.5f, 0.5f, 0.5f, 1), "hair_color_0");
  EXPECT_EQ(sprite->color, Color(0.5f, 0.5f, 0.5f, 1));
  // Each colour channel spreads 0.1 to either side of the tint, so 0.5 gives 0.4 to 0.6. Alpha
  // spreads by 1, so 1 gives 0 to 2 and is not clamped here.
  EXPECT_NEAR(fx->colorMin.r, 0.4f, 1e-6f);
  EXPECT_NEAR(fx->colorMin.a, 0.f, 1e-6f);
  EXPECT_NEAR(fx->colorMax.g, 0.6f, 1e-6f);
  EXPECT_NEAR(fx->colorMax.a, 2.f, 1e-6f);
  EXPECT_EQ(untouched->colorMin, Color::White());
  EXPECT_EQ(untouched->colorMax, Color::White());

  const std::vector<Color> first = Emitted(fx, 11);
  bool aboveOne = false;
  for (const Color& c : first) {
    EXPECT_GE(c.r, 0.4f - 1e-5f);
    EXPECT_LE(c.r, 0.6f + 1e-5f);
    EXPECT_NEAR(c.b, c.r, 1e-5f) << "one draw for every channel";
    // With one draw t for the whole colour, red is 0.4 + 0.2t and alpha is 2t, hence alpha = (red
    // - 0.4) * 10. A red of 0.55 goes with an alpha of 1.5.
    EXPECT_NEAR(c.a, (c.r - 0.4f) * 10, 1e-3f) << "alpha follows the same draw";
    aboveOne = aboveOne || c.a > 1;
  }
  EXPECT_TRUE(aboveOne) << "half the range is brighter than opaque";
  EXPECT_EQ(Emitted(fx, 11), first) << "the same seed, the same colours";
  EXPECT_NE(Emitted(fx, 12), first);
}

}  // namespace
}  // namespace pouty
