/*
 * Plays sound effects and one music stream through SDL2_mixer. SdlAudio opens the device, owns
 * both players and installs them; its destructor takes them out in reverse. Effects are addressed
 * by voice numbers mapped to mixer channels, so a stale number cannot touch a sound that later
 * took the same channel. Music changes pass through a pending clip that Tick starts once the old
 * tune has faded out, so Tick has to keep being called.
 */
#include "platform/audio/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

constexpr int kRate = 22050;

// Maps 0..1 to the mixer's integer scale, whose maximum is 128: 0.5 gives 64, and 1.7 is clamped
// to 128.
int Vol(float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * MIX_MAX_VOLUME)); }

std::string Full(const std::string& path) {
  std::filesystem::path p(path);
  return (p.is_absolute() ? p : Paths::ContentDir() / p).string();
}

}  // namespace

SdlMixer::~SdlMixer() {
  // Halts every channel first, so no chunk is still being played when it is freed.
  Mix_HaltChannel(-1);
  for (auto& [k, c] : chunks_)
    if (c) Mix_FreeChunk(c);
}

Mix_Chunk* SdlMixer::Chunk(const std::string& path) {
  if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(Full(path).c_str());
  if (!c) Log::Error(Cat("Sound '", path, "' cannot be loaded: ", Mix_GetError()));
  chunks_[path] = c;  // a failure is remembered, so it is reported once
  return c;
}

int SdlMixer::Play(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* c = Chunk(clip.path());
  if (!c) return 0;
  // For chunks the last argument counts extra repeats, so 0 plays once and -1 loops for ever.
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0) return 0;  // every channel busy: the sound is dropped
  Mix_Volume(ch, Vol(volume));
  // Voices start at 1, which leaves 0 to mean that nothing was played.
  int v = ++next_;
  // The mixer reuses a channel whose sound has ended; its former voice is dropped so that later
  // calls with that number do nothing.
  if (auto old = voiceOf_.find(ch); old != voiceOf_.end()) channels_.erase(old->second);
  channels_[v] = ch;
  voiceOf_[ch] = v;
  return v;
}

void SdlMixer::Stop(int voice) {
  auto it = channels_.find(voice);
  if (it == channels_.end()) return;
  if (voiceOf_[it->second] == voice) Mix_HaltChannel(it->second);
  channels_.erase(it);
}

void SdlMixer::SetVolume(int voice, float volume) {
  auto it = channels_.find(voice);
  if (it != channels_.end() && voiceOf_[it->second] == voice) Mix_Volume(it->second, Vol(volume));
}

bool SdlMixer::IsPlaying(int voice) const {
  auto it = channels_.find(voice);
  if (it == channels_.end()) return false;
  auto on = voiceOf_.find(it->second);
  return on != voiceOf_.end() && on->second == voice && Mix_Playing(it->second);
}

SdlMusicPlayer::~SdlMusicPlayer() {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
}

void SdlMusicPlayer::PlayMusic(const std::string& clip, bool loop, float fade) {
  if (clip == clip_ && (Mix_PlayingMusic() || !pending_.empty())) return;
  if (fade > 0 && Mix_PlayingMusic() && !Mix_PausedMusic()) {
    // One stream: the current tune fades out, then the next one fades in.
    if (pending_.empty()) Mix_FadeOutMusic(static_cast<int>(std::lround(fade * 500)));
    pending_ = clip;
    pendingLoop_ = loop;
    pendingFade_ = fade / 2;
    clip_ = clip;
    return;
  }
  pending_.clear();
  Start(clip, loop, fade);
}

void SdlMusicPlayer::Start(const std::string& clip, bool loop, float fade) {
  // Halting comes first because SDL2_mixer waits for a running fade-out before it frees or starts
  // music, which would block the frame.
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS(Full(clip).c_str());
  clip_ = clip;
  if (!music_) {
    Log::Error(Cat("Music '", clip, "' cannot be loaded: ", Mix_GetError()));
    return;
  }
  Apply();
  // For music the count is of whole plays, so 1 is once.
  Mix_FadeInMusic(music_, loop ? -1 : 1, static_cast<int>(std::lround(std::max(0.f, fade) * 1000)));
}

void SdlMusicPlayer::StopMusic(float fade) {
  // Without this, Tick would start the waiting clip after the stop.
  pending_.clear();
  if (fade > 0) Mix_FadeOutMusic(static_cast<int>(std::lround(fade * 1000)));
  else Mix_HaltMusic();
  clip_.clear();
}

void SdlMusicPlayer::SetVolume(float v, float fade) {
  fade_.Start(v, fade);
  // An immediate change leaves no fade running, so Tick would never report it.
  if (!fade_.fading()) Apply();
}

void SdlMusicPlayer::Tick(float dt) {
  if (!pending_.empty() && !Mix_PlayingMusic()) {
    std::string next;
    // Emptied before Start, so a clip that fails to load is not tried again every frame.
    next.swap(pending_);
    Start(next, pendingLoop_, pendingFade_);
  }
  if (fade_.Tick(dt)) Apply();
}

void SdlMusicPlayer::Apply() { Mix_VolumeMusic(Vol(fade_.volume())); }

bool SdlAudio::Open() {
  // At the rate every sound and music file of the game is made at: the
  // music streams from its file, and at another rate it would be resampled
  // in every callback. 1024 frames a callback: 46 ms, 21 wake-ups a second.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(Cat("No sound device (", SDL_GetError(), "): the game runs silent"));
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(24);
  mixer_ = std::make_unique<SdlMixer>();
  music_ = std::make_unique<SdlMusicPlayer>();
  AudioMixer::Install(mixer_.get());
  MusicPlayer::Install(music_.get());
  open_ = true;
  return true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Both are uninstalled before they are destroyed, and destroyed before the device closes.
  AudioMixer::Install(nullptr);
  MusicPlayer::Install(nullptr);
  mixer_.reset();
  music_.reset();
  Mix_CloseAudio();
  Mix_Quit();
}

}  // namespace pouty
