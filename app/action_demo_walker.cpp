/*
 * Moves the character by the input axes each frame, testing steps against `blocked` before taking
 * them, then updates animator, trail and log. Start must run before Update: it finds the
 * components and notes the point that distance is measured from. Those it can't find are skipped.
 */
#include "app/action_demo_walker.h"

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"

namespace pouty {

void ActionDemoWalker::Start() {
  animator_ = gameObject()->GetComponent<Animator>();
  if (GameObject* s = gameObject()->FindDeep("Sparks")) sparks_ = s->GetComponent<ParticleSystem>();
  if (GameObject* t = gameObject()->FindDeep("Trail")) trail_ = t->GetComponent<TrailRenderer>();
  start_ = transform().position();
}

// Rounds the feet box's four corners to cells; at 0.6 by 0.35 the box is too small for a cell to
// slip between them. At x = 12.3 the right corners reach 12.6, which is cell 13.
bool ActionDemoWalker::Free(Vector2 p) const {
  if (!blocked) return true;
  // The feet: a box a little narrower than a cell, at the bottom of the figure.
  for (Vector2 d : {Vector2(-0.3f, -0.55f), Vector2(0.3f, -0.55f), Vector2(-0.3f, -0.2f), Vector2(0.3f, -0.2f)})
    if (blocked(static_cast<int>(std::lround(p.x + d.x)), static_cast<int>(std::lround(p.y + d.y)))) return false;
  return true;
}

void ActionDemoWalker::Cheer() {
  if (animator_) animator_->SetTrigger("Cheer");
  if (sparks_) sparks_->Emit(80);
}

void ActionDemoWalker::Update() {
  Engine* e = Engine::Current();
  float dt = e ? e->time().deltaTime : 0.f;
  Vector2 in(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
  // Keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71), while a half push stays
  // half.
  if (in.magnitude() > 1) in = in / in.magnitude();
  Vector3 p = transform().position();
  // Each way on its own, so the walker slides along a wall it meets at an angle.
  Vector2 step = in * (speed * dt);
  if (Free({p.x + step.x, p.y})) p.x += step.x;
  // Tested from the x just settled, so a blocked cell reached only by both moves together is not
  // entered.
  if (Free({p.x, p.y + step.y})) p.y += step.y;
  transform().SetPosition(p);
  // Taken from the input, so pushing against a wall still counts as walking.
  bool walking = in.magnitude() > 0.05f;
  if (animator_) animator_->SetBool("Walking", walking);
  if (in.x != 0) {
    Vector3& s = transform().localScale;
    s.x = std::fabs(s.x) * (in.x < 0 ? -1.f : 1.f);
  }
  if (trail_) trail_->emitting = walking;
  if (Input::GetKeyDown(KeyCode::Space)) Cheer();

  if (!saidMoved_ && Vector2::Distance(Vector2(p), start_) >= 1) {
    saidMoved_ = true;
    Log::Info("ActionDemo: moved");
  }
  if (!saidTrail_ && trail_ && trail_->positionCount() >= 5) {
    saidTrail_ = true;
    Log::Info("ActionDemo: trail alive");
  }
  if (!saidSparks_ && sparks_ && sparks_->particleCount() > 0) {
    saidSparks_ = true;
    Log::Info("ActionDemo: particles alive");
  }
  // Trail and particles are counted afresh, since they fade; having moved stays true.
  bool all = saidMoved_ && trail_ && trail_->positionCount() >= 5 && sparks_ && sparks_->particleCount() > 0;
  if (!saidAll_ && all) {
    saidAll_ = true;
    Log::Info("ActionDemo: moved, trail and particles alive");
  }
}

}  // namespace pouty
