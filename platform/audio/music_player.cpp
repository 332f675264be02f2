#include "platform/audio/music_player.h"

namespace pouty {
namespace {
NullMusicPlayer g_null;
MusicPlayer* g_player = nullptr;
}  // namespace

MusicPlayer& MusicPlayer::Get() { return g_player ? *g_player : g_null; }
void MusicPlayer::Install(MusicPlayer* p) { g_player = p; }

void NullMusicPlayer::PlayMusic(const std::string& clip, bool, float fade) {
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
  if (fade <= 0) {
    volume_ = from_ = to_ = v;
    fade_ = 0;
    return;
  }
  from_ = volume_;
  to_ = v;
  fade_ = fade;
  elapsed_ = 0;
}

void NullMusicPlayer::Tick(float dt) {
  if (fade_ <= 0) return;
  elapsed_ += dt;
  float t = elapsed_ >= fade_ ? 1.f : elapsed_ / fade_;
  volume_ = from_ + (to_ - from_) * t;
  if (t >= 1.f) fade_ = 0;
}

}  // namespace pouty
