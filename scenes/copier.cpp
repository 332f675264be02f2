/*
 * Copies named variables between two flowcharts, provided that both hold the name with the type of
 * its list; otherwise the target is left alone.
 */
#include "scenes/copier.h"

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"

namespace pouty {

void Copier::Copy(const std::vector<std::string>& names, VariableType type) {
  for (const std::string& name : names) {
    const Variable* from = Original->GetVariable(name);
    const Variable* to = Target->GetVariable(name);
    if (!from || !to || from->type() != type || to->type() != type) {
      // warned_ is shared by the three lists, so a name that fails in two of them is logged only
      // for the first.
      if (warned_.insert(name).second)
        Log::Warning(Cat("Copier: no ", VariableTypeName(type), " variable '", name, "' in both flowcharts"));
      continue;
    }
    Target->SetVariable(name, from->value);
  }
}

void Copier::UpdateVars() {
  if (!Original || !Target) return;
  Copy(StringVars, VariableType::String);
  Copy(IntVars, VariableType::Int);
  Copy(BoolVars, VariableType::Bool);
}

}  // namespace pouty
