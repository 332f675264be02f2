// Animation: the older way of animating, clips played by name with no
// states or parameters (a hidden item's intro, hint and find). Play starts
// a clip from its beginning; a clip that does not loop stops at its end
// and holds its last pose. Disabling the component freezes the pose.
#pragma once

#include <map>
#include <string>

#include "platform/anim/animation_clip.h"
#include "platform/engine/component.h"

namespace pouty {

class Animation : public Component {
 public:
  void AddClip(AnimationClipRef clip);
  bool HasClip(const std::string& name) const { return clips_.count(name) > 0; }
  // Seconds of the named clip (0 when there is none).
  float ClipLength(const std::string& name) const;

  // False (and nothing changes) when there is no clip of that name.
  bool Play(const std::string& name);
  void Stop();
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(const std::string& name) const { return playing_ && playing_->name == name; }

  void Update() override;

 private:
  std::map<std::string, AnimationClipRef> clips_;
  AnimationClipRef playing_;
  float time_ = 0;
};

}  // namespace pouty
