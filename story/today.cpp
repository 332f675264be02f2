/*
 * Reads the clock afresh on every run, so the stored day follows the current time.
 */
#include "story/today.h"

#include "core/game_controller.h"
#include "platform/engine/time.h"
#include "platform/story/flowchart.h"

namespace pouty {

void Today::Configure(CommandArgs& args) {
  variable = args.VariableName("variable", {VariableType::Int}, true);
  args.Finish();
}

CommandResult Today::Execute(CommandContext& ctx) {
  // With no variable name, nothing is written and the story still continues.
  if (!variable.empty()) ctx.flowchart.SetIntegerVariable(variable, LocalDay(Time::UnixTime()));
  return CommandResult::Continue();
}

}  // namespace pouty
