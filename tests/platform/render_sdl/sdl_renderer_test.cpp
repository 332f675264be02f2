// The SDL backend's cached layers, in a hidden window: a layer must look
// like its parts drawn one by one (soft, overlapping edges included), be
// reused while it only moves or stretches a little, and be composed again
// when a part changes.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/render/picture_atlas.h"
#include "platform/render/sdl/sdl_draw_call.h"
#include "platform/render/sdl/sdl_renderer.h"
#include "tests/support/temp_folder.h"

namespace pouty {
namespace {

PictureRef Svg(const std::string& body) {
  std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>" + body + "</svg>";
  return Picture::FromBytes(std::vector<uint8_t>(s.begin(), s.end()), "test");
}

class SdlLayerTest : public ::testing::Test {
 protected:
  // Layers and batches are what the OpenGL renderer offers; the software
  // renderer, chosen where there is no GPU, draws without them (below).
  virtual const char* Driver() const { return "opengl"; }
  void SetUp() override {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
    window = SDL_CreateWindow("layer", 0, 0, 160, 120, SDL_WINDOW_HIDDEN);
    if (!window) GTEST_SKIP() << "no window: " << SDL_GetError();
    std::string error;
    sdl = SdlRenderer::CreateFor(window, false, Driver(), &error);
    if (!sdl) GTEST_SKIP() << "no " << Driver() << " renderer: " << error;
    renderer = std::make_unique<SdlRenderer>(sdl, "");
    tmp.emplace("pouty-layer");
    dir = tmp->path;
  }
  void TearDown() override {
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    tmp.reset();
    SDL_Quit();
  }
  // One frame of a soft circle over a half-transparent square on a green
  // backdrop, optionally as one layer; returns its pixels.
  std::vector<uint32_t> Frame(bool layer, RectF at, Color tint = Color::White()) {
    renderer->BeginFrame(Color{0.2f, 0.6f, 0.3f, 1});
    if (layer) renderer->BeginLayer(at);
    renderer->DrawPicture(*square, at, tint, {});
    renderer->DrawPicture(*circle, at, Color{1, 1, 1, 0.8f}, {});
    if (layer) renderer->EndLayer();
    return Pixels();
  }
  std::vector<uint32_t> One(const Picture& p, RectF at, const DrawOptions& o) {
    renderer->BeginFrame(Color{0.2f, 0.6f, 0.3f, 1});
    renderer->DrawPicture(p, at, Color::White(), o);
    return Pixels();
  }
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> px = Read();
    renderer->Present();
    return px;
  }
  // What the window shows after the frame is presented (in part, if only
  // part of it changed).
  std::vector<uint32_t> Shown() {
    renderer->Present();
    return Read();
  }
  std::vector<uint32_t> Read() {
    std::string path = (dir / "frame.png").string(), error;
    EXPECT_TRUE(renderer->SaveScreenshot(path, &error)) << error;
    SDL_Surface* s = IMG_Load(path.c_str());
    std::vector<uint32_t> px;
    if (!s) return px;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; y < c->h; ++y)
      for (int x = 0; x < c->w; ++x) px.push_back(static_cast<uint32_t*>(c->pixels)[y * c->pitch / 4 + x]);
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
    return px;
  }
  static int Difference(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
    return d;
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  std::optional<TempFolder> tmp;
  std::filesystem::path dir;
  PictureRef square = Svg("<rect x='8' y='8' width='40' height='40' fill='#2040c0' fill-opacity='0.5'/>");
  PictureRef circle = Svg("<circle cx='36' cy='36' r='22' fill='#e03020' fill-opacity='0.6'/>");
  void CheckLayer();
};

TEST_F(SdlLayerTest, ALayerLooksLikeItsPartsAndIsComposedOnlyWhenAPartChanges) { CheckLayer(); }

void SdlLayerTest::CheckLayer() {
  // Off the pixel grid, as her rectangle usually is.
  const RectF at(20.4f, 10.7f, 96.3f, 95.8f);
  std::vector<uint32_t> parts = Frame(false, at);
  std::vector<uint32_t> layered = Frame(true, at);
  ASSERT_EQ(parts.size(), layered.size());
  ASSERT_FALSE(parts.empty());
  // Sampling may round differently at a few edge pixels; wrong blending
  // shows over every soft or see-through area.
  int off = 0;
  for (size_t i = 0; i < parts.size(); ++i) off += Difference(parts[i], layered[i]) > 3;
  EXPECT_LE(off, 40) << "of " << parts.size() << " pixels, the layer's blending differs from its parts'";
  const long composed = renderer->layersComposed();
  if (composed == 0) GTEST_SKIP() << "this renderer draws layers part by part";

  // Moved and a pixel taller (a breath): the same texture.
  Frame(true, RectF(21.4f, 10.7f, 96.3f, 96.8f));
  EXPECT_EQ(renderer->layersComposed(), composed);
  // A part changes (the room's evening light): composed again.
  Frame(true, RectF(21.4f, 10.7f, 96.3f, 96.8f), Color{0.9f, 0.8f, 0.8f, 1});
  EXPECT_EQ(renderer->layersComposed(), composed + 1);
  // Much larger (the window grew): composed again at the new size, sharp.
  Frame(true, RectF(21.4f, 10.7f, 144, 144), Color{0.9f, 0.8f, 0.8f, 1});
  EXPECT_EQ(renderer->layersComposed(), composed + 2);
}

// Pictures keep only their visible part as a texture; drawn flipped,
// rotated or in part they must land where the whole picture would.
TEST_F(SdlLayerTest, APictureKeptInPartDrawsWhereTheWholeOneWould) {
  const std::string shape = "<path d='M10 12 L40 8 L34 30 Z' fill='#c02040'/><circle cx='44' cy='40' r='6' fill='#2040c0'/>";
  PictureRef cropped = Svg(shape);
  // A barely visible full-size backdrop keeps this one whole.
  PictureRef whole = Svg("<rect width='64' height='64' fill='#000000' fill-opacity='0.004'/>" + shape);
  struct Case {
    const char* name;
    DrawOptions options;
  } cases[] = {
      {"plain", {}},
      {"flipped", {{0, 0, 1, 1}, true, true, 0}},
      {"rotated", {{0, 0, 1, 1}, false, false, 30}},
      {"a part", {{0.1f, 0.3f, 0.6f, 0.5f}, false, false, 0}},
      {"a part, flipped and rotated", {{0.1f, 0.3f, 0.6f, 0.5f}, true, false, -45}},
  };
  const RectF at(30.3f, 12.6f, 96.4f, 96.2f);
  for (const Case& c : cases) {
    std::vector<uint32_t> a = One(*whole, at, c.options), b = One(*cropped, at, c.options);
    ASSERT_EQ(a.size(), b.size());
    int off = 0;
    for (size_t i = 0; i < a.size(); ++i) off += Difference(a[i], b[i]) > 3;
    EXPECT_LE(off, 40) << c.name;
  }
}

// Particles and trails: triangles land where their vertices say (y up),
// in their colours, sample their picture, and look the same inside a layer.
TEST_F(SdlLayerTest, TrianglesLandWhereTheirVerticesSay) {
  auto quad = [](RectF r, Color c, std::vector<Vertex>& out) {
    Vertex bl{{r.x, r.y}, c, {0, 0}}, tl{{r.x, r.yMax()}, c, {0, 1}}, tr{{r.xMax(), r.yMax()}, c, {1, 1}},
        br{{r.xMax(), r.y}, c, {1, 0}};
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
  };
  std::vector<Vertex> plain, dotted;
  quad({20, 10, 40, 30}, Color{1, 0, 0, 1}, plain);
  quad({100, 60, 40, 40}, Color{0, 0, 1, 1}, dotted);
  PictureRef dot = Svg("<circle cx='32' cy='32' r='16' fill='#ffffff'/>");
  auto draw = [&](bool layer) {
    renderer->BeginFrame(Color{0.2f, 0.6f, 0.3f, 1});
    if (layer) renderer->BeginLayer({0, 0, 160, 120});
    renderer->DrawTriangles(nullptr, plain.data(), plain.size());
    renderer->DrawTriangles(dot.get(), dotted.data(), dotted.size());
    if (layer) renderer->EndLayer();
    return Pixels();
  };
  auto at = [](const std::vector<uint32_t>& px, int x, int y) { return px[static_cast<size_t>((119 - y) * 160 + x)]; };
  std::vector<uint32_t> flat = draw(false);
  draw(false);  // the texture of the dot is ready by now
  flat = draw(false);
  ASSERT_EQ(flat.size(), 160u * 120u);
  const uint32_t backdrop = at(flat, 5, 5);
  EXPECT_LE(Difference(at(flat, 40, 25), 0xffff0000), 2) << "inside the red quad";
  EXPECT_LE(Difference(at(flat, 40, 50), backdrop), 2) << "above it";
  EXPECT_LE(Difference(at(flat, 120, 80), 0xff0000ff), 8) << "the dot's centre, tinted blue: " << std::hex << at(flat, 120, 80);
  EXPECT_LE(Difference(at(flat, 103, 63), backdrop), 8) << "the dot's transparent corner";
  std::vector<uint32_t> layered = draw(true);
  for (int y : {25, 80})
    for (int x : {40, 103, 120}) EXPECT_LE(Difference(at(layered, x, y), at(flat, x, y)), 3) << x << "," << y;
}

// Tiles of one sheet go to SDL as one batch, each showing its own cell in
// its own tint; a rotated copy in between splits the run and keeps its tint.
TEST_F(SdlLayerTest, AtlasTilesDrawAsOneBatchInTheirCellsAndTints) {
  PictureRef sheet = Svg("<rect width='32' height='32' fill='#ff0000'/><rect x='32' width='32' height='32' fill='#00ff00'/>"
                         "<rect y='32' width='32' height='32' fill='#0000ff'/><rect x='32' y='32' width='32' height='32' fill='#ffffff'/>");
  PictureAtlas atlas(sheet, 2, 2);
  auto at = [](const std::vector<uint32_t>& px, int x, int y) { return px[static_cast<size_t>((119 - y) * 160 + x)]; };
  auto frame = [&](bool rotatedBetween) {
    renderer->BeginFrame(Color{0.2f, 0.6f, 0.3f, 1});
    for (int cell = 0; cell < 4; ++cell) {
      DrawOptions o;
      o.source = atlas.Cell(cell);
      Color tint = cell == 3 ? Color{1, 1, 0, 1} : Color::White();
      renderer->DrawPicture(*sheet, {10.f + 36 * static_cast<float>(cell), 10, 32, 32}, tint, o);
      if (rotatedBetween && cell == 1) {
        DrawOptions r = o;
        r.rotation = 90;
        renderer->DrawPicture(*sheet, {60, 70, 32, 32}, Color{1, 0, 1, 1}, r);
      }
    }
    return Pixels();
  };
  long before = renderer->batchesSent();
  std::vector<uint32_t> px = frame(false);
  ASSERT_EQ(px.size(), 160u * 120u);
  EXPECT_EQ(renderer->batchesSent() - before, 1);
  const uint32_t want[] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00};
  for (int cell = 0; cell < 4; ++cell)
    EXPECT_LE(Difference(at(px, 26 + 36 * cell, 26), want[cell]), 2) << "cell " << cell << std::hex << " " << at(px, 26 + 36 * cell, 26);
  before = renderer->batchesSent();
  px = frame(true);
  EXPECT_EQ(renderer->batchesSent() - before, 2);
  EXPECT_LE(Difference(at(px, 76, 86), 0xff000000), 2) << "the rotated green cell tinted magenta: black";
  EXPECT_LE(Difference(at(px, 26 + 36 * 3, 26), 0xffffff00), 2);
}

class SdlSoftwareTest : public SdlLayerTest {
 protected:
  const char* Driver() const override { return "software"; }
  // A square of one colour from a file of its own (so a test can take the
  // file away and see whether the picture is decoded again).
  PictureRef FilePicture(const char* name, const char* colour) {
    std::ofstream(dir / name) << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><rect width='64' "
                                 "height='64' fill='" << colour << "'/></svg>";
    return Picture::Load((dir / name).string());
  }
};

// The software renderer composes layers too (straightened from
// premultiplied colour), and must look like the parts drawn one by one.
TEST_F(SdlSoftwareTest, ALayerLooksLikeItsPartsAndIsComposedOnlyWhenAPartChanges) {
  CheckLayer();
  EXPECT_GT(renderer->layersComposed(), 0);
}

// Frames redrawn only where they changed must show what a whole redraw
// would: a breath (the layer a pixel taller), a light shown and hidden
// (calls added and removed), the layer moved, over a backdrop that pokes
// out of the window (kept at its drawn size) and a panel over it all.
TEST_F(SdlSoftwareTest, APartialFrameLooksLikeAWholeOne) {
  PictureRef backdrop = Svg("<rect width='64' height='64' fill='#d0a070'/><rect x='10' y='6' width='30' height='40' fill='#3060a0'/>"
                            "<circle cx='44' cy='44' r='14' fill='#f0e0a0'/>");
  struct Step {
    const char* name;
    RectF her;
    bool light;
  } steps[] = {
      {"first", {40.3f, -20.6f, 70.2f, 140.4f}, false},
      {"a breath", {40.3f, -20.6f, 70.2f, 141.4f}, false},
      {"the light on", {40.3f, -20.6f, 70.2f, 141.4f}, true},
      {"moved", {47.8f, -20.6f, 70.2f, 141.4f}, true},
      {"the light off", {47.8f, -20.6f, 70.2f, 141.4f}, false},
  };
  auto frame = [&](const Step& s) {
    renderer->BeginFrame(Color{0.2f, 0.6f, 0.3f, 1});
    renderer->DrawPicture(*backdrop, {-20.5f, -10.2f, 200.7f, 140.3f}, Color::White(), {});
    renderer->BeginLayer(s.her);
    renderer->DrawPicture(*square, s.her, Color::White(), {});
    renderer->DrawPicture(*circle, s.her, Color{1, 1, 1, 0.8f}, {});
    renderer->EndLayer();
    if (s.light) renderer->DrawPicture(*circle, {118.3f, 84.6f, 20, 20}, Color::White(), {});
    renderer->DrawPicture(*square, {2.5f, 2.5f, 60, 30}, Color::White(), {});
  };
  for (const Step& s : steps) {
    frame(s);
    std::vector<uint32_t> partial = Shown();
    renderer->Invalidate();
    frame(s);
    std::vector<uint32_t> whole = Shown();
    ASSERT_EQ(partial.size(), 160u * 120u) << s.name;
    ASSERT_EQ(whole.size(), partial.size());
    int off = 0;
    for (size_t i = 0; i < whole.size(); ++i) off += Difference(partial[i], whole[i]) > 2;
    EXPECT_EQ(off, 0) << s.name;
  }
}

// Which area of a frame changed since the last one.
TEST(SdlDirtyArea, CoversWhatChangedAndGivesUpWhenTheStructureChanges) {
  using Kind = SdlDrawCall::Kind;
  auto rect = [](RectF r) {
    SdlDrawCall c(Kind::Rect);
    c.rect = r;
    return c;
  };
  const std::vector<SdlDrawCall> base = {SdlDrawCall(Kind::Clear), rect({10, 10, 20, 20}), rect({50, 50, 10, 10})};
  auto with = [&](auto change) {
    std::vector<SdlDrawCall> v = base;
    change(v);
    return v;
  };
  SdlDrawCall push(Kind::PushClip);
  push.rect = {0, 0, 40, 40};
  SdlDrawCall blue(Kind::Clear);
  blue.color = {0, 0, 1, 1};
  struct Case {
    const char* name;
    std::vector<SdlDrawCall> now;
    bool comparable;
    RectF area;
  } cases[] = {
      {"the same", base, true, {}},
      {"moved", with([&](auto& v) { v[2] = rect({60, 50, 10, 10}); }), true, {50, 50, 20, 10}},
      {"off the pixel grid", with([&](auto& v) { v[2] = rect({50.5f, 50, 10, 10}); }), true, {50, 50, 11, 10}},
      {"shown", with([&](auto& v) { v.insert(v.begin() + 2, rect({100, 20, 5, 5})); }), true, {100, 20, 5, 5}},
      {"hidden", with([&](auto& v) { v.erase(v.begin() + 1); }), true, {10, 10, 20, 20}},
      {"shown last", with([&](auto& v) { v.push_back(rect({0, 90, 8, 8})); }), true, {0, 90, 8, 8}},
      {"a clip came", with([&](auto& v) { v.insert(v.begin() + 1, {push, SdlDrawCall(Kind::PopClip)}); }), false, {}},
      {"a new clear colour", with([&](auto& v) { v[0] = blue; }), false, {}},
  };
  for (const Case& c : cases) {
    RectF area{-1, -1, -1, -1};
    const bool comparable = DirtyArea(c.now, base, [](const SdlDrawCall& k) { return k.kind == Kind::Rect ? k.rect : RectF(0, 0, 160, 120); }, 160, 120, &area);
    EXPECT_EQ(comparable, c.comparable) << c.name;
    if (comparable && c.comparable) {
      EXPECT_TRUE(area == c.area) << c.name << ": " << area.x << " " << area.y << " " << area.w << " " << area.h;
    }
  }
}

// A panel is pieces of one picture side by side at fractional places; the
// software renderer cut each edge on its own and left a line between them.
TEST_F(SdlSoftwareTest, PanelPiecesMeetWithoutSeams) {
  PictureRef white = Svg("<rect width='64' height='64' fill='#ffffff'/>");
  renderer->BeginFrame(Color{0, 0, 0, 1});
  const float x[] = {10.4f, 30.7f, 101.2f, 121.9f};  // piece edges
  const float u[] = {0, 0.25f, 0.75f, 1};
  for (int i = 0; i < 3; ++i) {
    DrawOptions o;
    o.source = {u[i], 0, u[i + 1] - u[i], 1};
    renderer->DrawPicture(*white, {x[i], 20.6f, x[i + 1] - x[i], 40.3f}, Color::White(), o);
  }
  std::vector<uint32_t> px = Pixels();
  ASSERT_EQ(px.size(), 160u * 120u);
  int seams = 0;
  for (int col = 12; col < 120; ++col) seams += Difference(px[static_cast<size_t>((119 - 40) * 160 + col)], 0xffffffff) > 40;
  EXPECT_EQ(seams, 0);
}

// Screens open and close: the pictures of a closed screen let go of their
// pixels a while after they left the screen, while a picture on screen keeps
// them however long nothing moves (one still shown by the next screen too),
// a picture drawn at a new size drops its old copy, and a screen opened
// again draws its pictures again.
TEST_F(SdlSoftwareTest, PicturesOffScreenLetGoOfTheirPixelsAndDrawAgain) {
  PictureRef red = FilePicture("red.svg", "#ff0000"), blue = FilePicture("blue.svg", "#0000ff"),
             shared = FilePicture("green.svg", "#00ff00");
  ASSERT_TRUE(red && blue && shared);
  auto draw = [&](const Picture& left, float size) {
    renderer->BeginFrame(Color{0, 0, 0, 1});
    renderer->DrawPicture(left, {10, 40, size, size}, Color::White(), {});
    renderer->DrawPicture(*shared, {100, 40, 32, 32}, Color::White(), {});
  };
  auto hold = [&](const Picture& left, float size) {  // the screen sits still
    for (long i = 0; i < SdlRenderer::kKeepPresents + 40; ++i) {
      draw(left, size);
      renderer->Present();
    }
  };
  const size_t square = 32 * 32 * 4;
  hold(*red, 32);
  EXPECT_EQ(renderer->decodedBytes(), 2 * square) << "pictures on screen keep their pixels";
  // The shared picture can no longer be decoded: it must never need to be.
  std::filesystem::remove(dir / "green.svg");
  EXPECT_FALSE(red->encodedHeld() || shared->encodedHeld()) << "decoded pictures keep no file";

  hold(*blue, 32);
  EXPECT_EQ(renderer->decodedBytes(), 2 * square) << "the closed screen's picture went, the shared one stayed";
  hold(*blue, 48);
  EXPECT_EQ(renderer->decodedBytes(), square + 48 * 48 * 4) << "the copy at the old size went";

  draw(*red, 32);
  std::vector<uint32_t> px = Pixels();
  ASSERT_EQ(px.size(), 160u * 120u);
  auto at = [&](int x, int y) { return px[static_cast<size_t>(y * 160 + x)]; };  // y down
  EXPECT_LE(Difference(at(26, 64), 0xffff0000), 2) << "the screen opened again draws its picture";
  EXPECT_LE(Difference(at(116, 64), 0xff00ff00), 2) << "the shared picture was never let go";
  EXPECT_EQ(renderer->decodedBytes(), 2 * square + 48 * 48 * 4);
}

// A part drawn stretched is kept at its drawn size; that copy goes with the
// picture's pixels when the screen closes, though a still screen draws no
// frames to age it by.
TEST_F(SdlSoftwareTest, StretchedCopiesGoWithTheirPictureOffScreen) {
  PictureRef half = FilePicture("half.svg", "#ff0000"), other = FilePicture("other.svg", "#0000ff");
  ASSERT_TRUE(half && other);
  auto hold = [&](const Picture& p, bool stretched) {
    for (long i = 0; i < SdlRenderer::kKeepPresents + 40; ++i) {
      renderer->BeginFrame(Color{0, 0, 0, 1});
      DrawOptions o;
      if (stretched) o.source = {0, 0, 0.5f, 1};  // its left half over the whole square
      renderer->DrawPicture(p, {10, 40, 32, 32}, Color::White(), o);
      renderer->Present();
    }
  };
  hold(*half, true);
  ASSERT_EQ(renderer->scaledCount(), 1u) << "the stretched half is kept at its drawn size";
  hold(*other, false);
  EXPECT_EQ(renderer->scaledCount(), 0u) << "the closed screen's stretched copy went with its picture";
}

// Screens closed one after another within the wait keep no more pixels
// off screen than the budget: the pictures that left first go first.
TEST_F(SdlSoftwareTest, PicturesOffScreenKeepNoMoreThanTheBudget) {
  const size_t square = 32 * 32 * 4;
  renderer->offScreenBudget = square;
  PictureRef first = FilePicture("a.svg", "#ff0000"), second = FilePicture("b.svg", "#0000ff"),
             third = FilePicture("c.svg", "#00ff00");
  auto draw = [&](const Picture& p) {
    renderer->BeginFrame(Color{0, 0, 0, 1});
    renderer->DrawPicture(p, {10, 40, 32, 32}, Color::White(), {});
  };
  for (const Picture* p : {first.get(), second.get(), third.get()})
    for (int i = 0; i < 20; ++i) {
      draw(*p);
      renderer->Present();
    }
  EXPECT_EQ(renderer->decodedBytes(), 2 * square) << "the one on screen and the one that left last";
  for (const char* name : {"a.svg", "b.svg"}) std::filesystem::remove(dir / name);
  draw(*second);
  std::vector<uint32_t> px = Pixels();
  ASSERT_EQ(px.size(), 160u * 120u);
  EXPECT_LE(Difference(px[64 * 160 + 26], 0xff0000ff), 2) << "kept: drawn without its file";
  draw(*first);
  px = Pixels();
  EXPECT_LE(Difference(px[64 * 160 + 26], 0xff000000), 2) << "gone: it had to be decoded again, and its file is gone";
}

}  // namespace
}  // namespace pouty
