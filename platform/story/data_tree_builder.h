// DataTreeBuilder: turns a YAML parser's events (start and end of mappings
// and lists, texts, aliases) into a DataNode tree, so the tree's rules do not
// depend on which parser reads the text:
// - every node remembers its place (file, 1-based line and column, byte
//   offset; columns count bytes, as the offsets do);
// - a plain empty text, "~" and "null" are nothing; a text written in quotes
//   or as a block (| >) is `quoted`; {...} and [...] are `flow`;
// - an alias is a copy of its anchored node, and it costs what the copy
//   holds: more nodes than the text has bytes, or nesting deeper than
//   kMaxDataDepth, stops the build with DataTooLarge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/story/data_node.h"

namespace pouty {

// Where a parser stands: its 0-based line and its byte offset in the text.
struct DataMark {
  size_t line = 0;
  size_t offset = 0;
};

struct DataTooLarge {
  DataMark mark;
  std::string why;
};

class DataTreeBuilder {
 public:
  DataTreeBuilder(std::string_view text, const std::string& fileName);

  // Each throws DataTooLarge when the tree would pass a bound.
  void StartMap(DataMark at, std::string_view anchor, bool flow);
  void StartSequence(DataMark at, std::string_view anchor, bool flow);
  void End();  // of the innermost mapping or list
  // `plain`: written without quotes or block indicator; `tag`: its explicit
  // tag ("!" marks a text as quoted), empty when it has none.
  void Scalar(DataMark at, std::string_view anchor, std::string_view value, bool plain, std::string_view tag);
  // False when no anchor of that name came before (nothing is added).
  bool Alias(DataMark at, std::string_view name);

  // The finished tree; a Null node at line 0 when the text held no node.
  DataNode Take();
  SourceLocation Where(DataMark at) const;

 private:
  struct Open {
    DataNode node;
    std::string anchor;
    size_t firstChild = 0;        // where its children start in children_
    size_t size = 1;              // nodes in it so far, itself included
    int height = 0;               // deepest level below it so far
  };
  struct Anchored {
    DataNode node;
    size_t size;
    int height;
  };
  void Start(DataMark at, std::string_view anchor, DataNode::Kind kind, bool flow);
  DataNode Leaf(DataMark at, DataNode::Kind kind);
  void Spend(DataMark at, size_t nodes, int height);
  void Add(DataNode node, std::string_view anchor, size_t size, int height);

  std::string_view text_;
  const std::string& file_;
  size_t nodesLeft_;
  std::vector<Open> open_;
  std::vector<DataNode> children_;  // of every open node, innermost last (a map's: key, value, ...)
  std::unordered_map<std::string, Anchored> anchors_;
  std::optional<DataNode> root_;
  mutable size_t line_ = SIZE_MAX, lineStart_ = 0;  // the last line Where() looked up
};

}  // namespace pouty
