/*
 * Holds ad events in a first-in, first-out queue, each paired with a weak token, and keeps the
 * process-wide pointer to the network in use, which it does not own.
 */
#include "platform/ads/ad_network.h"

namespace pouty {
namespace {
AdNetwork* current = nullptr;
}

AdNetwork::~AdNetwork() {
  if (current == this) current = nullptr;
}

AdNetwork* AdNetwork::Current() { return current; }
void AdNetwork::SetCurrent(AdNetwork* network) { current = network; }

void AdNetwork::Post(std::weak_ptr<void> alive, std::function<void()> event) {
  queue_.emplace_back(std::move(alive), std::move(event));
}

void AdNetwork::Deliver() {
  // The count is fixed before any handler runs, so newly posted events stay queued. The empty test
  // covers a handler that calls Deliver itself and drains the queue early.
  size_t n = queue_.size();
  while (n-- > 0 && !queue_.empty()) {
    auto [alive, event] = std::move(queue_.front());
    queue_.pop_front();
    if (!alive.expired()) event();
  }
}

}  // namespace pouty
