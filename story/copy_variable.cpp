/*
 * Takes a one-time copy when the command runs: a later change in the source flowchart does not
 * reach the target until the command runs again.
 */
#include "story/copy_variable.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"

namespace pouty {

void CopyVariable::Configure(CommandArgs& args) {
  from_ = args.Text("from", {}, true);
  variable_ = args.VariableName("variable", {}, true);
  args.Finish();
}

CommandResult CopyVariable::Execute(CommandContext& ctx) {
  Scene* scene = ctx.flowchart.gameObject()->scene();
  Flowchart* source = scene ? Flowchart::Find(*scene, from_) : nullptr;
  const Variable* v = source ? source->GetVariable(variable_) : nullptr;
  // A flowchart object outside a scene, an unknown flowchart name and an unknown variable all end
  // here: the target keeps its value and the story goes on.
  if (!v) {
    Log::Warning(Cat("CopyVariable in '", ctx.blockName, "': no variable '", variable_, "' in flowchart '", from_, "'"));
    return CommandResult::Continue();
  }
  ctx.flowchart.SetVariable(variable_, v->value);
  return CommandResult::Continue();
}

}  // namespace pouty
