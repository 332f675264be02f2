// DeveloperUnlock: the developer panel's challenge and code, from
// content/data/developer_panel.yaml (version, multiplier, offset):
//   code = (challenge * multiplier + version * offset) mod 10000
// A missing or broken file is logged and leaves the panel locked (no code
// matches), rather than falling back to a rule compiled in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pouty {

struct DeveloperUnlock {
  int version = 0;
  int multiplier = 0;
  int offset = 0;
  bool usable = false;

  static DeveloperUnlock Load(const std::filesystem::path& file, std::string* error);
  // -1 when the rule is not usable.
  int CodeFor(int challenge) const;
  // The whole text without surrounding blanks as a decimal number: "12a4",
  // "", "+5" and anything beyond an int are refused.
  static std::optional<int> ParseCode(std::string_view text);
};

}  // namespace pouty
