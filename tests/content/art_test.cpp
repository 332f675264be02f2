// Every picture under content/art/ must decode with SDL2_image's built-in SVG
// rasteriser, which silently skips what it cannot draw: a file can "load" and
// still be blank or missing its shading. These tests read each file the way
// the game does and also refuse the SVG features that rasteriser ignores.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "scenes/avatar_data.h"
#include "wardrobe/wardrobe_catalogue.h"

namespace fs = std::filesystem;

namespace {

fs::path ArtDir() { return fs::path(POUTY_SOURCE_DIR) / "content" / "art"; }

std::vector<fs::path> SvgFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::exists(dir)) return files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Decodes like the game and converts to RGBA32 so the alpha can be read.
Surface Decode(const fs::path& p) {
  Surface raw(IMG_Load(p.string().c_str()));
  if (!raw) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

struct AlphaCount {
  long visible = 0;  // at least half covered
  long opaque = 0;
  long transparent = 0;
  long total = 0;
};

AlphaCount CountAlpha(SDL_Surface* s) {
  AlphaCount c;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      Uint8 a = row[x * 4 + 3];
      if (a >= 128) ++c.visible;
      if (a >= 250) ++c.opaque;
      if (a == 0) ++c.transparent;
      ++c.total;
    }
  }
  SDL_UnlockSurface(s);
  return c;
}

std::string TestName(const fs::path& p) {
  std::string n = fs::relative(p, ArtDir()).replace_extension().string();
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

class ArtFile : public testing::TestWithParam<fs::path> {
 protected:
  static void SetUpTestSuite() { SDL_Init(0); }
};

TEST_P(ArtFile, DecodesToAVisiblePicture) {
  Surface s = Decode(GetParam());
  ASSERT_TRUE(s) << IMG_GetError();
  ASSERT_GT(s->w, 0);
  ASSERT_GT(s->h, 0);
  AlphaCount c = CountAlpha(s.get());
  // The smallest part, the closed mouth, is a short line of a few dozen
  // pixels; a soft shadow may be faint, but it is there.
  EXPECT_GT(c.total - c.transparent, 40) << "nearly nothing was drawn";
}

// Features the rasteriser drops without an error, and the one it gets wrong:
// gradients in bounding-box units with plain numbers come out as a hard edge.
TEST_P(ArtFile, UsesOnlyWhatTheLoaderDraws) {
  const std::string text = ReadText(GetParam());
  struct Rule {
    const char* token;
    const char* why;
  };
  const Rule forbidden[] = {
      {"<text", "text is not rendered; draw shapes"},
      {"<use", "references are not resolved"},
      {"<symbol", "symbols are not rendered"},
      {"<image", "embedded or external images are not rendered"},
      {"<filter", "filters are ignored"},
      {"filter=", "filters are ignored"},
      {"<mask", "masks are ignored"},
      {"mask=", "masks are ignored"},
      {"<clipPath", "clip paths are ignored"},
      {"clip-path", "clip paths are ignored"},
      {"class=", "CSS classes are ignored"},
      {"<style", "style sheets are ignored"},
      {"xlink:href", "references are not resolved"},
  };
  for (const Rule& r : forbidden)
    EXPECT_EQ(text.find(r.token), std::string::npos) << r.token << ": " << r.why;

  for (const char* tag : {"<linearGradient", "<radialGradient"}) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
      std::string head = text.substr(at, text.find('>', at) - at);
      EXPECT_NE(head.find("gradientUnits=\"userSpaceOnUse\""), std::string::npos)
          << "gradient without userSpaceOnUse: " << head;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Content, ArtFile, testing::ValuesIn(SvgFiles(ArtDir())),
                         [](const testing::TestParamInfo<fs::path>& i) { return TestName(i.param); });

class ArtSet : public testing::Test {
 protected:
  static void SetUpTestSuite() { SDL_Init(0); }
};

// The puppet is drawn by stacking parts at one position, so a part on another
// canvas would be misplaced on screen; the character scene loads these names.
TEST_F(ArtSet, PuppetPartsShareOneCanvas) {
  Surface preview = Decode(ArtDir() / "nika" / "nika_preview.svg");
  ASSERT_TRUE(preview) << IMG_GetError();
  for (const char* part : {"head", "eyes_open", "eyes_iris.main", "eyes_pupils", "eyes_closed", "brows_neutral",
                           "brows_angry", "mouth_closed", "mouth_half", "mouth_open", "mouth_pout", "mouth_smile",
                           "mouth_surprised", "blush"})
    EXPECT_TRUE(fs::exists(ArtDir() / "nika" / (std::string(part) + ".svg"))) << part << " is missing";
  auto files = SvgFiles(ArtDir() / "nika");
  for (const auto& p : SvgFiles(ArtDir() / "wardrobe")) files.push_back(p);
  for (const auto& p : files) {
    if (p.parent_path().filename() == "background") continue;  // room-sized
    Surface s = Decode(p);
    ASSERT_TRUE(s) << p;
    EXPECT_EQ(s->w, preview->w) << p;
    EXPECT_EQ(s->h, preview->h) << p;
  }
}

// The rig puts every piece on its joint; a piece the table forgets is never
// drawn, and one drawn away from its joint tears at the elbow when it turns.
TEST_F(ArtSet, TheRigListsTheTwelvePiecesOnJointsTheirPicturesReach) {
  pouty::Diagnostics diag;
  pouty::AvatarRig rig = pouty::LoadAvatarRig(ArtDir() / "nika" / "rig.yaml", diag);
  ASSERT_TRUE(diag.ok()) << diag.Format();
  ASSERT_EQ(rig.pieces.size(), 12u);
  for (const char* pose : {"neutral", "hip", "wave", "crossed"}) EXPECT_TRUE(rig.poses.count(pose)) << pose;
  for (const pouty::RigPiece& piece : rig.pieces) {
    const fs::path file = ArtDir() / "nika" / "body" / (piece.name + ".svg");
    if (piece.name == "Back") {
      EXPECT_FALSE(fs::exists(file)) << "the bare body has nothing behind it";
      continue;
    }
    Surface s = Decode(file);
    ASSERT_TRUE(s) << file;
    if (piece.parent.empty()) continue;
    // A child piece covers its joint: the picture is opaque at the pivot.
    const int x = static_cast<int>(piece.pivot.x * s->w / 900), y = static_cast<int>(piece.pivot.y * s->h / 1800);
    const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    EXPECT_EQ(px[3], 255) << piece.name << " does not reach its joint (" << piece.pivot.x << ", " << piece.pivot.y
                          << ")";
  }
}

// The mistakes a rig table can hold, each reported (and the table refused).
TEST_F(ArtSet, RigMistakesAreReportedWithTheirLine) {
  const std::string pieces =
      "  - {name: Back}\n  - {name: Left_leg}\n  - {name: Right_leg}\n  - {name: Body}\n  - {name: Breast}\n"
      "  - {name: Neck}\n  - {name: Right_shoulder}\n  - {name: Right_arm, parent: Right_shoulder}\n"
      "  - {name: Right_hand, parent: Right_arm}\n  - {name: Left_shoulder}\n"
      "  - {name: Left_arm, parent: Left_shoulder}\n";
  struct Case {
    const char* what;
    std::string yaml;
    const char* message;
  } cases[] = {
      {"a piece missing", "pieces:\n" + pieces + "poses: {}\n", "\"Left_hand\" is missing"},
      {"a child before its parent",
       "pieces:\n  - {name: Left_hand, parent: Left_arm}\n" + pieces + "poses: {}\n", "must be listed before"},
      {"a piece off the list", "pieces:\n" + pieces + "  - {name: Left_hand}\n  - {name: Tail}\nposes: {}\n",
       "not one of the twelve"},
      {"a joint off the canvas",
       "pieces:\n" + pieces + "  - {name: Left_hand, parent: Left_arm, pivot: [322, 1900]}\nposes: {}\n",
       "off the 900 x 1800 canvas"},
      {"a pose turning nothing", "pieces:\n" + pieces + "  - {name: Left_hand}\nposes: {wave: {Tail: 10}}\n",
       "does not list"},
  };
  for (const Case& c : cases) {
    pouty::Diagnostics diag;
    pouty::AvatarRig rig = pouty::ParseAvatarRig(c.yaml, "rig.yaml", diag);
    EXPECT_TRUE(rig.empty()) << c.what;
    EXPECT_NE(diag.Format().find(c.message), std::string::npos) << c.what << ": " << diag.Format();
    EXPECT_NE(diag.Format().find("rig.yaml:"), std::string::npos) << c.what;
  }
}

// Rooms and the loading screen fill the screen behind everything: a hole
// would show the clear colour.
TEST_F(ArtSet, FullScreenPicturesAreFullHdAndOpaque) {
  auto pictures = SvgFiles(ArtDir() / "room");
  ASSERT_EQ(pictures.size(), 4u) << "one room per time of day";
  pictures.push_back(ArtDir() / "loading.svg");
  for (const auto& p : pictures) {
    Surface s = Decode(p);
    ASSERT_TRUE(s) << p;
    EXPECT_EQ(s->w, 1920) << p;
    EXPECT_EQ(s->h, 1080) << p;
    AlphaCount c = CountAlpha(s.get());
    EXPECT_EQ(c.opaque, c.total) << p;
  }
}

// A nine-slice picture stretches only between its insets, so everything
// there must read the same along the stretch: each row of the middle band
// (between left and right insets) is one colour across it, each column of
// the middle band (between top and bottom insets) one colour down it. A
// rounded corner or a decoration reaching past an inset would be smeared.
TEST_F(ArtSet, NineSliceInsetsCoverEverythingThatMustNotStretch) {
  std::vector<std::string> errors;
  auto table = pouty::Picture::ReadBorderTable(ArtDir() / "slices.yaml", &errors);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_TRUE(table.count("ui/panel.svg") && table.count("ui/button.svg") && table.count("ui/bar_fill.svg"))
      << "the panel, button and bar pictures stretch";
  auto pixel = [](SDL_Surface* s, int x, int y) {
    const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return std::array<int, 4>{px[0], px[1], px[2], px[3]};
  };
  auto same = [](const std::array<int, 4>& a, const std::array<int, 4>& b) {
    for (int i = 0; i < 4; ++i)
      if (std::abs(a[i] - b[i]) > 10) return false;
    return true;
  };
  for (const auto& [name, b] : table) {
    SCOPED_TRACE(name);
    Surface s = Decode(ArtDir() / name);
    ASSERT_TRUE(s) << IMG_GetError();
    const int l = static_cast<int>(b.left), r = s->w - static_cast<int>(b.right);
    const int t = static_cast<int>(b.top), bot = s->h - static_cast<int>(b.bottom);
    ASSERT_LT(l, r) << "the left and right insets leave no middle";
    ASSERT_LT(t, bot) << "the top and bottom insets leave no middle";
    SDL_LockSurface(s.get());
    int smeared = 0;
    for (int y = 0; y < s->h && smeared < 3; ++y)
      for (int x = l + 1; x < r && smeared < 3; ++x)
        if (!same(pixel(s.get(), x, y), pixel(s.get(), l, y)))
          ADD_FAILURE() << "row " << y << " changes at x " << x << " inside the insets", ++smeared;
    for (int x = 0; x < s->w && smeared < 3; ++x)
      for (int y = t + 1; y < bot && smeared < 3; ++y)
        if (!same(pixel(s.get(), x, y), pixel(s.get(), x, t)))
          ADD_FAILURE() << "column " << x << " changes at y " << y << " inside the insets", ++smeared;
    SDL_UnlockSurface(s.get());
  }
}

// The shop shows every catalogue item by its preview, and the character is
// dressed from costume/<id>/<Piece>.<layer>.svg, accessories/<id>.svg and
// background/<id>.svg: a missing file is a blank button or an item that is
// bought and never seen, a misspelt piece or layer name is a file nobody loads.
class Wardrobe : public ArtSet {
 protected:
  static fs::path WardrobeDir() { return ArtDir() / "wardrobe"; }
  static pouty::WardrobeCatalogue Catalogue() {
    pouty::Diagnostics diag;
    auto c = pouty::LoadWardrobeCatalogue(fs::path(POUTY_SOURCE_DIR) / "content" / "data" / "wardrobe.yaml", diag);
    EXPECT_TRUE(diag.ok()) << diag.Format();
    return c;
  }
  // Every file here decodes in ArtFile; the frame is read from the text.
  static bool OnPuppetCanvas(const fs::path& p) {
    const std::string text = ReadText(p);
    const std::string root = text.substr(0, text.find('>'));
    return root.find("width=\"900\" height=\"1800\" viewBox=\"0 0 900 1800\"") != std::string::npos;
  }
  static std::vector<std::string> Ids(const pouty::WardrobeCatalogue& c, const std::string& slot) {
    std::vector<std::string> ids;
    for (const auto& item : c.Items)
      if (item.Slot == slot) ids.push_back(item.Id);
    return ids;
  }
};

// What an item is drawn from: make_previews.py composes its preview from it.
fs::path ItemArt(const pouty::WardrobeItemRow& item) {
  const fs::path wardrobe = ArtDir() / "wardrobe";
  if (item.Slot == "Costume") return wardrobe / "costume" / item.Id;
  if (item.Slot == "Hair") return ArtDir() / "nika" / "hair" / item.Id;
  if (item.Slot == "Accessories") return wardrobe / "accessories" / (item.Id + ".svg");
  if (item.Slot == "Background")
    return item.Id == "room" ? ArtDir() / "room" / "room_day.svg" : wardrobe / "background" / (item.Id + ".svg");
  return ArtDir() / "nika" / "eyes_open.svg";
}

// An item that is drawn shows in the shop by a preview made from its art.
TEST_F(Wardrobe, EveryDrawnItemHasASquarePreview) {
  auto catalogue = Catalogue();
  ASSERT_FALSE(catalogue.empty());
  int drawn = 0;
  for (const auto& item : catalogue.Items) {
    SCOPED_TRACE(item.Slot + "/" + item.Id);
    if (!fs::exists(ItemArt(item))) continue;
    ++drawn;
    const fs::path preview = ArtDir() / item.PreviewPath;
    if (!fs::exists(preview)) {
      ADD_FAILURE() << item.PreviewPath << " is missing: run content/art/wardrobe/make_previews.py";
      continue;
    }
    Surface s = Decode(preview);
    ASSERT_TRUE(s) << IMG_GetError();
    EXPECT_EQ(s->w, s->h) << "previews sit in square buttons";
  }
  EXPECT_GE(drawn, 20);
}

TEST_F(Wardrobe, CostumeFilesAreRigPiecesAndLayers) {
  const std::set<std::string> pieces = {"Back",  "Left_leg",      "Right_leg", "Body",           "Breast",
                                        "Neck",  "Left_shoulder", "Left_arm",  "Left_hand",      "Right_shoulder",
                                        "Right_arm", "Right_hand", "Head"};
  const std::set<std::string> layers = {"main", "trim", "fixed"};
  // The character hides her top hair only for the costumes the avatar table
  // marks as covering the head, so only they may draw on it.
  std::set<std::string> headCovering;
  pouty::Diagnostics diag;
  auto avatar = pouty::ParseDataFile(fs::path(POUTY_SOURCE_DIR) / "content" / "data" / "avatar.yaml", diag);
  ASSERT_TRUE(avatar && avatar->Get("costumes")) << diag.Format();
  for (const auto& row : avatar->Get("costumes")->items) {
    const auto* covers = row.Get("covers_head");
    if (covers && covers->scalar == "true") headCovering.insert(row.Get("id")->scalar);
  }
  EXPECT_FALSE(headCovering.empty());
  auto catalogue = Catalogue();
  const auto costumes = Ids(catalogue, "Costume");
  ASSERT_FALSE(costumes.empty());
  for (const auto& folder : fs::directory_iterator(WardrobeDir() / "costume")) {
    const std::string id = folder.path().filename().string();
    SCOPED_TRACE(id);
    EXPECT_NE(std::find(costumes.begin(), costumes.end(), id), costumes.end()) << "no catalogue item wears it";
    std::set<std::string> worn;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      const std::string name = file.path().filename().string();
      std::smatch m;
      static const std::regex pattern(R"(([A-Za-z_]+)\.([a-z]+)\.svg)");
      ASSERT_TRUE(std::regex_match(name, m, pattern)) << name;
      EXPECT_TRUE(pieces.count(m[1])) << name << ": no body piece is called " << m[1];
      EXPECT_TRUE(layers.count(m[2])) << name << ": layers are main, trim and fixed";
      worn.insert(m[1]);
      EXPECT_TRUE(OnPuppetCanvas(file.path())) << name << " is not on the puppet canvas";
    }
    EXPECT_TRUE(worn.count("Body") || worn.count("Breast")) << "a costume covers her body";
    EXPECT_EQ(worn.count("Head") == 1, headCovering.count(id) == 1) << "Head layers and the hidden top hair disagree";
  }
}

// Tinted layers are multiplied by the player's colour, so anything but a
// neutral light grey would shift the colour bought; outlines stay ink.
TEST_F(Wardrobe, TintedLayersAreLightGreysAndInk) {
  static const std::regex colour("#([0-9a-fA-F]{2})([0-9a-fA-F]{2})([0-9a-fA-F]{2})\\b");
  int files = 0;
  for (const auto& p : SvgFiles(WardrobeDir() / "costume")) {
    const std::string name = p.filename().string();
    if (name.find(".main.") == std::string::npos && name.find(".trim.") == std::string::npos) continue;
    ++files;
    const std::string text = ReadText(p);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), colour); it != std::sregex_iterator(); ++it) {
      const std::string hex = (*it)[0];
      const int r = std::stoi((*it)[1], nullptr, 16), g = std::stoi((*it)[2], nullptr, 16),
                b = std::stoi((*it)[3], nullptr, 16);
      const bool grey = r == g && g == b && r >= 0xa0;  // fold lines may be a step darker than the shade
      EXPECT_TRUE(grey || hex == "#3b2624") << p.parent_path().filename().string() << "/" << name << ": " << hex;
    }
  }
  EXPECT_GT(files, 0);
}

// An accessory names the piece it rides on in its first comment.
TEST_F(Wardrobe, AccessoriesSitOnAPieceOfThePuppet) {
  auto catalogue = Catalogue();
  for (const auto& id : Ids(catalogue, "Accessories")) {
    SCOPED_TRACE(id);
    const fs::path p = WardrobeDir() / "accessories" / (id + ".svg");
    ASSERT_TRUE(fs::exists(p));
    const std::string text = ReadText(p);
    const size_t open = text.find("<!--");
    ASSERT_NE(open, std::string::npos);
    std::string piece = text.substr(open + 4, text.find("-->", open) - open - 4);
    piece.erase(0, piece.find_first_not_of(' '));
    piece.erase(piece.find_last_not_of(' ') + 1);
    EXPECT_TRUE(piece == "Head" || piece == "Neck" || piece == "Breast") << piece;
    EXPECT_TRUE(OnPuppetCanvas(p));
  }
}

// Backdrops stand in for the room, so they fill the screen the same way
// (the room itself is the time-of-day room above).
TEST_F(Wardrobe, BackgroundsAreFullHdAndOpaque) {
  auto catalogue = Catalogue();
  for (const auto& id : Ids(catalogue, "Background")) {
    SCOPED_TRACE(id);
    if (id == "room") continue;
    Surface s = Decode(WardrobeDir() / "background" / (id + ".svg"));
    ASSERT_TRUE(s) << IMG_GetError();
    EXPECT_EQ(s->w, 1920);
    EXPECT_EQ(s->h, 1080);
    AlphaCount c = CountAlpha(s.get());
    EXPECT_EQ(c.opaque, c.total);
  }
}

}  // namespace
