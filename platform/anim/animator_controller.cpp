/*
 * Finds states and parameters by name with a linear scan that returns the first match's position,
 * or -1 if there is none.
 */
#include "platform/anim/animator_controller.h"

namespace pouty {

int AnimatorController::StateIndex(const std::string& n) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::ParameterIndex(const std::string& n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

}  // namespace pouty
