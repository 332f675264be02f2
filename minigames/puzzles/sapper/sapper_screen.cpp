/*
 * Builds the minesweeper widgets and wires them to the controller. BuildSapperScreen creates the
 * frame, the counters and the cell container, and hands the controller a template function; the
 * controller calls it from Awake, once per cell, and MakeCell then builds that cell's objects.
 * Layout is computed from the controller's field size at that moment, so the size has to be final
 * before Awake runs.
 */
#include "minigames/puzzles/sapper/sapper_screen.h"

#include "minigames/puzzles/board_screen.h"
#include "minigames/puzzles/sapper/button_long_press.h"
#include "minigames/puzzles/sapper/sapper_cell.h"
#include "minigames/puzzles/sapper/sapper_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_widgets.h"

namespace pouty {
namespace {

constexpr float kBoard = 1000, kInset = 34;

struct CellLayout {
  float size, step;
};

// The longer side sets the step, so cells stay square and the field fits both ways. For 9 x 9 the
// step is (1000 - 68) / 9 = 103.6 and the cell 97.6, leaving a gap of 6.
CellLayout LayoutFor(int sizeX, int sizeY) {
  const int side = std::max(sizeX, sizeY);
  const float step = (kBoard - 2 * kInset) / static_cast<float>(side);
  return {step - 6, step};
}

SapperCell* MakeCell(GameObject* parent, SapperController* game) {
  const CellLayout l = LayoutFor(game->FieldSizeX, game->FieldSizeY);
  // The controller appends a cell only after this returns, so the current size is the new cell's
  // index. With 11 cells made on a 9-wide field, the next is x = 2, y = 1, matching the
  // controller's own loop.
  const int index = static_cast<int>(game->GameField.size());
  const int x = index % game->FieldSizeX, y = index / game->FieldSizeX;
  GameObject* o = parent->CreateChild(Cat("Cell", x, "_", y));
  RectTransform* r = RectOf(o);
  r->SetAnchors({0, 1}, {0, 1});
  r->pivot = {0, 1};
  r->sizeDelta = {l.size, l.size};
  // Measured from the container's top left corner, where y grows upward, so rows go down with
  // negative values. The 3 is half the gap between cells: cell (1, 0) starts at 34 + 3 + 103.6 =
  // 140.6.
  r->SetAnchoredPosition({kInset + 3 + l.step * static_cast<float>(x), -kInset - 3 - l.step * static_cast<float>(y)});
  auto* cell = o->AddComponent<SapperCell>();
  cell->Background = o->AddComponent<Image>();
  cell->Background->cornerRadius = l.size * 0.16f;
  cell->Button = o->AddComponent<Button>();
  cell->Button->targetGraphic = cell->Background;
  cell->Button->colors.highlighted = Color::Hex(0xffe2cf);
  cell->Button->colors.pressed = Color::Hex(0xf0c0a0);
  cell->Button->colors.disabled = Color::White();  // an opened count is flat, not greyed
  cell->Press = o->AddComponent<ButtonLongPress>();
  // Presses are taken from ButtonLongPress, not from the Button's own click, so that a hold which
  // placed a flag does not also open the cell. The Button serves for the colours and for the hover
  // test behind the right click.
  cell->Press->onClick.AddListener([cell] { cell->Click(); });
  cell->Press->onLongPress.AddListener([cell] { cell->LongClick(); });

  GameObject* focus = o->CreateChild("Focus");
  RectOf(focus)->Stretch();
  // The ring reaches 5 units past the cell on each side.
  RectOf(focus)->SetOffsets({-5, -5}, {5, 5});
  cell->Focus = focus->AddComponent<Image>();
  cell->Focus->sprite = Picture::Load("art/ui/focus.svg");
  // The ring, picture and frame ignore the pointer, so presses reach the cell's background.
  cell->Focus->raycastTarget = false;
  cell->Focus->SetEnabled(false);

  GameObject* image = o->CreateChild("Image");
  RectOf(image)->Stretch();
  RectOf(image)->SetOffsets({l.size * 0.06f, l.size * 0.06f}, {-l.size * 0.06f, -l.size * 0.06f});
  cell->Image = image->AddComponent<Image>();
  cell->Image->preserveAspect = true;
  cell->Image->raycastTarget = false;
  GameObject* text = o->CreateChild("Text");
  RectOf(text)->Stretch();
  cell->Text = ui_kit::Label(text, "", static_cast<int>(l.size * 0.6f));
  cell->Text->wrap = false;
  cell->FLAG = Picture::Load("art/ui/flag.svg");
  cell->TRUE_FLAG = Picture::Load("art/ui/flag_true.svg");
  cell->BROKEN_FLAG = Picture::Load("art/ui/flag_broken.svg");
  cell->BOMB = Picture::Load("art/ui/bomb.svg");
  return cell;
}

}  // namespace

SapperController* BuildSapperScreen(GameObject* parent, Flowchart* flowchart, RelationLevelController* relations) {
  BoardScreen s = MakeBoardScreen(parent, "Sapper");
  // The screen is inactive: the references below are set before Awake checks them.
  auto* game = AddBoardGame<SapperController>(s, flowchart, relations);
  // Awake refuses to start without Timer, while FlagsText may be null.
  game->Timer = Stat(s.stats, "Timer", -175, "Время", "Time");
  game->FlagsText = Stat(s.stats, "Flags", 175, "Флажки", "Flags");
  SetHint(s, "Удержи клетку — флажок", "Hold a cell to flag it");

  auto* frame = s.board->AddComponent<Image>();
  frame->sprite = Picture::Load("art/ui/board.svg");
  frame->raycastTarget = false;
  GameObject* cells = s.board->CreateChild("Cells");
  RectOf(cells)->Stretch();
  game->CellsContainer = cells;
  // Only stored here; the controller runs it later, passing CellsContainer as the parent.
  game->CellTemplate = [game](GameObject* p) { return MakeCell(p, game); };
  return game;
}

}  // namespace pouty
