#include "app/main_scene.h"

#include "platform/engine/scene.h"

namespace pouty {

void BuildMainScene(Scene& scene) {
  // The subsystems' prefabs join here as they are built.
  scene.Create("Main");
}

}  // namespace pouty
