/*
 * Ties each message in Blocks to a handler that looks the flowchart up on arrival, so the
 * flowchart may be added after Bind.
 */
#include "story/block_on_message.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"

namespace pouty {

void BlockOnMessage::Bind() {
  // The handler holds its own copy of the block name, so later edits of Blocks cannot leave it
  // dangling.
  for (const auto& [message, block] : Blocks)
    Handle(message, [this, b = block] {
      if (Flowchart* f = gameObject()->GetComponent<Flowchart>()) f->ExecuteBlock(b);
      else Log::Warning(Cat(gameObject()->path(), ": no flowchart for block '", b, "'"));
    });
}

}  // namespace pouty
