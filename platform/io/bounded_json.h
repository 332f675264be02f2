// ParseBoundedJson: JSON from outside (save files, preferences, records)
// parsed with a cap on nesting. Writing, copying and comparing a JSON tree
// recurse once per level, so a small file of "[[[[..." would otherwise end
// the game in a stack overflow the first time the tree is written back.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pouty {

// nullopt, with the reason in `error`, for text that is not JSON or nests
// arrays and objects deeper than `maxDepth`.
std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, int maxDepth, std::string* error = nullptr);

}  // namespace pouty
