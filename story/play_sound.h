// PlaySound: plays a sound once and goes on at once (a door creaks, a coin
// drops), layered over whatever else plays. The sound plays on the audio
// source at `source` (an object path), else on the flowchart object's own
// source, which it adds when there is none, so the player's sound volume
// and mute reach it like any other effect.
//   PlaySound: sounds/coin.wav
//   PlaySound: {clip: sounds/coin.wav, volume: 0.5, source: Main/Sounds}
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class PlaySound : public Command {
 public:
  std::string clip;
  FloatData volume{1, {}};
  std::string sourcePath;

  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  std::string GetSummary() const override { return clip; }
};

}  // namespace pouty
