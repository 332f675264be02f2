// The block runner: frame order, parallel blocks, stop, call, variables.
#include "story_fixture.h"

namespace pouty::test {
namespace {

using ::testing::ElementsAre;

class FlowchartTest : public StoryTest {};

// ExecuteBlock works synchronously: it runs commands inside the call until one has to wait, so
// both probes and the set are done by the time it returns.
TEST_F(FlowchartTest, ContinueAtOnceCommandsRunInTheCallersFrameAndAWaitResumesAfterItsTime) {
  Flowchart* f = Load(R"(
blocks:
  Start:
    - probe: a
    - set: {var: n, value: 2}
    - probe: b
    - wait: 0.5
    - probe: c
variables: {n: int}
)");
  // Read before the block starts, so that an equal frame number on the second probe proves the set
  // between the probes did not push the rest to a later frame.
  int64_t frame = Time::frameCount();
  ASSERT_TRUE(f->ExecuteBlock("Start"));
  EXPECT_THAT(ProbeTags(), ElementsAre("a", "b"));
  EXPECT_EQ(ProbeHits()[1].frame, frame);
  EXPECT_EQ(f->GetIntegerVariable("n"), 2);
  EXPECT_TRUE(f->IsBlockRunning("Start"));
  // 0.45 s stays short of the 0.5 s wait and the next 0.1 s brings the total to 0.55 s. Neither
  // check sits exactly on 0.5, so float rounding of the steps cannot decide the result.
  engine_->RunSeconds(0.45, 0.05);
  EXPECT_EQ(ProbeHits().size(), 2u);
  engine_->RunSeconds(0.1, 0.05);
  EXPECT_THAT(ProbeTags(), ElementsAre("a", "b", "c"));
  EXPECT_FALSE(f->IsBlockRunning("Start"));
  EXPECT_FALSE(f->HasExecutingBlocks());
}

TEST_F(FlowchartTest, BlocksRunInParallelAndARunningBlockIsNotStartedTwice) {
  Flowchart* f = Load(R"(
blocks:
  A: [probe: a1, wait: 1, probe: a2]
  B: [probe: b1, wait: 0.5, probe: b2]
)");
  LogCapture log;
  EXPECT_TRUE(f->ExecuteBlock("A"));
  EXPECT_TRUE(f->ExecuteBlock("B"));
  // Refused because A is still inside its 1 s wait. The tags checked below hold a1 just once,
  // which shows that the refused start ran no command.
  EXPECT_FALSE(f->ExecuteBlock("A"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Block 'A' of flowchart 'test' is already running"));
  EXPECT_THAT(f->ExecutingBlocks(), ElementsAre("A", "B"));
  // Long enough for both waits. B ends its wait at 0.5 s and A at 1 s, so b2 comes before a2, an
  // order that running the blocks one after the other could not give.
  engine_->RunSeconds(1.2, 0.05);
  EXPECT_THAT(ProbeTags(), ElementsAre("a1", "b1", "b2", "a2"));
  EXPECT_TRUE(f->ExecuteBlock("A"));  // finished blocks may run again
}

TEST_F(FlowchartTest, StopAllBlocksAndDeactivationEndRunningBlocks) {
  Flowchart* f = Load(R"(
blocks:
  A: [wait: 0.2, probe: a]
  B: [wait: 0.2, probe: b]
)");
  f->ExecuteBlock("A");
  f->ExecuteBlock("B");
  f->StopAllBlocks();
  EXPECT_FALSE(f->HasExecutingBlocks());
  // Runs past the 0.2 s waits, so a block that was only marked as stopped but still had a pending
  // wait would give itself away by its probe.
  engine_->RunSeconds(0.5, 0.05);
  EXPECT_TRUE(ProbeHits().empty());

  f->ExecuteBlock("A");
  f->gameObject()->SetActive(false);
  EXPECT_FALSE(f->IsBlockRunning("A"));
  // Reactivation comes before time advances, to show that deactivation ended the block for good
  // rather than pausing it.
  f->gameObject()->SetActive(true);
  engine_->RunSeconds(0.5, 0.05);
  EXPECT_TRUE(ProbeHits().empty());
}

// The path in set-active is where Load places a flowchart named test, so the command switches off
// the object that is running it. Without a check after each command, the last probe would run in
// the same call.
TEST_F(FlowchartTest, ABlockThatHidesItsOwnObjectRunsNoFurther) {
  Flowchart* f = Load(R"(
blocks:
  Start:
    - probe: before
    - set-active: {object: Main/Story/test, active: false}
    - probe: after
)");
  f->ExecuteBlock("Start");
  EXPECT_THAT(ProbeTags(), ElementsAre("before"));
  EXPECT_FALSE(f->HasExecutingBlocks());
}

TEST_F(FlowchartTest, ExecutingOnAnInactiveObjectOrAnUnknownBlockIsRefused) {
  Flowchart* f = Load("blocks: {A: [probe: a]}");
  LogCapture log;
  EXPECT_FALSE(f->ExecuteBlock("Nope"));
  // Block A does exist, so the inactive object is the one reason left for the second refusal. The
  // two log checks below tell the reasons apart.
  f->gameObject()->SetActive(false);
  EXPECT_FALSE(f->ExecuteBlock("A"));
  EXPECT_TRUE(ProbeHits().empty());
  EXPECT_TRUE(log.Contains("has no block 'Nope'"));
  EXPECT_TRUE(log.Contains("its object is inactive"));
}

TEST_F(FlowchartTest, CallWaitsForTheCalledBlockUnlessToldNotTo) {
  Flowchart* f = Load(R"(
blocks:
  Waiting: [probe: w1, call: Inner, probe: w2]
  Parallel: [probe: p1, call: {block: Inner, wait: false}, probe: p2]
  Inner: [probe: i1, wait: 0.3, probe: i2]
)");
  f->ExecuteBlock("Waiting");
  // The called block starts within the caller's own ExecuteBlock call, with no frame in between.
  EXPECT_TRUE(f->IsBlockRunning("Inner"));
  engine_->RunSeconds(0.4, 0.05);
  // w2 comes after i2, so the caller resumed only when Inner had finished its 0.3 s wait, not when
  // Inner first paused.
  EXPECT_THAT(ProbeTags(), ElementsAre("w1", "i1", "i2", "w2"));
  EXPECT_FALSE(f->HasExecutingBlocks());

  // Drops the tags of the first half so that the next lists start from the Parallel run.
  ProbeHits().clear();
  f->ExecuteBlock("Parallel");
  // With wait set to false the caller goes on as soon as Inner pauses: p2 is recorded while i2 is
  // still 0.3 s away.
  EXPECT_THAT(ProbeTags(), ElementsAre("p1", "i1", "p2"));
  EXPECT_FALSE(f->IsBlockRunning("Parallel"));
  EXPECT_TRUE(f->IsBlockRunning("Inner"));
  engine_->RunSeconds(0.4, 0.05);
  EXPECT_THAT(ProbeTags(), ElementsAre("p1", "i1", "p2", "i2"));
}

// A plain stop ends its own block, so s2 is missing. In All, Long is started without waiting and
// stop: all then ends both, so neither the probe after it nor Long's probe appears, even though
// 1.5 s outlasts Long's wait.
TEST_F(FlowchartTest, StopEndsTheBlockOrTheWholeFlowchart) {
  Flowchart* f = Load(R"(
blocks:
  Self: [probe: s1, stop, probe: s2]
  Long: [wait: 1, probe: long]
  All: [call: {block: Long, wait: false}, stop: all, probe: all]
)");
  f->ExecuteBlock("Self");
  f->ExecuteBlock("All");
  engine_->RunSeconds(1.5, 0.05);
  EXPECT_THAT(ProbeTags(), ElementsAre("s1"));
}

// The jump fires for n = 1 and n = 2; at n = 3 the condition fails and control falls through to
// the jump to Done. A jump must not return to the block it left, or the earlier passes would go on
// after the loop and record done more than once.
TEST_F(FlowchartTest, JumpHandsTheRunOverToAnotherBlock) {
  Flowchart* f = Load(R"(
variables: {n: int}
blocks:
  Loop:
    - set: {var: n, op: add, value: 1}
    - probe: "n{$n}"
    - if: "$n < 3"
    - jump: Loop
    - end
    - jump: Done
  Done: [probe: done]
)");
  f->ExecuteBlock("Loop");
  EXPECT_THAT(ProbeTags(), ElementsAre("n1", "n2", "n3", "done"));
  EXPECT_FALSE(f->HasExecutingBlocks());
}

// The expected tag doubles as the test's name suffix, so it has to be unique among the cases and
// made of characters that GoogleTest accepts in names.
struct BranchCase {
  int level;
  const char* taken;
};
class BranchTest : public StoryTest, public ::testing::WithParamInterface<BranchCase> {};

// The inner if tests !$flag, which is false by default, and its end must close only that inner
// level. If nesting were miscounted, the else-if lines would attach to the wrong if.
TEST_P(BranchTest, TakesExactlyOneBranchOfTheChain) {
  Flowchart* f = Load(R"(
variables: {level: int, flag: {type: bool, default: true}}
blocks:
  Start:
    - if: "$level >= 3"
    - probe: high
    - if: "!$flag"
    - probe: never
    - end
    - else-if: {var: level, op: "==", value: 1}
    - probe: one
    - else-if: "$level == 2"
    - probe: two
    - else
    - probe: low
    - end
    - probe: after
)");
  f->SetIntegerVariable("level", GetParam().level);
  f->ExecuteBlock("Start");
  EXPECT_THAT(ProbeTags(), ElementsAre(GetParam().taken, "after"));
}

// One level for each branch: 5 meets >= 3, 1 takes the condition written as a mapping, 2 the one
// written as a string, and 0 falls to the else.
INSTANTIATE_TEST_SUITE_P(Levels, BranchTest,
                         ::testing::Values(BranchCase{5, "high"}, BranchCase{1, "one"}, BranchCase{2, "two"},
                                           BranchCase{0, "low"}),
                         [](const auto& info) { return std::string(info.param.taken); });

TEST_F(FlowchartTest, SetCommandsByOperationAndType) {
  Flowchart* f = Load(R"(
variables: {i: {type: int, default: 10}, x: float, b: bool, s: string, step: {type: int, default: 4}}
blocks:
  Start:
    - set: {var: i, op: add, value: $step}
    - set: {var: i, op: subtract, value: 1}
    - set: {var: x, op: add, value: 0.5}
    - set: {var: b, op: toggle}
    - set: {var: s, value: "i={$i}"}
)");
  // Commands run in list order, so the text sees the final i: 10 + 4 - 1 = 13. x and b have no
  // default and start from 0 and false.
  f->ExecuteBlock("Start");
  EXPECT_EQ(f->GetIntegerVariable("i"), 13);
  EXPECT_FLOAT_EQ(f->GetFloatVariable("x"), 0.5f);
  EXPECT_TRUE(f->GetBooleanVariable("b"));
  EXPECT_EQ(f->GetStringVariable("s"), "i=13");
}

TEST_F(FlowchartTest, VariablesKeepTheirDeclaredTypes) {
  Flowchart* f = Load("variables: {gameReward: int, music: bool, name: {type: string, default: Ника}}");
  LogCapture log;
  EXPECT_FALSE(f->SetBooleanVariable("gameReward", true));
  EXPECT_FALSE(f->SetIntegerVariable("missing", 1));
  EXPECT_FALSE(f->SetVariable("name", 3));
  // Reading with the wrong type gives the zero value and logs a message instead of converting the
  // bool.
  EXPECT_EQ(f->GetIntegerVariable("music"), 0);
  EXPECT_EQ(log.Count("Variable 'gameReward' of flowchart 'test' is int; a bool value was not stored"), 1);
  EXPECT_TRUE(log.Contains("has no variable 'missing'"));
  EXPECT_TRUE(log.Contains("Variable 'music' of flowchart 'test' is bool, not int"));
  EXPECT_EQ(f->GetStringVariable("name"), "Ника");
  // The refused bool write must leave the variable usable under its declared type.
  EXPECT_TRUE(f->SetIntegerVariable("gameReward", 7));
  EXPECT_EQ(f->GetIntegerVariable("gameReward"), 7);
}

TEST_F(FlowchartTest, SubstitutionReplacesKnownReferencesOnly) {
  Flowchart* f = Load("variables: {n: {type: int, default: 5}, ok: bool, x: {type: float, default: 1.5}, who: string}");
  f->SetStringVariable("who", "Ника");
  // Whatever cannot be resolved stays in the text as written: an unknown name, a reference with no
  // name and one with no closing brace.
  EXPECT_EQ(f->SubstituteVariables("{$who}: {$n} coins, {$x}x, ok={$ok}; {$nope} {$ } {$n"),
            "Ника: 5 coins, 1.5x, ok=false; {$nope} {$ } {$n");
}

// A command taking an integer parameter, as game commands do.
int lastValue = 0;
// Commands are registered by type and the test holds no pointer to the instance, so the result
// leaves through a global.
class TakeInt : public Command {
 public:
  void Configure(CommandArgs& args) override { value_ = args.Integer("value", 0, true); args.Finish(); }
  CommandResult Execute(CommandContext& ctx) override {
    // Resolved against the flowchart on each run, so a bound parameter follows later changes of
    // its variable.
    lastValue = value_.Value(ctx.flowchart);
    return CommandResult::Continue();
  }

 private:
  IntegerData value_;
};

TEST_F(FlowchartTest, IntegerParametersReadTheirVariableWhenTheCommandRuns) {
  // Has to precede Load, which looks up command names while reading the YAML.
  Flowchart::RegisterCommand<TakeInt>({"TakeInt", "Test", "Take Int", "", {}, {}});
  Flowchart* f = Load(R"(
variables: {gameReward: int}
blocks:
  Literal: [TakeInt: {value: -30}]
  Bound: [TakeInt: {value: $gameReward}]
)");
  f->ExecuteBlock("Literal");
  EXPECT_EQ(lastValue, -30);
  f->SetIntegerVariable("gameReward", 42);
  f->ExecuteBlock("Bound");
  EXPECT_EQ(lastValue, 42);
  // Runs the same loaded block again with a new value, which a number stored at load or on the
  // first run would miss.
  f->SetIntegerVariable("gameReward", -5);
  f->ExecuteBlock("Bound");
  EXPECT_EQ(lastValue, -5);
  // The registry is global, so a command left in it would still be there for later tests.
  CommandRegistry::Global().Unregister("TakeInt");
}

TEST_F(FlowchartTest, SaveProfileAndSceneCommands) {
  struct Receiver : Component {
    int got = 0;
    void Awake() override { Handle("Shake", [this] { ++got; }); }
  };
  GameObject* target = main_->CreateChild("Target");
  auto* r = target->AddComponent<Receiver>();
  std::string written;
  // Returning false declines any object but the target. The writer captures locals by reference
  // and is kept globally, so it must be cleared before the test returns.
  SetStoryTextWriter([&](GameObject& o, const std::string& t) {
    if (&o != target) return false;
    written = t;
    return true;
  });
  Flowchart* f = Load(R"(
variables: {slot: {type: string, default: two}, n: {type: int, default: 3}}
blocks:
  Start:
    - set-save-profile: "slot-{$slot}"
    - send-message: {object: Main/Target, message: Shake}
    - set-text: {object: Main/Target, text: "Монет: {$n}"}
    - set-active: {object: Main/Target, active: false}
)");
  f->ExecuteBlock("Start");
  SetStoryTextWriter({});
  EXPECT_EQ(Flowchart::CurrentSaveProfile(), "slot-two");
  EXPECT_EQ(r->got, 1);
  EXPECT_EQ(written, "Монет: 3");
  EXPECT_FALSE(target->activeSelf());
}

}  // namespace
}  // namespace pouty::test
