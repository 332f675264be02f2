// if / else-if / else / end, call, jump, stop, wait.
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/builtin_commands.h"
#include "platform/story/condition.h"
#include "platform/story/flowchart.h"

namespace pouty {

namespace {

// The loader links each branch command to the next one of its chain
// (falseTarget) and to the chain's end (endTarget); see story_loader.cpp.
class BranchCommand : public Command {
 public:
  // Both targets stay -1 until LinkBranch sets them, so a chain must be linked before its block
  // runs.
  int falseTarget = -1;
  int endTarget = -1;
};

class IfCommand : public BranchCommand {
 public:
  void Configure(CommandArgs& args) override { condition_ = Condition::Parse(args); }
  CommandResult Execute(CommandContext& ctx) override {
    // When the condition holds there is no jump, and the commands right below run.
    if (!condition_.Evaluate(ctx.flowchart)) ctx.JumpTo(falseTarget);
    return CommandResult::Continue();
  }
  bool HasReference(std::string_view v) const override { return condition_.HasReference(v); }
  std::string GetSummary() const override { return condition_.Describe(); }
  // Balances the -1 of EndCommand, so nested chains can be told apart by depth.
  int OpensScope() const override { return 1; }

 private:
  Condition condition_;
};

// ctx.jumped tells how this command was reached. In if A, x, else-if B, y, else, z, end: when A
// holds, x runs and the else-if is then reached without a jump, so it leaves for endTarget. When A
// fails, the if jumps here and B is tested; if B fails too, falseTarget leads on to the else.
class ElseIfCommand : public BranchCommand {
 public:
  void Configure(CommandArgs& args) override { condition_ = Condition::Parse(args); }
  CommandResult Execute(CommandContext& ctx) override {
    // Fallen into from the branch above: that branch ran, skip the rest.
    if (!ctx.jumped) ctx.JumpTo(endTarget);
    else if (!condition_.Evaluate(ctx.flowchart)) ctx.JumpTo(falseTarget);
    return CommandResult::Continue();
  }
  bool HasReference(std::string_view v) const override { return condition_.HasReference(v); }
  std::string GetSummary() const override { return condition_.Describe(); }

 private:
  Condition condition_;
};

// Reached by a jump, it means every condition before it failed, so the commands below run; reached
// without one, an earlier branch has just run and these are skipped.
class ElseCommand : public BranchCommand {
 public:
  CommandResult Execute(CommandContext& ctx) override {
    if (!ctx.jumped) ctx.JumpTo(endTarget);
    return CommandResult::Continue();
  }
};

// Does nothing when run; it closes the scope the if opened.
class EndCommand : public BranchCommand {
 public:
  CommandResult Execute(CommandContext&) override { return CommandResult::Continue(); }
  int OpensScope() const override { return -1; }
};

// call: Block  or  call: {block: Block, wait: false}
class CallCommand : public Command {
 public:
  // The short form always waits. An unknown block is reported here, while the file loads, rather
  // than when the call runs.
  void Configure(CommandArgs& args) override {
    if (args.node().IsScalar()) {
      block_ = args.node().scalar;
      if (args.definition().BlockIndex(block_) < 0)
        args.Error(args.where(), Cat("unknown block '", block_, "' in call"));
      return;
    }
    block_ = args.BlockName("block", true);
    wait_ = args.BooleanLiteral("wait", true);
  }
  CommandResult Execute(CommandContext& ctx) override {
    if (!wait_) {
      // The called block runs at once up to its first wait, before this block's next command. If
      // it is refused, this block goes on all the same.
      ctx.flowchart.ExecuteBlock(block_);
      return CommandResult::Continue();
    }
    Routine nested = ctx.flowchart.RunBlockNested(block_);
    // The routine is empty when the block is already running, for instance when a block calls
    // itself; there is then nothing to await.
    if (!nested.valid()) return CommandResult::Continue();
    return CommandResult::Await(std::move(nested));
  }
  std::string GetSummary() const override { return block_; }

 private:
  std::string block_;
  bool wait_ = true;
};

// jump: Block — ends this block and runs that one in its place.
class JumpCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    if (!args.node().IsScalar()) {
      args.Error(args.where(), "jump needs a block name: jump: Block");
      return;
    }
    block_ = args.node().scalar;
    if (args.definition().BlockIndex(block_) < 0)
      args.Error(args.where(), Cat("unknown block '", block_, "' in jump"));
  }
  CommandResult Execute(CommandContext& ctx) override {
    // The change of block is requested through ctx; the Continue returned below only says that
    // there is nothing to wait for.
    ctx.GotoBlock(block_);
    return CommandResult::Continue();
  }
  std::string GetSummary() const override { return block_; }

 private:
  std::string block_;
};

// stop  (this block)  or  stop: all  (every block of the flowchart)
class StopCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    // A bare `stop` has a null node and leaves all_ false, so only this block ends.
    if (args.node().IsNull()) return;
    if (args.node().IsScalar() && args.node().scalar == "all") {
      all_ = true;
      return;
    }
    args.Error(args.where(), "stop takes nothing (this block) or 'all' (every block of the flowchart)");
  }
  CommandResult Execute(CommandContext& ctx) override {
    // ctx is used again after this call, so StopAllBlocks must leave the context of the running
    // block alive.
    if (all_) ctx.flowchart.StopAllBlocks();
    ctx.StopBlock();
    return CommandResult::Continue();
  }

 private:
  bool all_ = false;
};

Routine WaitFor(double seconds) { co_await Wait::Seconds(seconds); }

// wait: 1.5  or  wait: {seconds: $delay}
class WaitCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    if (args.node().IsScalar()) seconds_ = args.Parameter<float>(args.node(), "wait");
    else if (args.node().IsMap()) seconds_ = args.Float("seconds", 0, true);
    else args.Error(args.where(), "wait needs the seconds: wait: 1.5");
  }
  CommandResult Execute(CommandContext& ctx) override {
    // A variable is read once, as the wait begins; changing it later does not alter the wait under
    // way.
    return CommandResult::Await(WaitFor(seconds_.Value(ctx.flowchart)));
  }
  bool HasReference(std::string_view v) const override { return seconds_.variable == v; }

 private:
  FloatData seconds_;
};

}  // namespace

bool IsBranchCommand(const Command& c) { return dynamic_cast<const BranchCommand*>(&c) != nullptr; }

// The cast to a reference throws std::bad_cast for any command that is not a branch, so ask
// IsBranchCommand first.
void LinkBranch(Command& c, int falseTarget, int endTarget) {
  auto& b = dynamic_cast<BranchCommand&>(c);
  b.falseTarget = falseTarget;
  b.endTarget = endTarget;
}

void RegisterFlowCommands(CommandRegistry& r) {
  r.Register(BuiltinInfo<IfCommand>("if", "Flow", "If", "Runs the commands up to the matching else-if, else or end when the condition holds"));
  r.Register(BuiltinInfo<ElseIfCommand>("else-if", "Flow", "Else If", "Tested when the if above and every else-if before it failed"));
  r.Register(BuiltinInfo<ElseCommand>("else", "Flow", "Else", "Runs when no condition of the if above held"));
  r.Register(BuiltinInfo<EndCommand>("end", "Flow", "End", "Closes an if"));
  r.Register(BuiltinInfo<CallCommand>("call", "Flow", "Call", "Runs another block, waiting for it to end unless wait is false"));
  r.Register(BuiltinInfo<JumpCommand>("jump", "Flow", "Jump", "Ends this block and runs another in its place"));
  r.Register(BuiltinInfo<StopCommand>("stop", "Flow", "Stop", "Stops this block, or every block of the flowchart"));
  r.Register(BuiltinInfo<WaitCommand>("wait", "Flow", "Wait", "Waits a number of seconds of game time"));
}

}  // namespace pouty
