// SetLocalization: picks the story's language when play begins. A stored
// choice ("local" in the preference store: "Standard" or "EN") is used as it
// is; otherwise (nothing stored, or the old "RU") the device language decides
// (Russian, Ukrainian, Belarusian -> Standard; anything else -> EN) and the
// result is stored; any other stored text is replaced the same way, with a
// warning. A language given for this run only (--language) wins over both
// and is not stored.
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class SetLocalization : public Command {
 public:
  // Set by the command line for one run; empty: none.
  static std::string runLanguage;

  // The code for a device language name ("Russian" -> "Standard").
  static std::string ForDeviceLanguage(const std::string& language);
  // Works the language out (storing it when derived) as the command does.
  static std::string WorkOut();

  CommandResult Execute(CommandContext& ctx) override;
};

}  // namespace pouty
