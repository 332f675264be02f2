/*
 * Parses JSON text while counting open arrays and objects, and turns both excess depth and bad
 * syntax into nullopt with a reason.
 */
#include "platform/io/bounded_json.h"

#include "platform/engine/strings.h"

namespace pouty {
namespace {

struct TooDeep {};

}  // namespace

std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, int maxDepth, std::string* error) {
  using nlohmann::json;
  json j;
  try {
    // The callback sees each level as it opens, before the tree holds it.
    j = json::parse(
        text,
        [maxDepth](int depth, json::parse_event_t event, json&) {
          // Depth is 0 for the outermost container, so a maxDepth of 1 accepts "[]" and stops at
          // the second bracket of "[[". Returning false would only drop that value and parse on.
          if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
              depth >= maxDepth)
            throw TooDeep{};
          return true;
        },
        false);
  } catch (const TooDeep&) {
    if (error) *error = Cat("nested deeper than ", maxDepth, " levels");
    return std::nullopt;
  }
  if (j.is_discarded()) {
    if (error) *error = "not JSON (truncated or damaged)";
    return std::nullopt;
  }
  return j;
}

}  // namespace pouty
