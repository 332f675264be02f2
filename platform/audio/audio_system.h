// AudioSystem: the audio side of the frame: advances the music player's
// fades once a frame on the real clock (music keeps fading while the game
// clock is paused or slowed).
#pragma once

#include "platform/engine/engine.h"

namespace pouty {

class AudioSystem : public EngineSystem {
 public:
  void EndOfFrame() override;
};

}  // namespace pouty
