/*
 * Builds the tree with a stack: open_ holds the containers not yet ended, and children_ the
 * finished nodes waiting for their parent. A scalar, an alias or an ended container goes through
 * Add, onto children_ or into root_ when nothing is open, and End moves a container's share of
 * children_ into it. Spend comes before a node is started, added or copied, so a bound stops the
 * build before the work is done. The text and file name are referenced, not copied, and must
 * outlive the builder.
 */
#include "platform/story/data_tree_builder.h"

#include <utility>

#include "platform/engine/strings.h"

namespace pouty {

namespace {

bool IsNullWord(std::string_view s) { return s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL"; }

}  // namespace

// The bound leaves room for the few nodes an empty or tiny text still makes.
DataTreeBuilder::DataTreeBuilder(std::string_view text, const std::string& fileName)
    : text_(text), file_(fileName), nodesLeft_(text.size() + 16) {}

SourceLocation DataTreeBuilder::Where(DataMark at) const {
  size_t offset = std::min(at.offset, text_.size());
  // Most nodes share their line with the one before.
  if (at.line != line_ || offset < lineStart_) {
    size_t start = offset;
    while (start > 0 && text_[start - 1] != '\n' && text_[start - 1] != '\r') --start;
    line_ = at.line;
    lineStart_ = start;
  }
  return {file_, static_cast<int>(at.line) + 1, static_cast<int>(offset - lineStart_) + 1};
}

void DataTreeBuilder::Spend(DataMark at, size_t nodes, int height) {
  // The open nodes are the levels above this one: the root is level 0.
  if (static_cast<int>(open_.size()) + height > kMaxDataDepth)
    throw DataTooLarge{at, Cat("nested deeper than ", kMaxDataDepth, " levels")};
  // Checked before the subtraction, since nodesLeft_ is unsigned and would wrap.
  if (nodes > nodesLeft_) throw DataTooLarge{at, "aliases expand it to more values than it has bytes; write the values out"};
  nodesLeft_ -= nodes;
}

DataNode DataTreeBuilder::Leaf(DataMark at, DataNode::Kind kind) {
  DataNode d;
  d.kind = kind;
  d.where = Where(at);
  d.offset = at.offset;
  return d;
}

void DataTreeBuilder::Add(DataNode node, std::string_view anchor, size_t size, int height) {
  // The copy must be taken before node is moved below. A reused anchor name replaces the earlier
  // node, and a container gets here only when it ends, so an alias inside it cannot find the
  // unfinished container.
  if (!anchor.empty()) anchors_[std::string(anchor)] = Anchored{node, size, height};
  if (open_.empty()) {
    // Only the first root is kept; later ones are dropped.
    if (!root_) root_ = std::move(node);
    return;
  }
  Open& parent = open_.back();
  parent.size += size;
  parent.height = std::max(parent.height, height + 1);
  children_.push_back(std::move(node));
}

void DataTreeBuilder::Start(DataMark at, std::string_view anchor, DataNode::Kind kind, bool flow) {
  Spend(at, 1, 0);
  Open& o = open_.emplace_back();
  o.node = Leaf(at, kind);
  o.node.flow = flow;
  o.anchor = anchor;
  o.firstChild = children_.size();
}

void DataTreeBuilder::StartMap(DataMark at, std::string_view anchor, bool flow) {
  Start(at, anchor, DataNode::Kind::Map, flow);
}

void DataTreeBuilder::StartSequence(DataMark at, std::string_view anchor, bool flow) {
  Start(at, anchor, DataNode::Kind::Sequence, flow);
}

void DataTreeBuilder::End() {
  if (open_.empty()) return;
  Open o = std::move(open_.back());
  // Popped before Add runs, so that Add sees the enclosing container as the parent.
  open_.pop_back();
  // Each list holds its children at their final count: no growing vectors.
  auto first = children_.begin() + static_cast<std::ptrdiff_t>(o.firstChild);
  if (o.node.kind == DataNode::Kind::Sequence) {
    o.node.items.assign(std::make_move_iterator(first), std::make_move_iterator(children_.end()));
  } else {
    // A key without its value (only a broken event stream makes one) keeps
    // its entry, as nothing.
    if ((children_.end() - first) % 2 != 0) {
      const DataNode& key = children_.back();
      children_.push_back(Leaf({key.where.line > 0 ? size_t(key.where.line - 1) : 0, key.offset}, DataNode::Kind::Null));
      // push_back may have reallocated children_, which would leave the old iterator dangling.
      first = children_.begin() + static_cast<std::ptrdiff_t>(o.firstChild);
    }
    o.node.entries.reserve(static_cast<size_t>(children_.end() - first) / 2);
    for (auto it = first; it != children_.end(); it += 2)
      o.node.entries.push_back(DataEntry{std::move(*it), std::move(*(it + 1))});
  }
  children_.erase(first, children_.end());
  Add(std::move(o.node), o.anchor, o.size, o.height);
}

void DataTreeBuilder::Scalar(DataMark at, std::string_view anchor, std::string_view value, bool plain,
                             std::string_view tag) {
  Spend(at, 1, 0);
  // Only a plain, untagged null word becomes nothing; "null" in quotes stays text.
  if (plain && tag.empty() && IsNullWord(value)) {
    Add(Leaf(at, DataNode::Kind::Null), anchor, 1, 0);
    return;
  }
  DataNode d = Leaf(at, DataNode::Kind::Scalar);
  d.scalar = value;
  d.quoted = (tag.empty() && !plain) || tag == "!";
  Add(std::move(d), anchor, 1, 0);
}

bool DataTreeBuilder::Alias(DataMark at, std::string_view name) {
  auto it = anchors_.find(std::string(name));
  if (it == anchors_.end()) return false;
  // An alias pays for its whole copy: a list of nine scalars costs 10 nodes each time it is named.
  Spend(at, it->second.size, it->second.height);
  Add(it->second.node, {}, it->second.size, it->second.height);
  return true;
}

DataNode DataTreeBuilder::Take() {
  while (!open_.empty()) End();
  if (root_) return std::move(*root_);
  DataNode nothing;
  nothing.where = {file_, 0, 0};
  return nothing;
}

}  // namespace pouty
