/*
 * Mirrors attached rigidbodies and colliders into a Box2D world and brings the outcome back as
 * object poses and callbacks. Attaching a collider only lists it; its fixtures are made by SyncIn,
 * which runs before a step and before a query. While Box2D works, the contact listener just counts
 * contacts and queues events, and Deliver hands them out once the poses are written back. The
 * components hold raw handles into the Box2D world, so code that destroys a body or fixture must
 * also clear the handle kept on the component.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/engine/current_instance.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace pouty {
namespace {

// PhysicsHandle is only a pointer tag that keeps Box2D types out of the headers. A handle must be
// cast back to the type it was made from: B for bodies, F for fixtures.
b2Body* B(PhysicsHandle* h) { return reinterpret_cast<b2Body*>(h); }
b2Fixture* F(PhysicsHandle* h) { return reinterpret_cast<b2Fixture*>(h); }
PhysicsHandle* H(b2Body* b) { return reinterpret_cast<PhysicsHandle*>(b); }
PhysicsHandle* H(b2Fixture* f) { return reinterpret_cast<PhysicsHandle*>(f); }
Collider2D* Owner(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

b2BodyType Type(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: break;
  }
  return b2_staticBody;
}

using Pair = std::pair<Collider2D*, Collider2D*>;

// Orders the two by address, so a contact reported as (a, b) and later as (b, a) finds the same
// entry in the touching map.
Pair Key(Collider2D* a, Collider2D* b) { return a < b ? Pair{a, b} : Pair{b, a}; }

// Keeps a and b in Box2D's fixture order, not in Key order, because the signs of normal and relVel
// depend on it. Exit events leave the three vectors empty.
struct Event {
  enum class Kind { Enter, Exit } kind;
  Collider2D* a;
  Collider2D* b;
  Vector2 point, normal, relVel;  // normal from b toward a
};

}  // namespace

struct PhysicsWorldImpl : b2ContactListener {
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<Rigidbody2D*> bodies;
  // Kept in the order of attachment, which is also the order of query results and what PickAll
  // relies on for ties.
  std::vector<Collider2D*> colliders;
  std::vector<Event> events;
  std::map<Pair, int> touching;  // fixture contacts per collider pair

  void BeginContact(b2Contact* c) override {
    Collider2D* a = Owner(c->GetFixtureA());
    Collider2D* b = Owner(c->GetFixtureB());
    if (!a || !b || a == b) return;
    // Only the first fixture contact of a pair makes an Enter. If two parts of one collider touch
    // the same box, the count goes 0, 1, 2 with one Enter, then 2, 1, 0 with one Exit at the end.
    if (touching[Key(a, b)]++ > 0) return;
    b2WorldManifold m;
    c->GetWorldManifold(&m);
    Event e{Event::Kind::Enter, a, b, {}, {}, {}};
    // A sensor contact has no manifold points, so the centre of b serves as the point.
    if (c->GetManifold()->pointCount > 0) e.point = {m.points[0].x, m.points[0].y};
    else e.point = b->center();
    // Box2D's normal points from A to B; ours from the other toward the receiver.
    e.normal = {-m.normal.x, -m.normal.y};
    b2Vec2 va = c->GetFixtureA()->GetBody()->GetLinearVelocity(), vb = c->GetFixtureB()->GetBody()->GetLinearVelocity();
    // Velocity of a as seen from b: with a at (3, 0) and b at (1, 0) this is (2, 0), and Deliver
    // negates it for b's side.
    e.relVel = {va.x - vb.x, va.y - vb.y};
    events.push_back(e);
  }
  void EndContact(b2Contact* c) override {
    Collider2D* a = Owner(c->GetFixtureA());
    Collider2D* b = Owner(c->GetFixtureB());
    if (!a || !b || a == b) return;
    auto it = touching.find(Key(a, b));
    // The pair can be gone already, since OnSceneUnloaded empties the map while kept colliders may
    // still touch.
    if (it == touching.end()) return;
    if (--it->second > 0) return;
    touching.erase(it);
    events.push_back({Event::Kind::Exit, a, b, {}, {}, {}});
  }

  // Destroying a fixture that is touching something makes Box2D call EndContact at once, so this
  // can queue Exit events. Box2D forbids it during a step, which is why callbacks run only
  // afterwards.
  void DestroyFixtures(Collider2D* c) {
    for (PhysicsHandle* h : c->fixtures) {
      b2Fixture* f = F(h);
      f->GetBody()->DestroyFixture(f);
    }
    c->fixtures.clear();
    if (c->ownBody) {
      world.DestroyBody(B(c->ownBody));
      c->ownBody = nullptr;
    }
  }

  // Rebuilds a collider only when it has no fixtures or its Current() values differ from those
  // last built. A rebuild while touching ends the old contacts first, so a pair that still touches
  // in the next step gets an Exit followed by an Enter.
  void Build(Collider2D* c) {
    Collider2D::Built now = c->Current();
    if (!c->fixtures.empty() && now == c->built) return;
    DestroyFixtures(c);
    Transform& t = c->gameObject()->transform;
    b2Body* body = nullptr;
    Rigidbody2D* rb = c->attachedRigidbody();
    // A rigidbody that is disabled or has no body yet cannot carry shapes, so the collider then
    // gets a static body of its own.
    if (rb && rb->handle() && rb->isActiveAndEnabled()) {
      body = B(rb->handle());
    } else {
      b2BodyDef d;
      d.type = b2_staticBody;
      Vector3 p = t.position();
      d.position.Set(p.x, p.y);
      d.angle = t.rotation() * Mathf::Deg2Rad;
      body = world.CreateBody(&d);
      c->ownBody = H(body);
    }
    Vector3 s = t.lossyScale();
    // A mirrored object has a negative scale; sizes need the absolute value, while the centre goes
    // through TransformPoint with the sign intact.
    float sx = std::fabs(s.x), sy = std::fabs(s.y);
    // Fixture angles are relative to the body: an object turned 30 degrees on a body turned 10
    // gets a shape turned 20. On its own body the difference is zero.
    float angle = t.rotation() * Mathf::Deg2Rad - body->GetAngle();
    for (const Collider2D::Part& part : c->Parts()) {
      Vector3 w = t.TransformPoint(Vector3(part.center.x + c->offset.x, part.center.y + c->offset.y, 0));
      b2Vec2 local = body->GetLocalPoint(b2Vec2(w.x, w.y));
      b2FixtureDef fd;
      fd.density = c->density;
      fd.friction = c->friction;
      fd.restitution = c->bounciness;
      fd.isSensor = c->isTrigger;
      fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
      b2PolygonShape box;
      b2CircleShape circle;
      if (part.kind == Collider2D::Part::Kind::Box) {
        // SetAsBox takes half sizes, so size 2 at scale 1.5 gives 1.5. The floor of 0.005 keeps a
        // zero size or scale from giving Box2D a degenerate shape.
        float hx = std::max(part.size.x * sx / 2, 0.005f), hy = std::max(part.size.y * sy / 2, 0.005f);
        box.SetAsBox(hx, hy, local, angle);
        fd.shape = &box;
      } else {
        circle.m_p = local;
        // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 at scale (2,
        // 3) becomes 1.5.
        circle.m_radius = std::max(part.size.x * std::max(sx, sy), 0.005f);
        fd.shape = &circle;
      }
      // CreateFixture copies the shape, so the local box and circle may go out of scope.
      c->fixtures.push_back(H(body->CreateFixture(&fd)));
    }
    c->built = std::move(now);
  }

  void Refresh() {
    for (Collider2D* c : colliders) Build(c);
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {
  impl_->world.SetContactListener(impl_.get());
  CurrentInstance<PhysicsWorld>::Enter(this);
}

// The Box2D world frees its bodies and fixtures itself; the components may outlive it, so their
// handles are cleared here.
PhysicsWorld::~PhysicsWorld() {
  for (Collider2D* c : impl_->colliders) {
    c->fixtures.clear();
    c->ownBody = nullptr;
  }
  for (Rigidbody2D* r : impl_->bodies) r->SetHandle(nullptr);
  impl_->world.SetContactListener(nullptr);
  CurrentInstance<PhysicsWorld>::Leave(this);
}

PhysicsWorld* PhysicsWorld::Current() { return CurrentInstance<PhysicsWorld>::Get(); }

void PhysicsWorld::SetGravity(Vector2 g) { impl_->world.SetGravity(b2Vec2(g.x, g.y)); }
Vector2 PhysicsWorld::gravity() const {
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::Attach(Rigidbody2D* rb) {
  auto& im = *impl_;
  if (std::find(im.bodies.begin(), im.bodies.end(), rb) != im.bodies.end()) return;
  Transform& t = rb->gameObject()->transform;
  b2BodyDef d;
  d.type = Type(rb->bodyType);
  Vector3 p = t.position();
  d.position.Set(p.x, p.y);
  d.angle = t.rotation() * Mathf::Deg2Rad;
  Vector2 v = rb->velocity();
  d.linearVelocity.Set(v.x, v.y);
  d.angularVelocity = rb->angularVelocity() * Mathf::Deg2Rad;
  d.gravityScale = rb->gravityScale;
  d.fixedRotation = rb->freezeRotation;
  d.bullet = rb->isBullet;
  d.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  rb->SetHandle(H(im.world.CreateBody(&d)));
  // Recording the pose the body was made with keeps the next SyncIn from taking it for a move by
  // code.
  rb->syncedPosition = p;
  rb->syncedRotation = t.rotation();
  im.bodies.push_back(rb);
  // Colliders that stood on their own static body now ride on this one.
  for (Collider2D* c : im.colliders)
    if (c->attachedRigidbody() == rb) im.DestroyFixtures(c);
}

// Fixture handles are cleared before the body is destroyed, or the colliders would keep pointers
// to freed fixtures. Looking at the first fixture is enough, as Build puts all parts of a collider
// on one body.
void PhysicsWorld::Detach(Rigidbody2D* rb) {
  auto& im = *impl_;
  auto it = std::find(im.bodies.begin(), im.bodies.end(), rb);
  if (it == im.bodies.end()) return;
  im.bodies.erase(it);
  b2Body* body = B(rb->handle());
  // Fixtures go with the body; their colliders rebuild on their own next time.
  for (Collider2D* c : im.colliders)
    if (!c->fixtures.empty() && F(c->fixtures.front())->GetBody() == body) {
      for (PhysicsHandle* h : c->fixtures) body->DestroyFixture(F(h));
      c->fixtures.clear();
    }
  im.world.DestroyBody(body);
  rb->SetHandle(nullptr);
}

void PhysicsWorld::Attach(Collider2D* c) {
  auto& im = *impl_;
  // Built at the next step or query, so properties set right after the
  // component was added are the ones that count.
  if (std::find(im.colliders.begin(), im.colliders.end(), c) == im.colliders.end()) im.colliders.push_back(c);
}

void PhysicsWorld::Detach(Collider2D* c) {
  auto& im = *impl_;
  auto it = std::find(im.colliders.begin(), im.colliders.end(), c);
  if (it == im.colliders.end()) return;
  im.colliders.erase(it);
  im.DestroyFixtures(c);
}

// Brings Box2D up to date with the objects: settings and poses of bodies first, then colliders on
// their own static body, then shapes.
void PhysicsWorld::SyncIn() {
  auto& im = *impl_;
  for (Rigidbody2D* rb : im.bodies) {
    b2Body* b = B(rb->handle());
    // Settings changed since the body was made.
    if (b->GetType() != Type(rb->bodyType)) b->SetType(Type(rb->bodyType));
    if (b->GetGravityScale() != rb->gravityScale) b->SetGravityScale(rb->gravityScale);
    if (b->IsFixedRotation() != rb->freezeRotation) b->SetFixedRotation(rb->freezeRotation);
    if (b->IsBullet() != rb->isBullet) b->SetBullet(rb->isBullet);
    Transform& t = rb->gameObject()->transform;
    Vector3 p = t.position();
    float r = t.rotation();
    if (p.x != rb->syncedPosition.x || p.y != rb->syncedPosition.y || r != rb->syncedRotation) {
      B(rb->handle())->SetTransform(b2Vec2(p.x, p.y), r * Mathf::Deg2Rad);
      // SetTransform does not wake a sleeping body, and Box2D does not update contacts between
      // bodies that are both asleep.
      B(rb->handle())->SetAwake(true);
      rb->syncedPosition = p;
      rb->syncedRotation = r;
    }
  }
  for (Collider2D* c : im.colliders) {
    if (c->ownBody) {
      Transform& t = c->gameObject()->transform;
      Vector3 p = t.position();
      b2Body* b = B(c->ownBody);
      // Exact comparison works because a static body keeps the very values it was last given.
      if (b->GetPosition().x != p.x || b->GetPosition().y != p.y ||
          b->GetAngle() != t.rotation() * Mathf::Deg2Rad)
        b->SetTransform(b2Vec2(p.x, p.y), t.rotation() * Mathf::Deg2Rad);
    }
  }
  // Must come after the poses, because Build places shapes relative to the body. With an object
  // moved from x = 0 to 5 and its body still at 0, the shape would be built at local x = 5 and end
  // up at 10.
  im.Refresh();
}

void PhysicsWorld::SyncOut() {
  for (Rigidbody2D* rb : impl_->bodies) {
    b2Body* b = B(rb->handle());
    if (b->GetType() == b2_staticBody) continue;
    Transform& t = rb->gameObject()->transform;
    // Starts from the object's own position so that z, which Box2D does not know, is kept.
    Vector3 p = t.position();
    p.x = b->GetPosition().x;
    p.y = b->GetPosition().y;
    t.SetPosition(p);
    if (!rb->freezeRotation) t.SetRotation(b->GetAngle() * Mathf::Rad2Deg);
    // Read back from the transform rather than the body, since SyncIn compares against the
    // transform and rounding would otherwise look like a move by code.
    rb->syncedPosition = t.position();
    rb->syncedRotation = t.rotation();
  }
}

namespace {

// Calls fn on the enabled components of the collider's object, then on those of its rigidbody's
// object if that is another one. The component list is copied first because a callback may add or
// remove components, and each one is checked again just before its call.
template <typename Fn>
void SendTo(Collider2D* self, Fn fn) {
  GameObject* o = self->gameObject();
  auto deliver = [&fn](GameObject* target) {
    if (!target || target->destroyed() || !target->activeInHierarchy()) return;
    std::vector<Component*> cs;
    for (auto& c : target->components()) cs.push_back(c.get());
    for (Component* c : cs)
      if (!c->destroyed() && c->enabled()) fn(c);
  };
  deliver(o);
  if (Rigidbody2D* rb = self->attachedRigidbody(); rb && rb->gameObject() != o) deliver(rb->gameObject());
}

Collision2D Side(Collider2D* self, Collider2D* other, Vector2 point, Vector2 normal, Vector2 relVel) {
  Collision2D c;
  c.other = other->gameObject();
  c.otherCollider = other;
  c.collider = self;
  c.point = point;
  c.normal = normal;
  c.relativeVelocity = relVel;
  return c;
}

}  // namespace

void PhysicsWorld::Deliver() {
  auto& im = *impl_;
  std::vector<Event> events;
  // Callbacks that disable or detach colliders queue new Exit events; swapping keeps this loop's
  // list stable and leaves those for the next step.
  events.swap(im.events);
  std::set<Pair> fresh;
  for (const Event& e : events) {
    // One trigger in the pair is enough for both sides to get the trigger callbacks.
    bool trigger = e.a->isTrigger || e.b->isTrigger;
    Collision2D ca = Side(e.a, e.b, e.point, e.normal, e.relVel);
    Collision2D cb = Side(e.b, e.a, e.point, -e.normal, -e.relVel);
    if (e.kind == Event::Kind::Enter) {
      // Pairs that entered in this step get no Stay until the next one.
      fresh.insert(Key(e.a, e.b));
      if (trigger) {
        SendTo(e.a, [&](Component* c) { c->OnTriggerEnter2D(ca); });
        SendTo(e.b, [&](Component* c) { c->OnTriggerEnter2D(cb); });
      } else {
        SendTo(e.a, [&](Component* c) { c->OnCollisionEnter2D(ca); });
        SendTo(e.b, [&](Component* c) { c->OnCollisionEnter2D(cb); });
      }
    } else {
      if (trigger) {
        SendTo(e.a, [&](Component* c) { c->OnTriggerExit2D(ca); });
        SendTo(e.b, [&](Component* c) { c->OnTriggerExit2D(cb); });
      } else {
        SendTo(e.a, [&](Component* c) { c->OnCollisionExit2D(ca); });
        SendTo(e.b, [&](Component* c) { c->OnCollisionExit2D(cb); });
      }
    }
  }
  // Copied out of the map because a Stay callback can end a contact and erase its entry during the
  // loop.
  std::vector<Pair> staying;
  for (auto& [pair, n] : im.touching)
    if (!fresh.count(pair)) staying.push_back(pair);
  for (const Pair& p : staying) {
    if (!im.touching.count(p)) continue;  // ended by a callback above
    bool trigger = p.first->isTrigger || p.second->isTrigger;
    // No contact data is stored for Stay, so the point is the other collider's centre and the
    // normal and velocity are empty.
    Collision2D ca = Side(p.first, p.second, p.second->center(), {}, {});
    Collision2D cb = Side(p.second, p.first, p.first->center(), {}, {});
    if (trigger) {
      SendTo(p.first, [&](Component* c) { c->OnTriggerStay2D(ca); });
      SendTo(p.second, [&](Component* c) { c->OnTriggerStay2D(cb); });
    } else {
      SendTo(p.first, [&](Component* c) { c->OnCollisionStay2D(ca); });
      SendTo(p.second, [&](Component* c) { c->OnCollisionStay2D(cb); });
    }
  }
}

// Delivery comes last, so callbacks see the new positions, and whatever they move differs from the
// recorded pose and is picked up by the next SyncIn. The 8 and 3 are Box2D's velocity and position
// iterations.
void PhysicsWorld::PhysicsStep(float dt) {
  SyncIn();
  impl_->world.Step(dt, 8, 3);
  SyncOut();
  Deliver();
}

void PhysicsWorld::OnComponentDestroyed(Component* c) {
  auto& im = *impl_;
  if (auto* col = dynamic_cast<Collider2D*>(c)) {
    // Detach goes first because it can itself queue an Exit naming this collider; the erasures
    // below then remove that one along with older events.
    Detach(col);
    std::erase_if(im.events, [col](const Event& e) { return e.a == col || e.b == col; });
    std::erase_if(im.touching, [col](const auto& kv) { return kv.first.first == col || kv.first.second == col; });
  } else if (auto* rb = dynamic_cast<Rigidbody2D*>(c)) {
    Detach(rb);
  }
}

void PhysicsWorld::OnSceneUnloaded() {
  auto& im = *impl_;
  // Objects kept through the change are in the new scene already and stay.
  Engine* e = Engine::Current();
  auto kept = [e](Component* c) { return e && c->gameObject() && c->gameObject()->scene() == &e->scene(); };
  // Loops over copies, since Detach erases from the original lists. The events are cleared
  // afterwards to drop the Exits these removals queue.
  for (Collider2D* c : std::vector<Collider2D*>(im.colliders))
    if (!kept(c)) Detach(c);
  for (Rigidbody2D* r : std::vector<Rigidbody2D*>(im.bodies))
    if (!kept(r)) Detach(r);
  im.events.clear();
  im.touching.clear();
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 p) {
  auto& im = *impl_;
  SyncIn();  // objects moved by code since the last step are queried where they are now
  std::vector<Collider2D*> out;
  for (Collider2D* c : im.colliders) {
    if (c->isTrigger && !queriesHitTriggers) continue;
    for (PhysicsHandle* h : c->fixtures)
      if (F(h)->TestPoint(b2Vec2(p.x, p.y))) {
        out.push_back(c);
        // A collider made of several fixtures is listed once.
        break;
      }
  }
  return out;
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 p) {
  auto all = OverlapPointAll(p);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius) {
  auto& im = *impl_;
  SyncIn();  // objects moved by code since the last step are queried where they are now
  b2CircleShape probe;
  // A negative radius counts as 0, which tests a single point.
  probe.m_radius = std::max(radius, 0.f);
  b2Transform at;
  at.Set(b2Vec2(center.x, center.y), 0);
  std::vector<Collider2D*> out;
  for (Collider2D* c : im.colliders) {
    if (c->isTrigger && !queriesHitTriggers) continue;
    for (PhysicsHandle* h : c->fixtures) {
      b2Fixture* f = F(h);
      if (b2TestOverlap(&probe, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) {
        out.push_back(c);
        break;
      }
    }
  }
  return out;
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 center, float radius) {
  auto all = OverlapCircleAll(center, radius);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::PickAll(Vector2 p) {
  auto hits = OverlapPointAll(p);
  // Reversing first lets the stable sort keep later colliders ahead at equal z. With A and B at z
  // = 0 and C at z = 1, attached in that order, the hits A, B, C become C, B, A and then B, A, C.
  std::reverse(hits.begin(), hits.end());
  std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) {
    return a->transform().position().z < b->transform().position().z;
  });
  return hits;
}

}  // namespace pouty
