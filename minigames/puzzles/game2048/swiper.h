// Swiper: turns touches (and the mouse, which is a touch) into one of the
// four swipe directions for the 2048 board. A touch that ends further than
// 2 % of the screen width from where it began is a swipe (SwipeGesture
// decides which). Arrow keys, WASD and HJKL swipe too, since desktop players
// expect them. Listeners subscribe to OnSwipe and must unsubscribe before
// they go away.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/direction.h"
#include "platform/engine/math.h"

namespace pouty {

class Swiper : public Component {
 public:
  Vector2 fp{}, lp{};
  float dragDistance = 0;

  using Listener = std::function<void(Direction)>;
  int Subscribe(Listener listener);
  void Unsubscribe(int id);
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  // Raises a swipe to every listener.
  void OnSwipe(Direction d);

  void Start() override;
  void Update() override;

 private:
  void TestSwipe();

  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 0;
  bool touchCovered_ = false;  // the touch in progress began under a pop-up
};

}  // namespace pouty
