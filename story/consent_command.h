// ConsentCommand: the answer to the consent question, passed from the main
// flowchart's consent blocks to the start-up sequencer, which goes on with
// the start (or, for GDPRTested, asks in the device region's wording).
//   - GDPRYes / GDPRNo / GDPRTested   (no arguments)
#pragma once

#include "platform/engine/log.h"
#include "platform/story/command.h"
#include "startup/main_controller.h"

namespace pouty {

template <void (MainController::*Method)()>
class ConsentCommand : public Command {
 public:
  CommandResult Execute(CommandContext&) override {
    if (MainController::Instance)
      (MainController::Instance->*Method)();
    else
      Log::Error("Consent command run without a MainController");
    return CommandResult::Continue();
  }
};

}  // namespace pouty
