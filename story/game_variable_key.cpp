/*
 * Gives loading and saving one shared key: in profile "A", "hp{$n}" with n = 2 becomes "A_hp2".
 */
#include "story/game_variable_key.h"

#include "platform/story/flowchart.h"

namespace pouty {

std::string GameVariableKey(const Flowchart& flowchart, const std::string& key) {
  return Flowchart::CurrentSaveProfile() + "_" + flowchart.SubstituteVariables(key);
}

}  // namespace pouty
