// AnimatorController: the states of a character's animation and the rules
// for moving between them, as data. Parameters are named and typed (bool,
// int, float, trigger); a transition leaves its state (or any state) when
// all its conditions hold and, if it has an exit time, once the state has
// played that many lengths of its clip. A trigger is a bool that the first
// transition using it consumes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace pouty {

enum class AnimParamType { Bool, Int, Float, Trigger };

struct AnimParameter {
  std::string name;
  AnimParamType type = AnimParamType::Bool;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimCondition {
  enum class Op { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Op op = Op::If;
  float threshold = 0;
};

struct AnimState {
  std::string name;
  AnimationClipRef clip;  // may be empty: a state that only holds the pose
  float speed = 1;
};

struct AnimTransition {
  int from = -1;  // state index; -1 from any state
  int to = 0;
  std::vector<AnimCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // in lengths of the state's clip
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimParameter> parameters;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;  // any-state ones are tried first
  int entryState = 0;

  int StateIndex(const std::string& stateName) const;
  int ParameterIndex(const std::string& parameterName) const;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace pouty
