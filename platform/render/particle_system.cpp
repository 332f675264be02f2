/*
 * Keeps a flat list of live particles that Simulate ages, moves and refills and Draw turns into
 * one batch of quads. Play and Emit add particles at once, while the steady rate builds up in
 * owed_ until whole particles are due. Simulate moves the old ones before it emits, so a newborn
 * first moves in the next step.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace pouty {

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  emitting_ = true;
  elapsed_ = 0;
  if (burst > 0) Emit(burst);
}

void ParticleSystem::Stop() {
  emitting_ = false;
  // Drops the pending fraction, so a later Play starts from nothing owed.
  owed_ = 0;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  Vector2 at = gameObject() ? Vector2(transform().position()) : Vector2{};
  for (int i = 0; i < count; ++i) Spawn(at);
}

void ParticleSystem::Spawn(Vector2 at) {
  // At the cap new particles are dropped; live ones are not replaced.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  p.position = at;
  float base = std::atan2(direction.y, direction.x);
  float a = base + Random::Range(-spread / 2, spread / 2) * Mathf::Deg2Rad;
  float v = Random::Range(speed.min, speed.max);
  p.velocity = {std::cos(a) * v, std::sin(a) * v};
  p.color = Color::Lerp(colorMin, colorMax, Random::value());
  p.size = Random::Range(size.min, size.max);
  p.age = 0;
  // The floor keeps Draw's age / life from dividing by zero.
  p.life = std::max(Random::Range(lifetime.min, lifetime.max), 1e-3f);
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // Order does not matter for dots that blend alike: fill the hole.
      p = particles_.back();
      // The particle moved into slot i has not been stepped yet, so the loop continues without
      // advancing i.
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!emitting_) return;
  if (!looping) {
    // Only the part of this step inside the duration emits.
    float left = duration - elapsed_;
    elapsed_ += dt;
    if (left <= 0) {
      Stop();
      return;
    }
    // With duration 5 and elapsed_ 4.75, a step of 0.5 emits for 0.25 seconds. The step after that
    // finds nothing left and stops.
    dt = std::min(dt, left);
  }
  owed_ += rate * dt;
  int n = static_cast<int>(owed_);
  // Rate 20 over 0.125 seconds owes 2.5: two are emitted and 0.5 is carried over, so low rates
  // still emit at short steps.
  owed_ -= static_cast<float>(n);
  if (n > 0) Emit(n);
}

void ParticleSystem::Update() {
  Engine* e = Engine::Current();
  Simulate(e ? e->time().deltaTime : 0.f);
}

void ParticleSystem::Draw(Renderer& r, const Camera& camera) const {
  if (particles_.empty()) return;
  // Clearing keeps the capacity, so the buffer is reused from frame to frame.
  vertices_.clear();
  vertices_.reserve(particles_.size() * 6);
  const float k = camera.pixelsPerUnit();
  const float w = static_cast<float>(r.outputWidth()), h = static_cast<float>(r.outputHeight());
  for (const Particle& p : particles_) {
    Vector3 c = camera.WorldToScreenPoint(Vector3(p.position.x, p.position.y, 0));
    float half = p.size * k / 2;
    // Skips quads wholly outside the output; one that overlaps an edge is kept.
    if (c.x + half < 0 || c.y + half < 0 || c.x - half > w || c.y - half > h) continue;
    Color col = p.color;
    float left = 1 - p.age / p.life;
    // With fadeOut 0.5 and a quarter of the life left, alpha is halved.
    if (fadeOut > 0 && left < fadeOut) col.a *= left / fadeOut;
    Vertex bl{{c.x - half, c.y - half}, col, {0, 0}}, tl{{c.x - half, c.y + half}, col, {0, 1}};
    Vertex tr{{c.x + half, c.y + half}, col, {1, 1}}, br{{c.x + half, c.y - half}, col, {1, 0}};
    vertices_.insert(vertices_.end(), {bl, tl, tr, bl, tr, br});
  }
  if (!vertices_.empty()) r.DrawTriangles(picture.get(), vertices_.data(), vertices_.size());
}

}  // namespace pouty
