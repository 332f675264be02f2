// Animator: plays an AnimatorController on its object. Each frame it moves
// the current state's clock by the frame time (times `speed` and the
// state's speed), takes at most one transition, and sets the pose of the
// state it ends in. Disabling the component freezes the pose where it is;
// enabling it again carries on from there.
//
// Parameters are set and read by name; a name the controller does not
// declare, or one of another type, is logged once and ignored (reads give
// false or 0), as a mistyped name in scene content should be.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/engine/component.h"

namespace pouty {

class Animator : public Component {
 public:
  float speed = 1;

  void SetController(AnimatorControllerRef controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;

  // Jumps to a state by name (its clip from the start); false when unknown.
  bool Play(const std::string& stateName);
  // The current state's name ("" without a controller).
  std::string stateName() const;
  // Seconds into the current state, and that in lengths of its clip.
  float stateTime() const { return time_; }
  float normalizedTime() const;

  // Advances by `dt` seconds as Update does (tests and tools call it too).
  void Advance(float dt);

  void Start() override;
  void Update() override;

 private:
  int Param(const std::string& name, AnimParamType type) const;
  bool Holds(const AnimCondition& c) const;
  void Enter(int state);
  void Pose();

  AnimatorControllerRef controller_;
  std::vector<float> values_;
  int state_ = -1;
  float time_ = 0;
  mutable std::set<std::string> warned_;
};

}  // namespace pouty
