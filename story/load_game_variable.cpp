/*
 * Builds the save key anew on each run and reads it with the getter that matches the variable's
 * type. The variable's current value goes in as the getter's fallback: an integer at 5 with
 * nothing saved stays 5.
 */
#include "story/load_game_variable.h"

#include <cmath>

#include "persistence/save_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"
#include "story/game_variable_key.h"

namespace pouty {

void LoadGameVariable::Configure(CommandArgs& args) {
  key = args.Text("key", {}, true);
  variable = args.VariableName("variable", {}, true);
}

CommandResult LoadGameVariable::Execute(CommandContext& ctx) {
  SaveController* store = SaveController::Instance;
  Variable* v = variable.empty() ? nullptr : ctx.flowchart.GetVariable(variable);
  // Nothing is logged here: an incomplete command, an undeclared variable or an absent store just
  // lets the story continue.
  if (key.empty() || !v || !store) return CommandResult::Continue();
  std::string k = GameVariableKey(ctx.flowchart, key);
  switch (v->type()) {
    case VariableType::Bool: v->value = store->GetBool(k, std::get<bool>(v->value)); break;
    case VariableType::Int: v->value = store->GetInt(k, std::get<int>(v->value)); break;
    case VariableType::Float: {
      float f = store->GetFloat(k, std::get<float>(v->value));
      // A NaN or infinity would spread through the story's later arithmetic, so it is refused and
      // the variable keeps its value.
      if (std::isfinite(f))
        v->value = f;
      else
        Log::Warning(Cat("LoadGameVariable: the saved '", k, "' is not a finite number; '", variable, "' kept"));
      break;
    }
    case VariableType::String: v->value = store->GetString(k, std::get<std::string>(v->value)); break;
  }
  return CommandResult::Continue();
}

// The key is tested first, so a command lacking both reports the key.
std::string LoadGameVariable::GetSummary() const {
  if (key.empty()) return "Error: No stored value key selected";
  if (variable.empty()) return "Error: No variable selected";
  return Cat("'", key, "' into ", variable);
}

}  // namespace pouty
