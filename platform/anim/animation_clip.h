// AnimationClip: keyframed values over time for an object and the children
// below it. A curve names its target by a path relative to the animated
// object ("" for the object itself, "Body/Arm" below it) and one property:
//   position.x  position.y  scale.x  scale.y  scale (both)  rotation
//   color.r  color.g  color.b  color.a   (the target's SpriteRenderer)
//   active      (the target object on or off)
//   collider    (every Collider2D of the target on or off)
// Numeric curves are linear between keys and hold their end values outside
// them; `active` and `collider` are steps (a value of 0.5 or more is on).
// Sampling is pure: the same clip and time always set the same pose, so a
// frozen animator shows exactly the pose it stopped at.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pouty {

class GameObject;

enum class AnimProperty {
  PositionX, PositionY, ScaleX, ScaleY, Scale, Rotation, ColorR, ColorG, ColorB, ColorA, Active, Collider
};

// The property for a name above; false for an unknown name.
bool ParseAnimProperty(const std::string& name, AnimProperty* out);

struct AnimKey {
  float time = 0;
  float value = 0;
};

struct AnimCurve {
  std::string path;
  AnimProperty property = AnimProperty::PositionX;
  std::vector<AnimKey> keys;  // by time

  float Sample(float time) const;
  bool stepped() const { return property == AnimProperty::Active || property == AnimProperty::Collider; }
};

class AnimationClip {
 public:
  std::string name;
  float length = 1;  // seconds; at least one frame long when loaded
  bool loop = false;
  std::vector<AnimCurve> curves;

  // Where `time` seconds after the start falls in the clip (wrapped when it
  // loops, held at the end when not).
  float LocalTime(float time) const;
  // Sets the pose of `root` and its children at `time` seconds from the start.
  void Apply(GameObject& root, float time) const;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace pouty
