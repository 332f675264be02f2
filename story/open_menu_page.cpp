/*
 * Evaluates the page number and passes it to the scene's pager, which is looked up at each run.
 */
#include "story/open_menu_page.h"

#include "platform/engine/log.h"
#include "scenes/menu_stalker.h"

namespace pouty {

CommandResult OpenMenuPage::Execute(CommandContext& ctx) {
  if (MenuStalker* pager = MenuStalker::i) {
    Log::Info("WHOS F Wf");
    pager->ShowPage(page.Value(ctx.flowchart));
  }
  return CommandResult::Continue();
}

}  // namespace pouty
