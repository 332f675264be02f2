/*
 * Poses an object from keyframe curves at a given time. Apply maps the elapsed time into the clip
 * with LocalTime, then for each curve finds the target, samples the curve and writes the value to
 * the transform, sprite colour, active flag or colliders. Nothing is remembered between calls, and
 * curves run in list order, so a later curve on the same property wins.
 */
#include "platform/anim/animation_clip.h"

#include <cmath>
#include <map>

#include "platform/engine/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace pouty {

bool ParseAnimProperty(const std::string& name, AnimProperty* out) {
  static const std::map<std::string, AnimProperty> kNames = {
      {"position.x", AnimProperty::PositionX}, {"position.y", AnimProperty::PositionY},
      {"scale.x", AnimProperty::ScaleX},       {"scale.y", AnimProperty::ScaleY},
      {"scale", AnimProperty::Scale},          {"rotation", AnimProperty::Rotation},
      {"color.r", AnimProperty::ColorR},       {"color.g", AnimProperty::ColorG},
      {"color.b", AnimProperty::ColorB},       {"color.a", AnimProperty::ColorA},
      {"active", AnimProperty::Active},        {"collider", AnimProperty::Collider}};
  auto it = kNames.find(name);
  if (it == kNames.end()) return false;
  *out = it->second;
  return true;
}

float AnimCurve::Sample(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The early returns leave t strictly between the first and last key, so starting at 1 makes
  // keys[i - 1] valid.
  for (size_t i = 1; i < keys.size(); ++i) {
    const AnimKey& b = keys[i];
    // A time exactly on a key belongs to the segment after it, so a step changes on its key, not
    // one sample later.
    if (t >= b.time) continue;
    const AnimKey& a = keys[i - 1];
    if (stepped() || b.time <= a.time) return a.value;
    // With keys [0, 0], [0.25, 0.04], [0.5, 0], t = 0.125 gives 0 + 0.04 * 0.125 / 0.25 = 0.02.
    return a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time);
  }
  return keys.back().value;
}

float AnimationClip::LocalTime(float t) const {
  if (length <= 0) return 0;
  if (t < 0) t = 0;
  if (!loop) return t < length ? t : length;
  // For a length of 0.5, time 1.25 falls at 0.25, and time 0.5 is already back at 0.
  return std::fmod(t, length);
}

void AnimationClip::Apply(GameObject& root, float time) const {
  float t = LocalTime(time);
  for (const AnimCurve& c : curves) {
    GameObject* o = c.path.empty() ? &root : root.Find(c.path);
    if (!o || o->destroyed()) continue;
    float v = c.Sample(t);
    Transform& tr = o->transform;
    switch (c.property) {
      case AnimProperty::PositionX: tr.localPosition.x = v; break;
      case AnimProperty::PositionY: tr.localPosition.y = v; break;
      case AnimProperty::ScaleX: tr.localScale.x = v; break;
      case AnimProperty::ScaleY: tr.localScale.y = v; break;
      case AnimProperty::Scale: tr.localScale.x = tr.localScale.y = v; break;
      case AnimProperty::Rotation: tr.localRotation = v; break;
      case AnimProperty::ColorR:
      case AnimProperty::ColorG:
      case AnimProperty::ColorB:
      case AnimProperty::ColorA:
        if (auto* s = o->GetComponent<SpriteRenderer>()) {
          // The index below needs ColorR to ColorA to stay adjacent in AnimProperty, in this same
          // order.
          float* ch[] = {&s->color.r, &s->color.g, &s->color.b, &s->color.a};
          *ch[static_cast<int>(c.property) - static_cast<int>(AnimProperty::ColorR)] = v;
        }
        break;
      case AnimProperty::Active:
        if (o->activeSelf() != (v >= 0.5f)) o->SetActive(v >= 0.5f);
        break;
      case AnimProperty::Collider:
        for (Collider2D* col : o->GetComponents<Collider2D>())
          if (col->enabled() != (v >= 0.5f)) col->SetEnabled(v >= 0.5f);
        break;
    }
  }
}

}  // namespace pouty
