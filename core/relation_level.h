// RelationLevel: one row of the relationship table, the total coins ever
// earned at which a level begins. The table is content
// (content/data/relation_levels.yaml), read through the story runtime's
// data-table loader; a table the levels cannot be computed from (no rows, or
// ranges that do not ascend) is refused at load with the place of the fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/story/data_node.h"

namespace pouty {

struct RelationLevel {
  int32_t Range = 0;
  std::string Comment;  // the designer's note; the game never reads it
};

// The shipped table's place: <content>/data/relation_levels.yaml.
std::filesystem::path RelationLevelsPath();

// Reads and checks a table; on any error `diag` says why and the result is
// empty. Rows: {range: int, comment: text}, strictly ascending ranges.
std::vector<RelationLevel> LoadRelationLevels(const std::filesystem::path& path, Diagnostics& diag);
std::vector<RelationLevel> ParseRelationLevels(std::string_view yaml, const std::string& fileName,
                                               Diagnostics& diag);

}  // namespace pouty
