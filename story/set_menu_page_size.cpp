/*
 * Resolves the page size against the running flowchart at each execution, hands it to the current
 * pager and continues at once.
 */
#include "story/set_menu_page_size.h"

#include "platform/engine/log.h"
#include "scenes/menu_stalker.h"

namespace pouty {

CommandResult SetMenuPageSize::Execute(CommandContext& ctx) {
  if (MenuStalker* pager = MenuStalker::i) {
    Log::Info("WHOS F Wf");
    pager->SetPageSize(newPageSize.Value(ctx.flowchart));
  }
  return CommandResult::Continue();
}

}  // namespace pouty
