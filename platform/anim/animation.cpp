/*
 * Plays one named clip at a time on its game object: Play picks the clip and restarts the clock,
 * and each Update adds the frame time and applies the clip at that time.
 */
#include "platform/anim/animation.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace pouty {

void Animation::AddClip(AnimationClipRef clip) {
  // A null clip is ignored, and a clip with a name already held replaces the earlier one.
  if (clip) clips_[clip->name] = std::move(clip);
}

float Animation::ClipLength(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? 0.f : it->second->length;
}

bool Animation::Play(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) return false;
  playing_ = it->second;
  time_ = 0;
  // The starting pose is applied at once, without waiting for the next Update.
  if (gameObject()) playing_->Apply(*gameObject(), 0);
  return true;
}

void Animation::Stop() { playing_.reset(); }

void Animation::Update() {
  if (!playing_) return;
  Engine* e = Engine::Current();
  time_ += e ? e->time().deltaTime : 0.f;
  playing_->Apply(*gameObject(), time_);
  // The end is tested after Apply, so the last pose is set first: a clip of length 1.0 at 0.4 a
  // frame is applied at 0.4, 0.8 and 1.2, then dropped.
  if (!playing_->loop && time_ >= playing_->length) playing_.reset();
}

}  // namespace pouty
