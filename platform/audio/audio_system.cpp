/*
 * Forwards the engine's unscaled, capped step to whichever music player is installed.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/music_player.h"

namespace pouty {

void AudioSystem::EndOfFrame() {
  if (Engine* e = Engine::Current()) MusicPlayer::Get().Tick(e->time().unscaledDeltaTime);
}

}  // namespace pouty
