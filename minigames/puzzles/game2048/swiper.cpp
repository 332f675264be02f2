#include "minigames/puzzles/game2048/swiper.h"

#include "minigames/puzzles/game2048/swipe_gesture.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/ui/modal_window.h"

namespace pouty {

int Swiper::Subscribe(Listener listener) {
  // Ids start at 1, so 0 can stand for no subscription.
  listeners_.push_back({++nextId_, std::move(listener)});
  return nextId_;
}

void Swiper::Unsubscribe(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Swiper::OnSwipe(Direction d) {
  // Because the copy is walked, a listener removed during the loop is still called for this swipe.
  auto copy = listeners_;  // a listener may unsubscribe while it runs
  for (auto& e : copy) e.fn(d);
}

// Measured once, so a later change of screen width does not alter it; a width of 1080 gives 21.
void Swiper::Start() { dragDistance = SwipeGesture::DragDistance(Screen::width()); }

void Swiper::TestSwipe() {
  if (auto d = SwipeGesture::Classify(fp, lp, dragDistance)) OnSwipe(*d);
}

void Swiper::Update() {
  // A pop-up window over the board has the keys and the touches; a touch
  // that began under it is no swipe when it ends after it closed.
  const bool covered = ModalWindow::AnyOpen();
  for (const Touch& t : Input::touches()) {
    if (t.phase == TouchPhase::Began) {
      fp = t.position;
      lp = t.position;
      touchCovered_ = covered;
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      lp = t.position;
      if (!covered && !touchCovered_) TestSwipe();
    }
  }
  if (covered) return;
  struct KeySwipe {
    KeyCode key;
    Direction d;
  };
  static constexpr KeySwipe kKeys[] = {
      {KeyCode::UpArrow, Direction::Top},     {KeyCode::W, Direction::Top},   {KeyCode::K, Direction::Top},
      {KeyCode::DownArrow, Direction::Down},  {KeyCode::S, Direction::Down},  {KeyCode::J, Direction::Down},
      {KeyCode::LeftArrow, Direction::Left},  {KeyCode::A, Direction::Left},  {KeyCode::H, Direction::Left},
      {KeyCode::RightArrow, Direction::Right}, {KeyCode::D, Direction::Right}, {KeyCode::L, Direction::Right},
  };
  for (const KeySwipe& k : kKeys)
    if (Input::GetKeyDown(k.key)) OnSwipe(k.d);
}

}  // namespace pouty
