// AnimationLibrary: clips and animator controllers read from YAML files in
// content/ ("anim/walker.yaml"), shared by path like pictures. One file:
//
//   clips:
//     - name: Walk
//       length: 0.5
//       loop: true
//       curves:
//         - {path: Body, property: position.y, keys: [[0, 0], [0.25, 0.04], [0.5, 0]]}
//   controllers:
//     - name: Walker
//       parameters: {Walking: bool, Speed: float, Wave: trigger, Idle: int}
//       entry: Idle
//       states:
//         - {name: Idle, clip: Idle}
//         - {name: Walk, clip: Walk, speed: 1.5}
//       transitions:
//         - {from: Idle, to: Walk, when: [Walking]}
//         - {from: Walk, to: Idle, when: ["!Walking"]}
//         - {from: any, to: Wave, when: [Wave]}
//         - {from: Wave, to: Idle, exitTime: 1}
//
// Conditions read "P" (true or a set trigger), "!P", "P > 1.5", "P < 1",
// "P == 2", "P != 2". Every mistake (an unknown property, state, clip or
// parameter, keys out of order, a transition that could fire every frame)
// is reported with file and line; a file with errors loads nothing.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "platform/story/data_node.h"

namespace pouty {

struct AnimationSet {
  std::map<std::string, AnimationClipRef> clips;
  std::map<std::string, AnimatorControllerRef> controllers;
  AnimationClipRef Clip(const std::string& name) const;
  AnimatorControllerRef Controller(const std::string& name) const;
};

class AnimationLibrary {
 public:
  // From YAML text; errors go to `diag`, and then the set is empty.
  static AnimationSet Parse(std::string_view text, const std::string& fileName, Diagnostics& diag);
  // A content path, cached; errors are logged once and give an empty set.
  static std::shared_ptr<const AnimationSet> Load(const std::string& path);
};

}  // namespace pouty
