// SetImage: {uiImage: object path, newSprite: picture path under content/art}
// shows a picture in a UI image (no picture when newSprite is left out).
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class SetImage : public Command {
 public:
  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  std::string GetSummary() const override { return imagePath_ + " <- " + newSprite; }

  std::string newSprite;

 private:
  std::string imagePath_;
};

}  // namespace pouty
