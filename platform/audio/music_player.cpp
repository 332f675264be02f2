/*
 * Holds the process-wide music player slot and the silent player behind it, which logs calls and
 * fades volume without making sound.
 */
#include "platform/audio/music_player.h"

namespace pouty {
namespace {
NullMusicPlayer g_null;
MusicPlayer* g_player = nullptr;
}  // namespace

MusicPlayer& MusicPlayer::Get() { return g_player ? *g_player : g_null; }
void MusicPlayer::Install(MusicPlayer* p) { g_player = p; }

void NullMusicPlayer::PlayMusic(const std::string& clip, bool, float fade) {
  // An empty clip skips this test and is logged even when nothing plays.
  if (!clip.empty() && clip == clip_) return;
  calls_.push_back({"play", clip, 0, fade});
  clip_ = clip;
}

void NullMusicPlayer::StopMusic(float fade) {
  calls_.push_back({"stop", clip_, 0, fade});
  clip_.clear();
}

void NullMusicPlayer::SetVolume(float v, float fade) {
  v = v < 0 ? 0 : (v > 1 ? 1 : v);
  calls_.push_back({"volume", clip_, v, fade});
  fade_.Start(v, fade);
}

}  // namespace pouty
