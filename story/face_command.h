// Face: sets Nika's face from the story, {mood: neutral|smile|pout|angry,
// shy: true|false}; a key left out keeps what she has.
#pragma once

#include <optional>
#include <string>

#include "platform/story/command.h"
#include "scenes/character_view.h"

namespace pouty {

class FaceCommand : public Command {
 public:
  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;

 private:
  std::optional<CharacterView::Mood> mood_;
  std::optional<bool> shy_;
};

}  // namespace pouty
