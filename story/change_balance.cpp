/*
 * Evaluates the amount against the flowchart and hands it to the game controller; without one the
 * change is logged as an error and the story continues.
 */
#include "story/change_balance.h"

#include "core/game_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {

void ChangeBalance::Configure(CommandArgs& args) { value = args.Integer("value", 0, true); }

CommandResult ChangeBalance::Execute(CommandContext& ctx) {
  // A controller set on the command takes precedence over the shared instance.
  GameController* game = gameController ? gameController : GameController::Instance;
  // The amount is read before the branch so that the error can name it.
  int delta = value.Value(ctx.flowchart);
  if (game)
    game->ChangeBalance(delta);
  else
    Log::Error(Cat("ChangeBalance(", delta, ") in block '", ctx.blockName, "': the scene has no game state"));
  return CommandResult::Continue();
}

}  // namespace pouty
