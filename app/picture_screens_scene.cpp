/*
 * Builds a menu and one screen per folder of pictures, all under a single root object that it
 * returns. Each screen is filled while it is being built and then switched off, so opening one
 * later creates nothing. From then on the click listeners do the work by switching the menu and
 * one screen in turn.
 */
#include "app/picture_screens_scene.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pouty {
namespace {

constexpr Color kBack = Color::Hex(0xf1e4da);
constexpr Color kAccent = Color::Hex(0xd9546e);

// Sets a size but no position: the menu's grid places the Open buttons, and the caller places
// Close. The label is a stretched child, so it covers the whole button.
Button* AddButton(Scene& scene, GameObject* parent, const std::string& name, const std::string& label) {
  GameObject* o = scene.Create(name, parent);
  RectOf(o)->sizeDelta = {150, 70};
  auto* img = o->AddComponent<Image>();
  img->color = kAccent;
  img->cornerRadius = 16;
  auto* b = o->AddComponent<Button>();
  GameObject* t = scene.Create("Label", o);
  RectOf(t)->Stretch();
  auto* text = t->AddComponent<Text>();
  text->text = label;
  text->fontSize = 30;
  text->color = Color::White();
  text->alignment = TextAnchor::MiddleCenter;
  return b;
}

// The pictures of one folder, by name, as content paths.
std::vector<std::string> PicturesIn(const std::filesystem::path& folder, const std::string& under) {
  // With ec, a folder that cannot be opened gives an empty list instead of an exception.
  // Extensions are not looked at: a regular file of whatever type becomes an entry.
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.is_regular_file()) out.push_back(under + "/" + e.path().filename().string());
  // Directory order is unspecified, so sorting keeps the cells in the same order from run to run.
  // It compares text: "10.png" comes before "2.png".
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

GameObject* BuildPictureScreensScene(Scene& scene) {
  GameObject* root = scene.Create("PictureScreens");
  GameObject* camObj = scene.Create("Camera", root);
  camObj->tag = "MainCamera";
  camObj->AddComponent<Camera>()->backgroundColor = kBack;

  GameObject* canvas = scene.Create("Canvas", root);
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1280, 720};
  scaler->matchWidthOrHeight = 0.5f;

  GameObject* menu = scene.Create("Menu", canvas);
  RectOf(menu)->Stretch();
  auto* menuGrid = menu->AddComponent<GridLayoutGroup>();
  menuGrid->cellSize = {150, 70};
  menuGrid->spacing = {20, 20};
  menuGrid->padding = {40, 40, 40, 40};

  std::vector<std::string> folders;
  std::error_code ec;
  const std::filesystem::path screens = Paths::ContentDir() / "art" / "screens";
  for (const auto& e : std::filesystem::directory_iterator(screens, ec))
    if (e.is_directory()) folders.push_back(e.path().filename().string());
  // Screen numbers are places in this sorted list, counted from 1: with folders a, b and c, Open2
  // shows b. A new folder can shift the numbers after it.
  std::sort(folders.begin(), folders.end());
  size_t pictures = 0;
  for (size_t i = 0; i < folders.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    GameObject* screen = scene.Create("Screen" + n, canvas);
    RectOf(screen)->Stretch();
    GameObject* grid = scene.Create("Pictures", screen);
    RectOf(grid)->Stretch();
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {72, 48};
    layout->spacing = {6, 6};
    layout->padding = {20, 20, 20, 100};
    for (const std::string& path : PicturesIn(screens / folders[i], "art/screens/" + folders[i])) {
      GameObject* cell = scene.Create("Picture", grid);
      auto* img = cell->AddComponent<Image>();
      img->sprite = Picture::Load(path);
      img->preserveAspect = true;
      img->raycastTarget = false;
      ++pictures;
    }
    Button* close = AddButton(scene, screen, "Close", "Close");
    // Close is a child of the screen, beside the grid, so the grid does not lay it out as one more
    // cell.
    RectOf(close->gameObject())->Place({1, 0}, {-100, 50}, {150, 70});
    screen->SetActive(false);
    // Both listeners hold raw pointers to the screen and the menu, so these objects have to live
    // as long as the buttons do. n is copied because it ends with the loop pass.
    close->onClick.AddListener([screen, menu, n] {
      screen->SetActive(false);
      menu->SetActive(true);
      Log::Info(Cat("Screen ", n, " closed"));
    });
    AddButton(scene, menu, "Open" + n, "Screen " + n)->onClick.AddListener([screen, menu, n] {
      menu->SetActive(false);
      screen->SetActive(true);
      Log::Info(Cat("Screen ", n, " opened"));
    });
  }
  Log::Info(Cat("Picture screens ready: ", folders.size(), " screens, ", pictures, " pictures"));
  return root;
}

}  // namespace pouty
