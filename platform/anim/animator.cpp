/*
 * Runs a controller's state machine and poses the object from it. Update passes the frame time to
 * Advance, which moves the state's clock, takes at most one transition and finishes with Pose,
 * which applies the state's clip. The shared state is the current state's index, the time spent in
 * it, and values_, one float per parameter in the controller's order. SetController has to come
 * first, because it sizes values_ and enters the entry state.
 */
#include "platform/anim/animator.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {

namespace {
const char* TypeName(AnimParamType t) {
  switch (t) {
    case AnimParamType::Bool: return "bool";
    case AnimParamType::Int: return "int";
    case AnimParamType::Float: return "float";
    case AnimParamType::Trigger: return "trigger";
  }
  return "?";
}
}  // namespace

// Parameter values go back to their defaults, even if the same controller is set again. The entry
// state is entered but not posed; that waits for Start or the next Advance. A controller without
// states leaves state_ at -1, which Advance and Pose skip.
void Animator::SetController(AnimatorControllerRef c) {
  controller_ = std::move(c);
  values_.clear();
  state_ = -1;
  if (!controller_) return;
  for (const AnimParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  if (!controller_->states.empty()) Enter(controller_->entryState);
}

int Animator::Param(const std::string& n, AnimParamType type) const {
  int i = controller_ ? controller_->ParameterIndex(n) : -1;
  if (i >= 0 && controller_->parameters[static_cast<size_t>(i)].type == type) return i;
  // Warnings are remembered by name alone, so a name that is first unknown and later of the wrong
  // type is logged only once. The set is mutable because the const getters come through here.
  if (warned_.insert(n).second) {
    std::string who = gameObject() ? gameObject()->path() : std::string("?");
    Log::Warning(i < 0 ? Cat("Animator on ", who, ": no parameter '", n, "'")
                       : Cat("Animator on ", who, ": parameter '", n, "' is not a ", TypeName(type)));
  }
  return -1;
}

void Animator::SetBool(const std::string& n, bool v) {
  if (int i = Param(n, AnimParamType::Bool); i >= 0) values_[static_cast<size_t>(i)] = v ? 1.f : 0.f;
}
void Animator::SetInteger(const std::string& n, int v) {
  // Integers share the float storage, which is exact for whole numbers up to 16777216.
  if (int i = Param(n, AnimParamType::Int); i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(v);
}
void Animator::SetFloat(const std::string& n, float v) {
  if (int i = Param(n, AnimParamType::Float); i >= 0) values_[static_cast<size_t>(i)] = v;
}
void Animator::SetTrigger(const std::string& n) {
  if (int i = Param(n, AnimParamType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(const std::string& n) {
  if (int i = Param(n, AnimParamType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 0;
}
bool Animator::GetBool(const std::string& n) const {
  int i = Param(n, AnimParamType::Bool);
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}
int Animator::GetInteger(const std::string& n) const {
  int i = Param(n, AnimParamType::Int);
  return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}
float Animator::GetFloat(const std::string& n) const {
  int i = Param(n, AnimParamType::Float);
  return i >= 0 ? values_[static_cast<size_t>(i)] : 0.f;
}

bool Animator::Play(const std::string& n) {
  int s = controller_ ? controller_->StateIndex(n) : -1;
  if (s < 0) return false;
  // Playing the state that is already current restarts it, and the pose is set at once instead of
  // at the next Update.
  Enter(s);
  Pose();
  return true;
}

std::string Animator::stateName() const {
  return controller_ && state_ >= 0 ? controller_->states[static_cast<size_t>(state_)].name : std::string();
}

float Animator::normalizedTime() const {
  if (!controller_ || state_ < 0) return 0;
  const AnimState& s = controller_->states[static_cast<size_t>(state_)];
  // Not wrapped for looping clips: 1.25 seconds into a 0.5 second clip gives 2.5, so an exit time
  // of 2 means two full loops. A state without a clip stays at 0.
  return s.clip && s.clip->length > 0 ? time_ / s.clip->length : 0.f;
}

bool Animator::Holds(const AnimCondition& c) const {
  int i = controller_->ParameterIndex(c.parameter);
  if (i < 0) return false;
  float v = values_[static_cast<size_t>(i)];
  switch (c.op) {
    case AnimCondition::Op::If: return v != 0;
    case AnimCondition::Op::IfNot: return v == 0;
    case AnimCondition::Op::Greater: return v > c.threshold;
    case AnimCondition::Op::Less: return v < c.threshold;
    case AnimCondition::Op::Equals: return v == c.threshold;
    case AnimCondition::Op::NotEqual: return v != c.threshold;
  }
  return false;
}

void Animator::Enter(int s) {
  state_ = s;
  time_ = 0;
}

void Animator::Pose() {
  if (!controller_ || state_ < 0 || !gameObject()) return;
  const AnimState& s = controller_->states[static_cast<size_t>(state_)];
  if (s.clip) s.clip->Apply(*gameObject(), time_);
}

void Animator::Advance(float dt) {
  if (!controller_ || state_ < 0) return;
  // A frame of 0.1 seconds at speed 1 in a state of speed 1.5 adds 0.15 seconds.
  time_ += dt * speed * controller_->states[static_cast<size_t>(state_)].speed;
  // Any-state transitions first, then the current state's, in their order;
  // one per frame so two states pointing at each other cannot spin.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimTransition& t : controller_->transitions) {
      // Pass 0 keeps only any-state edges, and pass 1 only those leaving the current state.
      if ((pass == 0) != (t.from < 0) || (pass == 1 && t.from != state_)) continue;
      if (pass == 0 && t.to == state_) continue;  // an any-state edge does not restart its target
      if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
      bool all = true;
      for (const AnimCondition& c : t.conditions) all = all && Holds(c);
      if (!all) continue;
      // Triggers are cleared only once the whole edge has passed, so a trigger set too early waits
      // for an edge that can use it. The index cannot be -1 here, because Holds fails for an
      // unknown parameter.
      for (const AnimCondition& c : t.conditions) {
        int i = controller_->ParameterIndex(c.parameter);
        if (controller_->parameters[static_cast<size_t>(i)].type == AnimParamType::Trigger)
          values_[static_cast<size_t>(i)] = 0;
      }
      // The new state starts at 0; time past the exit point is not carried over.
      Enter(t.to);
      Pose();
      return;
    }
  }
  Pose();
}

void Animator::Start() { Pose(); }

void Animator::Update() {
  Engine* e = Engine::Current();
  // Without a running engine the clock stands still, but transitions are still tested.
  Advance(e ? e->time().deltaTime : 0.f);
}

}  // namespace pouty
