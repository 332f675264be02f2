// The save-file key of a story variable kept by LoadGameVariable and
// SaveGameVariable: the current save profile, "_", then the command's key
// with the flowchart's variables substituted.
#pragma once

#include <string>

namespace pouty {

class Flowchart;

std::string GameVariableKey(const Flowchart& flowchart, const std::string& key);

}  // namespace pouty
