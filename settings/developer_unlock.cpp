/*
 * Reads the numbers of the code rule from a data file, works out the code for a challenge and
 * parses what was typed. Load alone sets `usable`, and CodeFor depends on it.
 */
#include "settings/developer_unlock.h"

#include <cctype>
#include <climits>

#include "platform/engine/strings.h"
#include "platform/story/data_node.h"

namespace pouty {

DeveloperUnlock DeveloperUnlock::Load(const std::filesystem::path& file, std::string* error) {
  DeveloperUnlock u;
  Diagnostics diag;
  auto doc = ParseDataFile(file, diag);
  if (doc && !doc->IsMap()) diag.Error(doc->where, "expected a mapping of version, multiplier and offset", 0);
  if (doc && doc->IsMap()) {
    DataReader r(*doc, diag, "developer panel unlock");
    u.version = r.Int("version", 0, true);
    u.multiplier = r.Int("multiplier", 0, true);
    u.offset = r.Int("offset", 0, true);
    r.Finish();
  }
  u.usable = diag.ok() && u.multiplier > 0 && u.version >= 0 && u.offset >= 0;
  if (!u.usable && error) *error = diag.ok() ? "multiplier must be positive, version and offset not negative" : diag.Format();
  return u;
}

int DeveloperUnlock::CodeFor(int challenge) const {
  // ParseCode yields no negative numbers, so -1 can never equal a typed code.
  if (!usable) return -1;
  // Worked out in long long, as the products can pass an int. With multiplier 7, version 2 and
  // offset 50, challenge 1234 gives 8638 + 100 = 8738.
  const long long code = (static_cast<long long>(challenge) * multiplier + static_cast<long long>(version) * offset) % 10000;
  return static_cast<int>(code < 0 ? code + 10000 : code);
}

std::optional<int> DeveloperUnlock::ParseCode(std::string_view text) {
  std::string_view t = Trim(text);
  if (t.empty()) return std::nullopt;
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  auto v = ParseInt(t);
  // Checked before the cast, which would otherwise change the number.
  if (!v || *v > INT_MAX) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace pouty
