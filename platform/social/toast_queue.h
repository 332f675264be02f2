// ToastQueue: short messages shown one after another over the game, each for
// its duration, as a model the front end draws (current text, time left).
#pragma once

#include <deque>
#include <string>

namespace pouty {

enum class ToastLength { Short, Long };

class ToastQueue {
 public:
  static constexpr float kShortSeconds = 2.0f;
  static constexpr float kLongSeconds = 3.5f;

  struct Toast {
    std::string text;
    float seconds = 0;  // left while shown, full duration while queued
  };

  void Push(std::string text, ToastLength length);
  // Counts down the shown toast and moves to the next when it runs out.
  void Update(float dt);
  // nullptr when none is shown.
  const Toast* current() const { return queue_.empty() ? nullptr : &queue_.front(); }
  size_t size() const { return queue_.size(); }
  void Clear() { queue_.clear(); }

 private:
  std::deque<Toast> queue_;
};

}  // namespace pouty
