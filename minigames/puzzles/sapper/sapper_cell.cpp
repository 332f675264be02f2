/*
 * Draws one cell from the state it is handed and passes presses on to the controller. The widget
 * stores no board state: UpdateSprite rebuilds the look from its argument on each call. Click and
 * LongClick send only x and y; the controller works out the move and, if the board changed, calls
 * UpdateSprite with the new state.
 */
#include "minigames/puzzles/sapper/sapper_cell.h"

#include "minigames/puzzles/sapper/sapper_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pouty {
namespace {

// Count colours that stay apart for the common colour-vision deficiencies
// (blue, bluish green, vermilion, purple, ...), darkened to read on cream.
constexpr Color kCountColors[9] = {Color::Hex(0x3b2624), Color::Hex(0x0b5f9e), Color::Hex(0x00745a),
                                   Color::Hex(0xb84a00), Color::Hex(0x7a3b8f), Color::Hex(0x8a5a00),
                                   Color::Hex(0x1f6f8b), Color::Hex(0x3b2624), Color::Hex(0x555555)};
constexpr Color kClosed = Color::Hex(0xcf9f7a);
constexpr Color kOpen = Color::Hex(0xfff6ec);
constexpr Color kBlown = Color::Hex(0xf2a08f);

}  // namespace

void SapperCell::Click() {
  if (sapperController) sapperController->TapCell(x, y);
}

void SapperCell::LongClick() {
  if (sapperController) sapperController->FlagCell(x, y);
}

void SapperCell::UpdateSprite(const SapperCellState& s) {
  if (Text) Text->gameObject()->SetActive(false);
  if (Image) Image->gameObject()->SetActive(false);
  if (Button) Button->interactable = true;
  // Hidden is tested first, so a closed mine looks like any closed cell. Only the mine that was
  // tapped has state -2; mines shown at the end of a round stay -1 and get the open colour.
  if (Background) Background->color = s.hidden ? kClosed : s.state == -2 ? kBlown : kOpen;
  auto show = [&](const PictureRef& p) {
    if (!Image) return;
    Image->sprite = p;
    Image->gameObject()->SetActive(true);
  };
  // Flags come before the other cases because they survive the final reveal, where the open cell
  // tells a right flag from a wrong one.
  if (s.marked) {
    show(s.hidden ? FLAG : s.state == -1 ? TRUE_FLAG : BROKEN_FLAG);
  } else if (s.hidden) {
    // closed: nothing more
  } else if (s.state < 0) {
    show(BOMB);
  } else {
    if (Text) {
      Text->text = s.state == 0 ? std::string() : pouty::ToString(s.state);
      // Negative states went to the bomb branch, so the state here is a count from 0 to 8 and the
      // index stays in range.
      Text->color = kCountColors[s.state % 9];
      Text->gameObject()->SetActive(true);
    }
    if (Button) Button->interactable = false;
  }
}

}  // namespace pouty
