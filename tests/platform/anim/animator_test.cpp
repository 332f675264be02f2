/*
 * Runs a small character, described in YAML, through a real engine and physics world, and checks
 * what the animator does to its objects. The fixture parses the text and builds the boy, then each
 * test sets parameters, lets frames pass and looks at the state, the pose or the head's collider.
 * Parameters take effect only when a frame runs, so every check of a state follows a run of the
 * engine. Further tests play a clip by name without the state machine, feed the parser faulty
 * files, and load the animation files in the content folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>

#include "platform/anim/animation.h"
#include "platform/anim/animation_library.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/io/durable_file.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"

namespace pouty {
namespace {

// A boy who pops up: "Up" raises the body and switches the head's shape on,
// "Down" lowers it again and switches the shape off.
constexpr const char* kCharacter = R"(
clips:
  - name: Idle
    length: 1
    loop: true
    curves:
      - {path: Body, property: position.y, keys: [[0, 0], [0.5, 0.1], [1, 0]]}
      - {path: Head, property: collider, keys: [[0, 0]]}
  - name: Walk
    length: 0.5
    loop: true
    curves:
      - {path: Body, property: rotation, keys: [[0, -10], [0.25, 10], [0.5, -10]]}
  - name: Wave
    length: 0.4
    curves:
      - {path: Body, property: color.a, keys: [[0, 1], [0.4, 0.5]]}
  - name: Up
    length: 0.2
    curves:
      - {path: Body, property: position.y, keys: [[0, 0], [0.2, 1]]}
      - {path: Head, property: collider, keys: [[0, 0], [0.1, 1]]}
controllers:
  - name: Boy
    parameters: {Walking: bool, Wave: trigger, Showed: bool, Mood: int, Speed: float}
    entry: Idle
    states:
      - {name: Idle, clip: Idle}
      - {name: Walk, clip: Walk}
      - {name: Wave, clip: Wave}
      - {name: Up, clip: Up}
      - {name: Sulk}
    transitions:
      - {from: Idle, to: Walk, when: [Walking, "Speed > 0.1"]}
      - {from: Walk, to: Idle, when: ["!Walking"]}
      - {from: any, to: Wave, when: [Wave]}
      - {from: Wave, to: Idle, exitTime: 1}
      - {from: Idle, to: Up, when: [Showed]}
      - {from: Up, to: Idle, when: ["!Showed"]}
      - {from: Idle, to: Sulk, when: ["Mood == 3"]}
)";

// Every test gets its own engine, world and boy, so no parameter or state carries over.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddSystem(&world);
    // Without gravity, the ball thrown in one of the tests keeps to a straight line.
    world.SetGravity({0, 0});
    Diagnostics diag;
    set = AnimationLibrary::Parse(kCharacter, "boy.yaml", diag);
    ASSERT_TRUE(diag.ok()) << diag.Format();
    boy = engine.scene().Create("Boy");
    body = boy->CreateChild("Body");
    body->AddComponent<SpriteRenderer>();
    head = boy->CreateChild("Head");
    head->AddComponent<BoxCollider2D>()->size = {1, 1};
    // Sets the head well away from the body, so a physics query at (5, 5) can find only the head's
    // shape.
    head->transform.localPosition = {5, 5, 0};
    animator = boy->AddComponent<Animator>();
    animator->SetController(set.Controller("Boy"));
    // The first frame enters Idle and applies its pose, which switches the head's collider off.
    // Tests rely on starting from there.
    engine.RunFrames(1);
  }
  Engine engine;
  PhysicsWorld world;
  AnimationSet set;
  GameObject *boy = nullptr, *body = nullptr, *head = nullptr;
  Animator* animator = nullptr;
};

struct Step {
  const char* what;  // "bool Walking 1", "float Speed 0.5", "trigger Wave", "int Mood 3", "wait 0.5"
  const char* state; // the state after it
};

struct Story {
  const char* name;
  std::vector<Step> steps;
};

// Joins the fixture to the table of stories, so SetUp builds a fresh boy for each story and only
// steps within one story build on each other.
class Transitions : public AnimatorTest, public ::testing::WithParamInterface<Story> {};

// Applies one step, lets the engine run, and compares the state. A parameter step gets a single
// frame, so a transition that is due must happen at once.
TEST_P(Transitions, FollowTheParameters) {
  for (const Step& s : GetParam().steps) {
    std::string w = s.what;
    // Returns word i, counting from 0, by skipping i spaces. In "bool Walking 1", word 1 starts at
    // 5 and ends at the space at 12. The last word has no space after it, and substr then takes
    // the rest. A step must contain every word its kind asks for, since a search past the last one
    // starts again at the first.
    auto arg = [&](int i) {
      size_t a = 0;
      for (int k = 0; k < i; ++k) a = w.find(' ', a) + 1;
      return w.substr(a, w.find(' ', a) - a);
    };
    if (arg(0) == "bool") animator->SetBool(arg(1), arg(2) == "1");
    else if (arg(0) == "float") animator->SetFloat(arg(1), std::stof(arg(2)));
    else if (arg(0) == "int") animator->SetInteger(arg(1), std::stoi(arg(2)));
    else if (arg(0) == "trigger") animator->SetTrigger(arg(1));
    if (arg(0) == "wait") engine.RunSeconds(std::stod(arg(1)));
    else engine.RunFrames(1);
    EXPECT_EQ(animator->stateName(), s.state) << "after " << w;
  }
}

// Wave lasts 0.4 seconds and leaves at exitTime 1, one full play of the clip: it still runs after
// a wait of 0.2 and is over after 0.25 more. Walk has no transition to Wave of its own, so only
// the "any" rule can take it there. Sulk has no way out, so setting Mood back to 0 changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Boy, Transitions,
    ::testing::Values(
        // Both conditions are needed; dropping one of them leaves the state.
        Story{"AllConditionsMustHold",
              {{"bool Walking 1", "Idle"}, {"float Speed 0.5", "Walk"}, {"bool Walking 0", "Idle"}}},
        // The trigger is used once: back in Idle after the clip, it stays there.
        Story{"TriggerIsConsumedAndExitTimeReturns",
              {{"trigger Wave", "Wave"}, {"wait 0.2", "Wave"}, {"wait 0.25", "Idle"}, {"wait 0.5", "Idle"}}},
        Story{"AnyStateLeavesAWalk",
              {{"bool Walking 1", "Idle"}, {"float Speed 1", "Walk"}, {"trigger Wave", "Wave"}}},
        Story{"IntegersCompare", {{"int Mood 2", "Idle"}, {"int Mood 3", "Sulk"}, {"int Mood 0", "Sulk"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AClipSwitchesTheHeadShapeOnAndOff) {
  EXPECT_EQ(world.OverlapPoint({5, 5}), nullptr) << "Idle keeps the head's shape off";
  animator->SetBool("Showed", true);
  // Up lasts 0.2 seconds and does not loop, so after 0.3 the body must be resting on the last key,
  // at height 1. The collider's key at 0.1 has switched the head on by then.
  engine.RunSeconds(0.3);
  ASSERT_EQ(animator->stateName(), "Up");
  EXPECT_NEAR(body->transform.localPosition.y, 1.f, 1e-4);
  ASSERT_NE(world.OverlapPoint({5, 5}), nullptr);
  EXPECT_EQ(world.OverlapPoint({5, 5})->gameObject(), head);

  // A ball thrown at the hidden head passes through.
  animator->SetBool("Showed", false);
  // One frame is enough to return to Idle and for its collider curve to switch the shape off
  // again.
  engine.RunFrames(1);
  EXPECT_EQ(world.OverlapPoint({5, 5}), nullptr);
  GameObject* ball = engine.scene().Create("Ball");
  ball->transform.localPosition = {3, 5, 0};
  auto* rb = ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
  rb->SetVelocity({5, 0});
  engine.RunSeconds(1);
  // Starting at 3 with speed 5, the ball would get to about 8 in one second. The head is at 5, so
  // being past 6 means that it was not stopped.
  EXPECT_GT(ball->transform.position().x, 6.f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsPoseAndResumesFromIt) {
  engine.RunSeconds(0.25);
  float held = body->transform.localPosition.y;
  // Makes sure the body has left its rest height; otherwise a pose reset to zero could pass for a
  // held one.
  ASSERT_GT(held, 0.01f);
  animator->SetEnabled(false);
  // Idle rises until 0.5 and then sinks, so an animator still running would go from 0.25 to 0.55
  // and leave the body at a clearly different height.
  engine.RunSeconds(0.3);
  EXPECT_EQ(body->transform.localPosition.y, held);
  float t = animator->stateTime();
  animator->SetEnabled(true);
  engine.RunFrames(1);
  // The state's clock goes on by one frame of 1/60 second; the 0.3 seconds spent disabled are not
  // caught up.
  EXPECT_NEAR(animator->stateTime(), t + 1.f / 60, 1e-3);
}

// A misspelt name and a setter of the wrong type both leave the parameters as they were. Game code
// may set a parameter every frame, so the repeated call must not repeat the message.
TEST_F(AnimatorTest, UnknownParametersAreReportedOnceAndIgnored) {
  LogCapture log;
  animator->SetBool("Walkin", true);
  animator->SetBool("Walkin", true);
  animator->SetFloat("Walking", 2);
  EXPECT_FALSE(animator->GetBool("Walking"));
  EXPECT_EQ(log.Count("no parameter 'Walkin'"), 1);
  EXPECT_EQ(log.Count("'Walking' is not a float"), 1);
}

TEST_F(AnimatorTest, LegacyClipsPlayByNameAndHoldTheirEnd) {
  auto* legacy = boy->AddComponent<Animation>();
  // The state machine would otherwise keep writing the body's height and fight with the clip
  // played here.
  animator->SetEnabled(false);
  legacy->AddClip(set.Clip("Up"));
  // Only clips added to this component can be played; an unknown name returns false.
  EXPECT_FALSE(legacy->Play("Down"));
  ASSERT_TRUE(legacy->Play("Up"));
  EXPECT_FLOAT_EQ(legacy->ClipLength("Up"), 0.2f);
  // Halfway through the 0.2 second clip it still plays. After 0.3 more it has stopped, yet the
  // body stays at the last key and does not drop back.
  engine.RunSeconds(0.1);
  EXPECT_TRUE(legacy->IsPlaying("Up"));
  engine.RunSeconds(0.3);
  EXPECT_FALSE(legacy->isPlaying());
  EXPECT_FLOAT_EQ(body->transform.localPosition.y, 1.f);
}

// One faulty text, with a fragment of the message it must cause and the line, counted from 1, that
// the message must name.
struct BadFile {
  const char* name;
  const char* yaml;
  const char* error;
  int line;
};

class AnimationFileErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(AnimationFileErrors, NameTheFaultAndItsLine) {
  Diagnostics diag;
  AnimationSet set = AnimationLibrary::Parse(GetParam().yaml, "bad.yaml", diag);
  // A single fault empties the whole result, so a caller never gets half a file.
  EXPECT_TRUE(set.clips.empty() && set.controllers.empty());
  ASSERT_FALSE(diag.ok());
  std::string all = diag.Format();
  EXPECT_NE(all.find(GetParam().error), std::string::npos) << all;
  EXPECT_NE(all.find("bad.yaml:" + std::to_string(GetParam().line) + ":"), std::string::npos) << all;
}

// Each text holds a single fault, so the expected message cannot be hidden by another. That is why
// the transition to the unknown state has an exitTime: with neither that nor a condition it would
// also break the "fires every frame" rule.
INSTANTIATE_TEST_SUITE_P(
    Files, AnimationFileErrors,
    ::testing::Values(
        BadFile{"UnknownProperty",
                "clips:\n  - name: A\n    length: 1\n    curves:\n      - {property: colour, keys: [[0, 1]]}\n",
                "unknown property 'colour'", 5},
        BadFile{"KeysOutOfOrder",
                "clips:\n  - name: A\n    length: 1\n    curves:\n      - {property: scale, keys: [[0.5, 1], [0.1, 2]]}\n",
                "keys must be in time order", 5},
        BadFile{"MissingClip",
                "controllers:\n  - name: C\n    states:\n      - {name: S, clip: Nope}\n",
                "no clip 'Nope'", 4},
        BadFile{"TransitionThatAlwaysFires",
                "controllers:\n  - name: C\n    states:\n      - {name: S}\n      - {name: T}\n"
                "    transitions:\n      - {from: S, to: T}\n",
                "fires every frame", 7},
        BadFile{"NumberUsedAsFlag",
                "controllers:\n  - name: C\n    parameters: {Mood: int}\n    states:\n      - {name: S}\n"
                "    transitions:\n      - {from: S, to: S, when: [Mood]}\n",
                "'Mood' is a number", 7},
        BadFile{"UnknownState",
                "controllers:\n  - name: C\n    states:\n      - {name: S}\n"
                "    transitions:\n      - {from: S, to: Gone, exitTime: 1}\n",
                "no state 'Gone'", 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pouty

namespace pouty {
namespace {

// Checks the real content, so a broken animation file fails here before a scene loads it. Every
// YAML file in the folder must define at least one clip; one with controllers alone fails.
TEST(ShippedAnimations, EveryFileInContentLoads) {
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(Paths::ContentDir() / "anim")) {
    if (e.path().extension() != ".yaml") continue;
    ++files;
    Diagnostics diag;
    std::string text = *ReadWholeFile(e.path());
    AnimationSet set = AnimationLibrary::Parse(text, e.path().filename().string(), diag);
    EXPECT_TRUE(diag.ok()) << diag.Format();
    EXPECT_FALSE(set.clips.empty()) << e.path();
  }
  // Keeps the test from passing on a folder without animation files, where the loop would check
  // nothing.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace pouty
