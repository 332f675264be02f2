/*
 * Runs the physics world inside a real engine and checks what game code sees of it: positions,
 * velocities, contact callbacks and overlap queries. The fixture registers the world as an engine
 * system and zeroes gravity, so bodies move by the velocities a test gives them until it sets
 * gravity itself. Balls and walls carry a recorder that appends its hooks to one shared log. Tests
 * step the engine at 0.02 s and read the results; some query with no step in between, because a
 * changed shape must be found at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace pouty {
namespace {

// Writes every contact hook it receives as "Enter:Other" and so on.
struct Recorder : Component {
  // Borrowed from the fixture and used unchecked by Note, so Listen sets it as it adds the
  // component.
  std::vector<std::string>* out = nullptr;
  // The name is the other party's: when Ball meets Wall, the ball's recorder writes "Enter:Wall"
  // and the wall's writes "Enter:Ball".
  void Note(const char* what, const Collision2D& c) { out->push_back(std::string(what) + ":" + c.other->name); }
  void OnCollisionEnter2D(const Collision2D& c) override { Note("Enter", c); }
  void OnCollisionExit2D(const Collision2D& c) override { Note("Exit", c); }
  void OnTriggerEnter2D(const Collision2D& c) override { Note("TriggerEnter", c); }
  void OnTriggerStay2D(const Collision2D& c) override { Note("TriggerStay", c); }
  void OnTriggerExit2D(const Collision2D& c) override { Note("TriggerExit", c); }
};

// Takes a copy, so the log itself keeps its arrival order.
std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddSystem(&world);
    world.SetGravity({0, 0});
  }
  GameObject* Ball(const char* name, Vector2 at, Vector2 velocity) {
    GameObject* o = engine.scene().Create(name);
    o->transform.localPosition = Vector3(at.x, at.y, 0);
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetVelocity(velocity);
    o->AddComponent<CircleCollider2D>()->radius = 0.5f;
    Listen(o);
    return o;
  }
  GameObject* Wall(const char* name, Vector2 at, Vector2 size, bool trigger = false) {
    GameObject* o = engine.scene().Create(name);
    o->transform.localPosition = Vector3(at.x, at.y, 0);
    auto* b = o->AddComponent<BoxCollider2D>();
    b->size = size;
    b->isTrigger = trigger;
    Listen(o);
    return o;
  }
  void Listen(GameObject* o) { o->AddComponent<Recorder>()->out = &log; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(0.02);
  }
  Engine engine;
  PhysicsWorld world;
  std::vector<std::string> log;
};

// The ball's edge is 0.5 ahead of its centre and the wall's face is at 2.75, so contact comes near
// x = 2.25, after about 0.225 s. The first five steps end well short of it. Bounciness is set on
// the ball alone, which is enough for a nearly full rebound.
TEST_F(PhysicsTest, ABallMovesByItsVelocityAndBouncesOffAWall) {
  GameObject* ball = Ball("Ball", {0, 0}, {10, 0});
  ball->GetComponent<CircleCollider2D>()->bounciness = 1;
  Wall("Wall", {3, 0}, {0.5f, 10});
  Steps(5);  // 0.1 s
  EXPECT_NEAR(ball->transform.position().x, 1.0f, 0.01f);
  Steps(20);
  EXPECT_EQ(Sorted(log), (std::vector<std::string>{"Enter:Ball", "Enter:Wall", "Exit:Ball", "Exit:Wall"}));
  EXPECT_LT(ball->GetComponent<Rigidbody2D>()->velocity().x, -9.f);
}

TEST_F(PhysicsTest, CallbacksComeAfterTheStepSoTheyMayChangeTheWorld) {
  // A callback that destroys its other party and turns its own shape off:
  // both are unsafe inside the simulation's own callback.
  struct Breaker : Component {
    void OnTriggerEnter2D(const Collision2D& c) override {
      Engine::Destroy(c.other);
      gameObject()->GetComponent<Collider2D>()->SetEnabled(false);
    }
  };
  Ball("Ball", {0, 0}, {10, 0});
  GameObject* gate = Wall("Gate", {1, 0}, {0.2f, 4}, true);
  gate->AddComponent<Breaker>();
  Steps(10);
  EXPECT_EQ(engine.scene().Find("Ball"), nullptr);
  EXPECT_EQ(log[0], "TriggerEnter:Ball");
  // The gate object was not destroyed and spans 0.9 to 1.1, so an empty answer shows that its
  // disabled shape left the world.
  EXPECT_EQ(world.OverlapPoint({1, 0}), nullptr);
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitWithoutPushing) {
  GameObject* ball = Ball("Ball", {0, 0}, {5, 0});
  Wall("Zone", {2, 0}, {1, 4}, true);
  // At 0.1 units a step the ball overlaps the zone, which spans 1.5 to 2.5, while its centre goes
  // from 1 to 3. That is about 20 steps, plenty for the Stay count below, and the run ends near x
  // = 6.
  Steps(60);
  EXPECT_GT(ball->transform.position().x, 5.5f);  // passed straight through
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(Sorted({log[0], log[1]}), (std::vector<std::string>{"TriggerEnter:Ball", "TriggerEnter:Zone"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "TriggerExit:Ball"), 1);
  EXPECT_GT(std::count(log.begin(), log.end(), "TriggerStay:Zone"), 3);
}

TEST_F(PhysicsTest, ADisabledShapeLeavesTheWorldAndComesBack) {
  GameObject* ball = Ball("Ball", {0, 0}, {0, 0});
  GameObject* head = Wall("Head", {0, 0}, {1, 1}, true);
  Steps(1);
  EXPECT_EQ(Sorted(log), (std::vector<std::string>{"TriggerEnter:Ball", "TriggerEnter:Head"}));
  log.clear();
  head->GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(world.OverlapPointAll({0.7f, 0}).size(), 0u);  // the ball ends at 0.5, the head at 0.5
  Steps(1);
  // Both sides hear that the overlap ended, the disabled one too.
  EXPECT_EQ(Sorted(log), (std::vector<std::string>{"TriggerExit:Ball", "TriggerExit:Head"}));
  head->GetComponent<Collider2D>()->SetEnabled(true);
  // The point is 0.64 from the ball's centre, outside its 0.5 radius, but within the head's
  // half-width of 0.5, so the head alone can answer. No step runs after the shape is enabled
  // again.
  EXPECT_EQ(world.OverlapPoint({0.45f, 0.45f})->gameObject(), head);
  (void)ball;
}

TEST_F(PhysicsTest, CodeMovesBodiesAndKinematicBodiesKeepTheirVelocity) {
  GameObject* o = engine.scene().Create("Paddle");
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->bodyType = RigidbodyType2D::Kinematic;
  o->AddComponent<BoxCollider2D>()->size = {2, 0.5f};
  Steps(1);
  o->transform.SetPosition({5, 1, 0});  // a teleport by code
  rb->SetVelocity({-1, 0});
  world.SetGravity({0, -10});
  // One second at -1 takes x from 5 to 4. Gravity would pull a dynamic body down about 5 units; a
  // kinematic one ignores it, so y stays 1.
  Steps(50);
  EXPECT_NEAR(o->transform.position().x, 4.f, 0.01f);
  EXPECT_NEAR(o->transform.position().y, 1.f, 1e-4f);
  EXPECT_EQ(world.OverlapPoint({4.9f, 1.2f})->gameObject(), o);
}

struct QueryCase {
  const char* name;
  Vector2 point;
  float radius;  // 0: a point query
  // Compared without sorting, so the order the world returns matters: "circleTouchesTwo" wants Box
  // before Circle.
  std::vector<std::string> hits;
};

class QueryTest : public PhysicsTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(QueryTest, FindsTheShapesThere) {
  Wall("Box", {0, 0}, {2, 2});
  GameObject* c = engine.scene().Create("Circle");
  c->transform.localPosition = Vector3(5, 0, 0);
  c->AddComponent<CircleCollider2D>()->radius = 1;
  GameObject* cap = engine.scene().Create("Capsule");
  cap->transform.localPosition = Vector3(0, 5, 0);
  // Upright, with the top cap of radius 0.5 centred at y = 6. The point (0, 6.45) is inside;
  // (0.45, 6.45) is within the 1 by 3 bounds but 0.64 from that centre, so it must miss.
  cap->AddComponent<CapsuleCollider2D>()->size = {1, 3};
  GameObject* scaled = Wall("Scaled", {10, 0}, {1, 1});
  // Set after the collider was added, and it must still count: the box now reaches x = 12, so 11.9
  // hits.
  scaled->transform.localScale = Vector3(4, 1, 1);
  const QueryCase& q = GetParam();
  auto found = q.radius > 0 ? world.OverlapCircleAll(q.point, q.radius) : world.OverlapPointAll(q.point);
  std::vector<std::string> names;
  for (auto* f : found) names.push_back(f->gameObject()->name);
  EXPECT_EQ(names, q.hits);
}

// For the circle at (5, 0), the point (5.7, 0.7) is 0.99 from the centre and (5.8, 0.8) is 1.13.
// Around x = 2.5, a radius of 1.6 spans 0.9 to 4.1 and reaches the box edge at 1 and the circle
// edge at 4; 1.4 reaches neither.
INSTANTIATE_TEST_SUITE_P(
    Shapes, QueryTest,
    ::testing::Values(QueryCase{"insideBox", {0.9f, -0.9f}, 0, {"Box"}},
                      QueryCase{"besideBox", {1.1f, 0}, 0, {}},
                      QueryCase{"insideCircle", {5.7f, 0.7f}, 0, {"Circle"}},
                      QueryCase{"circleCorner", {5.8f, 0.8f}, 0, {}},
                      QueryCase{"capsuleCap", {0, 6.45f}, 0, {"Capsule"}},
                      QueryCase{"capsuleCorner", {0.45f, 6.45f}, 0, {}},
                      QueryCase{"scaledBox", {11.9f, 0}, 0, {"Scaled"}},
                      QueryCase{"circleTouchesTwo", {2.5f, 0}, 1.6f, {"Box", "Circle"}},
                      QueryCase{"circleMisses", {2.5f, 0}, 1.4f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pouty

namespace pouty {
namespace {

TEST_F(PhysicsTest, AContactHandlerMayDestroyOrMoveBodiesInTheContact) {
  // The ball that hits the bumper is destroyed there; the one that hits the
  // teleporter is put back at the start; both were in the middle of Box2D's
  // contact solving, so only after the step is this safe.
  struct Bumper : Component {
    void OnCollisionEnter2D(const Collision2D& c) override { Engine::Destroy(c.other); }
  };
  struct Teleporter : Component {
    void OnCollisionEnter2D(const Collision2D& c) override { c.other->transform.SetPosition({0, 10, 0}); }
  };
  Ball("Doomed", {0, 0}, {10, 0});
  GameObject* bumper = Wall("Bumper", {2, 0}, {0.5f, 2});
  bumper->AddComponent<Bumper>();
  GameObject* jumper = Ball("Jumper", {0, 10}, {10, 0});
  Wall("Teleporter", {2, 10}, {0.5f, 2})->AddComponent<Teleporter>();
  Steps(15);
  EXPECT_EQ(engine.scene().Find("Doomed"), nullptr);
  // A ball stopped by the bumper would cover 0.75 to 1.75, so this point would find it if its
  // shape had stayed.
  EXPECT_EQ(world.OverlapPointAll({1.5f, 0}).size(), 0u);
  // Contact comes with the centre near 1.25, so a ball left leaning on the wall would fail this.
  EXPECT_LT(jumper->transform.position().x, 1.2f) << "moved back at least once";
  Steps(30);  // the world goes on stepping without the destroyed body
  EXPECT_EQ(bumper->transform.position().x, 2.f);
}

TEST_F(PhysicsTest, GravityScaleIsPerBody) {
  GameObject* stone = Ball("Stone", {0, 0}, {0, 0});
  GameObject* balloon = Ball("Balloon", {3, 0}, {0, 0});
  GameObject* feather = Ball("Feather", {6, 0}, {0, 0});
  balloon->GetComponent<Rigidbody2D>()->gravityScale = 0;
  // Gravity is still zero, so this step takes the bodies into the simulation and leaves them at
  // rest at y = 0.
  Steps(1);
  feather->GetComponent<Rigidbody2D>()->gravityScale = 0.5f;  // changed after the body exists
  world.SetGravity({0, -10});
  // Velocity is updated before position, so the fall is 10 * 0.02 * 0.02 * (50 * 51 / 2) = 5.1,
  // and half that for the feather.
  Steps(50);  // one second: g t^2 / 2, plus half a step's worth for stepping
  EXPECT_NEAR(stone->transform.position().y, -5.1f, 0.1f);
  EXPECT_EQ(balloon->transform.position().y, 0.f);
  EXPECT_NEAR(feather->transform.position().y, -2.55f, 0.05f);
}

// Smaller z counts as nearer, and at equal z the shape made later comes first, which puts the
// decoy ahead of the floor.
TEST_F(PhysicsTest, PickingFindsShapesAddedThisFrameNearestFirst) {
  GameObject* floor = Wall("Floor", {0, 0}, {4, 4});
  floor->transform.localPosition.z = 5;
  GameObject* item = Wall("Item", {0, 0}, {1, 1});
  item->transform.localPosition.z = -3;
  GameObject* decoy = Wall("Decoy", {0, 0}, {1, 1});  // same depth as the floor, made later
  decoy->transform.localPosition.z = 5;
  auto picked = world.PickAll({0.2f, 0.2f});
  ASSERT_EQ(picked.size(), 3u) << "shapes made this frame, before any step";
  EXPECT_EQ(picked[0]->gameObject(), item);
  EXPECT_EQ(picked[1]->gameObject(), decoy);
  EXPECT_EQ(picked[2]->gameObject(), floor);
  item->transform.localPosition = {10, 0, -3};  // moved by code: found at its new place at once
  EXPECT_EQ(world.PickAll({10.2f, 0})[0]->gameObject(), item);
}

}  // namespace
}  // namespace pouty

namespace pouty {
namespace {

TEST_F(PhysicsTest, AShapeKeptThroughASceneChangeStaysInTheWorld) {
  // The new scene is built empty, so a shape found at (5, 0) afterwards could only be a leftover
  // of the old one.
  engine.RegisterScene("Next", [](Scene&) {});
  GameObject* keeper = Wall("Keeper", {0, 0}, {1, 1});
  Wall("Left", {5, 0}, {1, 1});
  engine.DontDestroyOnLoad(keeper);
  Steps(1);
  engine.LoadScene("Next");
  Steps(1);
  EXPECT_EQ(world.OverlapPoint({5, 0}), nullptr);
  ASSERT_NE(world.OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(world.OverlapPoint({0, 0})->gameObject(), keeper);
}

}  // namespace
}  // namespace pouty
