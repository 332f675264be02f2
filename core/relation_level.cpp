/*
 * Turns a YAML table into a list of relationship levels, or into an empty list plus error
 * messages. Both loaders parse into a DataNode, pass it through the same Check and then hand the
 * collected messages to the caller.
 */
#include "core/relation_level.h"

#include "platform/engine/paths.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

// Keeps the source place beside each level, so the order check can point at the offending row.
struct Row {
  RelationLevel level;
  SourceLocation where;
};

std::vector<RelationLevel> Check(const std::optional<DataNode>& doc, const std::string& fileName,
                                 Diagnostics& diag) {
  std::vector<RelationLevel> out;
  if (!doc) return out;
  if (!doc->IsSequence()) {
    diag.Error(doc->where.line ? doc->where : SourceLocation{fileName, 1, 1},
               "expected a list of relationship levels", 0);
    return out;
  }
  std::vector<Row> rows;
  for (const DataNode& item : doc->items) {
    if (!item.IsMap()) {
      diag.Error(item.where, Cat("expected a mapping for one relationship level, found ", item.KindName()));
      // A bad row is reported and skipped, so one load can report several mistakes.
      continue;
    }
    DataReader r(item, diag, "relationship level");
    Row row;
    row.where = item.where;
    row.level.Range = r.Int("range", 0, true);
    row.level.Comment = r.Text("comment");
    r.Finish();
    rows.push_back(std::move(row));
  }
  // Reported only when nothing else went wrong; a table emptied by bad rows already has its
  // errors.
  if (rows.empty() && diag.ok()) {
    diag.Error(doc->where.line ? doc->where : SourceLocation{fileName, 1, 1},
               "the relationship table has no rows; at least one level is needed", 0);
  }
  for (size_t i = 1; i < rows.size(); ++i) {
    // Equal ranges are refused as well: 0, 100, 100 fails at the third row.
    if (rows[i].level.Range <= rows[i - 1].level.Range) {
      diag.Error(rows[i].where, Cat("relationship ranges must ascend: ", rows[i].level.Range, " follows ",
                                    rows[i - 1].level.Range));
    }
  }
  // One error rejects the whole table, never just a part of it.
  if (!diag.ok()) return out;
  for (auto& row : rows) out.push_back(std::move(row.level));
  return out;
}

}  // namespace

std::filesystem::path RelationLevelsPath() { return Paths::ContentDir() / "data" / "relation_levels.yaml"; }

std::vector<RelationLevel> LoadRelationLevels(const std::filesystem::path& path, Diagnostics& diag) {
  // Check tests diag.ok(), so a fresh collector keeps errors the caller gathered earlier from
  // rejecting this table.
  Diagnostics local;
  auto doc = ParseDataFile(path, local);
  auto out = Check(doc, path.string(), local);
  diag.Append(local);
  return out;
}

std::vector<RelationLevel> ParseRelationLevels(std::string_view yaml, const std::string& fileName,
                                               Diagnostics& diag) {
  Diagnostics local;
  auto doc = ParseData(yaml, fileName, local);
  auto out = Check(doc, fileName, local);
  diag.Append(local);
  return out;
}

}  // namespace pouty
