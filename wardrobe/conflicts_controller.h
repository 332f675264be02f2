// ConflictsController: sits on an object that must not be seen together with
// some others (a hood and the hair above it, say). While it is enabled those
// objects are kept hidden; when it is disabled they come back, unless one of
// the story's boolean variables in RestoreBools says they must stay hidden.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;

class ConflictsController : public Component {
 public:
  // A boolean variable of a story flowchart: the flowchart's name and, in
  // Title, the variable's.
  struct Key {
    std::string Flowchart;
    std::string Title;
  };

  std::vector<GameObject*> ConflictsObjects;
  std::vector<Key> RestoreBools;

  void FixedUpdate() override;
  void OnDisable() override;
};

}  // namespace pouty
