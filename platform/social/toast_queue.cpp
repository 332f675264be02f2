#include "platform/social/toast_queue.h"

#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {

void ToastQueue::Push(std::string text, ToastLength length) {
  // Headless runs have nobody to read the screen; the log shows it instead.
  Log::Info(Cat("Toast: ", text));
  queue_.push_back({std::move(text), length == ToastLength::Long ? kLongSeconds : kShortSeconds});
}

void ToastQueue::Update(float dt) {
  while (!queue_.empty() && dt > 0) {
    Toast& t = queue_.front();
    if (t.seconds > dt) {
      t.seconds -= dt;
      return;
    }
    dt -= t.seconds;
    queue_.pop_front();
  }
}

}  // namespace pouty
