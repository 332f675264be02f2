// SetResourceImage: {rUiImage: object path, SpritePath: path under content/art}
// gives a ResourcesImage a new picture path (variables in the path are
// substituted when it runs). The image shares the picture with everyone else
// showing that path; a path without a picture leaves it empty and the story
// goes on.
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class SetResourceImage : public Command {
 public:
  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  std::string GetSummary() const override { return imagePath_ + " <- " + SpritePath; }

  std::string SpritePath;

 private:
  std::string imagePath_;
};

}  // namespace pouty
