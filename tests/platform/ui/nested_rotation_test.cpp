// Widgets turned inside turned widgets (a puppet's arm: shoulder, forearm,
// hand): each turns about its own pivot and carries its children, and a
// picture is drawn where its turned rectangle is.
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/tint_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pouty {
namespace {

class NestedRotationTest : public UiFixture {};

void ExpectNear(Vector2 got, Vector2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.05f) << what;
  EXPECT_NEAR(got.y, want.y, 0.05f) << what;
}

// An upper arm 100 units long hanging from a shoulder, a forearm 100 long
// hanging from its elbow: where the wrist ends up for each pair of turns.
TEST_F(NestedRotationTest, ChildrenTurnWithTheirParentAboutEachPivot) {
  scaler->referenceResolution = {1080, 1920};
  // Canvas units are screen pixels here; the canvas centre is (540, 960).
  GameObject* upper = engine.scene().Create("Upper", canvas);
  RectOf(upper)->Place({0.5f, 0.5f}, {0, 0}, {20, 100}, {0.5f, 1.f});  // pivot at its top: the shoulder
  GameObject* fore = engine.scene().Create("Fore", upper);
  RectOf(fore)->Place({0.5f, 0.f}, {0, 0}, {20, 100}, {0.5f, 1.f});  // hangs from the elbow
  auto* img = fore->AddComponent<Image>();
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="100"/>)";
  img->sprite = Picture::FromBytes(std::vector<uint8_t>(svg.begin(), svg.end()));
  ASSERT_TRUE(img->sprite);
  const Vector2 shoulder{540, 960};
  struct Case {
    float upper, fore;
    Vector2 elbow, wrist;
  } cases[] = {
      {0, 0, {540, 860}, {540, 760}},
      {90, 0, {640, 960}, {740, 960}},    // arm raised sideways, straight
      {90, 90, {640, 960}, {640, 1060}},  // then the forearm up
      {-90, 45, {440, 960}, {440 - 70.71f, 960 - 70.71f}},
      {180, -180, {540, 1060}, {540, 960}},  // folded back onto the shoulder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.upper << " / " << c.fore);
    upper->transform.localRotation = c.upper;
    fore->transform.localRotation = c.fore;
    Frame();
    ExpectNear(RectOf(upper)->LocalToScreen({0, 0}), shoulder, "shoulder");
    ExpectNear(RectOf(fore)->LocalToScreen({0, 0}), c.elbow, "elbow");
    ExpectNear(RectOf(fore)->LocalToScreen({0, -100}), c.wrist, "wrist");
    EXPECT_FLOAT_EQ(RectOf(fore)->ScreenRotation(), c.upper + c.fore);
    // Back from the screen to the forearm's own units.
    ExpectNear(RectOf(fore)->ScreenToLocal(c.wrist), {0, -100}, "wrist read back");
    // The picture is turned by the sum about the middle of the forearm.
    const NullRenderer::Call* drawn = nullptr;
    for (const auto& call : renderer.calls())
      if (call.kind == NullRenderer::Call::Kind::Picture) drawn = &call;
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(drawn->options.rotation, c.upper + c.fore);
    ExpectNear(drawn->rect.center(), Vector2::Lerp(c.elbow, c.wrist, 0.5f), "picture centre");
    EXPECT_NEAR(drawn->rect.w, 20, 0.01f);
    EXPECT_NEAR(drawn->rect.h, 100, 0.01f);
  }
}

TEST_F(NestedRotationTest, TintGroupsMultiplyAndTaggedTintsReachEveryActiveDepth) {
  GameObject* puppet = Box("Puppet", {0, 0}, {100, 100});
  puppet->AddComponent<TintGroup>()->color = Color(0.5f, 1, 1, 1);
  GameObject* piece = Box("Piece", {0, 0}, {50, 50}, puppet);
  piece->AddComponent<TintGroup>()->color = Color(1, 0.5f, 1, 1);
  GameObject* deep = Box("Deep", {0, 0}, {10, 10}, Box("Layer", {0, 0}, {20, 20}, piece));
  deep->tag = "costume_color_0";
  GameObject* hidden = Box("Hidden", {0, 0}, {10, 10}, piece);
  hidden->tag = "costume_color_0";
  hidden->SetActive(false);
  GameObject* other = Box("Other", {0, 0}, {10, 10}, piece);
  other->tag = "costume_color_1";

  EXPECT_EQ(TintTagged(*puppet, "costume_color_0", Color(0.8f, 0.8f, 0.2f, 1)), 1);
  EXPECT_EQ(deep->GetComponent<Image>()->color, Color(0.8f, 0.8f, 0.2f, 1));
  EXPECT_EQ(hidden->GetComponent<Image>()->color, Color::White()) << "inactive pieces keep their colour";
  EXPECT_EQ(other->GetComponent<Image>()->color, Color::White()) << "another channel's tag";
  const Color drawn = deep->GetComponent<Image>()->drawColor();
  EXPECT_NEAR(drawn.r, 0.4f, 1e-5);
  EXPECT_NEAR(drawn.g, 0.4f, 1e-5);
  EXPECT_NEAR(drawn.b, 0.2f, 1e-5);
  puppet->GetComponent<TintGroup>()->SetEnabled(false);
  EXPECT_NEAR(deep->GetComponent<Image>()->drawColor().r, 0.8f, 1e-5) << "a disabled group tints nothing";
}

}  // namespace
}  // namespace pouty
