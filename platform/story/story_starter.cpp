/*
 * Splits "flowchart/Block" at the first slash, finds the object of that name from its own object
 * and runs the block. An empty setting does nothing; a malformed or unknown one logs a warning and
 * runs nothing.
 */
#include "platform/story/story_starter.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"

namespace pouty {

void StoryStarter::Start() {
  if (block.empty()) return;
  auto slash = block.find('/');
  if (slash == std::string::npos) {
    Log::Warning(Cat("Story start block '", block, "' should read flowchart/Block"));
    return;
  }
  GameObject* o = gameObject()->Find(block.substr(0, slash));
  Flowchart* f = o ? o->GetComponent<Flowchart>() : nullptr;
  if (!f) {
    Log::Warning(Cat("Story start block '", block, "': no flowchart '", block.substr(0, slash), "'"));
    return;
  }
  // Only the first slash separates, so "sample/a/b" runs block "a/b" of "sample".
  f->ExecuteBlock(block.substr(slash + 1));
}

}  // namespace pouty
