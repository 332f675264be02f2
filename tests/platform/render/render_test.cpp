/*
 * Checks picture headers, camera conversions, sprite and text drawing and font lookup without a
 * real display. The drawing fixture installs a renderer that records its calls, adds the render
 * system to an engine and creates a main camera at the origin. A test sets up sprites or text,
 * steps the engine once to draw a frame, and then reads the recorded calls for order, colour and
 * rectangle. Screen size, the installed renderer and the settings are shared state outside the
 * fixtures, so tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "platform/render/camera.h"
#include "platform/render/font_locator.h"
#include "platform/render/null/null_renderer.h"
#include "platform/render/picture.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace pouty {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<uint8_t> PngHeader(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // High byte first: 640 becomes 0, 0, 2, 128.
  for (uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
  // The bytes stop here, with no pixel data, so a successful read shows that the header alone is
  // enough.
  b.insert(b.end(), {8, 6, 0, 0, 0});
  return b;
}

std::vector<uint8_t> JpegHeader(uint16_t w, uint16_t h) {
  // SOI, an APP0 segment to skip, then a baseline SOF0 with the size.
  std::vector<uint8_t> b = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 'J', 'F', 0xFF, 0xC0, 0, 11, 8};
  // JPEG stores the height before the width, high byte first: 300 by 200 is written 0, 200, 1, 44.
  b.insert(b.end(), {static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h), static_cast<uint8_t>(w >> 8),
                     static_cast<uint8_t>(w), 3, 1, 0x22, 0});
  return b;
}

struct HeaderCase {
  const char* name;
  std::vector<uint8_t> bytes;
  bool ok;
  // When ok is false the test returns before comparing format and size, so those rows hold
  // fillers.
  PictureFormat format;
  int w, h;
};

class PictureHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PictureHeader, ReadsFormatAndSizeWithoutDecoding) {
  const HeaderCase& c = GetParam();
  PictureFormat f{};
  int w = 0, h = 0;
  ASSERT_EQ(Picture::ReadHeader(c.bytes, &f, &w, &h), c.ok);
  if (!c.ok) return;
  EXPECT_EQ(f, c.format);
  EXPECT_EQ(w, c.w);
  EXPECT_EQ(h, c.h);
}

// The SVG rows cover where the size comes from: width and height when they are plain or px
// numbers, and the viewBox, split by spaces or commas, when they are absent or in percent. The
// stroke-width must not be taken for a width. The "pngHuge" row is built like the good one and
// refused for its size.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureHeader,
    ::testing::Values(
        HeaderCase{"png", PngHeader(640, 480), true, PictureFormat::Png, 640, 480},
        HeaderCase{"pngHuge", PngHeader(100000, 10), false, {}, 0, 0},
        HeaderCase{"jpeg", JpegHeader(300, 200), true, PictureFormat::Jpeg, 300, 200},
        HeaderCase{"svgSize", Bytes("<?xml version='1.0'?><svg xmlns='x' width=\"120px\" height='80'></svg>"), true,
                   PictureFormat::Svg, 120, 80},
        HeaderCase{"svgViewBox", Bytes("<svg viewBox=\"0 0 400,300\" stroke-width=\"3\"/>"), true, PictureFormat::Svg,
                   400, 300},
        HeaderCase{"svgPercent", Bytes("<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 50 60\"/>"), true,
                   PictureFormat::Svg, 50, 60},
        HeaderCase{"text", Bytes("hello, not a picture"), false, {}, 0, 0},
        HeaderCase{"truncatedPng", std::vector<uint8_t>{0x89, 'P', 'N', 'G'}, false, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct CameraCase {
  Vector3 world;
  Vector3 screen;
};

class CameraMaths : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraMaths, WorldAndScreenConvertBothWays) {
  Screen::Set(1280, 720);
  Engine engine;
  GameObject* o = engine.scene().Create("Camera");
  o->transform.localPosition = Vector3(10, 5, -10);
  auto* cam = o->AddComponent<Camera>();
  cam->orthographicSize = 4;  // 90 pixels a unit at 720 high
  const CameraCase& c = GetParam();
  // The camera's own position lands on the screen centre, and y grows upward from the bottom edge.
  // The point (6, 1) is 4 units left and 4 below, so it maps to 640 - 360 = 280 and 360 - 360 = 0.
  Vector3 s = cam->WorldToScreenPoint(c.world);
  EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
  EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
  Vector3 back = cam->ScreenToWorldPoint(Vector3(c.screen.x, c.screen.y, 0));
  EXPECT_NEAR(back.x, c.world.x, 1e-4f);
  EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  Vector3 v = cam->WorldToViewportPoint(c.world);
  EXPECT_NEAR(v.x, c.screen.x / 1280, 1e-5f);
  EXPECT_NEAR(v.y, c.screen.y / 720, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Points, CameraMaths,
                         ::testing::Values(CameraCase{{10, 5, 0}, {640, 360, 0}}, CameraCase{{10, 9, 0}, {640, 720, 0}},
                                           CameraCase{{6, 1, 0}, {280, 0, 0}}, CameraCase{{13, 5, 0}, {910, 360, 0}}));

class SpriteDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Set(1000, 1000);
    Renderer::Install(&renderer);
    engine.AddSystem(&render);
    GameObject* c = engine.scene().Create("Camera");
    c->tag = "MainCamera";
    c->AddComponent<Camera>()->orthographicSize = 5;  // 100 px a unit
  }
  // The installed renderer is a fixture member, so it is uninstalled here, before the members are
  // destroyed.
  void TearDown() override { Renderer::Install(nullptr); }
  SpriteRenderer* Sprite(const char* name, int order, float z = 0) {
    GameObject* o = engine.scene().Create(name);
    o->transform.localPosition = Vector3(0, 0, z);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sortingOrder = order;
    // Red carries the order, so DrawnReds can tell which sprite a call came from: order 3 draws
    // with red 0.3. No picture is set, and the sprite still yields a draw call.
    s->color = Color(static_cast<float>(order) / 10, 0, 0);
    return s;
  }
  std::vector<float> DrawnReds() {
    std::vector<float> out;
    for (auto& c : renderer.calls()) out.push_back(c.color.r);
    return out;
  }
  NullRenderer renderer{1000, 1000};
  Engine engine;
  RenderSystem render;
};

TEST_F(SpriteDrawing, OrderThenDepthThenTreeOrder) {
  Sprite("Front", 5);
  Sprite("Back", 1);
  // Both middles share order 3 and so the same red; green marks the far one.
  Sprite("FarMiddle", 3, 10)->color.g = 1;
  Sprite("NearMiddle", 3, -1);
  engine.Step(0.02);
  ASSERT_EQ(renderer.calls().size(), 4u);
  EXPECT_EQ(DrawnReds(), (std::vector<float>{0.1f, 0.3f, 0.3f, 0.5f}));
  EXPECT_EQ(renderer.calls()[1].color.g, 1.f);  // farther of the equal orders first
}

TEST_F(SpriteDrawing, NegativeScaleFlipsAndSizeFollowsThePicture) {
  std::string svg = "<svg width='200' height='100'/>";
  auto pic = Picture::FromBytes({svg.begin(), svg.end()}, "wide");
  ASSERT_TRUE(pic);
  SpriteRenderer* s = Sprite("Guard", 0);
  s->sprite = pic;
  // A negative scale becomes a flip flag while the rectangle keeps a positive width. The centre
  // lands on pixel (600, 500), so a 200 by 200 rectangle starts at (500, 400).
  s->gameObject()->transform.localScale = Vector3(-1, 2, 1);
  s->gameObject()->transform.localPosition = Vector3(1, 0, 0);
  engine.Step(0.02);
  ASSERT_EQ(renderer.calls().size(), 1u);
  const auto& c = renderer.calls()[0];
  EXPECT_EQ(c.kind, NullRenderer::Call::Kind::Picture);
  EXPECT_TRUE(c.options.flipX);
  EXPECT_FALSE(c.options.flipY);
  // 2 x 1 units (200 x 100 px at 100 px a unit), doubled in height, centred at x = 1.
  EXPECT_EQ(c.rect, RectF(500, 400, 200, 200));
}

TEST_F(SpriteDrawing, InactiveAndDisabledDrawNothingAndHiddenWindowsSkipTheFrame) {
  Sprite("Off", 1)->SetEnabled(false);
  Sprite("Gone", 2)->gameObject()->SetActive(false);
  engine.Step(0.02);
  EXPECT_TRUE(renderer.calls().empty());
  render.SetDrawing(false);
  // Taken after the first step, so frames begun earlier do not count against the hidden one.
  int before = renderer.framesBegun();
  engine.Step(0.02);
  EXPECT_EQ(renderer.framesBegun(), before);
}

TEST_F(SpriteDrawing, WorldTextSitsOnItsAnchor) {
  GameObject* o = engine.scene().Create("Label");
  auto* t = o->AddComponent<TextMesh>();
  t->text = "Ура";
  t->fontSize = 20;
  t->characterSize = 0.1f;  // 0.2 units = 20 px; null metrics: 10 px a character
  t->anchor = TextAnchor::UpperLeft;
  engine.Step(0.02);
  ASSERT_EQ(renderer.texts(), std::vector<std::string>{"Ура"});
  // Three characters at 10 px make 30, though the text is six bytes in UTF-8.
  EXPECT_EQ(renderer.calls()[0].rect, RectF(500, 500, 30, 24));
  t->anchor = TextAnchor::LowerRight;
  engine.Step(0.02);
  // With the opposite corner on the anchor, x moves by the width, 500 to 470, and y by the height,
  // 500 to 524. The call is at index 0 again because a new frame starts a new list.
  EXPECT_EQ(renderer.calls()[0].rect, RectF(470, 524, 30, 24));
}

// The machine's fonts (scripts/setup installs DejaVu and Noto): fontconfig
// names a face covering Russian and a heavier one of the same family, and
// font_path overrides both.
TEST(FontLocatorTest, FontconfigFindsARussianFaceAndItsHeavyOneUnlessFontPathIsSet) {
  // Settings are shared by the whole process, so the test starts from the defaults and goes back
  // to them at the end.
  Settings::Reset();
  const FontLocator::Faces found = FontLocator::FindFaces(nullptr);
  ASSERT_FALSE(found.regular.empty());
  EXPECT_TRUE(std::filesystem::is_regular_file(found.regular)) << found.regular;
  EXPECT_NE(found.heavy, found.regular);
  std::string family;
  EXPECT_EQ(FontLocator::Ask("sans-serif", "ru", 80, &family), found.regular);
  EXPECT_FALSE(family.empty());
  EXPECT_EQ(FontLocator::Ask("sans-serif", "xx-no-such-language", 80), "") << "a face that lacks the language is refused";
  Settings::Get().font_path = found.regular;
  EXPECT_EQ(FontLocator::FindFaces(nullptr).heavy, "") << "the file set is emboldened, not swapped";
  // A font_path that names no file is an error: no other face is put in its place, and the message
  // names the setting.
  Settings::Get().font_path = "/nonexistent/font.ttf";
  std::string error;
  EXPECT_EQ(FontLocator::FindFaces(&error).regular, "");
  EXPECT_NE(error.find("font_path"), std::string::npos) << error;
  Settings::Reset();
}

}  // namespace
}  // namespace pouty

namespace pouty {
namespace {

// A shared material recolours every sprite that holds it; a sprite that
// asked for its own material leaves the group and keeps what it had.
TEST_F(SpriteDrawing, SharedMaterialColoursTheGroupAndOwnCopiesLeaveIt) {
  auto shared = std::make_shared<Material>();
  SpriteRenderer* a = Sprite("A", 1);
  SpriteRenderer* b = Sprite("B", 2);
  SpriteRenderer* lone = Sprite("Lone", 3);
  for (SpriteRenderer* s : {a, b, lone}) {
    // White lets the material's colour through unchanged, in place of the red that Sprite set.
    s->color = Color::White();
    s->sharedMaterial = shared;
  }
  shared->color = Color(0.5f, 0.25f, 1, 1);
  // The first call to material() gives the sprite its copy of (0.5, 0.25, 1, 1), so the shared
  // colour has to be set before it. The later change to red passes the copy by, and this sprite
  // draws with (0.5, 0.25, 0.5, 1).
  lone->material().color.b = 0.5f;  // its own copy of the shared colour, then changed
  shared->color = Color(1, 0, 0, 1);
  engine.Step(0.02);
  ASSERT_EQ(renderer.calls().size(), 3u);
  EXPECT_EQ(renderer.calls()[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(renderer.calls()[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(renderer.calls()[2].color, Color(0.5f, 0.25f, 0.5f, 1));
  EXPECT_EQ(&lone->material(), lone->sharedMaterial.get()) << "asking again keeps the same copy";
}

}  // namespace
}  // namespace pouty
