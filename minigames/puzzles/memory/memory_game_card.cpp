/*
 * Shows one card's face or back and animates the change by scaling its width. Every change of side
 * first stops the running flip, so at most one routine writes the scale. The flag faceUp_ switches
 * at the start of a flip, while the visible side follows at its midpoint.
 */
#include "minigames/puzzles/memory/memory_game_card.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pouty {

void MemoryGameCard::SetPicture(const MemoryPicture& picture) {
  if (!Symbol) return;
  Symbol->text = picture.symbol;
  Symbol->color = picture.color;
}

void MemoryGameCard::Show() {
  StopAllRoutines();
  // A flip stopped halfway leaves the card narrow, so the full width is restored here.
  SetWidthScale(1);
  faceUp_ = true;
  ShowFace(true);
}

void MemoryGameCard::Hide() {
  StopAllRoutines();
  SetWidthScale(1);
  faceUp_ = false;
  ShowFace(false);
}

void MemoryGameCard::ShowFace(bool up) {
  if (Face) Face->SetActive(up);
  if (BackMark) BackMark->SetActive(!up);
  if (Background) Background->color = up ? CardWhite : CardBack;
}

void MemoryGameCard::SetFocused(bool on) {
  if (Focus) Focus->SetActive(on);
}

void MemoryGameCard::SetWidthScale(float k) {
  Vector3 s = transform().localScale;
  s.x = k;
  transform().localScale = s;
}

void MemoryGameCard::Flip(bool up) {
  // A card that is not active in the scene skips the animation and takes its new side at once.
  if (!gameObject()->activeInHierarchy()) {
    up ? Show() : Hide();
    return;
  }
  StopAllRoutines();
  StartRoutine(FlipRoutine(up));
}

Routine MemoryGameCard::FlipRoutine(bool up) {
  // The face the card shows is what it is, from the first frame: only the
  // picture's appearance waits for the edge.
  faceUp_ = up;
  // Each half lasts 0.04 s. At 60 frames a second the width goes 1, 0.58, 0.17, then the side
  // changes and it goes 0, 0.42, 0.83.
  const float half = FLIP_TIME / 2;
  float t = 0;
  while (t < half) {
    SetWidthScale(1 - t / half);
    co_await Wait::Frame();
    t += Time::deltaTime();
  }
  ShowFace(up);
  t = 0;
  while (t < half) {
    SetWidthScale(std::max(t / half, 0.f));
    co_await Wait::Frame();
    t += Time::deltaTime();
  }
  // The loop ends before it has written the full width, so it is set here.
  SetWidthScale(1);
}

}  // namespace pouty
