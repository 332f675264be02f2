// CurrentInstance<T>: "the current T" for the few objects a process has one
// of at a time in play but may hold several of (tests build engines, worlds
// and systems side by side): the most recently created one still alive.
// Each registers in its constructor and leaves in its destructor; leaving
// in any order keeps the answer right, since the others stay listed.
//
//   Engine::Engine()  { CurrentInstance<Engine>::Enter(this); }
//   Engine::~Engine() { CurrentInstance<Engine>::Leave(this); }
//   Engine* Engine::Current() { return CurrentInstance<Engine>::Get(); }
#pragma once

#include <algorithm>
#include <vector>

namespace pouty {

template <typename T>
class CurrentInstance {
 public:
  static T* Get() {
    const std::vector<T*>& live = List();
    return live.empty() ? nullptr : live.back();
  }
  // `t` becomes current (again, when it already is listed).
  static void Enter(T* t) { List().push_back(t); }
  // Every entry of `t` goes; the newest remaining one is current.
  static void Leave(T* t) { std::erase(List(), t); }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> live;
    return live;
  }
};

}  // namespace pouty
