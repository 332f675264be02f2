/*
 * Checks that the running engine knows the scene before asking for it; a missing engine is logged
 * with the same message as an unknown name.
 */
#include "story/level_loader.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {

void LevelLoader::LoadLevel(const std::string& levelName) {
  Engine* engine = Engine::Current();
  if (!engine || !engine->HasScene(levelName)) {
    Log::Error(Cat("LoadLevel: no scene named '", levelName, "'"));
    return;
  }
  engine->LoadScene(levelName);
}

}  // namespace pouty
