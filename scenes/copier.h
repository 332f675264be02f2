// Copier: mirrors story variables from one flowchart (Original) into
// another (Target) when it is created, when it starts and every frame:
// first the StringVars, then the IntVars, then the BoolVars, each by name.
// A name that is missing in either flowchart, or of another type there, is
// skipped and logged once (it is an authoring slip, not a per-frame event).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/story/variable.h"

namespace pouty {

class Flowchart;

class Copier : public Component {
 public:
  Flowchart* Original = nullptr;
  Flowchart* Target = nullptr;
  std::vector<std::string> StringVars, IntVars, BoolVars;

  void Awake() override { UpdateVars(); }
  void Start() override { UpdateVars(); }
  void Update() override { UpdateVars(); }

 private:
  void UpdateVars();
  void Copy(const std::vector<std::string>& names, VariableType type);
  std::set<std::string> warned_;
};

}  // namespace pouty
