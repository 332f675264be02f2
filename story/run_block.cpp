#include "story/run_block.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"

namespace pouty {

void RunBlock::Configure(CommandArgs& args) {
  auto target = args.BlockOfFlowchart("flowchart", "block", true);
  flowchart_ = target.flowchart;
  block_ = target.block;
}

CommandResult RunBlock::Execute(CommandContext& ctx) {
  Scene* scene = ctx.flowchart.gameObject()->scene();
  Flowchart* target = scene ? Flowchart::Find(*scene, flowchart_) : nullptr;
  if (!target) {
    Log::Warning(Cat("RunBlock in '", ctx.blockName, "': there is no flowchart '", flowchart_, "'"));
    return CommandResult::Continue();
  }
  // A block handing over to itself (the menu reopening the menu) must first
  // end, or the runtime refuses to start it again.
  if (target == &ctx.flowchart && block_ == ctx.blockName) {
    ctx.GotoBlock(block_);
    return CommandResult::Continue();
  }
  target->ExecuteBlock(block_);
  return CommandResult::Continue();
}

}  // namespace pouty
