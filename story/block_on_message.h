// BlockOnMessage: lets one flowchart start a block of another with the
// runtime's own send-message command. It sits on a flowchart's object and
// runs block `Blocks[i].second` of that flowchart when the message
// `Blocks[i].first` arrives, e.g. the main flowchart's "Start" sending
// "Greet" to Main/Story/start.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class BlockOnMessage : public Component {
 public:
  // Call before the object wakes, or call Bind after changing it.
  std::vector<std::pair<std::string, std::string>> Blocks;
  void Bind();
  void Awake() override { Bind(); }
};

}  // namespace pouty
