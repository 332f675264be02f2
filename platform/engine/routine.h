// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink() {
//     for (;;) { co_await Wait::Seconds(3); eyes->SetActive(false);
//                co_await Wait::Frame();   eyes->SetActive(true); }
//   }
//   StartRoutine(Blink());
//
// Contract (pinned by tests/platform/engine):
// - StartRoutine runs the routine at once, inside the caller, up to its
//   first wait. Starting one on an inactive object is refused with a warning.
// - Waits: Seconds (scaled game time), SecondsRealtime (unscaled), Frame,
//   FixedStep, EndOfFrame, Until(predicate), or `co_await` another Routine,
//   which runs nested and resumes its caller when it ends. Seconds of zero or
//   less still waits one frame. Until checks the predicate at once, then once
//   a frame after Update.
// - Routines that resume at the same point of a frame resume in the order
//   they began waiting.
// - Deactivating the owner's object (or destroying it) stops every routine of
//   its components and destroys their frames, locals included. Disabling one
//   component does not. A routine may deactivate its own object: its frame
//   is destroyed as soon as it next suspends, and it never resumes.
// - A coroutine lambda keeps its captures in the lambda object, not in the
//   routine's frame: start member or free functions (parameters are copied
//   into the frame), or keep the lambda alive as long as the routine runs.
// - An exception escaping a routine is logged as an error and ends it; a
//   nested routine's exception is rethrown in its caller.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace pouty {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineState* root = nullptr;             // the top-level routine's state
    std::coroutine_handle<> continuation;     // the routine awaiting this one
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  void Reset() {
    if (h_) std::exchange(h_, {}).destroy();
  }
  Handle handle() const { return h_; }

  // Awaiting a routine runs it nested in the awaiting one.
  bool await_ready() const noexcept { return done(); }
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    h_.promise().root = parent.promise().root;
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// A nested routine hands control back to the routine awaiting it; a top-level
// one returns to whoever resumed it (the engine, or StartRoutine).
inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (auto c = h.promise().continuation) return c;
  return std::noop_coroutine();
}

// What a component keeps of a started routine; StopRoutine takes it back.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : s_(std::move(s)) {}
  // True while the routine has neither finished nor been stopped.
  bool running() const;
  const std::weak_ptr<RoutineState>& state() const { return s_; }

 private:
  std::weak_ptr<RoutineState> s_;
};

enum class WaitKind { Frame, Seconds, SecondsRealtime, Until, FixedStep, EndOfFrame };

namespace detail {
// Registers the suspended handle with the current engine's scheduler.
void EnqueueWait(RoutineState* root, std::coroutine_handle<> h, WaitKind kind, double amount,
                 std::function<bool()> until);
// Resumes a suspended handle of a started routine now, inside the caller;
// nothing happens once the routine is stopped or gone.
void ResumeNow(const std::weak_ptr<RoutineState>& root, std::coroutine_handle<> h);
}  // namespace detail

namespace Wait {

template <WaitKind K>
struct Simple {
  double amount = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::EnqueueWait(h.promise().root, h, K, amount, nullptr);
  }
  void await_resume() const noexcept {}
};

inline Simple<WaitKind::Frame> Frame() { return {}; }
inline Simple<WaitKind::FixedStep> FixedStep() { return {}; }
inline Simple<WaitKind::EndOfFrame> EndOfFrame() { return {}; }
inline Simple<WaitKind::Seconds> Seconds(double s) { return {s}; }
inline Simple<WaitKind::SecondsRealtime> SecondsRealtime(double s) { return {s}; }

struct UntilAwaiter {
  std::function<bool()> pred;
  bool await_ready() const { return pred(); }
  void await_suspend(Routine::Handle h) {
    detail::EnqueueWait(h.promise().root, h, WaitKind::Until, 0, std::move(pred));
  }
  void await_resume() const noexcept {}
};
inline UntilAwaiter Until(std::function<bool()> pred) { return {std::move(pred)}; }
inline UntilAwaiter While(std::function<bool()> pred) {
  return {[p = std::move(pred)] { return !p(); }};
}

}  // namespace Wait

// The state behind one started routine. Engine-internal; game code holds a
// RoutineHandle.
struct RoutineState {
  Routine routine;
  Component* owner = nullptr;
  int running = 0;         // nesting depth of resumes in progress
  bool stopped = false;    // stopped or finished; the frame is gone or going
  std::weak_ptr<RoutineState> self;
};

}  // namespace pouty
