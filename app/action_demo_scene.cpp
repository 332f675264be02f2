/*
 * Builds the demo's object tree under one root and returns that root. A character map becomes tile
 * sprites plus a grid of blocked cells, and its @ sets where the walker stands. The walker asks
 * that grid through a callback before each step, so its movement does not rest on physics
 * contacts. The camera is built after the walker because it needs it as a target. Sorting orders
 * stack the layers: free tiles 0, blocked tiles 10, trail 15, shadow and figure 19 to 22, sparks
 * 30.
 */
#include "app/action_demo_scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/action_demo_walker.h"
#include "settings/back_to_scene.h"
#include "platform/anim/animation_library.h"
#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/scene.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/camera_follow.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

namespace {

// Top row first. W wall, S shelf, p plant, c crate, o stool: blocked;
// . floor, r rug: free. The walker starts at @.
const char* const kRoom[] = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "WSSS....p.......W.....SSSS.W",
    "W...............W..........W",
    "W...rrrr........W....o.....W",
    "W...rrrr...c.......o...o...W",
    "W...rrrr...c...............W",
    "W...........p.....WWWWW..p.W",
    "WWWWW..WWWWWW.....W........W",
    "W.................W...rrr..W",
    "W..o........@.........rrr..W",
    "W.......c.............rrr..W",
    "Wp.....cc.........W........W",
    "W.................WWWW..WWWW",
    "W...rrr.....p..............W",
    "W...rrr..o...........c...p.W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};
constexpr int kRows = static_cast<int>(sizeof(kRoom) / sizeof(kRoom[0]));
// Every row of the map must hold this many characters: the loop below reads them all, and a
// shorter row would be read past its end.
constexpr int kColumns = 28;

// Cells of tiles.svg.
int CellOf(char c, int x, int y) {
  switch (c) {
    case 'W': return 2;
    case 'r': return 3;
    case 'p': return 4;
    case 'c': return 5;
    case 'S': return 6;
    case 'o': return 7;
    // Plain floor alternates between cells 0 and 1 like a chessboard; the @ at (12, 6) lands here
    // too and gets 18 % 2 = 0.
    default: return (x + y) % 2;
  }
}

SpriteRenderer* Part(Scene& scene, GameObject* parent, const char* name, const char* picture, Vector2 at, int order) {
  GameObject* o = scene.Create(name, parent);
  o->transform.localPosition = {at.x, at.y, 0};
  auto* s = o->AddComponent<SpriteRenderer>();
  s->sprite = Picture::Load(picture);
  s->sortingOrder = order;
  return s;
}

}  // namespace

GameObject* BuildActionDemoScene(Scene& scene) {
  GameObject* root = scene.Create("ActionDemo");
  // Esc goes back to the game (opened from the developer panel).
  root->AddComponent<BackToScene>();

  // The room: one sprite a cell, all cut from one sheet.
  PictureRef sheet = Picture::Load("art/action/tiles.svg");
  if (sheet) sheet->pixelsPerUnit = 64;  // one cell, one world unit
  PictureAtlas atlas(sheet, 4, 2);
  // Shared because the callback handed to the walker outlives this function and still needs the
  // grid.
  auto blocked = std::make_shared<std::vector<bool>>(kColumns * kRows, false);
  GameObject* room = scene.Create("Room", root);
  Vector2 start{};
  for (int row = 0; row < kRows; ++row)
    for (int x = 0; x < kColumns; ++x) {
      char c = kRoom[row][x];
      // The map lists its top row first while y grows upwards, so rows are flipped: the @ in row
      // 9, column 12 gets y = 16 - 1 - 9 = 6.
      int y = kRows - 1 - row;
      GameObject* tile = scene.Create("Tile", room);
      tile->transform.localPosition = {static_cast<float>(x), static_cast<float>(y), 0};
      auto* s = tile->AddComponent<SpriteRenderer>();
      if (sheet) atlas.Show(*s, CellOf(c, x, y));
      s->sortingOrder = c == '.' || c == 'r' || c == '@' ? 0 : 10;
      (*blocked)[static_cast<size_t>(y * kColumns + x)] = !(c == '.' || c == 'r' || c == '@');
      if (c == '@') start = {static_cast<float>(x), static_cast<float>(y)};
    }

  // The walker: parts its clips move, a trail at its feet and its sparks.
  GameObject* walker = scene.Create("Walker", root);
  // Half a unit up puts the feet box of ActionDemoWalker::Free inside the starting cell: from y =
  // 6.5 it spans 5.95 to 6.3, which rounds to 6.
  walker->transform.localPosition = {start.x, start.y + 0.5f, 0};
  Part(scene, walker, "Shadow", "art/action/shadow.svg", {0, -0.52f}, 19);
  Part(scene, walker, "LegL", "art/action/walker_leg.svg", {-0.13f, -0.3f}, 20);
  Part(scene, walker, "LegR", "art/action/walker_leg.svg", {0.13f, -0.3f}, 20);
  Part(scene, walker, "Body", "art/action/walker_body.svg", {0, 0.05f}, 21);
  Part(scene, walker, "Head", "art/action/walker_head.svg", {0, 0.6f}, 22);
  // The walker looks up "Trail" and "Sparks" by name, so renaming either child here would leave
  // that effect undriven.
  GameObject* feet = scene.Create("Trail", walker);
  feet->transform.localPosition = {0, -0.5f, 0};
  auto* trail = feet->AddComponent<TrailRenderer>();
  trail->time = 0.6f;
  trail->startWidth = 0.35f;
  trail->endWidth = 0.05f;
  trail->startColor = Color::Hex(0xf2b84b, 0.8f);
  trail->endColor = Color::Hex(0xf2b84b, 0);
  trail->sortingOrder = 15;
  GameObject* sparksObj = scene.Create("Sparks", walker);
  sparksObj->transform.localPosition = {0, 0.3f, 0};
  auto* sparks = sparksObj->AddComponent<ParticleSystem>();
  sparks->playOnAwake = false;
  sparks->picture = Picture::Load("art/action/spark.svg");
  sparks->lifetime = {0.6f, 1.2f};
  sparks->speed = {2, 5};
  sparks->size = {0.12f, 0.3f};
  sparks->gravity = {0, -6};
  sparks->colorMin = Color::Hex(0xf2b84b);
  sparks->colorMax = Color::Hex(0xe8566c);
  sparks->sortingOrder = 30;
  auto* animator = walker->AddComponent<Animator>();
  if (auto set = AnimationLibrary::Load("anim/walker.yaml")) animator->SetController(set->Controller("Walker"));
  auto* hit = walker->AddComponent<BoxCollider2D>();
  hit->isTrigger = true;
  // With the offset below, the box runs from 0.5 under the walker's origin to 0.9 over it, so a
  // tap on legs or head counts.
  hit->size = {0.8f, 1.4f};
  hit->offset = {0, 0.2f};
  auto* control = walker->AddComponent<ActionDemoWalker>();
  control->blocked = [blocked](int x, int y) {
    // Outside the map counts as blocked, and this must be tested before indexing: x = -1 in row 6
    // would give 167, the last cell of row 5.
    if (x < 0 || y < 0 || x >= kColumns || y >= kRows) return true;
    return static_cast<bool>((*blocked)[static_cast<size_t>(y * kColumns + x)]);
  };

  GameObject* camObj = scene.Create("Camera", root);
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<Camera>();
  // About ten cells across the window's shorter side, the room's height at most.
  float aspect = static_cast<float>(Screen::width()) / static_cast<float>(std::max(Screen::height(), 1));
  // This is half the height in view. An aspect of 0.8 gives 5 / 0.8 = 6.25, ten units across; at
  // 0.5 the result 10 is cut to 8, all 16 rows.
  cam->orthographicSize = aspect >= 1 ? 5.f : std::min(5.f / aspect, kRows / 2.f);
  cam->backgroundColor = Color::Hex(0x3b2624);
  auto* follow = camObj->AddComponent<CameraFollow>();
  follow->target = walker;
  follow->smoothTime = 0.15f;
  follow->useBounds = true;
  // Tiles are centred on whole coordinates, so the room starts half a unit before 0 and ends at
  // 27.5 by 15.5.
  follow->bounds = {-0.5f, -0.5f, static_cast<float>(kColumns), static_cast<float>(kRows)};

  // The joystick takes a finger anywhere in the lower left.
  GameObject* canvasObj = scene.Create("Canvas", root);
  canvasObj->AddComponent<Canvas>();
  auto* scaler = canvasObj->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1920, 1080};
  scaler->matchWidthOrHeight = 1;
  GameObject* stickObj = scene.Create("Joystick", canvasObj);
  RectTransform* rt = RectOf(stickObj);
  rt->SetAnchors({0, 0}, {0.4f, 0.6f});
  // With no extra size the anchors alone set the area: 768 by 648 units on a 1920 by 1080 canvas.
  rt->sizeDelta = {0, 0};
  auto* stick = stickObj->AddComponent<Joystick>();
  stick->radius = 0.25f;
  return root;
}

}  // namespace pouty
