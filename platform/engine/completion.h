// Completion<T>: a result that another component reports later (a sign-in,
// a store that finished initialising), awaited by a routine:
//
//   Completion<bool> signedIn;
//   services->Authenticate(signedIn.Setter());
//   bool ok = co_await signedIn;
//
// Set resumes the routines waiting for it at once, inside the caller, so
// what follows the co_await runs exactly where a callback would have run. A
// result set before the co_await lets the routine go straight on. The first
// Set counts; later ones are ignored. A routine stopped meanwhile (its object
// deactivated or destroyed) is not resumed. Copies share one result.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/routine.h"

namespace pouty {

template <typename T>
class Completion {
 public:
  bool done() const { return s_->value.has_value(); }

  void Set(T value) const {
    if (s_->value) return;
    s_->value = std::move(value);
    auto waiting = std::exchange(s_->waiting, {});
    for (auto& [root, handle] : waiting) detail::ResumeNow(root, handle);
  }
  std::function<void(T)> Setter() const {
    return [c = *this](T value) { c.Set(std::move(value)); };
  }

  bool await_ready() const noexcept { return done(); }
  void await_suspend(Routine::Handle h) const {
    RoutineState* root = h.promise().root;
    s_->waiting.emplace_back(root ? root->self : std::weak_ptr<RoutineState>{}, h);
  }
  T await_resume() const { return *s_->value; }

 private:
  struct State {
    std::optional<T> value;
    std::vector<std::pair<std::weak_ptr<RoutineState>, std::coroutine_handle<>>> waiting;
  };
  std::shared_ptr<State> s_ = std::make_shared<State>();
};

}  // namespace pouty
