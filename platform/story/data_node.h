// DataNode: a YAML document as a plain tree that remembers where every node
// was written (file, line, column), so loaders of story flowcharts and of the
// game's data tables report errors like a compiler and never hand yaml-cpp
// types to game code.
//
// Diagnostics gathers every error of a load; Format() lists them root causes
// first (declarations before the uses that depend on them), then by place.
// DataReader reads the fields of one mapping into a plain struct and reports
// missing, mistyped and unknown keys.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pouty {

struct SourceLocation {
  std::string file;
  int line = 0;    // 1-based; 0 when unknown
  int column = 0;  // 1-based
  std::string ToString() const;  // "file:line:column"
};

struct DataEntry;

// Nesting deeper than this, or more nodes than the text has bytes (which
// only aliases can make: a few hundred bytes of nested aliases expand into
// billions), is refused as an error of the file.
inline constexpr int kMaxDataDepth = 64;

class DataNode {
 public:
  enum class Kind { Null, Scalar, Sequence, Map };

  Kind kind = Kind::Null;
  SourceLocation where;
  size_t offset = 0;   // byte offset in the text (for tools that edit it in place)
  std::string scalar;  // Scalar only
  bool quoted = false;  // Scalar written in quotes: never a number or a $reference
  bool flow = false;    // Map or Sequence written inline ({...} / [...])
  std::vector<DataNode> items;                         // Sequence
  std::vector<DataEntry> entries;  // Map: key node, value node, in order

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsSequence() const { return kind == Kind::Sequence; }
  bool IsMap() const { return kind == Kind::Map; }
  // Map lookup; nullptr when absent or not a map.
  const DataNode* Get(std::string_view key) const;
  std::string_view KindName() const;  // "nothing", "a text", "a list", "a mapping"
};

// One mapping entry (a struct rather than a pair of the enclosing type,
// which some compilers refuse while DataNode is incomplete).
struct DataEntry {
  DataNode first;   // key
  DataNode second;  // value
};

struct Diagnostic {
  SourceLocation where;
  std::string message;
  int rank = 1;  // 0: a root cause (declarations, syntax); 1: a use
};

class Diagnostics {
 public:
  void Error(const SourceLocation& where, std::string message, int rank = 1);
  void Warning(const SourceLocation& where, std::string message);
  bool ok() const { return errors_.empty(); }
  size_t errorCount() const { return errors_.size(); }
  const std::vector<Diagnostic>& errors() const { return errors_; }
  const std::vector<Diagnostic>& warnings() const { return warnings_; }
  // "file:line:column: error: message" lines, root causes first.
  std::string Format() const;
  void Append(const Diagnostics& other);

 private:
  std::vector<Diagnostic> errors_, warnings_;
};

// Parses YAML text; a syntax error is reported with its place and gives nullopt.
std::optional<DataNode> ParseData(std::string_view text, const std::string& fileName, Diagnostics& diag);
std::optional<DataNode> ParseDataFile(const std::filesystem::path& path, Diagnostics& diag);

// Reads the fields of one mapping. Each getter checks the type and reports
// (once) what it expected; Finish() reports keys nobody asked for.
class DataReader {
 public:
  DataReader(const DataNode& map, Diagnostics& diag, std::string what);

  bool Has(std::string_view key) const { return map_.Get(key) != nullptr; }
  const DataNode* Node(std::string_view key);  // marks it read
  int Int(std::string_view key, int fallback, bool required = false);
  float Float(std::string_view key, float fallback, bool required = false);
  bool Bool(std::string_view key, bool fallback, bool required = false);
  std::string Text(std::string_view key, std::string fallback = {}, bool required = false);
  void Finish();

  Diagnostics& diagnostics() { return diag_; }
  const DataNode& map() const { return map_; }

 private:
  const DataNode* Required(std::string_view key, bool required, std::string_view expected);
  const DataNode& map_;
  Diagnostics& diag_;
  std::string what_;
  std::vector<std::string> read_;
};

// Reads a data table: a YAML list of mappings, one row per item, each read
// into a T by `row`. Errors go into `diag`; rows with errors are still kept.
template <typename T>
std::vector<T> LoadDataTable(const std::filesystem::path& path, std::string_view what, Diagnostics& diag,
                             const std::function<void(DataReader&, T&)>& row) {
  std::vector<T> out;
  auto doc = ParseDataFile(path, diag);
  if (!doc) return out;
  if (!doc->IsSequence()) {
    diag.Error(doc->where, std::string("expected a list of ") + std::string(what), 0);
    return out;
  }
  for (const DataNode& item : doc->items) {
    if (!item.IsMap()) {
      diag.Error(item.where, std::string("expected a mapping for one ") + std::string(what) + ", found " +
                                 std::string(item.KindName()));
      continue;
    }
    DataReader r(item, diag, std::string(what));
    T value{};
    row(r, value);
    r.Finish();
    out.push_back(std::move(value));
  }
  return out;
}

}  // namespace pouty
