// StoryStarter: executes one block when the scene starts, named
// "flowchart/Block" (the flowchart under the same Story object). Headless
// runs and demos use it; the game's own start-up chain executes its blocks
// itself.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace pouty {

class StoryStarter : public Component {
 public:
  std::string block;  // "sample/Start"; empty: nothing
  void Start() override;
};

}  // namespace pouty
