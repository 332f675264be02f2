// UiEvent: a list of listeners a widget calls when something happens (a
// click, a new value). Listeners may add or remove listeners while it runs;
// the change applies from the next Invoke.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace pouty {

template <typename... Args>
class UiEvent {
 public:
  using Fn = std::function<void(Args...)>;
  int AddListener(Fn fn) {
    listeners_.push_back({++nextId_, std::move(fn)});
    return nextId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& e : copy) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Fn fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 0;
};

}  // namespace pouty
