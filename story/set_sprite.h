// SetSprite: {sprite: object path, newSprite: picture path under content/art}
// shows a picture on a scene sprite (no picture when newSprite is left out).
// A sprite driven by a ResourcesSprite gives its path's link back first.
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class SetSprite : public Command {
 public:
  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  std::string GetSummary() const override { return spritePath_ + " <- " + newSprite; }

  std::string newSprite;

 private:
  std::string spritePath_;
};

}  // namespace pouty
