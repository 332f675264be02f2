// ParticleSystem: an emitter of short-lived dots in the world (a burst of
// sparks, smoke when a guard gives up). While playing it emits `rate`
// particles a second at its object's position; each lives a random time in
// `lifetime`, starts with a random speed in `speed` in a direction within
// `spread` degrees around `direction`, a random size in `size` (world
// units) and a colour between `colorMin` and `colorMax` (one random blend
// for all channels, drawn from the engine's seeded Random; channels may lie
// outside 0..1, as a wardrobe tint's range does, and drawing clamps them), falls by `gravity` and fades out over its last
// `fadeOut` part of its life. Particles live in world space: moving the
// emitter leaves them where they were born.
//
// `playOnAwake` starts it before its first frame. Play throws `burst`
// particles at once and starts emitting, for good or, unless `looping`, for
// `duration` seconds (a puff of smoke: a burst, a short or no rate, no loop); Stop ends emitting and lets the live ones finish;
// Clear removes them at once; Emit adds a burst now. All particles of a
// system are drawn in one batch of triangles, in the picture when one is set.
#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/render/picture.h"
#include "platform/render/render_types.h"
#include "platform/render/world_drawable.h"

namespace pouty {

class ParticleSystem : public WorldDrawable {
 public:
  struct Range {
    float min = 0, max = 0;
  };
  float rate = 20;                  // particles a second while emitting
  Range lifetime{1, 1};             // seconds
  Range speed{1, 2};                // world units a second
  Range size{0.1f, 0.1f};           // world units across
  Color colorMin = Color::White(), colorMax = Color::White();
  Vector2 direction{0, 1};
  float spread = 360;               // degrees
  Vector2 gravity{0, 0};            // world units a second squared
  float fadeOut = 0.5f;             // share of the life over which alpha falls to 0
  int maxParticles = 4000;
  int burst = 0;                    // particles thrown at once by Play
  bool looping = true;              // false: emits for `duration` seconds, then stops
  float duration = 5;
  bool playOnAwake = true;
  PictureRef picture;               // a soft dot; plain squares without

  void Play();
  void Stop();
  void Clear();
  void Emit(int count);
  bool isEmitting() const { return emitting_; }
  // Emitting or with particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Moves every particle by `dt` seconds and emits what is due (Update
  // does this with the frame's time; benchmarks call it directly).
  void Simulate(float dt);

  struct Particle {
    Vector2 position, velocity;
    Color color;
    float size, age, life;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void Start() override;
  void Update() override;
  void Draw(Renderer& r, const Camera& camera) const override;

 private:
  void Spawn(Vector2 at);
  std::vector<Particle> particles_;
  mutable std::vector<Vertex> vertices_;
  bool emitting_ = false;
  float owed_ = 0;  // fraction of a particle carried to the next frame
  float elapsed_ = 0;  // seconds emitted since Play
};

}  // namespace pouty
