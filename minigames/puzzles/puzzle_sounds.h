// PuzzleSounds: the few clips a board game plays (a tap, her move, a win, a
// loss) through one AudioSource on its screen, so volumes follow the
// settings like every other sound. Any part may be missing: a test screen
// without audio simply stays quiet.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace pouty {

struct PuzzleSounds {
  AudioSource* source = nullptr;
  AudioClipRef tap, move, win, lose;

  void Play(const AudioClipRef& clip) const {
    if (source && clip && source->enabled()) source->PlayOneShot(clip);
  }
  // The usual set from content/sounds, played on `on`.
  static PuzzleSounds Standard(AudioSource* on) {
    return {on, AudioClip::Load("sounds/tap.wav"), AudioClip::Load("sounds/whoosh.wav"),
            AudioClip::Load("sounds/win.wav"), AudioClip::Load("sounds/lose.wav")};
  }
};

}  // namespace pouty
