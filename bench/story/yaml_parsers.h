// The two YAML parsers the story loader does not use, reading text into the
// same DataNode tree as ParseData, so the bench can time all three on the
// shipped story and check that they agree.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/story/data_node.h"

namespace pouty::bench {

// yaml-cpp: a whole node tree first, then converted.
std::optional<DataNode> ParseWithYamlCpp(std::string_view text, const std::string& fileName);
// libfyaml's event parser into the loader's DataTreeBuilder.
std::optional<DataNode> ParseWithFyaml(std::string_view text, const std::string& fileName);

// libyaml's events alone, nothing built: the floor of the loader's parse.
size_t CountLibyamlEvents(std::string_view text);

// The first place where two trees differ ("" when they agree).
std::string FirstDifference(const DataNode& a, const DataNode& b);

}  // namespace pouty::bench
