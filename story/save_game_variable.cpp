/*
 * Reads a flowchart variable when the block reaches the command and writes it to the save store
 * with the setter for its type. When the key, the variable or the store is missing, nothing is
 * written and the block goes on.
 */
#include "story/save_game_variable.h"

#include <cmath>

#include "persistence/save_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"
#include "story/game_variable_key.h"

namespace pouty {

void SaveGameVariable::Configure(CommandArgs& args) {
  key = args.Text("key", {}, true);
  variable = args.VariableName("variable", {}, true);
}

CommandResult SaveGameVariable::Execute(CommandContext& ctx) {
  Variable* v = variable.empty() ? nullptr : ctx.flowchart.GetVariable(variable);
  // An empty key or an unknown variable is passed over silently; a missing store, below, is
  // logged.
  if (key.empty() || !v) return CommandResult::Continue();
  SaveController* store = SaveController::Instance;
  if (!store) {
    Log::Warning(Cat("SaveGameVariable in block '", ctx.blockName, "': no save store, '", variable, "' not saved"));
    return CommandResult::Continue();
  }
  // Built at each run and not in Configure, because variables named in the key can change between
  // runs.
  std::string k = GameVariableKey(ctx.flowchart, key);
  // std::get throws when asked for a type the variant does not hold, so each case must name the
  // type that belongs to its label.
  switch (v->type()) {
    case VariableType::Bool: store->SetBool(k, std::get<bool>(v->value)); break;
    case VariableType::Int: store->SetInt(k, std::get<int>(v->value)); break;
    case VariableType::Float: {
      // NaN and infinity have no JSON form; written, they would make the
      // whole save file unreadable.
      float f = std::get<float>(v->value);
      // A refused float does not touch the store, so a value saved earlier under this key stays as
      // it was.
      if (std::isfinite(f))
        store->SetFloat(k, f);
      else
        Log::Error(Cat("SaveGameVariable: '", variable, "' is not a finite number (", f, "); not saved"));
      break;
    }
    case VariableType::String: store->SetString(k, std::get<std::string>(v->value)); break;
  }
  return CommandResult::Continue();
}

std::string SaveGameVariable::GetSummary() const {
  if (key.empty()) return "Error: No stored value key selected";
  if (variable.empty()) return "Error: No variable selected";
  return Cat(variable, " into '", key, "'");
}

}  // namespace pouty
