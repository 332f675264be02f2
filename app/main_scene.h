// Assembly of the main scene from the subsystems' prefab functions.
#pragma once

namespace pouty {

class Scene;

void BuildMainScene(Scene& scene);

// Registers the game's story commands (once; later calls do nothing). Each
// subsystem adds its registration here; the story loader and the content
// check need them all before reading a flowchart.
void RegisterGameCommands();

}  // namespace pouty
