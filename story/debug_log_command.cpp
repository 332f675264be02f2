/*
 * Keeps the text as written and substitutes variables on each run, so a line in a loop logs the
 * values of that moment.
 */
#include "story/debug_log_command.h"

#include "platform/engine/log.h"
#include "platform/story/flowchart.h"

namespace pouty {

void DebugLogCommand::Configure(CommandArgs& args) {
  // A bare scalar is the whole text; it has no keys to read.
  if (args.node().IsScalar()) {
    text_ = args.node().scalar;
    return;
  }
  text_ = args.Text("text", {}, true);
  args.Finish();
}

CommandResult DebugLogCommand::Execute(CommandContext& ctx) {
  Log::Info(ctx.flowchart.SubstituteVariables(text_));
  return CommandResult::Continue();
}

}  // namespace pouty
